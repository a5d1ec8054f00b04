/*
 * Checks how the application context starts and stops, and how the settings behind it are read,
 * resolved and written. Most tests that need a running program build a test::App, which brings its
 * own context. Those about startup itself make only a test::World, prepare files and ini keys in
 * it, and then construct AppContext by hand, because the context reads them as it starts. The
 * QXSettings tests need no context at all and work on an ini file of their own. Swedish texts in
 * the files are in code page 1252.
 */
#include <gmock/gmock.h>

#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/settings/Folders.h"
#include "app/host/settings/ProgramIni.h"
#include "database/session/Configuration.h"
#include "database/sql/RecTable.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Opens the program's ini file without a context, so that keys can be set before one starts.
IniFile programIni() {
    return IniFile(db::getAllowSys());
}

std::string inFolder(DirectoryKind kind, std::string_view name) {
    return path::join(directoryPath(kind), name);
}

TEST(AppContext, StartsOnTheSampleMarketAndStoresModels) {
    test::App app({.sampleMarket = true});
    EXPECT_EQ(&appContext(), &app.context);
    EXPECT_EQ(getObjectNameOrCode(test::sample::shareCode), test::sample::shareName);
    EXPECT_EQ(getObjectCodeString(test::sample::shareName), test::sample::shareCode);
    // An unknown code comes back unchanged, so callers get a text to show in any case.
    EXPECT_EQ(getObjectNameOrCode("NOSUCH"), "NOSUCH");
    EXPECT_EQ(app.context.ini().getString("Quexal", "MatrixDir"), ".");
    // The key holds a dot, which stands for the data folder itself.
    EXPECT_EQ(app.context.folders().matrix, app.context.folders().data);
    EXPECT_THAT(app.world.messages(), IsEmpty());

    ParameterBlock model(1, "Mine");
    model.setInt("Length", 14);
    ASSERT_TRUE(model.saveModel());
    // A second block with the same number and name reads what the first one stored, so this checks
    // the saved model and not the object in memory.
    EXPECT_EQ(ParameterBlock(1, "Mine").intOr("Length"), 14);

    app.context.ini().setInt("Quexal", "CodeAsName", 1);
    // The context takes up the changed key here. From then on the code is shown even for an
    // instrument that has a name.
    app.context.readSettings();
    EXPECT_EQ(getObjectNameOrCode(test::sample::shareCode), test::sample::shareCode);
}

TEST(AppContext, ReadsARelativeFolderKeyAgainstTheDataFolder) {
    test::App app;
    const IniFile& ini = app.context.ini();
    ini.setString("Quexal", "MatrixDir", "../Tables");
    ini.setString("Quexal", "AutopilotDir", "Pilots");
    const Folders folders = Folders::read(ini);
    const std::string data = app.context.folders().data;
    // The data folder ends in a slash, so the key can be appended directly. The result is made
    // absolute, gets a closing slash, and the folder exists once the keys have been read.
    EXPECT_EQ(folders.matrix, path::absolute(data + "../Tables") + "/");
    EXPECT_TRUE(files::isFolder(folders.matrix));
    EXPECT_EQ(resolveDocumentPath("a.qxp", "AutopilotDir", ini, folders), data + "Pilots/a.qxp");
    // Had the key been read against the root of the test world, the folder would have ended up
    // beside that root.
    EXPECT_FALSE(files::exists(path::join(app.world.root(), "../Tables")));
}

TEST(AppContext, ReportsADatabaseThatCannotBeOpened) {
    const test::World world;
    // A folder in the place of the database makes opening it fail.
    ASSERT_TRUE(files::createFolders(RecTable::databasePath()));
    {
        const AppContext context;
        EXPECT_EQ(context.startError(), StartError::Database);
        EXPECT_EQ(context.infoSession(), -1);
    }
    // The inner block has ended the context, and after that none may be registered as running,
    // even though its start failed.
    EXPECT_EQ(AppContext::running(), nullptr);
}

