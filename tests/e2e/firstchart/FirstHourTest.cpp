// What a new user meets in the first hour of the demonstration, tried with keys and mouse.
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <thread>

#include "FirstChart.h"
#include "app/workspace/panel/PanelState.h"
#include "base/DirectoryPath.h"
#include "foundation/core/Time.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using namespace e2e;
using test::comesTrue;

// The colours of an alarm line
constexpr std::uint32_t alarmYellow = 0xFFFF00;
constexpr std::uint32_t alarmCyan = 0x00FFFF;
// The face of a table's row headers
constexpr std::uint32_t rowHeaderGrey = 0x565656;

class FirstHour : public FirstChart {
protected:
    using FirstChart::FirstChart;

    /// Clicks a row of the panel's left or right list.
    void clickPanel(int column, int row, const std::string& how = "click 1") const {
        constexpr int firstRow = 14, rowHeight = 18;
        screen.xdotool(formatText("mousemove --window %s %d %d %s", screen.windowOf(panel), column,
                                  firstRow + row * rowHeight, how));
    }
    void clickCategory(int row) const { clickPanel(50, row); }
    void clickName(int row, const std::string& how = "click 1") const { clickPanel(150, row, how); }

    /// A click in a window, from the top left corner of its inside.
    void clickIn(const std::string& title, int x, int y, const std::string& how = "click 1") const {
        const test::ScreenArea area = screen.areaOf(title);
        screen.xdotool(formatText("mousemove %d %d %s", area.x + x, area.y + y, how));
    }

    /// The count of pixels of the colour, once it has stayed the same for a while.
    [[nodiscard]] int settledCount(std::uint32_t colour) const {
        int count = screen.count(colour);
        for (int round = 0; round < 20; ++round) {
            std::this_thread::sleep_for(500ms);
            if (const int now = screen.count(colour); now != count)
                count = now;
            else
                break;
        }
        return count;
    }

    /// The last close of an item in the sample market, whose price lines read "CODE,high,low,close,...".
    [[nodiscard]] static double lastCloseOf(const std::string& code) {
        const std::string market = files::read(programFolder() + "sample/market.txt").value_or("");
        const std::size_t line = market.rfind("\n" + code + ",");
        if (line == std::string::npos)
            return 0;
        const std::string_view rest = std::string_view(market).substr(line + 1);
        const std::vector<std::string_view> fields = split(rest.substr(0, rest.find('\n')), ',');
        return fields.size() > 3 ? std::atof(std::string(fields[3]).c_str()) : 0;
    }

    [[nodiscard]] bool ends() const { return launcher->waitFor(90s) && launcher->wait() == 0; }

    /// Makes a level for the demonstration's item from Arkiv > Ny > Bevakningslinje.
    [[nodiscard]] bool addLevel(const std::string& price, Time start) const {
        screen.xdotool("key --delay 400 alt+a Right b");
        if (!isActive("TROLLSMEDJAN"))
            return false;
        screen.xdotool("type " + price);
        constexpr int startField[] = {136, 189};
        clickIn("TROLLSMEDJAN", startField[0], startField[1], "click --repeat 3 --delay 80 1");
        screen.xdotool("type " + start.formatDate());
        screen.xdotool("key Return");
        return comesTrue([&] { return screen.activeTitle() == mainWindow; });
    }
};

TEST_F(FirstHour, AScriptThatClosesItselfFromThePanelLeavesTheExitToTheUser) {
    constexpr int askFirst = 1;
    ini.setInt("Quexal", "ConfirmExit", askFirst);
    ASSERT_TRUE(files::save(directoryPath(DirectoryKind::AutoPilots) + "Slut.qxp",
                            "Rem x\r\nChart TROLL\r\nChartSave slut.bmp\r\nAutoClose\r\n"));
    ASSERT_TRUE(startDemo());
    constexpr int autoPilots = 8, secondScript = 1;
    clickCategory(autoPilots);
    ASSERT_TRUE(comesTrue([&] {
        clickName(secondScript, "click --repeat 2 --delay 0 1");
        return comesTrue([] { return files::exists("slut.bmp"); }, 10s);
    }));
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key --delay 400 alt+a a");
    ASSERT_TRUE(isActive(messageBox));  // "Spara ändringar i aktuell arbetsyta?" with Ja, Nej and Avbryt
    EXPECT_FALSE(launcher->waitFor(0ms));
    // The box lies in the middle of the frame by its whole frame; placed by Qt, it was a caption higher. Nej
    // is the middle of its row of buttons, along its bottom.
    const test::ScreenArea frame = screen.areaOf(mainWindow);
    const test::ScreenArea box = screen.areaOf(messageBox);
    EXPECT_NEAR(box.x + box.width / 2, frame.x + frame.width / 2, 1);
    EXPECT_NEAR(box.y + box.height / 2, frame.y + frame.height / 2, 1);
    constexpr int buttonsAboveTheBottom = 24;
    clickIn(messageBox, box.width / 2, box.height - buttonsAboveTheBottom);
    EXPECT_TRUE(ends());
}

