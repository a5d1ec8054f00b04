/*
 * Checks what the main window sets up when it starts, and what it records or refuses when it
 * closes. Settings and files are prepared before start(), and a second start() in the same test
 * stands for the next run, reading what the earlier one left in ini() and on disk. Closing goes
 * through the menu, through user.close() or directly through refuseClose(), whose true result
 * means that the program stays. Many closing tests set ConfirmExit to 0 first, so that no question
 * about the workspace comes in between.
 */
#include "ShellTest.h"
#include "app/charts/tools/ChartTools.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StartUp = ShellTest;
using Closing = ShellTest;

TEST_F(StartUp, ShowsTheWholeWindowWithNoMessage) {
    start();
    EXPECT_EQ(frame().getTitle(), "Morvalen 5.3");
    EXPECT_TRUE(frame().isZoomed());
    EXPECT_FALSE(frame().speedBar().isHidden());
    EXPECT_FALSE(frame().analystPanel().isHidden());
    EXPECT_EQ(frame().statusLine().message(), "Välkommen till Morvalen"_1252);
    EXPECT_FALSE(VNotifier::instance().isBusy());
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(StartUp, FillsAnEmptyKeyListBlockWithTheBuiltInLists) {
    ParameterBlock& lists = start().context().keyListsBlock();
    EXPECT_EQ(lists.intOr("Version"), 4);
    ASSERT_NE(lists.block("KEYLIST11"), nullptr);
    EXPECT_EQ(lists.block("KEYLIST11")->intOr("SIZE"), 52);
}

// A hidden start keeps the parts of the window back too, and showFrame() has to bring them out
// along with the frame.
TEST_F(StartUp, HiddenShowsNothingUntilAsked) {
    start({.hidden = true});
    EXPECT_TRUE(frame().isHidden());
    EXPECT_FALSE(frame().analystPanel().isShown());
    frame().showFrame();
    EXPECT_FALSE(frame().statusLine().isHidden());
}

TEST_F(StartUp, OnlyTheFirstArgumentCountsAsHideOrAScript) {
    const std::string script = path::absolute(world.write("scripts/Start.qxp", ""));
    // The arguments below join "%SCRIPTS%" and the file name with nothing between, so the
    // variable's value has to end with the folder's separator.
    const test::ScopedVariable folder("SCRIPTS", std::string(path::folderOf(script)).c_str());
    // The word "hide" counts in any case but only whole, so "hidden" does nothing, and after a
    // script it is ignored. A script is given back as its expanded path, and one that does not
    // exist leaves the command file empty.
    const struct {
        std::vector<const char*> arguments;
        bool hidden;
        std::string commandFile;
    } cases[] = {
        {{}, false, ""},
        {{"HiDe"}, true, ""},
        {{"hide", "more"}, true, ""},
        {{"hidden"}, false, ""},
        {{"%SCRIPTS%Start.qxp", "hide"}, false, script},
        {{"%SCRIPTS%Gone.qxp"}, false, ""},
    };
    for (const auto& [arguments, hidden, commandFile] : cases) {
        const StartOptions options = readStartOptions(static_cast<int>(arguments.size()), arguments.data());
        EXPECT_EQ(options.hidden, hidden) << arguments.size();
        EXPECT_EQ(options.commandFile, commandFile) << arguments.size();
    }
}

TEST_F(StartUp, WarnsOfMissingSetsUnlessItClosesItself) {
    for (const std::string& list : files::list(listPath("")))
        files::remove(listPath(list));
    start();
    EXPECT_THAT(world.takeMessages(), ElementsAre("Warning: no sets found."));

    // The lists are still missing, but a run that closes itself must give no warning that somebody
    // would have to answer, and it leaves no "Tools" entry behind.
    ini().setInt("Orvex", "AutoClose", 1);
    EXPECT_TRUE(start().isClosing());
    EXPECT_THAT(world.takeMessages(), IsEmpty());
    EXPECT_FALSE(ini().find("LastStatus", "Tools"));
}

TEST_F(StartUp, EndsWithAMessageWhenTheFunctionLibrariesCannotBeOpened) {
    // The parent of this folder is an ordinary file, so the folder can neither exist nor be
    // created.
    ini().setString("Quexal", "NewModLangDir", world.write("plain file", "") + "/below");
    // The view is started by hand here because the test needs the false result of startUp()
    // itself.
    KelmarView failing;
    EXPECT_FALSE(failing.startUp());
    EXPECT_EQ(world.takeMessages().size(), 1U);
}

TEST_F(StartUp, TheModelLanguageSpeaksTheLanguageOfTheSession) {
    // The case without a setting has to come first: once "Language" is written it stays for the
    // starts that follow.
    const struct {
        const char* setting;  ///< none: the session's default, Swedish
        const char* message;
    } cases[] = {{nullptr, "Biblioteket Inget finns inte."}, {"0", "The library Inget does not exist."}};
    for (const auto& [setting, message] : cases) {
        if (setting)
            ini().setString("KessaDB", "Language", setting);
        start();
        FXError error{};
        FXGetFun("Inget", "f", &error);
        EXPECT_STREQ(error._szText, message);
    }
}

// Old files in the data folder are moved by their extension, whatever its case, so "old.QXW" ends
// up in the workspace folder. "both.qxp" already exists at its destination, and there the newer
// text must win.
TEST_F(StartUp, MovesOldDocumentsButOverwritesNone) {
    const std::string data = directoryPath(DirectoryKind::Data);
    const std::string scripts = directoryPath(DirectoryKind::AutoPilots);
    world.write(data + "old.QXW", "workspace");
    world.write(data + "both.qxp", "old");
    world.write(scripts + "both.qxp", "new");
    start();
    EXPECT_EQ(world.read(directoryPath(DirectoryKind::Workspace) + "old.QXW"), "workspace");
    EXPECT_EQ(world.read(scripts + "both.qxp"), "new");
}

TEST_F(StartUp, CreatesAllSetsOncePerRequest) {
    const std::size_t before = files::list(directoryPath(DirectoryKind::Sets)).size();
    ini().setInt("Quexal", "CreateAllSets", 1);
    ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
    start();
    // The request is cleared once it is met, or each later start would create the sets again.
    EXPECT_EQ(ini().getString("Quexal", "CreateAllSets"), "0");
    EXPECT_GT(files::list(directoryPath(DirectoryKind::Sets)).size(), before);
    EXPECT_EQ(frame().getCurrentItem(), "ALFA");
    // An empty request creates nothing and reports false.
    EXPECT_FALSE(frame().createAllSets({}));
}

TEST_F(Closing, TheNextRunHasTheSameItemListsBarsAndPlace) {
    ini().setInt("Quexal", "ConfirmExit", 0);
    // nextObject() moves from GAMMA to BETA, which is neither the first item of this list nor that
    // of TRE.qxs. Finding BETA after the next start therefore proves that the position was
    // remembered and not merely set to the top.
    const std::string outside = writeList("Egen.qxs", {"GAMMA", "BETA", "ALFA"});
    const VRectangle place(VLocation{30, 40}, VSize{640, 480});
    // The frame starts maximised, so it is restored first to give it a place of its own to
    // remember.
    start().restore();
    frame().setRectangle(place);
    frame().openObjectList(outside);
    frame().nextObject();
    frame().setFavoriteSet(listPath());
    user.chooseMenu("Visa/Verktygsfält"_1252);
    user.chooseMenu("Arkiv/Avsluta");
    ASSERT_TRUE(VNotifier::instance().isQuitting());
    // The favourite is stored by its bare name and must come back as the full path, as
    // favoriteSet() shows after the next start.
    EXPECT_EQ(ini().getString("LastStatus", "FavoriteSet"), "TRE.qxs");

    start();
    EXPECT_EQ(frame().objectList().getName(), outside);
    EXPECT_EQ(frame().objectList().getCurrentCode(), "BETA");
    EXPECT_EQ(frame().getCurrentItem(), "BETA");
    EXPECT_EQ(frame().speedBar().itemName(), "BETA");
    EXPECT_EQ(frame().statusLine().objectListText(), "Objektlista: Egen");
    EXPECT_EQ(frame().favoriteSet(), listPath());
    EXPECT_FALSE(frame().speedBar().isShown());
    EXPECT_TRUE(frame().statusLine().isShown());
    EXPECT_FALSE(frame().isZoomed());
    EXPECT_EQ(frame().getBounds(), place);
}

// Unlike the test above, this one never restores the frame, so the maximised state itself has to
// survive, together with two hidden bars and one that stays visible.
TEST_F(Closing, AMaximisedFrameAndItsBarsComeBackAsTheyWere) {
    ini().setInt("Quexal", "ConfirmExit", 0);
    start();
    user.chooseMenu("Visa/Verktygsfält"_1252);
    user.chooseMenu("Visa/Diagramverktyg"_1252);
    user.chooseMenu("Arkiv/Avsluta");
    ASSERT_TRUE(VNotifier::instance().isQuitting());
    EXPECT_EQ(ini().getString("LastStatus", "Tools"), "8");
    EXPECT_EQ(frame().context().defaultsBlock().block("Pos")->intOr("s"), 1);

    start();
    EXPECT_TRUE(frame().isZoomed());
    EXPECT_FALSE(frame().speedBar().isShown());
    EXPECT_FALSE(frame().chartTools().isShown());
    EXPECT_TRUE(frame().statusLine().isShown());
}

// Three runs: the first is shown and leaves a place and its tools, the second is hidden and closes
// without touching them, and the third must find them again. If the hidden run recorded its own
// state, the third would lose the place.
TEST_F(Closing, AHiddenRunKeepsThePlaceAndToolsOfTheLastShownOne) {
    ini().setInt("Quexal", "ConfirmExit", 0);
    const VRectangle place(VLocation{30, 40}, VSize{640, 480});
    start().restore();
    frame().setRectangle(place);
    user.chooseMenu("Arkiv/Avsluta");
    const std::string tools = ini().getString("LastStatus", "Tools");

    start({.hidden = true});
    EXPECT_FALSE(frame().refuseClose());
    EXPECT_EQ(ini().getString("LastStatus", "Tools"), tools);

    start();
    EXPECT_FALSE(frame().isZoomed());
    EXPECT_EQ(frame().getBounds(), place);
}

// The file exists on disk, so its name could be taken for that of a real list. Nothing was opened,
// however, and therefore no current set may be recorded.
TEST_F(Closing, RemembersNoListWhenNoneWasOpened) {
    // The name that a new list is offered to be saved under
    writeList("noname.qxs", {"ALFA"});
    ini().setInt("Quexal", "ConfirmExit", 0);
    start();
    user.chooseMenu("Arkiv/Avsluta");
    ASSERT_TRUE(VNotifier::instance().isQuitting());
    EXPECT_FALSE(ini().find("LastStatus", "CurrentSet"));
}

TEST_F(Closing, SavesTheWorkspaceAsTheSettingAndTheUserSay) {
    // With 0 nothing is asked or saved, with 2 the workspace is saved unasked, and with 1 the user
    // decides. The last row shows that 7 asks as well, and that Cancel keeps the program. Whenever
    // the saver is called and fails, the program stays too, so that the workspace is not lost: {2,
    // {}, false} gives saves and stays both true.
    const struct {
        int confirmExit;
        std::optional<Answer> answer;
        bool saveSucceeds, saves, stays;
    } cases[] = {
        {0, {}, true, false, false},
        {2, {}, true, true, false},
        {2, {}, false, true, true},
        {1, Answer::Yes, true, true, false},
        {1, Answer::Yes, false, true, true},
        {1, Answer::No, true, false, false},
        {7, Answer::Cancel, true, false, true},
    };
    start();
    for (const auto& test : cases) {
        // The trace gives the row's index in the table, since the expectations alone would not
        // tell which case failed.
        SCOPED_TRACE(&test - cases);
        bool saved = false;
        // The comma notes that the saver was called and then returns the outcome that the case
        // asks for.
        frame().setWorkspaceSaver([&] { return saved = true, test.saveSucceeds; });
        ini().setInt("Quexal", "ConfirmExit", test.confirmExit);
        if (test.answer)
            world.answer(*test.answer);
        EXPECT_EQ(frame().refuseClose(), test.stays);
        EXPECT_EQ(saved, test.saves);
        // Exactly one question is expected where an answer was prepared, and none elsewhere.
        EXPECT_EQ(world.takeMessages().size(), test.answer ? 1U : 0U);
    }
}

TEST_F(Closing, UnsavedTextKeepsTheProgramUnlessItClosesItself) {
    ini().setInt("Quexal", "ConfirmExit", 0);
    start();
    // The unsaved window alone must stop the close, as ConfirmExit is 0 and no question can do so.
    openOther("editor").saved = false;
    user.close(frame());
    EXPECT_FALSE(frame().isClosing());

    // A script's close records nothing of the run: the next start has what the user last left.
    frame().openObjectList(writeList("Egen.qxs", {"BETA"}));
    // The editor is still unsaved, but with automatic closing on it no longer holds the program
    // back.
    frame().application().setAutoClose(true);
    user.close(frame());
    EXPECT_TRUE(frame().isClosing());
    EXPECT_FALSE(ini().find("LastStatus", "CurrentSet"));
}

}  // namespace
}  // namespace morvalen