TEST(AppContext, KeepsItsBlocksAndSetsAnUnreadableOneAside) {
    const test::World world;
    const std::string tables = world.write(inFolder(DirectoryKind::Workspace, "TABLES.PB"), "not a block");
    // The blocks are stored when each context ends and read by the next. The first round finds the
    // unreadable file and starts empty. The second starts empty too, because a key lists block
    // stored with version 3 is not taken over, while the one with version 4 is still there
    // afterwards.
    for (const int version : {3, 4}) {
        AppContext context;
        EXPECT_TRUE(context.keyListsBlock().isEmpty());
        context.keyListsBlock().setInt("Version", version);
        // Runs is missing at first and counts as 0, so two rounds give 2. The defaults block
        // survives whatever happens to the key lists.
        context.defaultsBlock().setInt("Runs", context.defaultsBlock().intOr("Runs") + 1);
    }
    AppContext context;
    EXPECT_EQ(context.defaultsBlock().intOr("Runs"), 2);
    EXPECT_EQ(context.keyListsBlock().intOr("Version"), 4);
    const auto setAside = files::list(path::folderOf(tables), "*.bad");
    // Only the unreadable file is set aside. The block of version 3 leaves no such copy.
    ASSERT_EQ(setAside.size(), 1U);
    EXPECT_EQ(world.read(inFolder(DirectoryKind::Workspace, setAside[0])), "not a block");
}

TEST(AppContext, ForgetsOnlyTheFilesThatAreGone) {
    const test::World world;
    const IniFile ini = programIni();
    const std::string elsewhere = world.write("elsewhere/mine.qxs", "");
    world.write(inFolder(DirectoryKind::Workspace, "desk.qxw"), "");
    ini.setString("LastStatus", "CurrentSet", elsewhere);
    // The name differs in case from the file on disk and has no folder. It still counts as found
    // in the workspace folder, and the key keeps its spelling.
    ini.setString("LastStatus", "CurrentProfile", "DESK.QXW");
    ini.setString("LastStatus", "LastDoc", "gone.qxs");
    addHistoryEntry(ini, "Set", elsewhere);
    addHistoryEntry(ini, "Set", world.path("gone.qxs"));

    // The files and keys above must be in place by now, since the start of the context is what
    // clears out the missing ones.
    const AppContext context;
    EXPECT_EQ(ini.getString("LastStatus", "CurrentSet"), elsewhere);
    EXPECT_EQ(ini.getString("LastStatus", "CurrentProfile"), "DESK.QXW");
    EXPECT_EQ(ini.getString("LastStatus", "LastDoc"), "");
    EXPECT_THAT(historyEntries(ini, "Set"), ElementsAre(elsewhere));
}

TEST(ProgramIni, KeepsFiveRecentEntriesAndFindsDocuments) {
    test::App app;
    const IniFile& ini = app.context.ini();
    // The second c is already in the list and stays where it is: after e the list is e d c b a,
    // and c changes nothing. Then f goes in front and a, the sixth, drops out.
    for (const char* entry : {"a", "b", "c", "d", "e", "c", "f"})
        addHistoryEntry(ini, "Model", entry);
    EXPECT_THAT(historyEntries(ini, "Model"), ElementsAre("f", "e", "d", "c", "b"));

    const Folders& folders = app.context.folders();
    ini.setString("Quexal", "OwnDir", "/own");
    // The name of the key is matched without regard to case, and the folder in front of the file
    // name gives way to the one from the settings.
    EXPECT_EQ(resolveDocumentPath("sub\\a.qxw", "workspacedir", ini, folders), folders.workspace + "a.qxw");
    EXPECT_EQ(resolveDocumentPath("a.txt", "OwnDir", ini, folders), "/own/a.txt");
    // A key that is not set falls back to the data folder.
    EXPECT_EQ(resolveDocumentPath("a.txt", "NoDir", ini, folders), folders.data + "a.txt");
    EXPECT_EQ(resolveDocumentPath("/new/a.bmp", "ChartDir", ini, folders), "/new/a.bmp");

    ini.setString("Quexal", "DBCountry", "nor");
    EXPECT_EQ(getCountryCode(ini, true), CountryCode::Norway);
    // Without the flag the answer is Sweden, although the key says otherwise.
    EXPECT_EQ(getCountryCode(ini, false), CountryCode::Sweden);
}

