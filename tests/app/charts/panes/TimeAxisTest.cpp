#include <gmock/gmock.h>

#include "app/charts/axes/TimeLabels.h"
#include "foundation/ui/draw/VBitMap.h"
#include "support/charts/BareChart.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

/// 300 weekdays from Monday 2024-01-01, ten pixels wide, of which the last 20 are in view.
class TimeAxis : public testing::Test {
protected:
    TimeAxis() { axis.setBounds({50, 0, 250, 20}); }

    Indicators engine;
    ParameterBlock closes = engine.series(std::vector<float>(300, 1));
    BareChart chart{engine.bag, timeAxisSpec(closes), {}};
    XScale& axis = chart.timeAxis;
};

TEST_F(TimeAxis, ConvertsBetweenBarDateAndPixel) {
    EXPECT_EQ(axis.firstVisible(), 280);
    EXPECT_EQ(axis.indexToX(299), 249);
    EXPECT_EQ(axis.indexToX(300), 0);
    EXPECT_EQ(axis.xToIndex(240), 299);
    EXPECT_EQ(axis.xToIndex(239), 298);

    axis.scrollTo(4);
    EXPECT_EQ(axis.firstVisible(), 0);
    EXPECT_EQ(axis.timeToX(Time::date(2024, 1, 4)), 239);
    EXPECT_EQ(axis.timeToX(Time::date(2024, 1, 6)), 0);
    EXPECT_TRUE(axis.xToTime(60).isUndefined());
    axis.scrollTo(0);
    EXPECT_EQ(axis.lastVisible(), 4);
    axis.scrollTo(-1);
    EXPECT_EQ(axis.lastVisible(), 299);
}

TEST_F(TimeAxis, PlacesDatesThatAreNoBars) {
    EXPECT_EQ(axis.timeToXInterpolated(axis.timeAt(299).add(TimeUnit::Weeks, 1)), 249 + 50);
    axis.scrollTo(4);
    EXPECT_EQ(axis.timeToXInterpolated(Time::date(2024, 1, 5)), 249);
    EXPECT_EQ(axis.timeToXInterpolated(Time::date(2024, 1, 6)), 252);  // a third of the way to Monday
    EXPECT_EQ(axis.timeToXInterpolated(Time::date(2024, 1, 7)), 256);
    EXPECT_EQ(axis.timeToXInterpolated(Time::date(2023, 12, 25)), 209 - 10 - 51);
}

TEST_F(TimeAxis, BandsChangeWithTheYear) {
    const int newYear = axis.timeToIndex(Time::date(2025, 1, 1));
    axis.scrollTo(newYear + 2);
    EXPECT_THAT(axis.bandPositions(), ElementsAre(219, 50));
}