TEST_F(FirstHour, AClickInThePanelTakesOneModelAndCtrlAddsAnother) {
    ASSERT_TRUE(startDemo());
    constexpr int tradingModels = 0, priceBand = 1, breakOut = 3;
    clickCategory(tradingModels);
    clickName(priceBand);
    ASSERT_TRUE(comesTrue([&] {
        clickName(breakOut, "click --repeat 2 --delay 0 1");
        return hasSetting("Model", "History1", "Utbrott,", 10s);
    }));
    ASSERT_TRUE(screen.activate(panel));
    clickName(priceBand);
    clickName(breakOut, "keydown ctrl click 1 keyup ctrl");
    EXPECT_TRUE(comesTrue([&] {
        return readPanelSelection(ini, "Handelsmodeller").indexes == std::vector{priceBand, breakOut};
    }));
    ASSERT_TRUE(exitsCleanly());
    std::vector<std::string> opened;
    for (const SavedChart& chart : savedCharts())
        opened.push_back(chart.presentation);
    EXPECT_EQ(std::ranges::count(opened, "Kursband"), 1);
    EXPECT_EQ(std::ranges::count(opened, "Utbrott"), 1);
}

TEST_F(FirstHour, ANewLevelShowsBroadAndYellowInEveryChartOfItsItem) {
    ASSERT_TRUE(startDemo());
    // At the item's last close, the level lies in the price range of every chart, whatever the day the sample
    // market was made up to.
    const std::string lastClose = formatText("%.0f", lastCloseOf("TROLL"));
    ASSERT_TRUE(addLevel(lastClose, Time::today().add(TimeUnit::Months, -3)));
    // A new level opens the alarm table, which covers the charts; Visa > Bevakningslinjer puts it away.
    ASSERT_TRUE(comesTrue([&] { return screen.count(rowHeaderGrey) > 4000; }));
    screen.xdotool("key --delay 400 alt+v b");
    ASSERT_TRUE(comesTrue([&] { return screen.count(rowHeaderGrey) < 1000; }));
    // Three lines of a few hundred pixels, three rows each, with dots of black on top
    EXPECT_TRUE(shows(alarmYellow, 1200));
    EXPECT_EQ(screen.count(alarmCyan), 0);

    // Unticking "Rita larmlinjer breda och gula" redraws every chart at once, not only the active one.
    screen.xdotool("key --delay 400 alt+a i Return");  // two entries have the letter i
    ASSERT_TRUE(isActive("Inställningar"));
    constexpr int broadLinesBox[] = {302, 395}, okButton[] = {654, 495};
    clickIn("Inställningar", broadLinesBox[0], broadLinesBox[1]);
    clickIn("Inställningar", okButton[0], okButton[1]);
    ASSERT_TRUE(isActive(mainWindow));
    EXPECT_TRUE(shows(alarmCyan, 200));
    EXPECT_EQ(settledCount(alarmYellow), 0);
    ASSERT_TRUE(exitsCleanly());

    EXPECT_EQ(ini.getInt("Guardian", "glstyle", 1), 0);
    ASSERT_TRUE(start() && shows(priceBlue, 1000));
    EXPECT_TRUE(shows(alarmCyan, 200));
    EXPECT_EQ(screen.count(alarmYellow), 0);
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstHour, TooFewPeriodsInTheFormLeaveTheChartAsItWas) {
    ASSERT_TRUE(startDemo());
    const std::string chart = "TROLLSMEDJAN : Bollingerband";
    // The chart's menu opens down from the pointer, since there is room below it.
    constexpr int inThePrices[] = {500, 200}, settingsEntry[] = {80, 36}, periodsField[] = {306, 25};
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool(formatText("mousemove %d %d click 3", inThePrices[0], inThePrices[1]));
    screen.xdotool(formatText("mousemove_relative %d %d click 1", settingsEntry[0], settingsEntry[1]));
    ASSERT_TRUE(isActive("Bollingerband"));
    clickIn("Bollingerband", periodsField[0], periodsField[1], "click --repeat 3 --delay 80 1");
    screen.xdotool("type 0");
    screen.xdotool("key Return");
    ASSERT_TRUE(isActive(messageBox));  // "Diagrammet kunde inte skapas." and the function's reason
    screen.xdotool("key Return");
    EXPECT_TRUE(showsOnlyFrameAndPanel());
    ASSERT_TRUE(exitsCleanly());
    EXPECT_EQ(savedCharts().size(), 3U);
}