TEST(QXSettings, ReadsConvertsAndWritesBack) {
    const test::World world(test::Defaults::None);
    const IniFile ini(
        world.write("a.ini",
                    "[Quexal]\nShowAnalyst=2\nStdPeriod=2\nStdPeriodInPres=1\nOther=kept\n"
                    "[ObjInfo]\nStartDate=2020/03\\04\nShowPrice=0\n"
                    "[Economic Settings]\nInterestAdd=1.234\nInterestObject=ABCDEFGHIJKLMNOP\n"));
    const QXSettings settings(ini);
    EconomicSettings economic;
    settings.fillEconomicSettings(economic);
    // The instrument code is cut to 11 characters.
    EXPECT_EQ(economic.interestObject, "ABCDEFGHIJK");
    EXPECT_THAT(economic.parameterTypes, ElementsAre(2, 1, 0));
    EXPECT_EQ(economic.chartPeriod, (ChartPeriodOverride{true, ChartPeriod::Month, false}));
    ObjectInfoOptions popup;
    settings.fillObjectInfoOptions(popup);
    // Both kinds of slash are accepted between the parts of a date.
    EXPECT_EQ(popup.startDate, Time::date(2020, 3, 4));
    EXPECT_FALSE(popup.high);

    ASSERT_TRUE(settings.save());
    // Amounts are written with two decimals, so 1.234 loses its last digit on saving.
    EXPECT_EQ(ini.getString("Economic Settings", "InterestAdd"), "1.23");
    // The 2 in the file is not kept but written back as 0, while a key the settings do not know,
    // such as Other, is left alone.
    EXPECT_EQ(ini.getString("Quexal", "ShowAnalyst"), "0");
    EXPECT_EQ(ini.getString("Quexal", "Other"), "kept");
    EXPECT_EQ(QXSettings(ini).general, settings.general);
}

TEST(QXSettings, TheWrittenKeysComeBackByteForByte) {
    const test::World world(test::Defaults::None);
    const std::string file = world.write("a.ini",
                                         "[ObjInfo]\nStartDate=2020/03/04\n[Economic Settings]\n"
                                         "InterestObject=R\xC4NTA\nCourtage=12.5\n");
    // The first save may reorder and reformat what was written by hand, and it adds missing keys
    // with their defaults. Only its result is the text that later rounds must reproduce exactly.
    ASSERT_TRUE(QXSettings(IniFile(file)).save());
    const std::string written = world.read(file);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(QXSettings(IniFile(file)).save());
        EXPECT_EQ(world.read(file), written) << "round " << round;
    }
    EXPECT_THAT(written, HasSubstr("StartDate=2020/03/04\r\n"));
    EXPECT_THAT(written, HasSubstr("Courtage=12.50\r\nInterestAdd=0.00\r\n"));
}

TEST(QXSettings, ADialogChangesNothingUnlessConfirmedAndSaved) {
    test::World world(test::Defaults::None);
    const std::string file = world.write("a.ini", "");
    QXSettings settings{IniFile(file)};
    const auto dialog = [](bool confirm) {
        // The copy of confirm is needed because the callback runs after the outer lambda has
        // returned. The callback changes the values in both cases, so a cancelled dialog has
        // something to throw away.
        return [=](GeneralSettings&, AnalysisSettings& analysis) {
            analysis.courtage = 2;
            return confirm;
        };
    };
    EXPECT_FALSE(settings.showDialog(dialog(false)));
    EXPECT_EQ(settings.analysis, AnalysisSettings{});
    EXPECT_EQ(world.read(file), "");

    files::setReadOnly(file, true);
    // A confirmed change that cannot be written is dropped as well, so memory and file stay alike,
    // and the user gets a message.
    EXPECT_FALSE(settings.showDialog(dialog(true)));
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("kunde inte sparas")));
    EXPECT_EQ(settings.analysis, AnalysisSettings{});

    files::setReadOnly(file, false);
    EXPECT_TRUE(settings.showDialog(dialog(true)));
    EXPECT_EQ(settings.analysis.courtage, 2);
    EXPECT_EQ(QXSettings(IniFile(file)).analysis.courtage, 2);
}

TEST(Instruments, TheInterestRateFollowsItsInstrument) {
    test::App app;
    // The last close, 3, is the one used, so the rate is 3 + 0.5. Without a known instrument only
    // the addition is left.
    app.addCloses("RATE", {4, 3});
    app.context.economicSettings().interestAdd = 0.5;
    for (const auto& [code, rate] : {std::pair{"", 0.5}, {"RATE", 3.5}, {"NOSUCH", 0.5}}) {
        app.context.economicSettings().interestObject = code;
        EXPECT_EQ(getInterestRate(), rate) << code;
    }
}

TEST(Messages, ASilentRunLogsMessagesButStillAsksQuestions) {
    test::App app;
    showMessageText("shown");
    // From here on messages go to the file instead of the screen. A question still has to be put,
    // since the caller needs an answer.
    app.context.setMessageLog(app.world.path("run.log"));
    showMessageText("logged");
    EXPECT_EQ(askYesNoText("asked", "", true), Answer::Cancel);
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("shown", "asked"));
    EXPECT_THAT(app.world.read("run.log"), HasSubstr("Morvalen\tlogged"));
}

}  // namespace
}  // namespace morvalen
