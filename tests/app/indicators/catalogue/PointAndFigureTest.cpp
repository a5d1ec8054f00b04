// The point-and-figure operator.
#include <gmock/gmock.h>

#include "app/indicators/catalogue/OprPAF.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;
// Checks the point-and-figure operator on series short enough to work out by hand. The fixture
// turns plain price lists into a chart, and the tests read its price columns and box levels, or
// ask it for the price one box away. Covered are extending and reversing a column, box sizes,
// unusable prices and refused settings.
constexpr int noLevel = undefinedLong;

class PointAndFigure : public testing::Test {
protected:
    /// The lows serve as closes.
    std::shared_ptr<OprPAF> build(const std::vector<float>& high, const std::vector<float>& low,
                                  const Settings& settings) {
        // One series serves as both first and third input, close and low. The cast gives null if
        // nothing was built, which the last test relies on.
        const ParameterBlock lows = engine_.series(low);
        return std::dynamic_pointer_cast<OprPAF>(
            engine_.build("PAF", {lows, engine_.series(high), lows}, settings));
    }

    std::shared_ptr<OprPAF> flatAt(float price, const Settings& settings) {
        return build({price, price, price}, {price, price, price}, settings);
    }

    Indicators engine_;
};

// With reversal 3, bar 2 first rises from 110 to 111, then falls three boxes to 108, so both
// columns hold a value there and the level returns to 0. Under the main rule a bar that extends
// its column cannot reverse it, and PaF stays at 111.
TEST_F(PointAndFigure, ABarCanExtendItsColumnAndThenReverseIt) {
    const std::vector<float> high{108, 110, 111.5, 108};
    const std::vector<float> low{108, 109, 107.5, 106};
    const auto chart = build(high, low, {{"priceStep", 1}});
    EXPECT_THAT(*chart->floatOutput("PaF"), ElementsAre(none, 110, 108, 106));
    EXPECT_THAT(*chart->floatOutput("PaFHigh"), ElementsAre(none, 110, 111, none));
    EXPECT_THAT(*chart->floatOutput("PaFLow"), ElementsAre(none, none, 108, 106));
    EXPECT_THAT(*chart->indexOutput("LevHigh"), ElementsAre(noLevel, 2, 3, noLevel));
    EXPECT_THAT(*chart->indexOutput("LevLow"), ElementsAre(noLevel, noLevel, 0, -2));

    const auto byMainRule = build(high, low, {{"priceStep", 1}, {"huvudregel", 1}});
    EXPECT_THAT(*byMainRule->floatOutput("PaF"), ElementsAre(none, 110, 111, 106));
}

TEST_F(PointAndFigure, BoxSizes) {
    const struct {
        Settings settings;
        float close, start, boxUp, boxDown;
    } cases[] = {
        {{}, 101.4, 102, 105, 99},
        {{{"Hallborn", 1}}, 10.1, 10, 10.5, 9.75},
        {{{"percent", 1}}, 101.2, 100, 103, 100 / 1.03},
        {{{"percent", 1}, {"priceStep", 100}}, 0.4, 0.390625, 0.78125, 0.1953125},  // not rounded to 0
    };
    for (const auto& [settings, close, start, boxUp, boxDown] : cases) {
        const auto chart = flatAt(close, settings);
        EXPECT_FLOAT_EQ(chart->floatOutput("PaF")->at(1), start);
        EXPECT_FLOAT_EQ(chart->stepPrice(start, 0), start);
        EXPECT_FLOAT_EQ(chart->stepPrice(start, 1), boxUp);
        EXPECT_FLOAT_EQ(chart->stepPrice(start, -1), boxDown);
    }
}

// The chart starts at bar 1 with 99 and shows its first value a bar later. The infinite high and
// the zeros leave it at 102.
TEST_F(PointAndFigure, PricesThatAreNoneLeaveTheColumnAlone) {
    const float infinite = std::numeric_limits<float>::infinity();
    const auto chart = build({0, 99, 102, infinite, 0}, {0, 99, 102, 102, 0}, {});
    EXPECT_THAT(*chart->floatOutput("PaF"), ElementsAre(none, none, 102, 102, 102));
}

// Floats near 1e9 lie 64 apart, so adding a box of 1 changes nothing and a count without a stop
// would run forever.
TEST_F(PointAndFigure, CountingEndsWhenABoxIsLostInRounding) {
    EXPECT_EQ(flatAt(1e9, {{"priceStep", 1}})->indexOutput("LevHigh")->at(2), 0);
}

TEST_F(PointAndFigure, IsNotBuiltFromWhatItCannotChart) {
    EXPECT_FALSE(build({1, 2}, {1, 2}, {}));
    EXPECT_FALSE(flatAt(100, {{"priceStep", 0.005}}));
    EXPECT_FALSE(flatAt(100, {{"reversal", 21}}));
}

}  // namespace
}  // namespace morvalen::test