TEST_F(FirstHour, InANarrowFrameTheSpeedBarOffersTheRestOfItsButtons) {
    ASSERT_TRUE(startDemo());
    ASSERT_TRUE(screen.activate(mainWindow));
    const test::ScreenArea maximized = screen.areaOf(mainWindow);
    ASSERT_TRUE(comesTrue([&] {
        screen.xdotool("mousemove 400 8 click --repeat 2 --delay 0 1");
        return screen.areaOf(mainWindow).width != maximized.width;
    }));
    screen.xdotool("windowsize --sync " + screen.windowOf(mainWindow) + " 1000 600");
    const test::ScreenArea frame = screen.areaOf(mainWindow);
    constexpr int overflowFromRight = 12, barMiddle = 38, monthEntry = 123, lineEntry = 219;
    const auto chooseFromOverflow = [&](int entryY) {
        clickIn(mainWindow, frame.width - overflowFromRight, barMiddle);
        screen.xdotool(formatText("mousemove_relative 40 %d click 1", entryY));
    };
    chooseFromOverflow(monthEntry);
    ASSERT_TRUE(shows(priceBlue, 1000));
    chooseFromOverflow(lineEntry);
    ASSERT_TRUE(exitsCleanly());
    const std::vector<SavedChart> charts = savedCharts();
    const auto active = std::ranges::find(charts, "Bollingerband", &SavedChart::presentation);
    ASSERT_NE(active, charts.end());
    EXPECT_EQ(active->period, ChartPeriod::Month);
    EXPECT_EQ(active->graphType, "Linje");
    EXPECT_EQ(std::ranges::count(charts, ChartPeriod::Month, &SavedChart::period), 1);
}

TEST_F(FirstHour, ANewScriptOpensBesideThePanelAndShowsWhatIsTyped) {
    ASSERT_TRUE(startDemo());
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key --delay 400 alt+a Right a");
    // The editor is a window inside the frame: the typed letters change the pixels of the screen, unless
    // the panel lies over them.
    const test::ScreenArea everything{0, 0, 1400, 800};
    std::this_thread::sleep_for(2s);
    const std::vector<std::uint32_t> before = screen.pixelsOf(everything).colours;
    screen.xdotool("type 'Rem hej'");
    const auto changed = [&] {
        const std::vector<std::uint32_t> now = screen.pixelsOf(everything).colours;
        return std::inner_product(now.begin(), now.end(), before.begin(), 0, std::plus<>(),
                                  std::not_equal_to<>());
    };
    constexpr int pixelsOfTheLetters = 80;  // far more than the caret has
    EXPECT_TRUE(comesTrue([&] { return changed() > pixelsOfTheLetters; }, 10s));
    screen.xdotool("key ctrl+F4");
    ASSERT_TRUE(isActive("Morvalen - noname.qxp"));  // "Spara ändringar före avslut?"
    screen.xdotool("key n");
    EXPECT_TRUE(exitsCleanly());
}

/// The newest weekday up to the day before `day`.
Time weekdayBefore(Time day) {
    constexpr int saturday = 5;
    do
        day = day.add(TimeUnit::Days, -1);
    while (day.weekday() >= saturday);
    return day;
}

