/*
 * Runs shell commands that start outside programs, and reads what those programs were given. Small
 * shell scripts are put where a command looks for its program, and each writes its arguments to a
 * log in the test's own directory tree. A started program runs on its own, so the tests poll for
 * the log instead of reading it straight after the command. The later tests stay inside the
 * program: they answer its settings and about dialogs and read its messages and status line.
 */
#include <filesystem>

#include "CommandTest.h"
#include "app/host/Instruments.h"
#include "app/shell/AboutDlg.h"
#include "foundation/ui/desktop/FormattedText.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

using enum CommandId;

class Programs : public CommandTest {
protected:
    /// A program that writes each of its arguments in brackets.
    std::string install(const std::string& path) {
        // The script writes to `new` and renames it to `log`, so a test that sees `log` never
        // reads half of it. Without arguments printf still prints its format once, which is why
        // `[]` stands for none.
        const std::string file = world.write(
            path, "#!/bin/sh\ncd '" + world.root() + "'\nprintf '[%s]' \"$@\" >new && mv new log\n");
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }

    std::string argumentsOf(CommandId id) {
        // The log of an earlier run would end the wait at once and be read as the answer of this
        // one.
        files::remove(world.path("log"));
        run(id);
        EXPECT_TRUE(user.waitUntil([&] { return files::exists(world.path("log")); }));
        return world.read("log");
    }
};

TEST_F(Programs, WithoutADesktopViewerTheGuideShowsRenderedInAWindowOfItsOwn) {
    // The opener fails only after 0.2 seconds, so the command has returned before the failure is
    // known and the guide can take its place.
    const std::string opener = world.write("desktop/xdg-open", "#!/bin/sh\nsleep 0.2\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The script's directory comes first in PATH, ahead of an xdg-open that the machine may have.
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    start();
    const std::string title = "Användarhandbok"_1252;
    run(Help);
    EXPECT_FALSE(formattedTextShown(title).has_value());  // the window goes on meanwhile
    ASSERT_TRUE(user.waitUntil([&] { return formattedTextShown(title).has_value(); }));
    const FormattedTextShown shown = *formattedTextShown(title);
    EXPECT_THAT(shown.plainText, HasSubstr("Loading prices"));
    // Raw heading marks in the text would mean that the guide was shown as source and not
    // rendered.
    EXPECT_THAT(shown.plainText, testing::Not(HasSubstr("## ")));
    EXPECT_GT(shown.headings, 10);
    EXPECT_GE(shown.size.width, 600);
    EXPECT_THAT(world.messages(), IsEmpty());
    closeFormattedText(title);
}

TEST_F(Programs, ShiftF1AndAClickOpenTheGuide) {
    install("desktop/xdg-open");
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    start();
    ASSERT_TRUE(frame().isHelpAvailable());  // the guide lies beside the program
    user.press(Key::Shift | Key::F1);
    ASSERT_TRUE(VNotifier::instance().isHelpMode());
    user.pressMouse(frame(), {5, 5});
    EXPECT_FALSE(VNotifier::instance().isHelpMode());
    ASSERT_TRUE(user.waitUntil([&] { return files::exists(world.path("log")); }));
    // The bracket after the name shows that the argument ends with the file.
    EXPECT_THAT(world.read("log"), HasSubstr("user-guide.md]"));
}

TEST_F(Programs, GetTheirArgumentsWhole) {
    for (const char* name : {"Quofeed", "kasdb.exe", "zaruvez"})
        install(folders().bin + name);
    // The path holds a space, so it is quoted to keep it apart from the option after it. The next
    // setting is a bare path, also with a space.
    ini().setString("Quexal", "KPXCommand", '"' + install("my tools/kpx") + "\" -q");
    ini().setString("Quexal", "ShardIrove", install("my tools/handel"));
    start();

    EXPECT_EQ(argumentsOf(DataUpdater), "[]");
    EXPECT_EQ(argumentsOf(UpdateSome), "[SELECT][DONT]");
    EXPECT_EQ(argumentsOf(Mail), "[]");
    EXPECT_EQ(argumentsOf(ShareTrading), "[]");
    // The option from the setting comes first, then the item's code, then its name as one
    // argument.
    EXPECT_EQ(argumentsOf(Handbook), "[-q][-IALFA][" + getObjectNameString("ALFA") + "]");

    new ModelEditor(frame());  // so that the unknown item opens no chart
    frame().setCurrentItem("A B;$C");
    // The space, the semicolon and the dollar sign arrive in a single argument, neither split nor
    // expanded by a shell.
    EXPECT_EQ(argumentsOf(DatabaseManager), "[A B;$C]");
    run(Handbook);
    files::remove(folders().bin + "Quofeed");
    run(UpdateDaily);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre(HasSubstr("felaktigt objekt"), "Uppdateringen kunde inte startas."));
}

TEST_F(Programs, AreNotTakenFromTheCurrentDirectory) {
    // These lie in the root of the test's tree and not under `folders().bin`, and no setting
    // points to them.
    for (const char* name : {"handel.exe", "KPX.EXE", "zaruvez.exe"})
        install(name);
    start();
    for (const CommandId id : {ShareTrading, Handbook, Mail})
        EXPECT_FALSE(frame().commands().isEnabled(id));
}

TEST_F(Programs, SettingsDoNotPileUpSuspensionsOfTheFeed) {
    // Off is confirmed twice before on: if the second time added another suspension, the single on
    // would not lift them both.
    for (const bool follow : {false, false, true}) {
        frame().context().settings().general.showUpdateIntraday = follow;
        // The answer is prepared first, because the command does not return until the dialog is
        // closed.
        user.whenDialog([this](VDialog& dialog) { user.click(dialog, okId); });
        run(CommandId::Settings);
        EXPECT_EQ(frame().windowBag().isFeedSuspended(), !follow);
    }
}

TEST_F(Programs, SettingsThatCouldNotBeSavedAreNotApplied) {
    frame().context().settings().general.showUpdateIntraday = false;
    const std::string& settingsFile = frame().context().programIniPath();
    // With the file locked the save fails. The feed would be suspended had the changed setting
    // been applied all the same.
    files::setReadOnly(settingsFile, true);
    user.whenDialog([this](VDialog& dialog) { user.click(dialog, okId); });
    run(CommandId::Settings);
    files::setReadOnly(settingsFile, false);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("kunde inte sparas")));
    EXPECT_FALSE(frame().windowBag().isFeedSuspended());
}

TEST_F(Programs, AWebPageWithoutAnAddressIsNamedAsTheUserKnowsIt) {
    const std::pair<CommandId, const char*> cases[] = {
        {Tips, "Ingen adress till dagens tips är angiven."},
        {ItemWebPage, "Ingen adress till objektens webbsidor är angiven."},
    };
    // The command stays enabled without an address, so that running it can tell the user what is
    // lacking.
    EXPECT_TRUE(frame().commands().isEnabled(Tips));
    for (const auto& [id, said] : cases) {
        run(id);
        EXPECT_EQ(frame().statusLine().message(), fromUtf8(said));
    }
}

TEST_F(Programs, TheAboutBoxTellsTheVersion) {
    user.whenDialog([this](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Om Morvalen");
        EXPECT_EQ(user.textOf(dialog, AboutDlg::Id::Version), versionText());
        user.click(dialog, okId);
    });
    run(About);
}

}  // namespace
}  // namespace morvalen
