// The real launcher on a real display: a model opened from the analyst panel as a table over the object
// list, sorted by a click on a heading, and kept in the workspace that the exit saves.
#include <gmock/gmock.h>

#include <thread>

#include "base/DirectoryPath.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
const std::string panel = "Raderavevad";
constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr std::uint32_t headerGrey = 0x565656;  // the face of the row headers

class TableOnScreen : public testing::TestWithParam<int> {
protected:
    TableOnScreen() : screen(world, GetParam()) {
        constexpr int alwaysSave = 2;
        ini.setInt("Quexal", "ConfirmExit", alwaysSave);
        ini.setInt("LastStatus", "Tools", 10);
    }

    [[nodiscard]] int scale() const { return GetParam(); }

    /// The title of the shown window that begins so, or nothing.
    [[nodiscard]] std::string titleStarting(const std::string& start) const {
        for (const std::string& title : screen.titles())
            if (title.starts_with(start))
                return title;
        return {};
    }

    void clickIn(const std::string& title, int x, int y, int times = 1) const {
        screen.xdotool(formatText("mousemove --window %s %d %d click --repeat %d --delay 0 1",
                                  screen.windowOf(title), x * scale(), y * scale(), times));
    }

    /// The screen as the server keeps it, for a person to look at, when MORVALEN_PICTURES names a folder.
    void picture(const std::string& name) const {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            static_cast<void>(files::copy("Xvfb_screen0", std::string(folder) + "/" + name + ".xwd", true));
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

TEST_P(TableOnScreen, AModelSheetOpensFromThePanelSortsAndIsKept) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));
    ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 1000; }));

    constexpr int categoryColumn = 50, nameColumn = 150, firstRow = 14;
    clickIn(panel, categoryColumn, firstRow);  // Handelsmodeller
    clickIn(panel, nameColumn, firstRow);      // Korsande medelvärden
    ASSERT_TRUE(screen.activate(panel));
    // Samlingstabell. Alt is held with the mnemonic, which hides the panel for this command.
    screen.xdotool("key alt+t");
    // The table shows the dark grey of its headers over a wide stretch, which no chart has.
    const bool shown = comesTrue([&] { return screen.count(headerGrey) > 20'000 * scale() * scale(); }, 30s);
    picture(formatText("table-%d", scale()));
    ASSERT_TRUE(shown) << screen.count(headerGrey);

    // A click on the heading of the first column sorts on it.
    screen.xdotool(formatText("mousemove %d %d click 1", 380 * scale(), 195 * scale()));
    picture(formatText("sorted-%d", scale()));

    // "&Visa", "Kolumnsumma" in the context menu adds the sum row below the items.
    screen.xdotool(formatText("mousemove %d %d click 3", 700 * scale(), 300 * scale()));
    std::this_thread::sleep_for(500ms);
    picture(formatText("menu-%d", scale()));
    screen.xdotool("key v");
    std::this_thread::sleep_for(300ms);
    screen.xdotool("key Down Return");
    std::this_thread::sleep_for(500ms);
    screen.xdotool("key ctrl+End");
    std::this_thread::sleep_for(500ms);
    picture(formatText("summed-%d", scale()));

    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key alt+F4");
    ASSERT_TRUE(launcher->waitFor(90s));
    EXPECT_EQ(launcher->wait(), 0);
    ParameterBlock workspace;
    ASSERT_TRUE(workspace.readFile(directoryPath(DirectoryKind::Workspace) + "Demo.QXW"));
    const ParameterBlock* saved = workspace.block("SignalMatrix1");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->intOr("TYPE"), 4);
    EXPECT_EQ(saved->intOr("SortIndex", -2), 0);
    EXPECT_EQ(saved->intOr("Specials"), 1);  // the sum row

    // The workspace brings the table back, sorted and summed, at the next start.
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000 * scale() * scale(); }, 30s));
    picture(formatText("restored-%d", scale()));
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key alt+F4");
    ASSERT_TRUE(launcher->waitFor(90s));
    EXPECT_EQ(launcher->wait(), 0);
    ParameterBlock again;
    ASSERT_TRUE(again.readFile(directoryPath(DirectoryKind::Workspace) + "Demo.QXW"));
    const ParameterBlock* kept = again.block("SignalMatrix1");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->intOr("SortIndex", -2), 0);
    EXPECT_EQ(kept->intOr("Specials"), 1);
}

TEST_P(TableOnScreen, AChartOpensAModelTableFromItsMenu) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));
    ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 1000; }));

    constexpr int categoryColumn = 50, nameColumn = 150, firstRow = 14;
    clickIn(panel, categoryColumn, firstRow);  // Handelsmodeller
    clickIn(panel, nameColumn, firstRow);      // Korsande medelvärden
    ASSERT_TRUE(screen.activate(panel));
    screen.xdotool("key alt+a");  // Aktivera: the model's chart, over the middle of the frame
    std::this_thread::sleep_for(2s);
    screen.xdotool(formatText("mousemove %d %d click 3", 700 * scale(), 350 * scale()));
    std::this_thread::sleep_for(500ms);
    screen.xdotool("key v");  // "&Visa"
    std::this_thread::sleep_for(300ms);
    picture(formatText("chartview-%d", scale()));
    screen.xdotool("key Return");  // "Modelltabell"
    const bool shown = comesTrue([&] { return screen.count(headerGrey) > 20'000 * scale() * scale(); }, 30s);
    picture(formatText("charttable-%d", scale()));
    ASSERT_TRUE(shown) << screen.count(headerGrey);
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key alt+F4");
    ASSERT_TRUE(launcher->waitFor(90s));
}

INSTANTIATE_TEST_SUITE_P(Factor, TableOnScreen, testing::Values(1, 2));

}  // namespace
}  // namespace morvalen