TEST_F(FirstHour, AClickAfterAnImportDrawsTheProfitTestAsARefreshDoes) {
    constexpr std::uint32_t profitTeal = 0x008A8A;
    const Time newDay = weekdayBefore(Time::today().add(TimeUnit::Days, 1));
    const auto convert = [](const std::string& file) {
        const test::ScopedVariable unset[] = {{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}};
        return runProgram({programFolder() + "winztcnv", {file}}) == std::optional(0);
    };
    // The market ends the weekday before, and the new day comes while the program runs.
    const auto lastDay = std::to_string(weekdayBefore(newDay).toYyyymmdd());
    ASSERT_EQ(runProgram({programFolder() + "makesample", {"market.txt", lastDay}}), 0);
    ASSERT_TRUE(convert("market.txt"));
    test::addDemoWorkspace();
    ASSERT_TRUE(
        files::save("day.txt", formatText("#%d\r\nTROLL,140,120,135,90000,*,125\r\n", newDay.toYyyymmdd())));
    ASSERT_TRUE(start() && shows(priceBlue, 1000));
    ASSERT_TRUE(convert("day.txt"));

    // Empty room in the prices of Kursband, the chart at the bottom right
    constexpr int emptyPlace[] = {1120, 650};
    // The new bar, at 135, widens the price axis to 140.
    const int before = screen.count(profitTeal);
    screen.xdotool(formatText("mousemove %d %d click 1", emptyPlace[0], emptyPlace[1]));
    ASSERT_TRUE(comesTrue([&] { return screen.count(profitTeal) != before; }, 20s));
    const int clicked = settledCount(profitTeal);
    screen.xdotool("key F5");
    std::this_thread::sleep_for(1s);
    const int refreshed = settledCount(profitTeal);
    EXPECT_GT(refreshed, 1000);
    EXPECT_EQ(clicked, refreshed);  // to the last pixel of the account's line at the new day
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstHour, ANameConvertedToCodePage850KeepsItsLettersInTheSpeedBar) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    ASSERT_TRUE(files::save("ore.txt", "+ORE,Örebro Ånga\n#20261221\nORE,104,98,100,1000,*,99\n"));
    ASSERT_EQ(runProgram({"/bin/sh", {"-c", "iconv -f UTF-8 -t CP850 ore.txt >ore-850.txt"}}), 0);
    {
        const test::ScopedVariable unset[] = {{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}};
        ASSERT_EQ(runProgram({programFolder() + "winztcnv", {"ore-850.txt"}}), 0);
    }
    ASSERT_TRUE(start() && shows(priceBlue, 1000));
    // The chooser finds the item by the letters of its name as the speed bar then shows it, "ÖREBRO ÅNGA".
    screen.xdotool("key ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    screen.xdotool("key --delay 200 Odiaeresis R E B R O");
    screen.xdotool("key Return");
    // A single day is too little for the active chart's MACD.
    ASSERT_TRUE(isActive(messageBox));  // "Diagrammet kunde inte skapas." "Det finns för få data …"
    screen.xdotool("key Return");
    ASSERT_TRUE(exitsCleanly());
    EXPECT_GE(std::ranges::count(savedCharts(), "ORE", &SavedChart::item), 1);
}

class FirstHourAtScale : public FirstHour {
protected:
    FirstHourAtScale() : FirstHour(2, 1600, 1000) {}
};

TEST_F(FirstHourAtScale, TheSpeedBarOffersWhatDoesNotFitOnTheScreen) {
    ASSERT_TRUE(startDemo());
    ASSERT_TRUE(screen.activate(mainWindow));
    const test::ScreenArea frame = screen.areaOf(mainWindow);
    constexpr int overflowFromRight = 25, barMiddle = 74, intoTheMenu = -300, monthEntry = 344,
                  lineEntry = 537;
    const auto chooseFromOverflow = [&](int entryY) {
        clickIn(mainWindow, frame.width - overflowFromRight, barMiddle);
        screen.xdotool(formatText("mousemove_relative -- %d %d click 1", intoTheMenu, entryY));
    };
    chooseFromOverflow(monthEntry);
    ASSERT_TRUE(shows(priceBlue, 1000));
    chooseFromOverflow(lineEntry);
    ASSERT_TRUE(exitsCleanly());
    const std::vector<SavedChart> charts = savedCharts();
    const auto active = std::ranges::find(charts, "Bollingerband", &SavedChart::presentation);
    ASSERT_NE(active, charts.end());
    EXPECT_EQ(active->period, ChartPeriod::Month);
    EXPECT_EQ(active->graphType, "Linje");
}

TEST_F(FirstHourAtScale, TheSettingsFitOnASmallScreenAndOKClosesThem) {
    ASSERT_TRUE(startDemo());
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key --delay 400 alt+a i Return");  // two entries have the letter i
    ASSERT_TRUE(isActive("Inställningar"));
    const test::ScreenArea dialog = screen.areaOf("Inställningar");
    EXPECT_GE(dialog.x, 0);
    EXPECT_GE(dialog.y, 0);
    EXPECT_LE(dialog.x + dialog.width, 1600);
    EXPECT_LE(dialog.y + dialog.height, 1000);
    // OK is at the right, beside Avbryt, in the dialog's last row.
    constexpr int okFromRight = 279, okFromBottom = 50;
    clickIn("Inställningar", dialog.width - okFromRight, dialog.height - okFromBottom);
    EXPECT_TRUE(showsOnlyFrameAndPanel());
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(FirstHour, WhereTheDesktopHasNoViewerTheGuideOpensInAWindowOfTheProgram) {
    const std::string opener = world.write("desktop/xdg-open", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    ASSERT_TRUE(startDemo());
    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key --delay 400 alt+h h");
    ASSERT_TRUE(isActive("Användarhandbok"));
    screen.xdotool("key alt+F4");
    ASSERT_TRUE(isActive(mainWindow));
    EXPECT_TRUE(exitsCleanly());
}

}  // namespace
}  // namespace morvalen
