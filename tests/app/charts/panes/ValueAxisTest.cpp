/*
 * Checks how a value axis turns a pane's data and its saved settings into a range, pixel rows,
 * ticks and labels, and how traded volume is spread over price bands. The axis tests share a
 * fixture whose `over` builds a new axis at each call and takes it through loading, ranging,
 * layout and painting, so a reference from an earlier call is dead after the next one. The volume
 * tests need no axis or chart and pass plain series to a free function.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/charts/graphs/BackgroundGrid.h"
#include "support/charts/BareChart.h"

namespace morvalen::test {
namespace {

using enum ValueAxisSettings::Flag;
using testing::ElementsAre;
using testing::ElementsAreArray;

class ValueAxis : public testing::Test {
protected:
    /// An axis of 200 rows, from 5 to 205, over data from `low` to `high`.
    YScale& over(float low, float high, const Settings& saved = {}, const char* scale = "") {
        const ParameterBlock block = makeBlock({{"scaleType", scale}});
        axis.emplace(chart.pane(), &block);
        axis->load(makeBlock(saved));
        axis->setBounds({0, 0, 300, 211});
        axis->resetRange();
        // The higher end goes first here, the reverse of this function's own parameters.
        axis->includeRange(high, low);
        axis->centreRange();
        // The picture is 100 columns wider than the bounds, which leaves room for the label strip
        // to the right of column 300.
        VBitMap picture(400, 211);
        VPort port;
        port.attach(picture);
        axis->layout(port);
        axis->paint(port);
        return *axis;
    }

    // The order of these members counts: the chart is built from the engine and the axis on a pane
    // of the chart, so each must outlive the one after it.
    Indicators engine;
    BareChart chart{engine.bag, timeAxisSpec(engine.series({1, 2})), {paneSpec({})}};
    std::optional<YScale> axis;
};

TEST_F(ValueAxis, RangeFollowsTheFlags) {
    // The saved range is 20 to 40, and an end without its automatic flag keeps its saved value. A
    // margin is a tenth of the end itself: 50 becomes 55 and -10 becomes -11. A highest value of 5
    // under a fixed minimum of 20 gives 21, one above the minimum. Centring keeps the saved span
    // of 20 and moves its middle to that of the data, so -32 to -28 gives -40 to -20. Without data
    // the range is 1 to 2.
    const struct {
        int flags;
        float low, high, min, max;
    } cases[] = {
        {AutoMax | AutoMin, 10, 50, 10, 50},
        {AutoMax | AutoMin | PlusMargin | MinusMargin, -10, 50, -11, 55},
        {AutoMax, 10, 50, 20, 50},
        {AutoMax, 1, 5, 20, 21},
        {AutoMin, 10, 50, 10, 40},
        {0, 10, 50, 20, 40},
        {Centred | PlusMargin, 28, 32, 20, 40},
        {Centred, -32, -28, -40, -20},
        {AutoMax | AutoMin, none, none, 1, 2},
    };
    for (const auto& [flags, low, high, min, max] : cases) {
        const auto& settings = over(low, high, {{"Auto", flags}, {"MinV", 20}, {"MaxV", 40}}).settings();
        EXPECT_FLOAT_EQ(settings.min, min) << flags;
        EXPECT_FLOAT_EQ(settings.max, max) << flags;
    }
}

TEST_F(ValueAxis, MapsValuesToRowsAndBack) {
    // On the linear axis 25 of 100 lies a quarter of the 200 rows above row 205, at 155. A
    // logarithmic axis that reaches 0 starts at 0.01 instead, which puts 0.1 midway to 1. With
    // both signs each half gets 100 rows from 0.01 outwards, so 1, midway between 0.01 and 100,
    // lies 50 rows above the middle, at 55, and -1 mirrors it at 155.
    const struct {
        const char* scale;
        float min, max, value;
        int row;
    } cases[] = {
        {"", 0, 100, 25, 155},
        {"Logaritmisk", 1, 100, 10, 105},
        {"Logaritmisk", 0, 1, 0.1F, 105},
        {"logaritmisk", -100, -1, -10, 105},
        {"Logaritmisk", -100, 100, 1, 55},
        {"Logaritmisk", -100, 100, -1, 155},
    };
    for (const auto& [scale, min, max, value, row] : cases) {
        over(min, max, {}, scale);
        EXPECT_EQ(axis->valueToY(value), row) << min;
        EXPECT_NEAR(axis->yToValue(row), value, 1e-3) << min;
        EXPECT_EQ(axis->valueToY(max), 5) << min;
    }
    // A value that the logarithm can't take lands 50 rows below the bottom row, a huge one is held
    // at row -32000, and a missing one gets row 0.
    EXPECT_EQ(over(1, 100, {}, "Logaritmisk").valueToY(-3), 255);
    EXPECT_EQ(over(0, 1).valueToY(1e30F), -32000);
    EXPECT_EQ(axis->valueToY(none), 0);
}

TEST_F(ValueAxis, ChoosesRoundStepsAndTheDecimalsTheyNeed) {
    EXPECT_EQ(over(0, 100).settings().step, 10);
    EXPECT_EQ(over(0, 0.1F).tickLabel(0.05F), "0.05");

    // `AutoStep` is left out so that the saved step is used, while the decimals still adapt to it.
    const auto stepped = [this](float low, float high, double step) -> YScale& {
        return over(low, high, {{"Auto", AutoMax | AutoMin | AutoDecimals}, {"Step", step}});
    };
    EXPECT_EQ(stepped(0, 30000, 5000).tickLabel(25000), "25.0");
    EXPECT_EQ(stepped(0, 10, 2.5).tickLabel(7.5), "7.5");
    std::vector<float> values;
    // The ticks run downwards and go one step beyond the range at each end: 115 above 113, and 90
    // below 95 although 95 is itself a tick.
    for (const auto& tick : stepped(95, 113, 5).tickList())
        values.push_back(tick.value);
    EXPECT_THAT(values, ElementsAre(115, 110, 105, 100, 95, 90));

    EXPECT_EQ(labelRoundness("100.00"), 8);
    EXPECT_EQ(labelRoundness("2.50"), 3);
    EXPECT_EQ(labelRoundness("105.00"), 5);
}

TEST_F(ValueAxis, HasNoTicksUnlessRangeAndStepAreSound) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The tiny step is positive and finite, but would ask for 1e32 ticks over this range.
    for (const double step : {0.0, -1.0, 1e-30, double{infinity}, std::nan("")})
        EXPECT_TRUE(over(0, 100, {{"Auto", AutoMax | AutoMin}, {"Step", step}}).tickList().empty()) << step;
    EXPECT_TRUE(over(-infinity, infinity).tickList().empty());
    EXPECT_EQ(over(0, 1, {{"Auto", AutoMax | AutoMin}, {"Dmals", 9999}}).settings().decimals, 10);
}

// A constant series, such as an index that never moved, lies across the middle of the pane with its value
// labelled, whatever the sign of the value and the kind of axis.
TEST_F(ValueAxis, RangeOfOneValueIsWidenedAroundIt) {
    constexpr int automatic = AutoMax | AutoMin | AutoStep | AutoDecimals;
    // The range widens by a tenth of the value to each side, or by 0.5 around 0. On the
    // logarithmic axis 100 lies at ln(100/90) / ln(110/90) = 0.525 of the height, 105 rows above
    // row 205, and so at row 100 instead of 105.
    const struct {
        float value;
        const char* scale;
        int flags;
        float min, max;
        int row;
        const char* label;  // of the tick on the value
    } cases[] = {
        {100, "", automatic, 90, 110, 105, "100"},
        {-50, "", automatic, -55, -45, 105, "-50"},
        {0, "", automatic, -0.5F, 0.5F, 105, "0.0"},
        {0, "", Centred | AutoStep | AutoDecimals, -0.5F, 0.5F, 105, "0.0"},
        {100, "Logaritmisk", automatic, 90, 110, 100, "100"},
        {0, "Logaritmisk", automatic, 0.01F, 0.011F, 205, "0.0100"},  // 0 is drawn at the axis's floor
    };
    for (const auto& [value, scale, flags, min, max, row, label] : cases) {
        over(value, value, {{"Auto", flags}}, scale);
        EXPECT_FLOAT_EQ(axis->settings().min, min) << value << scale;
        EXPECT_FLOAT_EQ(axis->settings().max, max) << value << scale;
        EXPECT_EQ(axis->valueToY(value), row) << value << scale;
        std::vector<std::string> labels;
        // Ticks on other rows add an empty text, so the size still counts all ticks while the
        // label can match only on the value's own row.
        for (const auto& tick : axis->tickList())
            labels.push_back(tick.row == row ? axis->tickLabel(tick.value) : "");
        EXPECT_GE(labels.size(), 4U) << value << scale;
        EXPECT_THAT(labels, testing::Contains(label)) << value << scale;
    }
}

TEST_F(ValueAxis, LabelStripHoldsTheLongestLabel) {
    // The tick takes 4 pixels, and a label of the range keeps 3 more from it.
    const struct {
        // Six zeros are the least width, which the short labels of 89 to 125 don't fill. An end of
        // the range counts with its decimals even when it is far from the data, as the fixed
        // maximum of 5000 does.
        float low, high;
        Settings saved;
        const char* longest;
        int besides;
    } cases[] = {
        {89, 125, {}, "000000", 4},
        {89, 125, {{"Auto", AutoMin | AutoStep}, {"MaxV", 5000}, {"Dmals", 3}}, "5000.000", 7},
        {-12345, 10, {{"Auto", AutoMax | AutoMin | AutoStep}, {"Dmals", 3}}, "-12.345'", 7},
    };
    VBitMap gauge(1, 1);
    VPort port;
    ASSERT_TRUE(port.attach(gauge));
    for (const auto& [low, high, saved, longest, besides] : cases) {
        over(low, high, saved).measureLabelWidth(port);
        port.useFont(axis->font());
        EXPECT_EQ(axis->labelWidth(), port.textExtent(longest).width + besides) << longest;
    }
}

TEST_F(ValueAxis, LongLabelsKeepApartFromTheirTicks) {
    over(0.0100F, 0.0110F,
         {{"Auto", AutoMax | AutoMin | AutoStep | AutoDecimals}});  // labels such as 0.01050
    VBitMap picture(400, 211);
    VPort port;
    ASSERT_TRUE(port.attach(picture));
    axis->measureLabelWidth(port);
    axis->layout(port);
    axis->paint(port);
    port.close();

    // Beside the ticks, which end 4 pixels into the strip, lies only the strip's grey.
    for (int y = 0; y < 211; ++y) {
        for (int x = 304; x < 307; ++x)
            ASSERT_EQ(picture.getPixel({x, y}), colours::DarkGrey) << x << ", " << y;
    }
}

TEST(VolumeAtPrice, SharesEachBarAmongTheBandsItTouches) {
    const FloatVec high{12.1F, 10.4F, none};
    const FloatVec low{10.3F, 10.2F, 11};
    const FloatVec volume{500, 300, 999};
    // The lowest low, 10.2, is rounded down to 10 and the highest high, 12.1, up to 12.5. Each
    // volume belongs to the band that ends at its level. The first bar touches five bands and
    // gives each 100, the second adds its 300 to the band up to 10.5, and the third has no high
    // and is skipped. The fraction is taken of the fullest band: 100 / 400.
    const VolumeProfile profile = spreadVolumeOverLevels({high, low, volume, 0, 2}, {none, none}, 0.5);
    EXPECT_THAT(profile.levels, ElementsAre(10, 10.5, 11, 11.5, 12, 12.5));
    EXPECT_THAT(profile.volumes, ElementsAre(0, 400, 100, 100, 100, 100));
    EXPECT_EQ(profile.fractionAt(11), 0.25);
    EXPECT_EQ(profile.fractionAt(99), 0);

    // Levels from 0 to 901 make 902. Half the step would need about twice as many and gives no
    // profile, as do a step of 0 and a single bar.
    const auto levelCount = [&](int last, float step) {
        return spreadVolumeOverLevels({high, low, volume, 0, last}, {0.5, 900.5}, step).volumes.size();
    };
    EXPECT_EQ(levelCount(1, 1), 902U);
    EXPECT_EQ(levelCount(1, 0.5), 0U);
    EXPECT_EQ(levelCount(1, 0), 0U);
    EXPECT_EQ(levelCount(0, 1), 0U);
}

TEST(VolumeAtPrice, BarsOutsideTheLevelsOrUpsideDownFollowTheirBands) {
    const struct {
        float high;
        float low;
        std::vector<float> volumes;  // empty: no profile
    } cases[] = {
        {10.4F, 10.2F, {0, 600, 0, 0, 0, 0}},  // within band 1
        {10.2F, 10.4F, {0, 600, 0, 0, 0, 0}},  // upside down, but within one band
        {9.0F, 8.0F, {300, 300, 0, 0, 0, 0}},  // below every level: bands 0 and 1
        {10.2F, 11.2F, {}},                    // upside down across bands
    };
    for (const auto& [high, low, volumes] : cases) {
        const FloatVec highs{high, 12.0F};
        // The second bar trades nothing and is there because one bar alone gives no profile.
        const FloatVec lows{low, 12.0F};
        const FloatVec traded{600, 0};
        const VolumeProfile profile =
            spreadVolumeOverLevels({highs, lows, traded, 0, 1}, {10.3F, 12.1F}, 0.5);
        EXPECT_THAT(profile.volumes, ElementsAreArray(volumes)) << high << " " << low;
    }
}

}  // namespace
}  // namespace morvalen::test
