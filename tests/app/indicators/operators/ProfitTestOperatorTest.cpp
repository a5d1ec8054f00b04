// The profit test as an operator.
#include <gmock/gmock.h>

#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class ProfitTestOperator : public testing::Test {
protected:
    // The changes are added after the defaults, so a key given twice takes the test's value. The
    // operator needs eight inputs in this order, four price vectors and then four signals; a
    // smaller count cuts them from the end.
    OperatorRef run(const Settings& changes, std::size_t inputCount = 8) {
        Settings settings{{"FileName", "test.txt"},
                          {"Interest", 0},
                          {"ShortSum", 0},
                          {"BuyPriceAlt", "4a"},
                          {"SellPriceAlt", "4 b"}};
        settings.insert(settings.end(), changes.begin(), changes.end());
        std::vector inputs{low, close, close, close, buy, sell, sell, buy};
        inputs.resize(inputCount);
        return engine.build("VTST", inputs, settings);
    }

    // Has to stay above the series, whose initialisers call it in the order of declaration.
    Indicators engine;
    const ParameterBlock low = engine.series({none, none, 109, 119, 119});
    const ParameterBlock close = engine.series({100, 100, 110, 120, 120});
    const ParameterBlock buy = engine.signals({0, 1, 0, 0, 0});
    const ParameterBlock sell = engine.signals({0, 0, 0, 1, 0});
};

TEST_F(ProfitTestOperator, GivesTheAccountFromTheStartOn) {
    const auto near = [](float value) { return FloatNear(value, 0.01F); };
    // Bought at 100 on the second bar and sold at 120 on the fourth, the account follows the close
    // in between and then stands still.
    EXPECT_THAT(*run({})->floatOutput("R"), ElementsAre(100, 100, near(110), near(120), near(120)));
    // Costs are percentages, taken at both trades: 100 / 1.01 * 1.2 * 0.99 is about 117.62.
    EXPECT_THAT(run({{"CostAtBuy", 1}, {"CostAtSell", 1.0}})->floatOutput("r")->at(4), near(117.62F));
    // Bars before the start offset have no account value.
    EXPECT_THAT(*run({{"Start Offset", 1}})->floatOutput("r"),
                ElementsAre(none, 100, near(110), near(120), near(120)));
    EXPECT_EQ(*run({{"Start Offset", 4}})->floatOutput("r"), FloatVec(5));
    // Trading at the low waits until there is one.
    EXPECT_EQ(run({{"BuyPriceAlt", "5"}})->floatOutput("r")->at(1), none);
}

TEST_F(ProfitTestOperator, WritesItsReportInTheTemporaryFolderOnly) {
    // Both kinds of slash separate folders here. Only the last part of the name is kept, so the
    // report cannot end up outside the temporary folder.
    ASSERT_TRUE(run({{"FileName", "..\\../report.txt"}}));
    EXPECT_THAT(engine.world.read(engine.context.folders().temporary + "report.txt"), HasSubstr("\r\n"));
}

// Refused are a file name that is not text, one that leaves no name once folders are removed, a
// start before the first bar, and seven inputs instead of eight.
TEST_F(ProfitTestOperator, Refusals) {
    EXPECT_FALSE(run({{"FileName", 0}}));
    EXPECT_FALSE(run({{"FileName", ".."}}));
    EXPECT_FALSE(run({{"Start Offset", -1}}));
    EXPECT_FALSE(run({}, 7));
}

}  // namespace
}  // namespace morvalen::test
