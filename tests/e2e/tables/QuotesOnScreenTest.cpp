// The real launcher on a real display with a scripted feed: the intraday table turns a row red at a tick,
// the stock list steps with the keypad, and both come back with the workspace that the exit saves.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/DirectoryPath.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/app/ScriptedFeed.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr std::uint32_t headerGrey = 0x565656;
constexpr std::uint32_t highlightRed = 0xFF0000;

class QuotesOnScreen : public testing::Test {
protected:
    QuotesOnScreen() {
        constexpr int alwaysSave = 2;
        ini.setInt("Quexal", "ConfirmExit", alwaysSave);
        ini.setInt("Quexal", "LoadLastProfile", 1);
        ini.setInt("Quexal", "IDTimerInterval", 300);
        ini.setInt("LastStatus", "Tools", 10);
    }

    void startProgram() {
        launcher = Process::start({programFolder() + "MorvalenLauncher"});
        ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) &&
                    screen.activate(mainWindow));
        ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 1000; }));
    }

    void exitProgram() {
        ASSERT_TRUE(screen.activate(mainWindow));
        screen.xdotool("key alt+F4");
        ASSERT_TRUE(launcher->waitFor(90s));
        EXPECT_EQ(launcher->wait(), 0);
    }

    [[nodiscard]] ParameterBlock savedWorkspace() const {
        ParameterBlock workspace;
        EXPECT_TRUE(workspace.readFile(directoryPath(DirectoryKind::Workspace) + "Demo.QXW"));
        return workspace;
    }

    /// The screen as the server keeps it, for a person to look at, when MORVALEN_PICTURES names a folder.
    void picture(const std::string& name) const {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            static_cast<void>(files::copy("Xvfb_screen0", std::string(folder) + "/" + name + ".xwd", true));
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen{world, 1};
    std::unique_ptr<Process> launcher;
};

TEST_F(QuotesOnScreen, AnIntradayRowTurnsRedAtATickAndTheStockListStepsAndBothAreKept) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    test::installScriptedFeed();
    test::addTick("TROLL", {Time::dateTime(2024, 6, 13, 17, 0), 100});
    startProgram();

    screen.xdotool("key alt+t i");  // Tabell > Intradaytabell
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000; }, 30s))
        << screen.count(headerGrey);
    const int red = screen.count(highlightRed);
    test::addTick("TROLL", {Time::dateTime(2024, 6, 14, 10, 0), 105});
    const bool turnedRed = comesTrue([&] { return screen.count(highlightRed) > red + 2'000; }, 30s);
    picture("intraday-tick");
    ASSERT_TRUE(turnedRed) << screen.count(highlightRed);

    screen.xdotool("key alt+t l");  // Tabell > Börslista, which becomes the active table
#ifdef MORVALEN_SANITIZED
    constexpr auto settle = 4;  // a sanitized build opens and redraws the table far slower
#else
    constexpr auto settle = 1;
#endif
    std::this_thread::sleep_for(settle * 3s);
    for (const char* step : {"KP_Subtract", "KP_Subtract", "KP_Add"}) {
        screen.xdotool(std::string("key ") + step);
        std::this_thread::sleep_for(settle * 500ms);
    }
    std::this_thread::sleep_for(settle * 2s);
    picture("stock-list-stepped");
    exitProgram();

    ParameterBlock workspace = savedWorkspace();
    const ParameterBlock* global = workspace.block("Global");
    ASSERT_NE(global, nullptr);
    ASSERT_NE(global->block("RealTimeMatrix"), nullptr);
    EXPECT_EQ(global->block("RealTimeMatrix")->block("RealTimeMatrix1")->intOr("TYPE"), 2);
    const ParameterBlock* prices = workspace.block("PriceList1");
    ASSERT_NE(prices, nullptr);
    // The sample's prices end on the last weekday of the clock when it was made, its last line "#YYYYMMDD";
    // two steps back and one forward show the day before it.
    const std::string market = files::read(programFolder() + "sample/market.txt").value_or("");
    const std::optional<std::int32_t> last =
        parseInt(std::string_view(market).substr(market.rfind("\n#") + 2, 8));
    ASSERT_TRUE(last);
    const Time lastDay = Time::date(*last / 10000, *last / 100 % 100, *last % 100);
    EXPECT_THAT(prices->textOr("title"),
                testing::EndsWith("  " + lastDay.subtract(TimeUnit::Days, 1).formatDate()));

    // The next start opens the workspace again, with both tables.
    startProgram();
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000; }, 30s));
    picture("restored");
    exitProgram();
    workspace = savedWorkspace();
    EXPECT_NE(workspace.block("PriceList1"), nullptr);
    ASSERT_NE(workspace.block("Global"), nullptr);
    EXPECT_NE(workspace.block("Global")->block("RealTimeMatrix"), nullptr);
}

TEST_F(QuotesOnScreen, TrollsOptionsJoinAnOptionTableWhichKeepsThemInItsSavedOrder) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    test::installScriptedFeed();
    startProgram();
    const auto keys = [&](const std::string& words) {
        screen.xdotool("key --delay 150 " + words);
        std::this_thread::sleep_for(1500ms);
    };

    keys("alt+t o Return");  // Tabell > Optionstabell > the default table, over the list of all companies
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000; }, 30s));
    // TROLLSMEDJAN is the second row. "Lägg till objekt" is the thirteenth entry of the table's menu; the
    // chooser starts at the current row's instrument, and every option of it is marked.
    keys("Down Insert Down Down Down Down Down Down Down Down Down Down Down Down Down Return");
    keys("Return");
    keys("ctrl+a Return");
    picture("options-added");
    keys("Insert Down Down Down Down Return");  // Sortera kolumner..., on the names, which differ
    keys("Up Return");
    // "Spara", the last entry, under a label and without the current list.
    keys("Insert Up Return");
    screen.xdotool("type --delay 50 Trolls");
    keys("Tab Tab space Return");
    picture("options-saved");
    exitProgram();

    ParameterBlock workspace = savedWorkspace();
    const ParameterBlock* table = nullptr;
    for (const auto& node : workspace)
        if (node.asBlock() && node.asBlock()->intOr("TYPE") == 10)
            table = node.asBlock();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->textOr("LABEL"), "Trolls");
    EXPECT_EQ(table->intOr("fLCS", -1), 0);
    EXPECT_EQ(table->intOr("SortIndex", -2), -1);
    const int rows = table->intOr("ROWCOUNT");
    EXPECT_GT(rows, 31) << "the companies and the index, and the options";
    std::vector<std::string> saved;
    for (int i = 0; i < rows; ++i)
        saved.push_back(table->textOr("CODE" + std::to_string(i)));
    EXPECT_TRUE(std::ranges::any_of(
        saved, [](const std::string& code) { return code.starts_with("TROLL") && code != "TROLL"; }));

    startProgram();
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000; }, 30s));
    picture("options-restored");
    exitProgram();
    workspace = savedWorkspace();
    for (const auto& node : workspace)
        if (node.asBlock() && node.asBlock()->intOr("TYPE") == 10)
            table = node.asBlock();
    std::vector<std::string> again;
    for (int i = 0; i < table->intOr("ROWCOUNT"); ++i)
        again.push_back(table->textOr("CODE" + std::to_string(i)));
    EXPECT_EQ(again, saved);
}

}  // namespace
}  // namespace morvalen
