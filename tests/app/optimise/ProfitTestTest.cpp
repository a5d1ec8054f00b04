/*
 * Checks the calculations behind the profit test without any dialog: filling gaps in prices,
 * pairing signals into trades, computing the yield, and loading, saving and applying the settings.
 * The last test runs both modes through the evaluator that the settings prepare, which takes its
 * inputs first and is then asked for a result.
 */
#include <gtest/gtest.h>

#include "app/optimise/profit/ProfitTestSettings.h"
#include "app/optimise/profit/YieldTest.h"
#include "foundation/core/Undefined.h"
#include "support/World.h"

namespace morvalen {
namespace {

TEST(YieldTest, FillsUndefinedFromTheLeft) {
    std::vector<float> prices{undefinedFloat, undefinedFloat, 5, undefinedFloat, 6};
    // The same vector is source and target, so filling in place has to work. Leading gaps take the
    // first known price, 5, and a later gap takes the price before it.
    fillUndefined(prices, prices);
    EXPECT_EQ(prices, (std::vector<float>{5, 5, 5, 5, 6}));
}

TEST(YieldTest, MarksOneLongPositionAtATime) {
    // Bar 0 has both signals and opens nothing. Bar 1 opens a position, the buy at bar 2 is
    // ignored because one is already open, and bar 3 closes it. Bars 4 and 5 make the second
    // trade.
    const std::vector<std::uint8_t> buy{1, 1, 1, 0, 1, 0};
    const std::vector<std::uint8_t> sell{1, 0, 0, 1, 0, 1};
    std::vector<std::uint8_t> entries(6), exits(6);
    markTrades(buy, sell, entries, exits);
    EXPECT_EQ(entries, (std::vector<std::uint8_t>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(exits, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 1}));
}

TEST(YieldTest, ShowsTheReturnOverInvestedDaysAndValuesTheWholePeriod) {
    const std::vector<float> prices{100, 110, 110};
    const std::vector<float> days{0, 365, 730};
    const std::vector<std::uint8_t> entries{1, 0, 0}, exits{0, 1, 0};
    const YieldResult result = computeYield(prices, entries, exits, days, 0);
    EXPECT_EQ(result.deals, 1);
    EXPECT_EQ(result.profitableDeals, 1);
    // The gain is 10 per cent in 365 days, and a year counts as 365.25 days: 1.1 to the power
    // 365.25 / 365 gives 10.007 per cent. The value spreads the same gain over all 730 days, which
    // gives 4.884, and 365 of 730 days in the market is 50 per cent.
    EXPECT_NEAR(result.yearlyReturn, 10.007, 0.001);
    EXPECT_NEAR(result.value, 4.884, 0.001);
    EXPECT_FLOAT_EQ(result.timeInMarket, 50);

    const std::vector<std::uint8_t> lastOnly{0, 0, 1}, none{0, 0, 0};
    EXPECT_EQ(computeYield(prices, lastOnly, none, days, 0).deals, -1);  // no days in the market
}

TEST(ProfitTestSettings, ReadsDefaultsAndRangesAndKeepsTheGlobalFlags) {
    const test::World world;
    const IniFile ini(world.path("program.ini"));
    ProfitTestSettings settings;
    // Values without an entry in the file get their defaults, while the buy cost and the interest
    // come from the global figures given here.
    settings.load(ini, {.courtage = 0.5f, .interest = 3});
    EXPECT_EQ(settings.maxDeals, 10000);
    EXPECT_EQ(settings.minDeals, 1);
    EXPECT_EQ(settings.minYield, -100);
    EXPECT_EQ(settings.buyPriceAlt, 3);
    EXPECT_EQ(settings.stopLevel, 5);
    EXPECT_EQ(settings.lossLevel, 4);
    EXPECT_EQ(settings.oldSignalLen, 10);
    EXPECT_EQ(settings.costAtBuy, 0.5f);
    EXPECT_EQ(settings.interest, 3);

    ASSERT_TRUE(ini.setInt("OPT", "BuyPriceAlt", 7));
    ASSERT_TRUE(ini.setInt("OPT", "RunWhat", 0));
    settings.globCourtageBuy = false;
    ASSERT_TRUE(settings.save(ini));
    ProfitTestSettings again;
    again.load(ini, {});
    // Buying and selling have separate flags, so switching off one is saved without touching the
    // other.
    EXPECT_FALSE(again.globCourtageBuy);
    EXPECT_TRUE(again.globCourtageSell);
    EXPECT_EQ(again.buyPriceAlt, 3);
    EXPECT_EQ(again.runWhat, 1);
}

TEST(ProfitTestSettings, AcceptsByTheLimits) {
    ProfitTestSettings settings;
    // At least half of the deals must be profitable: 3 of 5 is 60 per cent and passes, 2 of 5 is
    // 40 and fails.
    settings.profDeals = 50;
    const ProfitResult threeOfFive{.yearlyReturn = 1, .deals = 5, .profitableDeals = 3};
    EXPECT_TRUE(settings.accepts(threeOfFive));
    EXPECT_FALSE(settings.accepts({.yearlyReturn = 1, .deals = 5, .profitableDeals = 2}));
    // The same result is refused once its 5 deals exceed the maximum.
    settings.maxDeals = 4;
    EXPECT_FALSE(settings.accepts(threeOfFive));
}

TEST(ProfitEvaluator, JudgesBothModesOverTheSameSignals) {
    // The simulation trades at the next bar's price, the yield test at the signal's own.
    const std::vector<Time> times{Time::date(2020, 1, 1), Time::date(2021, 1, 1), Time::date(2022, 1, 1),
                                  Time::date(2023, 1, 1)};
    const std::vector<float> close{100, 100, 110, 110};
    // With the next bar's price the trade runs from bar 1 to bar 3, with the signal's own from bar
    // 0 to bar 2. Either way it buys at 100 and sells at 110, so both modes must find one
    // profitable deal.
    std::vector<std::uint8_t> buy{1, 0, 0, 0}, sell{0, 0, 1, 0};
    for (const ProfitMode mode : {ProfitMode::Normal, ProfitMode::Yield}) {
        ProfitTestSettings settings(mode);
        auto evaluator = settings.prepare({});
        ASSERT_TRUE(evaluator->setInputs({times, close, close, close, close, buy, sell, sell, buy}));
        const auto result = evaluator->evaluate(false);
        ASSERT_TRUE(result) << static_cast<int>(mode);
        EXPECT_EQ(result->deals, 1);
        EXPECT_EQ(result->profitableDeals, 1);
    }
}

}  // namespace
}  // namespace morvalen
