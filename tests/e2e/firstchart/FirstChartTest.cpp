// The real launcher on a real display, used with keys and mouse as by a new user.
#include "FirstChart.h"

#include <thread>

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using namespace e2e;
using test::comesTrue;
using testing::Each;

class FirstChartAtScale : public testing::WithParamInterface<int>, public FirstChart {
protected:
    FirstChartAtScale() : FirstChart(GetParam()) {}
};

// A picture that is blurred, or drawn for another scale, has far fewer pixels of the exact colours.
TEST_P(FirstChartAtScale, TheDemonstrationOpensOnCrispChartsAndNoBox) {
    const int area = GetParam() * GetParam();
    test::importSampleMarket();
    test::addDemoWorkspace();
    launcher = startLauncher();
    EXPECT_TRUE(shows(splashNight, 20'000 * area));  // its footer alone has 520 by 60 pixels
    ASSERT_TRUE(started());
    EXPECT_TRUE(shows(priceBlue, 2000 * area));
    EXPECT_EQ(screen.count(splashNight), 0);
    EXPECT_TRUE(shows(gridGrey, 10'000 * GetParam()));
    EXPECT_TRUE(showsOnlyFrameAndPanel());
    EXPECT_TRUE(exitsCleanly());
}

INSTANTIATE_TEST_SUITE_P(Factor, FirstChartAtScale, testing::Values(1, 2));

TEST_F(FirstChart, SavingAChartAsAPictureAsksUnderTheTitleThatNamesItsKind) {
    ini.setInt("Quexal", "ConfirmExit", 0);
    ASSERT_TRUE(startDemo());
    screen.xdotool("key --delay 400 alt+a Down Down Down Down Down Down Right Return");  // Exportera till fil
    EXPECT_TRUE(isActive("Spara som... (*.BMP)"));
    screen.xdotool("key Escape");
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstChart, AnEmptyDatabaseGivesOneWarningAndNoChart) {
    ini.setInt("Quexal", "ConfirmExit", 0);
    launcher = startLauncher();
    ASSERT_TRUE(screen.activate("No Sets"));
    // The box lies in the middle of the panel that it came up over, by its whole frame; placed by Qt, it
    // left out its caption.
    const test::ScreenArea box = screen.areaOf("No Sets");
    const test::ScreenArea owner = screen.areaOf(panel);
    EXPECT_NEAR(box.x + box.width / 2, owner.x + owner.width / 2, 1);
    EXPECT_NEAR(box.y + box.height / 2, owner.y + owner.height / 2, 1);
    screen.xdotool("key Return");
    EXPECT_TRUE(showsOnlyFrameAndPanel());
    EXPECT_EQ(screen.count(priceBlue), 0);
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstChart, ThreeLettersOpenTheFirstChart) {
    ini.setInt("Quexal", "ConfirmExit", 0);
    test::importSampleMarket();
    ASSERT_TRUE(start());
    ASSERT_TRUE(choose("tro"));
    ASSERT_TRUE(shows(priceBlue, 1000));
    EXPECT_EQ(ini.getString("LastStatus", "CurrentItem"), "TROLL");  // the share, and none of its options
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstChart, ADoubleClickOpensEachPresentation) {
    const std::vector<std::string_view> categories[] = {
        {"Korsande medelvärden"_1252, "Kursband", "RSI-vändning"_1252, "Utbrott"},
        {"", "Kursdiagram"},  // the first needs intraday prices
        {"MACD", "Momentum", "RSI", "Stokastik"},
        {"Bollingerband", "Exponentiella medelvärden"_1252, "Glidande medelvärden"_1252, "Paraboliskt stopp"},
    };
    constexpr int categoryColumn = 50, nameColumn = 150, firstRow = 14, rowHeight = 18;
    const auto click = [&](int x, int row, int times) {
        screen.xdotool(formatText("mousemove --window %s %d %d click --repeat %d --delay 0 1",
                                  screen.windowOf(panel), x, firstRow + row * rowHeight, times));
    };

    ASSERT_TRUE(startDemo());
    std::vector<std::string> expected{"MACD", "Kursband", "Bollingerband"};
    for (int category = 0; const auto& names : categories) {
        click(categoryColumn, category++, 1);
        for (int row = 0; row < std::ssize(names); ++row) {
            if (names[row].empty())
                continue;
            // On a busy machine the two clicks can come too far apart; like a user, we then try again.
            ASSERT_TRUE(comesTrue([&] {
                click(nameColumn, row, 2);
                return hasSetting("Model", "History1", std::string(names[row]) + ",", 10s);
            })) << names[row];
            EXPECT_TRUE(shows(category == 1 ? sellRed : priceBlue, 500)) << names[row];
            expected.emplace_back(names[row]);
        }
    }
    ASSERT_TRUE(exitsCleanly());
    std::vector<std::string> opened;
    for (const SavedChart& chart : savedCharts())
        opened.push_back(chart.presentation);
    EXPECT_THAT(opened, testing::IsSupersetOf(expected));
}

TEST_F(FirstChart, EveryChartFollowsTheListAndARestartCarriesOn) {
    ASSERT_TRUE(startDemo());
    screen.xdotool("key ctrl+n");
    ASSERT_TRUE(hasSetting("LastStatus", "CurrentItem", "EVIG"));
    screen.xdotool("key alt+y v");  // Analysera > Veckodata, for the active chart

    // The double click on the caption is the window manager's way out of the maximised state.
    // A busy machine can swallow the first click, say into a menu that has not closed yet, so it is tried
    // again.
    const test::ScreenArea maximized = screen.areaOf(mainWindow);
    const auto restored = [&] { return screen.areaOf(mainWindow).width != maximized.width; };
    bool left = false;
    for (int attempt = 0; attempt < 5 && !left; ++attempt) {
        screen.xdotool("mousemove 400 8 click --repeat 2 --delay 0 1");
        left = comesTrue(restored, 15s);
    }
    ASSERT_TRUE(left);
    screen.xdotool("windowsize --sync " + screen.windowOf(mainWindow) + " 1000 600");
    screen.xdotool("windowmove --sync " + screen.windowOf(mainWindow) + " 120 70");
    screen.xdotool("windowmove --sync " + screen.windowOf(panel) + " 900 400");
    const test::ScreenArea frameArea = screen.areaOf(mainWindow);
    const test::ScreenArea panelArea = screen.areaOf(panel);
    ASSERT_TRUE(exitsCleanly());
    const std::vector<SavedChart> charts = savedCharts();
    ASSERT_EQ(charts.size(), 3U);
    EXPECT_THAT(charts, Each(testing::Field(&SavedChart::item, "EVIG")));
    EXPECT_EQ(std::ranges::count(charts, ChartPeriod::Week, &SavedChart::period), 1);

    ASSERT_TRUE(start());
    EXPECT_EQ(screen.areaOf(mainWindow), frameArea);
    EXPECT_EQ(screen.areaOf(panel), panelArea);
    screen.xdotool("key ctrl+n");
    EXPECT_TRUE(hasSetting("LastStatus", "CurrentItem", "KUGGE"));
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstChart, ADialogOfTheWorkspaceComesBackWhereItWasLeftRoundAfterRound) {
    // Restored before the desktop has framed it, the dialog once took its outer size for its inside and grew
    // by the frame on every start.
    const std::string presentations = "Presentationskontroll";
    ASSERT_TRUE(startDemo());
    screen.keys("alt+m");
    screen.keys("r");
    ASSERT_TRUE(comesTrue([&] { return !screen.windowOf(presentations).empty(); }));
    screen.xdotool("windowsize --sync " + screen.windowOf(presentations) + " 420 320");
    screen.xdotool("windowmove --sync " + screen.windowOf(presentations) + " 300 500");
    const test::ScreenArea left = screen.areaOf(presentations);
    ASSERT_TRUE(exitsCleanly());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(start());
        EXPECT_TRUE(comesTrue([&] { return screen.areaOf(presentations) == left; }, 20s)) << round;
        ASSERT_TRUE(exitsCleanly());
    }
}

TEST_F(FirstChart, TheMainWindowLeftMaximisedComesBackToItsNormalPlaceWhenRestored) {
    // Brought back from the maximised state, the window was placed by the widths of the maximised frame,
    // which has no border, before the desktop told those of the normal one, and so moved by a border.
    const auto restoredArea = [&] {
        screen.maximise(mainWindow, false);
        test::ScreenArea area;
        const bool stays = comesTrue([&] {
            const test::ScreenArea before = screen.areaOf(mainWindow);
            std::this_thread::sleep_for(500ms);
            area = screen.areaOf(mainWindow);
            return area == before;
        });
        return stays ? area : test::ScreenArea{};
    };
    ASSERT_TRUE(startDemo());
    const test::ScreenArea normal = restoredArea();
    screen.maximise(mainWindow, true);
    ASSERT_TRUE(comesTrue([&] { return screen.areaOf(mainWindow).width > normal.width; }));
    ASSERT_TRUE(exitsCleanly());
    ASSERT_TRUE(start());
    EXPECT_GT(screen.areaOf(mainWindow).width, normal.width) << "it starts maximised";
    EXPECT_EQ(restoredArea(), normal);
    ASSERT_TRUE(exitsCleanly());
}

TEST_F(FirstChart, AnInstrumentWithoutPricesLeavesTheOldChart) {
    ini.setInt("Quexal", "ConfirmExit", 0);
    test::importSampleMarket();
    ASSERT_TRUE(start());
    ASSERT_TRUE(choose("dra") && shows(priceBlue, 1000) && screen.activate(mainWindow));
    ASSERT_TRUE(choose("'trollsmedjan '"));  // one of its options, which have only quotes
    ASSERT_TRUE(isActive(messageBox));
    screen.xdotool("key Return");
    ASSERT_TRUE(showsOnlyFrameAndPanel());
    EXPECT_TRUE(shows(priceBlue, 1000));
    EXPECT_TRUE(exitsCleanly());
}

constexpr int alreadyRunning = 255;
const std::string alreadyRunningBox = "Already running";

TEST_F(FirstChart, ASecondLauncherSaysSoAndLeaves) {
    ASSERT_TRUE(startDemo());
    const std::unique_ptr<Process> second = startLauncher();
    ASSERT_TRUE(screen.activate(alreadyRunningBox));
    screen.xdotool("key Return");
    ASSERT_TRUE(second->waitFor(90s));
    EXPECT_EQ(second->wait(), alreadyRunning);
    EXPECT_TRUE(exitsCleanly());
}

// The box of the one that loses comes up while the other is still starting, and the user must be able to
// click it once the other's main window is there.
TEST_F(FirstChart, OfTwoLaunchersStartedAtOnceOneRunsAndTheOtherSaysSo) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    std::unique_ptr<Process> launchers[] = {startLauncher(), startLauncher()};
    ASSERT_TRUE(started() && shows(priceBlue, 1000));

    const test::ScreenArea box = screen.areaOf(alreadyRunningBox);
    ASSERT_GT(box.width, 0);
    screen.xdotool(formatText("mousemove %d %d click 1", box.x + box.width / 2, box.y + box.height / 2));
    screen.xdotool("key Return");
    const auto ends = [](Process& launcher) { return launcher.waitFor(0ms); };
    ASSERT_TRUE(comesTrue([&] { return ends(*launchers[0]) || ends(*launchers[1]); }, 20s));

    launcher = std::move(launchers[ends(*launchers[0]) ? 1 : 0]);
    for (auto& loser : launchers) {
        if (loser) {
            EXPECT_EQ(loser->wait(), alreadyRunning);
        }
    }
    EXPECT_TRUE(exitsCleanly());
}

}  // namespace
}  // namespace morvalen
