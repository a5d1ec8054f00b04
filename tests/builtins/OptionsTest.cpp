// Option values, implied volatility and day counts.

#include <cmath>

#include "Calling.h"
#include "builtins/OptionModel.h"

namespace morvalen::builtins::test {
namespace {

/// Alternates between 100 and 101, beginning with 100.
Series swinging(int size) {
    Series prices(size);
    for (int i = 0; i < size; ++i)
        prices[i] = 100 + i % 2;
    return prices;
}

// The value 0.50995 at 0.025 tells a straight line between table entries from the exact
// distribution, which gives about 0.50997 and would miss the tolerance of 1e-6.
TEST(OptionModel, InterpolatesTheNormalTable) {
    for (const auto& [x, n] : {std::pair{0.0f, 0.5}, {0.025f, 0.50995}, {-1, 0.1587}, {6, 1}, {-6, 0}})
        EXPECT_NEAR(normalCdf(x), n, 1e-6) << x;
    for (float x = -5; x < 5; x += 0.01f)
        EXPECT_NEAR(normalCdf(x), std::erfc(-x / std::sqrt(2)) / 2, 6e-4) << x;
    EXPECT_TRUE(std::isnan(normalCdf(std::nanf(""))));  // not a certainty
}

// With d1 = 0.35 and d2 = 0.15 the four-decimal table gives 0.6368 and 0.5596, so the call costs
// about 10.449. The put discounts the strike by simple interest, 100 - 5 = 95, not by exp(-0.05),
// which gives 95.12, and so costs about 5.449.
TEST(OptionModel, PricesAPutWithSimpleInterest) {
    OptionTerms option{.underlying = 100, .strike = 100, .years = 1, .rate = 0.05, .volatility = 0.2};
    const double call = 100 * 0.6368 - 100 * 0.5596 * std::exp(-0.05);
    EXPECT_NEAR(optionPrice(option), call, 1e-9);
    option.isCall = false;
    EXPECT_NEAR(optionPrice(option), call + 95 - 100, 1e-9);
}

TEST(Options, UseTheVolatilityOfThePrices) {
    // Fifty returns of +-r, each set against a mean of 49 that is r / 50 on its own side.
    const double volatility = std::log(1.01) * 0.98 * std::sqrt(50.0 / 49 * 250);
    const auto terms = [&](double price, double years = 0.2, double rate = 0.05, double more = 0) {
        return OptionTerms{price, 100, years, rate, volatility + more, false};
    };
    // Rate and volatility move 0.001 to either side, hence the divisor 0.002. For Theta the price
    // moves along with the years, so that slope takes in both.
    const auto slope = [](OptionTerms a, OptionTerms b) { return (optionPrice(a) - optionPrice(b)) / 0.002; };
    const std::pair<std::string, double> cases[] = {
        {"BS", optionPrice(terms(101))},
        {"Delta", optionDelta(terms(101))},
        {"Gamma", (optionDelta(terms(102.01)) - optionDelta(terms(99.99))) / 1.01},
        {"Theta", slope(terms(101.001, 0.201), terms(100.999, 0.199))},
        {"Eta", slope(terms(101, 0.2, 0.05, 0.001), terms(101, 0.2, 0.05, -0.001))},
        {"Epsilon", slope(terms(101, 0.2, 0.051), terms(101, 0.2, 0.049))},
    };
    for (const auto& [name, value] : cases) {
        // The 73 days are the 0.2 years of the terms, and the final 0 asks for a put. BS takes
        // interest as a fraction, the others in percent, so 0.05 and 5 both mean the rate in the
        // terms.
        const Outcome outcome = call(name, {swinging(102), Series(102, 73), 100, name == "BS" ? 0.05 : 5, 0});
        EXPECT_EQ(outcome.start, 99) << name;
        EXPECT_EQ(outcome.out[98], K) << name;
        EXPECT_NEAR(outcome.out[101], value, 1e-4) << name;
    }
}

TEST(Options, NeedMoreThanAHundredAndOnePricesWithoutAGap) {
    // One price fewer than in the test above, and even the last bar gets no value.
    const Outcome tooFew = call("BS", {swinging(101), Series(101, 73), 100, 0.05, 1});
    EXPECT_EQ(tooFew.start, 100);
    EXPECT_EQ(tooFew.out[100], U);

    Series prices(300, 100);
    prices[150] = U;
    const Series out = call("BS", {prices, Series(300, 365), 90, 0.05, 1}).out;
    // Constant prices have no volatility, so the call is worth 100 - 90 * exp(-0.05), about 14.39.
    // The gap at 150 blanks bars 150 to 248, and 249 has a value again.
    Series expected(300, 100 - 90 * std::exp(-0.05));
    std::fill_n(expected.begin(), 99, K);
    std::fill_n(expected.begin() + 150, 99, U);
    EXPECT_TRUE(agrees(out, expected));
}

TEST(Options, ImpliedVolatilityIsFoundAlsoAtTheMoneyWithoutInterest) {
    for (const double rate : {0.05, 0.0}) {
        const double price = optionPrice({100, 100, 0.2, rate, 0.25, true});
        // Only the first bar has an answer, the 0.25 its price was made with. The others fail on a
        // tiny price, on 0.3 days left, on a missing underlying, and on a price of 10 for a call
        // already 50 above its strike.
        const Outcome outcome = call("IStDev", {Series{100, 100, 100, U, 150}, Series{price, 5e-5, 1, 1, 10},
                                                Series{73, 73, 0.3, 73, 73}, 100, rate, 1});
        EXPECT_TRUE(agrees(outcome.out, {0.25, U, U, U, U}, 1e-4)) << rate;
    }
}

TEST(Options, DaysLeft) {
    // Dates may have six or eight digits, and 99 is read as 1999. The last two arguments set the
    // days of a year and of a month, with 0 for the calendar's own: 390 is 360 + 30 real days, and
    // 397 is 366 + 31.
    expectExamples({
        {"DaysLeft", {Series{20240131, U, 240301, 991231}, 240302, 0, 0}, {31, U, 1, 8828}},
        {"DaysLeft", {Series{230131, 220302}, 230302, 360, 30}, {31, 360}},
        {"DaysLeft", {Series{220131}, 230302, 360, 0}, {390}},
        {"DaysLeft", {Series{230131}, 240302, 0, 30}, {397}},
        {"DaysLeft", {Series{20240130}, 20240131, 0, 0}, {2}},  // as a real, the reference is the 32nd
        {"DaysLeft", {Series{20240130}, U, 0, 0}, {U}},
    });
    EXPECT_EQ(call("DaysLeft", {Series{1}, 1, 365, 400}).status, Status::BadDayCount);
}

}  // namespace
}  // namespace morvalen::builtins::test
