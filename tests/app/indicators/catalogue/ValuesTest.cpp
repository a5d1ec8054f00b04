// The values of the indicators.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "MadeUpBars.h"
#include "app/indicators/kernels/Fourier.h"
#include "app/indicators/kernels/Volatility.h"
#include "builtins/OptionModel.h"
#include "platform/CodePage.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using Bars = std::vector<int>;

// Gives the index of the first defined value. When there is none, find_if stops at the end and the
// result is the length of the series, which the tables below use to say "nothing defined".
int firstDefined(const FloatVec& series) {
    return static_cast<int>(std::ranges::find_if(series, isDefined<float>) - series.begin());
}

// Turns a signal line into the numbers of the bars on which it is set, so that a test can compare
// it with a short list instead of a row of flags.
Bars barsOf(const OperatorRef& signals, const char* name) {
    const BoolVec& output = *signals->boolOutput(name);
    Bars bars;
    for (int i = 0; i < output.length(); ++i) {
        if (output[i])
            bars.push_back(i);
    }
    return bars;
}

// Each case is small enough to check by hand. RSI of length 2 over 1, 2, 3, 3, 3, 2 shows the
// scale: only rises in the window give 100, no change gives 0 and only falls give -100. LOG and
// SQRT raise 0 and negative values to 1e-8 first, hence ln 1e-8 = -18.42 and a root of 1e-4, and
// EXP holds its exponent within -30 to 30.
TEST(IndicatorValues, OfShortSeries) {
    Indicators engine;
    const struct {
        const char* name;
        // One inner vector for each input, in the order the indicator takes them; POS and TIM take
        // low, high and close. On the last bar of POS that is (6 - 5) / (7 - 5) = 50 percent, and
        // the bar before, where the range has no width, gives 0. The inputs may differ in length,
        // as in SCAL.
        std::vector<std::vector<float>> inputs;
        // Settings are matched to the letter. For MOM, "båg" gives the change against the old
        // value, (30 - 10) / 10 = 200 percent, while "Båg" gives it against the mean of old and
        // new, 20 / 20 = 100 percent. A length of 2.9 counts as 2: in the first MAV case the gap
        // takes the 4 before it, so the averages are 3, (4 + 4) / 2 = 4 and (4 + 8) / 2 = 6.
        Settings settings;
        // One value for each bar, undefined ones included. In the first TWOITEMSRELATIVE case the
        // first bar on which both items have a usable value is bar 2, with 100 and 50, so the
        // second item is doubled throughout: 7 becomes 14 and 60 becomes 120.
        std::vector<float> expected;
        // Stands last so that a case can leave it off; the cases whose line has another name give
        // it.
        const char* output = "r";
    } cases[] = {
        // Gaps are bridged, but the dates after the last value get no average.
        {"MAV", {{none, 2, 4, gapFloat, 8, none}}, {{"Length", 2.9}}, {none, none, 3, 4, 6, none}},
        {"MAV", {{1, 2, 3, 4}}, {{"Length", 3}}, {none, none, none, none}},
        {"MAV", {{1, 2, 3, 4, 5, 6}}, {{"Length", 3}, {"Centered", 1}}, {none, none, 3, 4, 5, none}},
        {"MAV", {{1, 2, 3}}, {{"Length", 1}, {"Centered", 1}}, {1, 2, 3}},
        {"SMOOTH", {{100, 101, 99, 97, 98, 104}}, {}, {100, 101, 101, 97, 97, 104}},
        {"MOM", {{0, 10, 20, 30}}, {{"DT", 2}}, {none, none, 20, 20}},
        {"MOM",
         {{0, 10, 20, 30}},
         {{"DT", 2}, {"Relative", 1}, {"Arc or Point", "båg"_1252}},
         {none, none, 0, 200}},
        {"MOM",
         {{0, 10, 20, 30}},
         {{"DT", 2}, {"Relative", 1}, {"Arc or Point", "Båg"_1252}},
         {none, none, 200, 100}},
        {"RSI", {{1, 2, 3, 3, 3, 2}}, {{"Length", 2}}, {none, none, 100, 100, 0, -100}},
        {"REGR", {{1, 2, 3, 4}}, {{"Length", 1}}, {none, none, none, none}},
        {"EXP", {{none, 1, 40, -40}}, {}, {none, 2.7182817, 1.0686474e13, 9.357623e-14}},
        {"LOG", {{1, 0, -5}}, {}, {0, -18.420681, -18.420681}},
        {"LOG", {{none, none}}, {}, {none, none}},
        {"SQRT", {{9, -1}}, {}, {3, 1e-4}},
        {"SUM", {{1, 2}}, {}, {11, 12}},
        {"PROD", {{1, 2, 3}, {none, 5, none}}, {{"Param #1", 3}}, {none, 10, 15}},
        {"SHIFT", {{10, 11, 12, 13, 14}}, {{"Length", 2}}, {none, none, 10, 11, 12}},
        {"NOOPERATION", {{1, none, gapFloat}}, {}, {1, none, gapFloat}},
        {"POS", {{5, 5, 5, 5}, {5, 5, 5, 7}, {5, 5, 5, 6}}, {{"DT", 2}}, {none, none, 0, 50}},
        {"TIM", {{1, 5, 5, 5, 5}, {9, 5, 5, 5, 5}, {5, 5, 5, 5, 5}}, {{"DT", 3}}, {none, none, none, 50, 50}},
        {"REL", {{7, 0, 100, 121, 5, 0}, {none, 9, 50, 55, 0, 5}}, {}, {none, none, 0, 10, none, -100}},
        {"RELV", {{0, 0, 50, 55, 45}}, {}, {none, none, 1, 1.1, 0.9}},
        {"TWOITEMSRELATIVE",
         {{none, 90, 100, 110, 1}, {7, 0, 50, none, 60}},
         {},
         {14, 0, 100, none, 120},
         "Output"},
        // A first common date on which the first item is 0 would flatten the whole line, so it is passed
        // over.
        {"TWOITEMSRELATIVE", {{0, 100, 110}, {5, 50, 60}}, {}, {10, 100, 120}, "Output"},
        {"SCAL", {{1, 2}, {3, 4, 5}, {6}}, {{"Model count", 3}}, {2, 4, none}},
        // The line rises by 1 a bar after its starting bar, so the mean of three less that of ten is 3.5 once
        // ten bars of it exist; the starting 0 takes no part in the means.
        {"CHAI",
         {std::vector<float>(13, 0), std::vector<float>(13, 1), std::vector<float>(13, 1),
          std::vector<float>(13, 1000)},
         {},
         {none, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100}},
    };
    for (const auto& [name, series, settings, expected, output] : cases) {
        SCOPED_TRACE(name);
        std::vector<ParameterBlock> inputs;
        for (const auto& values : series)
            inputs.push_back(engine.series(values));
        const FloatVec actual = *engine.build(name, inputs, settings)->floatOutput(output);
        // Must stop the test rather than merely report, since the loop below indexes expected by
        // the positions of actual and would run past its end if the output were longer.
        ASSERT_EQ(actual.length(), std::ssize(expected));
        // The tolerance is a share of the expected value, so an expected 0 has to be met exactly.
        for (int i = 0; i < actual.length(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-5 * std::abs(expected[i])) << "at " << i;
    }
}

// The figures were worked out apart from the kernels, by the plain formulas in double precision.
TEST(IndicatorValues, OfNinetyBars) {
    Indicators engine;
    // The figures below hold for just these ninety bars; other arguments here call for new sums in
    // every case.
    const MadeUpBars bars(0, 90);
    const ParameterBlock low = engine.series(bars.low);
    const ParameterBlock high = engine.series(bars.high);
    const ParameterBlock close = engine.series(bars.close);
    const ParameterBlock volume = engine.series(bars.volume);
    // Ninety values are condensed into two figures. The plain sum catches a wrong level but hardly
    // a line that is right and a bar late; the weighted one catches that.
    struct Line {
        const char* name;
        double sum;
        double weightedSum;  ///< with the weights -3 to 3 over and over, so that a shift shows
    };
    const struct {
        const char* name;
        std::vector<ParameterBlock> inputs;
        Settings settings;
        // The earliest bar on which one of the lines listed for the case is defined. Lines that
        // start later are not checked for their own start, only through their sums.
        int firstBar;
        std::vector<Line> lines;
    } cases[] = {
        {"MAV", {close}, {}, 20, {{"r", 7326.04, 13.4048}}},
        {"MAV", {close}, {{"Length", 6}, {"MAVType", "VÄGT"_1252}}, 5, {{"r", 8913, 240}}},
        {"MAV", {close}, {{"Length", 10}, {"MAVType", "Exponentiellt"}}, 10, {{"r", 8412.65, 309.295}}},
        {"MACD",
         {close},
         {{"DTs", 12}, {"DTl", 26}, {"DTsign", 9}},
         35,
         {{"S", 100.15, -12.4379}, {"M", 92.6424, -1.78429}, {"Diff", 7.50772, -10.6536}}},
        {"OSC", {close}, {}, 20, {{"r", 130.214, -6.02976}}},
        {"OSC", {close}, {{"ROC", 1}}, 20, {{"r", 116.668, -5.32248}}},
        {"RSI", {close}, {{"Smoothed", 2}}, 21, {{"r", 539.157, -14.1137}}},
        {"RSI", {close}, {{"Smoothed", 1}}, 22, {{"r", 138.562, 13.4942}}},
        {"STOCHASTIC",
         {low, high, close},
         {},
         25,
         {{"Stoch", 3872.11, 118.638}, {"Mean1", 3858.15, 160.748}, {"Mean2", 3843.98, 174.989}}},
        {"POS", {low, high, close}, {}, 10, {{"r", 4295.72, 108.648}}},
        {"TIM", {low, high, close}, {}, 10, {{"r", 3657.11, 214.172}}},
        {"STDEV", {close}, {}, 19, {{"r", 519.369, 19.0614}}},
        {"BOLL",
         {close},
         {{"stdLen", 10}, {"upB", 2}},
         30,
         {{"std", 370.784, 14.7664},
          {"Mean", 6361.45, 211.048},
          {"Lower", 5990.67, 196.281},
          {"Upper", 7103.02, 240.581}}},
        {"REGC", {close}, {}, 10, {{"r", 26.6591, -7.14545}}},
        {"REGR", {close}, {{"Length", 20}}, 19, {{"r", 19.5316, 2.10602}}},
        {"COPPOCK",
         {close},
         {{"Mean", 3}, {"Change", 2}, {"Sum", 4}, {"Relative", 0}},
         22,
         {{"r", 695.091, -2.06859}}},
        {"COPPOCK",
         {close},
         {{"Mean", 3}, {"Change", 2}, {"Sum", 4}, {"Relative", 1}},
         22,
         {{"r", 15.0912, -2.06859}}},
        {"PRONTO", {close}, {}, 2, {{"r", 8447.79, 208.796}}},
        {"FFTP", {close}, {{"FFTantal", 60}, {"noModes", 4}}, 1, {{"r", 9233.89, 57.4521}}},
        {"VSIG",
         {low, high, close},
         {{"VolPer", 10}, {"VolFactor", 1.5}},
         10,
         {{"Lower", 5314.05, 814.2}, {"Upper", 4079.1, -292.95}}},
        {"TRAD1",
         {low, high, close},
         {},
         9,
         {{"r", 8602.67, 221.75},
          {"Buy", -119.417, -38.1667},
          {"Sell", -846.25, -26},
          {"Short", -204.083, 28.1667},
          {"Cover", -591.5, -42.5}}},
        {"TRAD2", {low, high, close}, {}, 23, {{"r", -15.5, 29.625}}},
        {"TRAD3", {low, high, close}, {{"DT", 20}, {"Scal", 0.015}}, 39, {{"r", 1315.95, 35.255}}},
        {"PARAB", {high, low}, {}, 6, {{"SARS", 5000.35, -397.005}, {"SARL", 4799.2, -12.2928}}},
        {"TPARAB", {high, low}, {}, 6, {{"r", 8745.86, 4.04251}}},
        {"TREND",
         {low, high},
         {},
         32,
         {{"TMI", 7.90736, -1.06176}, {"NTI", 749.688, 46.2188}, {"PTI", 1091.25, 44.75}}},
        {"TREND",
         {low, high},
         {{"bwLook", 3}, {"fwLook", 9}, {"bandW", 30}, {"DT", 3}},
         18,
         {{"TMI", 12, 0}, {"NTI", 4.83333, -1.46111}, {"PTI", 13.2361, -0.00555556}}},
        {"TREND2",
         {low, high, close},
         {},
         25,
         {{"SPI", 25.3825, 0.376189},
          {"SNI", 21.9551, 1.79046},
          {"SI", 32.3937, 3.61027},
          {"SSI", 32.3189, 1.93511},
          {"MSSI", 32.0869, 1.91743}}},
        {"PVT", {low, high, close, volume}, {}, 1, {{"r", -1980.84, 361.26}}},
        {"PVI", {low, high, close, volume}, {}, 1, {{"r", -1399.83, 287.812}}},
        {"NVI", {low, high, close, volume}, {}, 1, {{"r", -316.626, -78.4011}}},
        {"ADV", {low, high, close, volume}, {}, 1, {{"r", -4444.59, -102.477}}},
        {"CHAI", {low, high, close, volume}, {}, 1, {{"r", -5776.57, -311.358}}},
        {"VOL", {low, high, close}, {{"Typ", "type 2"}}, 19, {{"r", 3602.14, 60.727}}},
        {"VOL", {low, high, close}, {{"Typ", "Type 1"}}, 22, {{"r", 50497, -153.588}}},
        {"VOL", {low, high, close}, {{"Typ", "Type 2"}, {"timeFactor", 250}}, 12, {{"r", 20143.4, 441.909}}},
        {"VOL", {low, high, close}, {{"Typ", "Type 3"}}, 12, {{"r", 699.423, 18.029}}},
    };
    for (const auto& [name, inputs, settings, firstBar, lines] : cases) {
        const OperatorRef indicator = engine.build(name, inputs, settings);
        // Ninety is the number of bars, and also what firstDefined gives for a line without
        // values, so such a line never lowers the minimum.
        int earliest = 90;
        for (const Line& line : lines) {
            SCOPED_TRACE(std::string(name) + " " + line.name);
            const FloatVec& output = *indicator->floatOutput(line.name);
            double sum = 0, weightedSum = 0, magnitude = 0;
            // No bar is skipped, so the undefined ones enter the sums with the value they are
            // stored as.
            for (int i = 0; i < output.length(); ++i) {
                sum += output[i];
                // Bars 0 to 6 weigh -3 to 3 and bar 7 starts again at -3. A constant line cancels
                // out over every seven bars, while a value that slips from bar 6 to bar 7 goes
                // from three times plus to three times minus.
                weightedSum += output[i] * (i % 7 - 3);
                // The tolerance has to follow the size of the terms and not of the result, as
                // terms of opposite sign cancel. The first MAV case sums to 7326 but has a
                // weighted sum of only 13.4; the tolerance is about 0.22 for both, where a share
                // of 13.4 would be less than float rounding allows.
                magnitude += std::abs(output[i]);
            }
            EXPECT_NEAR(sum, line.sum, 3e-5 * magnitude);
            EXPECT_NEAR(weightedSum, line.weightedSum, 3e-5 * magnitude);
            earliest = std::min(earliest, firstDefined(output));
        }
        EXPECT_EQ(earliest, firstBar) << name;
    }
}

// Each pair of lengths lies on both sides of what the indicator needs; a setting out of range leaves nothing.
TEST(IndicatorValues, NeedTheirBarsAndSettingsInRange) {
    Indicators engine;
    // Every case takes its bars from the start of this one set, so no count in the table may
    // exceed 240.
    const MadeUpBars bars(0, 240);
    // The pairs show that an indicator can ask for more bars than its first value needs. COPPOCK
    // with 2, 1 and 2 gives nothing over 11 bars, but over 12 it is defined from bar 8 on. TIM
    // accepts a DT of 49 and gives nothing for 2 or 50.
    const struct {
        const char* name;
        // The order of the letters is the order in which the inputs are handed over.
        const char* columns;  ///< low, high, close and volume, by their initials
        int bars;
        Settings settings;
        int firstBar;  ///< the number of bars when there is none
    } cases[] = {
        {"ADV", "lhcv", 12, {}, 12},
        {"ADV", "lhcv", 13, {}, 1},
        {"PVT", "lhcv", 12, {}, 12},
        {"PVT", "lhcv", 13, {}, 1},
        {"BOLL", "c", 100, {}, 41},
        {"BOLL", "c", 100, {{"mavLen", 100}}, 100},
        {"BOLL", "c", 100, {{"upB", 0.05}}, 100},
        {"COPPOCK", "c", 221, {}, 221},
        {"COPPOCK", "c", 222, {}, 218},
        {"COPPOCK", "c", 11, {{"Mean", 2}, {"Change", 1}, {"Sum", 2}}, 11},
        {"COPPOCK", "c", 12, {{"Mean", 2}, {"Change", 1}, {"Sum", 2}}, 8},
        {"COPPOCK", "c", 240, {{"Sum", 0}}, 240},
        {"SHIFT", "c", 5, {{"Length", 0}}, 5},
        {"POS", "lhc", 4, {{"DT", 3}}, 4},
        {"POS", "lhc", 5, {{"DT", 3}}, 3},
        {"TIM", "lhc", 60, {{"DT", 2}}, 60},
        {"TIM", "lhc", 60, {{"DT", 50}}, 60},
        {"TIM", "lhc", 60, {{"DT", 49}}, 49},
        {"VOL", "lhc", 14, {{"Typ", "Type 2"}}, 14},
        {"VOL", "lhc", 15, {{"Typ", "Type 2"}}, 12},
        {"VOL", "lhc", 60, {{"DT", 1}}, 60},
        {"VOL", "lhc", 60, {{"timeFactor", 0}}, 60},
    };
    for (const auto& [name, columns, count, settings, firstBar] : cases) {
        SCOPED_TRACE(testing::Message() << name << " over " << count);
        std::vector<ParameterBlock> inputs;
        for (const char column : std::string_view(columns)) {
            // A letter other than l, h or c is taken as volume.
            const std::vector<float>& series = column == 'l'   ? bars.low
                                               : column == 'h' ? bars.high
                                               : column == 'c' ? bars.close
                                                               : bars.volume;
            inputs.push_back(engine.series({series.begin(), series.begin() + count}));
        }
        const OperatorRef indicator = engine.build(name, inputs, settings);
        // Too few bars or a bad setting still gives an operator here, with a line that is
        // undefined throughout. That differs from a regression longer than its series, which is
        // not built at all.
        ASSERT_TRUE(indicator);
        // BOLL is looked up by its "Mean" line, the other indicators by "r".
        EXPECT_EQ(firstDefined(*indicator->floatOutput(std::string_view(name) == "BOLL" ? "Mean" : "r")),
                  firstBar);
    }
}

TEST(IndicatorValues, VolatilityOfARangeThatDoublesThePrice) {
    // 0.601 ln 2 over nine of ten bars, by 100 and the time factor; the type that takes the close off the
    // range, over a close that never moves, is its square root by 100 alone.
    std::vector<float> low, high;
    for (int i = 0; i < 40; ++i) {
        low.push_back(10.0F + static_cast<float>(i));
        // High is twice low on each bar, so the logarithm of their ratio is ln 2 throughout,
        // although the prices themselves climb.
        high.push_back(2 * low.back());
    }
    Indicators engine;
    // Low, high and close, in that order. The close stands still at 50, so its own changes
    // contribute nothing.
    const std::vector<ParameterBlock> inputs{engine.series(low), engine.series(high),
                                             engine.series(std::vector<float>(40, 50))};
    // About 0.3749. Type 2 is then 0.3749 * 100 * 240 = 8998, and Type 3 is the root, 0.6123,
    // times 100 = 61.23.
    const double range = 0.601 * std::log(2) * 9 / 10;
    const struct {
        // The kind of value matters as well as the name. A time factor given as the text "250" is
        // not read as a number and 240 stays in force, and a Typ given as the number 2 matches no
        // type and yields 0.
        Settings settings;
        double expected;
    } cases[] = {
        {{{"Typ", "Type 2"}}, range * 100 * 240},
        {{{"Typ", "Type 2"}, {"timeFactor", 250}}, range * 100 * 250},
        {{{"Typ", "Type 2"}, {"timeFactor", "250"}}, range * 100 * 240},
        {{{"Typ", "Type 3"}}, std::sqrt(range) * 100},
        {{{"Typ", 2}}, 0},
    };
    for (const auto& [settings, expected] : cases) {
        const FloatVec& output = *engine.build("VOL", inputs, settings)->floatOutput("r");
        // The small fixed part is for the case that expects 0, where a relative tolerance alone
        // would be nothing.
        EXPECT_NEAR(output[39], expected, 1e-5 * expected + 1e-6);
    }
}

TEST(IndicatorValues, MacdOverFortyValuesIsDefinedOnTheLastFive) {
    Indicators engine;
    const auto macdOver = [&](int count) {
        return engine.build("MACD", {engine.series(MadeUpBars(0, count).close)},
                            {{"DTs", 12}, {"DTl", 26}, {"DTsign", 9}});
    };
    for (const char* line : {"S", "M", "Diff"}) {
        const FloatVec output = *macdOver(40)->floatOutput(line);
        // The long average takes 26 bars and the signal 9, and 26 + 9 = 35 is the first bar with a
        // value. All three lines start there together, the M line too.
        EXPECT_EQ(firstDefined(output), 35);
        // Bars 35 to 39 make five, so a line that starts on time but has holes fails here.
        EXPECT_EQ(std::ranges::count_if(output, isDefined<float>), 5);
        // With 36 values bar 35 exists, yet the lines stay undefined: the length required is
        // greater than the first defined bar alone would suggest.
        EXPECT_THAT(*macdOver(36)->floatOutput(line), Each(none));
    }
}

TEST(IndicatorValues, WindowsDoNotDriftOverALongHistory) {
    // After a fall from a high level, the rounding errors of running sums would swamp the last values.
    std::vector<float> values;
    // The first 4000 values lie between about 30000 and 31300, the last 1000 alternate between 100
    // and 101. The final windows therefore hold only small values, long after the large ones have
    // left.
    for (int i = 0; i < 5000; ++i)
        values.push_back(i < 4000 ? 30000.7f + i % 97 * 13.3f : 100 + i % 2);
    Indicators engine;
    const ParameterBlock series = engine.series(values);
    // Twenty bars hold ten of 100 and ten of 101, so the mean is 100.5 and each value lies 0.5
    // from it. The deviation is 0.5 exactly only when divided by the number of values; dividing by
    // one less would give 0.513.
    EXPECT_FLOAT_EQ(engine.build("MAV", {series}, {{"Length", 20}})->floatOutput("r")->at(4999), 100.5);
    EXPECT_FLOAT_EQ(engine.build("STDEV", {series})->floatOutput("r")->at(4999), 0.5);
    EXPECT_FLOAT_EQ(engine.build("BOLL", {series}, {{"stdLen", 20}})->floatOutput("std")->at(4999), 0.5);
}

TEST(IndicatorValues, ALongRegressionOfAStraightLineIsItsSlope) {
    std::vector<float> line;
    for (int i = 0; i < 3000; ++i)
        line.push_back(3 + 2 * i);
    Indicators engine;
    EXPECT_FLOAT_EQ(
        engine.build("REGR", {engine.series(line)}, {{"Length", 2500}})->floatOutput("r")->at(2999), 2);
    // A window longer than the 3000 values is refused outright: build returns an empty reference,
    // not an operator with an undefined line.
    EXPECT_FALSE(engine.build("REGR", {engine.series(line)}, {{"Length", 3001}}));
}

TEST(IndicatorValues, FlatPrices) {
    Indicators engine;
    const ParameterBlock flat = engine.series(std::vector<float>(60, 100));
    // Bar 41 is the first that BOLL defines with its default settings. Prices without any spread
    // still leave the upper band 0.001 above the mean.
    EXPECT_FLOAT_EQ(engine.build("BOLL", {flat})->floatOutput("Upper")->at(41), 100.001f);
    // Without price changes the index stays at 0, which is a value and not the undefined mark.
    EXPECT_EQ(engine.build("NVI", {flat, flat, flat, flat})->floatOutput("r")->at(59), 0);
    // These three divide by a spread that is zero on flat prices, and leave the bars undefined
    // instead of giving 0.
    EXPECT_THAT(*engine.build("TRAD3", {flat, flat, flat})->floatOutput("r"), Each(none));
    EXPECT_THAT(*engine.build("STOCHASTIC", {flat, flat, flat})->floatOutput("Stoch"), Each(none));
    EXPECT_THAT(*engine.build("TREND2", {flat, flat, flat})->floatOutput("SI"), Each(none));
}

TEST(IndicatorValues, TheTransformFindsACycleAtAnyLength) {
    // 12 splits into small factors, 49 is a prime squared and 1999 is itself prime, so the
    // transform cannot rely on powers of two.
    for (const int length : {12, 49, 1999}) {
        indicators::ComplexSeries wave;
        for (int t = 0; t < length; ++t)
            wave.push_back(std::polar(1.0, 2 * std::numbers::pi * 5 * t / length));
        const indicators::ComplexSeries spectrum = indicators::mixedRadixDft(wave);
        // A wave of five full turns puts everything into bin 5, with the height of the length
        // since the transform does not scale. The opposite sign in the exponent would move the
        // peak to bin length - 5, which is 7 for twelve values.
        for (int k = 0; k < length; ++k)
            ASSERT_NEAR(std::abs(spectrum[k]), k == 5 ? length : 0, 1e-6) << length << " at " << k;
    }
}

TEST(SignalIndicators, ZeroCrossings) {
    Indicators engine;
    // The sign turns to plus on bars 2 and 5 and to minus on bar 4, and each signal lies on the
    // first bar with the new sign.
    const OperatorRef signals = engine.build("PNSIG", {engine.series({-1, -1, 2, 3, -4, 5, 6})});
    EXPECT_EQ(barsOf(signals, "Buy"), (Bars{2, 5}));
    EXPECT_EQ(barsOf(signals, "Sell"), Bars{4});
    EXPECT_EQ(barsOf(signals, "Short"), Bars{4});
    // Bar 2 buys but covers nothing, because the first short position is opened on bar 4.
    EXPECT_EQ(barsOf(signals, "Cover"), Bars{5});

    const OperatorRef silent = engine.build("PNSIG", {engine.series({1, -1, -1, 2})});
    EXPECT_EQ(barsOf(silent, "Sell"), Bars{}) << "nothing is held yet";
    EXPECT_EQ(barsOf(silent, "Buy"), Bars{}) << "the last bar is not examined";
}

TEST(SignalIndicators, MovesAndTurningPoints) {
    Indicators engine;
    const ParameterBlock series = engine.series({5, 1, 2, 3, 3, none, 2, 1, 2});
    const OperatorRef moves = engine.build("RISINGFALLINGSIG", {series});
    // The undefined bar 5 is stepped over, so the 2 on bar 6 counts as a fall from the 3 on bar 4.
    // The repeated 3 gives no signal, nor does the very first move, from 5 to 1.
    EXPECT_EQ(barsOf(moves, "Buy"), (Bars{2, 3, 8}));
    EXPECT_EQ(barsOf(moves, "Sell"), (Bars{6, 7}));
    const OperatorRef turns = engine.build("TOPBOTTOMSIG", {series});
    // A turn shows only once the next move has come: the low of 1 on bar 7 gives its signal on bar
    // 8, and the top of 3 gives its own on bar 6.
    EXPECT_EQ(barsOf(turns, "Buy"), Bars{8});
    EXPECT_EQ(barsOf(turns, "Sell"), Bars{6});
}

TEST(SignalIndicators, ParabolicReversals) {
    Indicators engine;
    const MadeUpBars bars(0, 40);
    // High comes before low here, the reverse of the indicators that take low, high and close.
    const OperatorRef stops = engine.build("PARAB", {engine.series(bars.high), engine.series(bars.low)});
    EXPECT_EQ(barsOf(stops, "Buy"), (Bars{12, 29}));
    // The buy on bar 12 has no short position to close; the one on bar 29 closes the short opened
    // on bar 21.
    EXPECT_EQ(barsOf(stops, "Cover"), (Bars{29}));
    EXPECT_EQ(barsOf(stops, "Sell"), (Bars{21, 38}));
    EXPECT_EQ(barsOf(stops, "Short"), barsOf(stops, "Sell"));
}

TEST(SignalIndicators, Colours) {
    Indicators engine;
    const auto position =
        engine.build("SIGCOL", {engine.signals({0, 1, 1, 0, 0}), engine.signals({1, 0, 0, 1, 1})});
    // The first input holds the buys and the second the sells. Bars with a buy get 3 and bars with
    // a sell 2, on the bar of the signal itself.
    EXPECT_THAT(*position->indexOutput("col"), ElementsAre(2, 3, 3, 2, 2));
    // The three bars are 29 April, 30 April and 1 May, so the colour changes with the month, from
    // 3 to 0. The undefined first bar gets no colour.
    const auto months = engine.build("MCOL", {engine.series({none, 1, 1}, Time::date(2024, 4, 29))});
    EXPECT_THAT(*months->indexOutput("col"), ElementsAre(undefinedLong, 3, 0));
}

TEST(ImpliedVolatility, ReadsOptionCodes) {
    using indicators::parseOptionCode;
    // The digit is the last of the year and the letter gives both month and kind: C is a March
    // call, O a March put, L a December call. With 2024 as the reference, 4 is 2024 but 3 is 2033,
    // not the year already past. Expiry is set to the first of the month, and a code without a
    // number after the letter has strike 0.
    const struct {
        const char* code;
        bool isCall;
        float strike;
        Time expiry;
    } cases[] = {
        {"ALFA4C120", true, 120, Time::date(2024, 3, 1)},
        {"ALFA5O97.5", false, 97.5, Time::date(2025, 3, 1)},
        {"ALFA3LT", true, 0, Time::date(2033, 12, 1)},
    };
    for (const auto& [code, isCall, strike, expiry] : cases) {
        const auto contract = parseOptionCode(code, 2024).value();
        EXPECT_EQ(std::tie(contract.isCall, contract.strike, contract.expiry),
                  std::tie(isCall, strike, expiry));
    }
    // Nothing at all, no year digit, no month letter, and digits only.
    for (const char* code : {"", "ALFA", "ALFA4", "100136"})
        EXPECT_FALSE(parseOptionCode(code, 2024)) << code;
}

TEST(ImpliedVolatility, IsFoundAtTheMoneyWithoutInterest) {
    Indicators engine;
    const Time friday = Time::date(2024, 6, 14);
    engine.addCloses("ALFA", {100, 100, 130}, friday);
    // 172 days, or about 0.471 years, from the first option price to the expiry that the code
    // ALFA4L100 stands for.
    const double years = Time::date(2024, 12, 1).daysBetween(Time::date(2024, 6, 12)) / 365.0;
    // The price is made from a known volatility of 0.3, so the indicator has to lead back to it,
    // as 30 percent.
    const auto price = static_cast<float>(
        builtins::optionPrice({.underlying = 100, .strike = 100, .years = years, .volatility = 0.3}));
    // The prices fall on 12, 13 and 14 June, the same days as the three closes that end on the
    // Friday. On the last day the call is worth at least 130 - 100 = 30 at once, so no volatility
    // explains a price of 20.
    const ParameterBlock option = engine.series({price, 0, 20}, Time::date(2024, 6, 12));
    ParameterBlock underlying = prices("OTHER");
    underlying.block("OprSpec")->block("OprPB")->setText("ItemCode", "OTHER", 503);

    const auto implied =
        engine.build("ISTDEV", {option, underlying}, {{"ItemCode", "ALFA4L100"}, {"Interest", 0}});
    ASSERT_TRUE(implied);
    // The second price is none, and the third lies below what the option is worth at once.
    EXPECT_THAT(*implied->floatOutput("r"), ElementsAre(testing::FloatNear(30, 0.02), none, none));
    // The second input has to be the underlying; another plain series in its place gives no
    // operator.
    EXPECT_FALSE(engine.build("ISTDEV", {option, option}));
}

}  // namespace
}  // namespace morvalen::test