TEST_F(TimeAxis, GridLinesFallOnTheFirstBarThatReachesAGridTime) {
    const auto lines = [this](const TimeGrid& grid, int last) {
        std::vector<int> days;
        for (const int bar : gridBars(grid, axis.dates(), 0, last))
            days.push_back(axis.timeAt(bar).toYyyymmdd() % 10000);
        return days;
    };
    EXPECT_THAT(lines({Time::date(2030, 1, 5), 1, TimeUnit::Weeks, true}, 12), ElementsAre(108, 115));
    EXPECT_THAT(lines({Time::date(2023, 10, 31), 1, TimeUnit::Months, true}, 70), ElementsAre(131, 229, 401));
    EXPECT_THAT(lines({Time(), 1, TimeUnit::Years, true, true}, 299), ElementsAre(221, 221));
    EXPECT_THAT(lines({axis.timeAt(0), 0, TimeUnit::Days, true}, 299), ElementsAre());
    EXPECT_THAT(lines({axis.timeAt(0), 2'000'000'000, TimeUnit::Weeks, true}, 299), ElementsAre(101));
}

// The walk of a day or week grid starts with a line at the first bar, which shows when the data begin inside
// the window; an anchor after that bar draws it only when the bar falls on a grid time.
TEST(TimeGrid, ADayOrWeekGridMarksTheFirstBarOfTheData) {
    Indicators engine;
    BareChart chart{engine.bag, timeAxisSpec(engine.series(std::vector<float>(12, 1)), 5), {}};
    XScale& axis = chart.timeAxis;
    axis.setBounds({0, 0, 200, 20});
    const struct {
        TimeGrid grid;
        std::vector<int> bars;
    } cases[] = {
        {{Time::date(2024, 1, 1), 2, TimeUnit::Days, true}, {0, 2, 4, 5, 6, 8, 10}},
        {{Time::date(2023, 12, 31), 2, TimeUnit::Days, true}, {0, 1, 3, 5, 7, 9, 10, 11}},
        {{Time::date(2024, 1, 15), 2, TimeUnit::Weeks, true}, {0, 10}},
        {{Time::date(2024, 1, 3), 1, TimeUnit::Weeks, true}, {2, 7}},
        {{Time::date(2024, 1, 1), 1, TimeUnit::Months, true}, {}},
    };
    for (const auto& [grid, bars] : cases)
        EXPECT_EQ(gridBars(grid, axis.dates(), axis.firstVisible(), axis.lastVisible()), bars)
            << grid.reference << " " << grid.step;

    axis.setGrid(cases[0].grid);
    const VBitMap picture = chart.draw(200, 100);
    EXPECT_EQ(picture.getPixel({axis.indexToX(0) - axis.barWidth(), 60}), colours::LightGrey);
}

TEST_F(TimeAxis, SettingsBecomeTheDefaultsOfNewChartsOnly) {
    axis.setSettings(
        {VFont("Arial", 11, true), 3, {Time::date(2024, 3, 1), 2, TimeUnit::Months, true}, true, false});
    axis.saveAsDefault();

    const XScale fresh(chart, timeAxisSpec(closes), true);
    EXPECT_EQ(fresh.settings().font, VFont("Arial", 11, true));
    EXPECT_EQ(fresh.barWidth(), 3);
    EXPECT_EQ(fresh.getGrid().unit, TimeUnit::Months);
    EXPECT_TRUE(fresh.settings().quarter);
    EXPECT_FALSE(fresh.isTop());
    EXPECT_EQ(XScale(chart, timeAxisSpec(closes), false).barWidth(), 10);
}

TEST_F(TimeAxis, DamagedSettingsAreTamed) {
    axis.setGrid({axis.timeAt(0), 2, TimeUnit::Weeks, true});
    axis.loadSettings(makeBlock({{"DX", 0}, {"FontSize", 9}, {"GridUnit", 77}}));
    EXPECT_EQ(axis.barWidth(), 1);
    EXPECT_EQ(axis.getGrid().step, 2);
    EXPECT_EQ(axis.getGrid().unit, TimeUnit::Weeks);
    EXPECT_TRUE(axis.getGrid().on);
}

TEST_F(TimeAxis, TakesInNewDataOncePerStamp) {
    engine.append(closes, {2});
    EXPECT_TRUE(axis.rebind(false, 1));
    EXPECT_EQ(axis.lastVisible(), 300);
    engine.append(closes, {3});
    axis.rebind(false, 1);
    EXPECT_EQ(axis.lastVisible(), 300);
    axis.rebind(true, 1);
    EXPECT_EQ(axis.lastVisible(), 301);
}

TEST_F(TimeAxis, IsNotBuiltWithoutHeightDatesOrFeed) {
    for (const char* key : {"height", "OprSpec"}) {
        ParameterBlock lacking = timeAxisSpec(closes);
        lacking.remove(key);
        EXPECT_EQ(XScale(chart, lacking, false).status(), XScale::notBuilt) << key;
    }
    ParameterBlock live = timeAxisSpec(closes);
    live.addBlock("idb Pren").setText("0", "ALFA");
    EXPECT_EQ(XScale(chart, live, false).status(), 0);
    live.setText("scaleType", "Intraday");
    EXPECT_EQ(XScale(chart, live, false).status(), -1);
}

TEST(TimeLabels, ShrinkWithTheirRoom) {
    using enum TickUnit;
    using enum LabelKind;
    const struct {
        TickUnit unit;
        LabelKind kind;
        int room;
        const char* label;
    } cases[] = {
        {Month, LongMajor, 61, "2024 Maj"},  {Month, LongMajor, 60, "'24 M"},
        {Month, LongMajor, 41, "2024"},      {Month, ShortMajor, 99, "2024"},
        {Month, ShortMajor, 13, "'24"},      {Month, ShortMajor, 12, ""},
        {Month, Minor, 31, "Maj"},           {Month, Minor, 30, "M"},
        {Quarter, LongMajor, 61, "2024 Q2"}, {Quarter, Minor, 21, "Q2"},
        {Quarter, Minor, 11, "2"},           {Hour, LongMajor, 111, "Maj 07 : 09"},
        {Hour, LongMajor, 90, "M 07"},       {Hour, Minor, 21, "09"},
    };
    for (const auto& [unit, kind, room, label] : cases)
        EXPECT_EQ(formatLabel(Time::dateTime(2024, 5, 7, 9, 30), unit, kind, room, 10), label) << room;
}

// Every bar of this axis begins a day, whose number is wider than the "M" that the label's width test allows.
TEST(TimeLabels, NeverRunIntoEachOther) {
    Indicators engine;
    ParameterBlock spec = timeAxisSpec(engine.series(std::vector<float>(100, 1)));
    spec.setText("scaleType", "INTRADAY");
    BareChart chart{engine.bag, spec, {}};
    XScale& axis = chart.timeAxis;
    VBitMap picture(700, 20);
    VPort port;
    ASSERT_TRUE(port.attach(picture));
    port.useFont(axis.settings().font);
    axis.setBarWidth(port.textExtent("M").width + 1);
    axis.setBounds({0, 0, 600, 20});

    const std::vector<PlacedLabel> labels = drawTimeLabels(port, axis);
    ASSERT_GT(labels.size(), 10U);
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_LT(labels[i].ink.right, labels[i - 1].ink.left)
            << labels[i].text << " runs into " << labels[i - 1].text;
}

/// The labels from right to left, each ended by "|".
std::string labelsOf(VPort& port, const XScale& axis) {
    std::string labels;
    for (const PlacedLabel& label : drawTimeLabels(port, axis))
        labels += label.text + "|";
    return labels;
}

// A label's room runs from its tick to the bar of the change on its right, so the newest one ends a bar short
// of the last bar. The stretch that began before the left edge is labelled with its own year and month.
TEST_F(TimeAxis, LabelsTakeTheRoomUpToTheNextChange) {
    VBitMap picture(300, 20);
    VPort port;
    ASSERT_TRUE(port.attach(picture));
    port.useFont(axis.settings().font);
    const struct {
        int barWidth;
        int last;
        const char* labels;
    } cases[] = {
        {3, 18, "'24 J|"},
        {9, 263, "2024 Dec|"},  // the first bar of 2025 has less room than any label needs
        {2, 116, "Jun|Maj|Apr|Mar|Feb|'24|"},
        {3, 158, "Aug|Jul|Jun|2024 Maj|"},
        {2, 186, "Sep|Aug|Jul|Jun|Maj|"},  // the first bar in view begins May
        {1, 53, "Mar|Feb|'24|"},           // the form of months is chosen over the stretches before March
    };
    for (const auto& [barWidth, last, labels] : cases) {
        axis.setBarWidth(barWidth);
        axis.scrollTo(last);
        EXPECT_EQ(labelsOf(port, axis), labels) << barWidth << " " << last;
    }
}

// On a weekly axis three pixels to the bar, January is hardly wider than its year's label, which runs into
// February's initial.
TEST(TimeLabels, AYearStaysWhereItWouldRunIntoAMonth) {
    Indicators engine;
    engine.addCloses("ALFA", std::vector<float>(1500, 1), Time::date(2025, 12, 31));
    BareChart chart{engine.bag, timeAxisSpec(priceSeries("ALFA", {{"DateType", "week"}})[0], 3), {}};
    XScale& axis = chart.timeAxis;
    axis.setBounds({0, 0, 700, 20});
    VBitMap picture(700, 20);
    VPort port;
    ASSERT_TRUE(port.attach(picture));
    port.useFont(axis.settings().font);

    std::vector<std::string> years;
    for (const PlacedLabel& label : drawTimeLabels(port, axis)) {
        if (label.text.starts_with('\''))
            years.push_back(label.text);
    }
    EXPECT_THAT(years, ElementsAre("'25", "'24", "'23", "'22"));
}

// Narrow bars crowd the labels most where a year begins, and at the left edge, where a label has only the
// room up to the first tick.
TEST_F(TimeAxis, LabelsStayInsideTheAxisAndApartAtEveryZoom) {
    VBitMap picture(300, 20);
    VPort port;
    ASSERT_TRUE(port.attach(picture));
    port.useFont(axis.settings().font);
    for (int width = 1; width <= 12; ++width) {
        axis.setBarWidth(width);
        for (int last = 4; last < 300; last += 3) {
            axis.scrollTo(last);
            const std::vector<PlacedLabel> labels = drawTimeLabels(port, axis);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_GE(labels[i].ink.left, axis.bounds().left)
                    << labels[i].text << " " << width << " " << last;
                if (i > 0) {
                    EXPECT_LT(labels[i].ink.right, labels[i - 1].ink.left) << labels[i].text << " " << width;
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvalen::test
