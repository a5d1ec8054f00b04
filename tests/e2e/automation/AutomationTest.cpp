// The real launcher, with no display, on the examples of docs/automation.md.
#include <gmock/gmock.h>

#include <set>

#include "app/shell/dde/DdeServerExt.h"
#include "platform/Environment.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "support/dde/DdeClient.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The text of the code block that has this label.
std::string example(const std::string& label) {
    // Throws through value() when the guide cannot be read, so a wrong source folder fails the
    // test instead of giving an empty script.
    const std::string page = files::read(test::sourceFolder() + "docs/automation.md").value();
    // The line break belongs to the search text, so a label that merely begins with the wanted one
    // does not match.
    const std::string opening = "```" + label + "\n";
    const std::size_t start = page.find(opening);
    if (start == page.npos)
        throw std::runtime_error("the guide has no example " + label);
    const std::string rest = page.substr(start + opening.size());
    return rest.substr(0, rest.find("```"));
}

// Plays one transcript of the guide against the running program. Lines come in pairs: an even line
// is what the client asks, behind a two-character prefix that substr(2) removes, and the odd line
// after it is the exact answer. The guide spells a tab as "<TAB>", which has to become a real one
// before the comparison. A last line without a partner is skipped.
void holdConversation(test::DdeClient& client, const std::string& name) {
    const std::string transcript = replaceAll(example("dde " + name), "<TAB>", "\t");
    const auto lines = splitLines(transcript);
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        EXPECT_EQ(client.ask(lines[i].substr(2)), lines[i + 1]) << lines[i];
}

// Each test gets a fresh world holding the guide's three scripts and an empty "pictures" folder.
// The launcher is declared after the shell, so it is destroyed first, while the world it ran in
// still exists.
class Automation : public testing::Test {
protected:
    Automation() {
        for (const std::string name : {"first.qxp", "all.qxp", "both.qxp"})
            shell.world.write(name, example("script " + name));
        files::createFolders("pictures");
    }

    void launch(std::vector<std::string> arguments) {
        start({programFolder() + "MorvalenLauncher", std::move(arguments)});
    }

    // The child inherits the environment as it is at the moment of starting, so the variables need
    // to be gone just for this call. Without them the launcher finds no display, even when the
    // tests themselves run on a desktop.
    void start(const Command& command) {
        const test::ScopedVariable unset[] = {
            {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}};
        launcher = Process::start(command);
    }

    /// Nothing when the program does not end.
    std::optional<int> exitCode() {
        // wait() is reached once waitFor() has seen the end, so a hanging program costs 90 seconds
        // and gives nullopt. That never equals 0, and the callers' comparison fails.
        return launcher && launcher->waitFor(90s) ? std::optional(launcher->wait()) : std::nullopt;
    }

    // A missing file reads as "" and fails the "BM" test. The 54 bytes are the bitmap's file
    // header (14) and info header (40). Pixels of a single colour have at most three byte values,
    // four with zero padding, so more than four means that something was drawn.
    static bool showsAChart(const std::string& path) {
        constexpr std::size_t headerSize = 54;
        const std::string bytes = files::read(path).value_or("");
        return bytes.starts_with("BM") && std::set(bytes.begin() + headerSize, bytes.end()).size() > 4;
    }

    test::Shell shell;
    std::unique_ptr<Process> launcher;
};

TEST_F(Automation, AScriptWritesAChartAndEndsTheProgram) {
    // A run that nobody watches, from cron say, says nothing unless something is wrong.
    start({"/bin/sh", {"-c", "exec \"$0\" first.qxp 2>errors.txt", programFolder() + "MorvalenLauncher"}});
    ASSERT_EQ(exitCode(), 0);
    EXPECT_EQ(shell.world.read("errors.txt"), "");
    EXPECT_TRUE(showsAChart("alfa.bmp"));
    const std::string log = shell.world.read(directoryPath(DirectoryKind::Data) + "run.log");
    // ElementsAre with one matcher also demands that the log has exactly one line.
    EXPECT_THAT(splitLines(log), ElementsAre(testing::EndsWith("\tAuto Pilots\tSilent mode")));
}

TEST_F(Automation, ALoopWritesOnePicturePerInstrument) {
    shell.world.importCloses("ALFA", {5, 9, 4, 8});
    shell.world.importCloses("BETA", {7, 3, 6, 2});
    launch({"all.qxp"});
    ASSERT_EQ(exitCode(), 0);
    ASSERT_THAT(files::list("pictures"), ElementsAre("ALFA.BMP", "BETA.BMP", "GAMMA.BMP"));
    std::set<std::string> pictures;
    for (const std::string& name : files::list("pictures")) {
        EXPECT_TRUE(showsAChart("pictures/" + name)) << name;
        pictures.insert(shell.world.read("pictures/" + name));
    }
    // The set holds whole file contents, so two instruments drawn with the same picture would
    // leave fewer than three.
    EXPECT_EQ(pictures.size(), 3U);
}

TEST_F(Automation, ACommandFileRunsItsScripts) {
    launch({"both.qxp"});
    ASSERT_EQ(exitCode(), 0);
    EXPECT_TRUE(showsAChart("alfa.bmp"));
    EXPECT_EQ(files::list("pictures").size(), 3U);
}

TEST_F(Automation, ErrorsDoNotHoldUpARunThatNobodyWatches) {
    shell.world.write("faulty.qxp",
                      "Nonsense\nStart no-such-program\nChart NOSUCH\nChartInstr nosuch.qxm\n"
                      "LoadObject\nLoadSet nosuch.qxs\nLoadNextObject\nWalkSet 0\nAutoClose\n");
    launch({"faulty.qxp"});
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(Automation, OneClientAsksForPricesWhileAnotherGivesCommands) {
    shell.ini().setInt("Quexal", "ConfirmExit", 0);
    launch({});
    test::DdeClient prices;
    holdConversation(prices, "price");

    std::string garbage;
    // The squares run through many byte values, control characters included: i = 9 gives 11 and i
    // = 42 gives 252. The largest, 19999 squared, still fits an int.
    for (int i = 0; i < 20'000; ++i)
        garbage += static_cast<char>(i * i / 7);
    test::DdeClient().send(garbage);
    test::DdeClient unfinished;
    // A request without its end, from a client that stays connected while the others are served.
    unfinished.send("EXECUTE [QU");

    test::DdeClient commands;
    test::DdeClient bystander;
    EXPECT_EQ(bystander.ask("INITIATE CHART COMMAND"), "ACK 0");
    // Asked before the command conversation, since the program is expected to end with that one.
    EXPECT_EQ(prices.ask("REQUEST BETA"), "DATA BETA\t159.000000");
    holdConversation(commands, "command");

    ASSERT_EQ(exitCode(), 0);
    EXPECT_EQ(prices.readLine(), test::DdeClient::closed);
    EXPECT_EQ(shell.ini().getString("LastStatus", "CurrentItem"), "ALFA");
    EXPECT_FALSE(files::exists(ddeSocketPath()));
}

TEST_F(Automation, TheSocketOfAKilledProgramIsTakenOver) {
    for (int run = 0; run < 2; ++run) {
        launch({"hide"});
        // In the second round this answer must come from a program started after the first was
        // killed, with whatever that one left behind.
        EXPECT_EQ(test::DdeClient().ask("INITIATE CHART PRICE"), "ACK 0");
        launcher->kill();
    }
}

}  // namespace
}  // namespace morvalen
