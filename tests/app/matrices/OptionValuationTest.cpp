#include "app/matrices/options/OptionValuation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/core/Undefined.h"

namespace morvalen::options {
namespace {

const OptionTerms atTheMoney{true, 100, 1, 100, 0.05f, 0.2f};

OptionTerms asPut(OptionTerms terms) {
    terms.isCall = false;
    return terms;
}

float priceOf(const OptionTerms& terms) {
    float price = undefinedFloat;
    EXPECT_EQ(optionPrice(terms, price, {undefinedFloat, undefinedFloat}), Valuation::ok);
    return price;
}

TEST(OptionValuation, NormalDistributionInterpolatesItsTable) {
    struct Case {
        float x;
        float expected;
    };
    for (const Case& c :
         {Case{0, 0.5f}, Case{0.025f, 0.50995f}, Case{-1, 0.1587f}, Case{6, 1}, Case{-6, 0},
          Case{4.5f, 0.999985f}, Case{1.05f, 0.8528f}, Case{-0.333f, 0.369626f}, Case{1.95f, 0.9743f},
          Case{2.1f, 0.9817f}, Case{-2.85f, 0.0024f}, Case{3.25f, 0.999235f}, Case{3.75f, 0.99987f}})
        EXPECT_NEAR(cumulativeNormal(c.x), c.expected, 1e-6) << c.x;
}

// Coarse as the table is, it is a distribution: from 0 to 1, never falling, and symmetric about 0.
TEST(OptionValuation, NormalDistributionRisesFromNoughtToOneSymmetrically) {
    float previous = 0;
    for (int step = -600; step <= 600; ++step) {
        const float x = static_cast<float>(step) / 100;
        const float probability = cumulativeNormal(x);
        EXPECT_GE(probability, previous) << x;
        EXPECT_LE(probability, 1) << x;
        EXPECT_NEAR(probability + cumulativeNormal(-x), 1, 1e-6) << x;
        previous = probability;
    }
    EXPECT_EQ(cumulativeNormal(-6), 0);
}

TEST(OptionValuation, PricesCallAndPutWithTheContinuousDiscount) {
    const float call = priceOf(atTheMoney);
    const float put = priceOf(asPut(atTheMoney));
    EXPECT_NEAR(call, 10.449, 0.0015);
    EXPECT_NEAR(put, 5.572, 0.0015);
    EXPECT_NEAR(call - put, 100 - 100 * std::exp(-0.05), 1e-4);

    const OptionTerms away{true, 120, 0.5f, 100, 0.03f, 0.35f};
    EXPECT_NEAR(priceOf(away) - priceOf(asPut(away)), 120 - 100 * std::exp(-0.015), 1e-4);
}

TEST(OptionValuation, KnownProbabilitiesAreUsedAsTheyStand) {
    float price = 0;
    ASSERT_EQ(optionPrice(atTheMoney, price, {0.5f, 0.5f}), Valuation::ok);
    EXPECT_NEAR(price, 50 - 50 * std::exp(-0.05f), 1e-4);
}

TEST(OptionValuation, RefusesUndefinedAndNonPositiveInputsWithoutWriting) {
    struct Case {
        OptionTerms terms;
        Valuation expected;
    };
    const std::vector<Case> cases{
        {{true, undefinedFloat, 1, 100, 0.05f, 0.2f}, Valuation::undefinedInput},
        {{true, 100, 1, 100, undefinedFloat, 0.2f}, Valuation::undefinedInput},
        {{true, 0, 1, 100, 0.05f, 0.2f}, Valuation::outOfRange},
        {{true, 100, -1, 100, 0.05f, 0.2f}, Valuation::outOfRange},
        {{true, 100, 1, 100, 0.05f, 0}, Valuation::outOfRange},
    };
    for (const Case& c : cases) {
        float price = 7;
        OptionValues values{7, 7, 7, 7, 7, 7};
        EXPECT_EQ(optionPrice(c.terms, price, {undefinedFloat, undefinedFloat}), c.expected);
        // The greeks tell no reason: any refusal is the same one.
        EXPECT_EQ(optionGreeks(c.terms, values), Valuation::refused);
        EXPECT_EQ(price, 7);
        EXPECT_EQ(values.price, 7);
        EXPECT_TRUE(isUndefined(priceForVolatility(true, c.terms.years, c.terms.rate, c.terms.underlying,
                                                   c.terms.strike, c.terms.volatility)));
    }
    // A rate of 0 or below is a valid market.
    float price = 0;
    EXPECT_EQ(optionPrice({true, 100, 1, 100, -0.01f, 0.2f}, price, {undefinedFloat, undefinedFloat}),
              Valuation::ok);
}

TEST(OptionValuation, GreeksHaveTheirSignsAndMatchThePrice) {
    const OptionTerms month{true, 100, 30 / 365.0f, 100, 0.04f, 0.3f};
    OptionValues call;
    OptionValues put;
    ASSERT_EQ(optionGreeks(month, call), Valuation::ok);
    ASSERT_EQ(optionGreeks(asPut(month), put), Valuation::ok);
    EXPECT_FLOAT_EQ(call.price, priceOf(month));
    EXPECT_FLOAT_EQ(call.firstProbability, put.firstProbability);
    EXPECT_GT(call.theta, 0);  // a longer life is worth more
    EXPECT_GT(call.gamma, 0);
    EXPECT_GT(call.vega, 0);
    EXPECT_NEAR(call.vega, put.vega, 0.05);
    EXPECT_GT(call.rho, 0);
    EXPECT_LT(put.rho, 0);
    // Rho at a rate of 0 takes a fixed step rather than none.
    OptionValues free;
    ASSERT_EQ(optionGreeks({true, 100, 1, 100, 0, 0.2f}, free), Valuation::ok);
    EXPECT_GT(free.rho, 0);
}

// Far from the money the table's tails let the two terms of a price cross, and the difference in the
// volatility can take the wrong sign. Values worked by hand with the table (in double precision).
TEST(OptionValuation, NoPriceOrVegaIsBelowNoughtWhereTheTableIsTooCoarse) {
    const OptionTerms farOut{false, 245, 1, 100, 0.05f, 0.3f};
    EXPECT_EQ(priceOf(farOut), 0);  // the table alone gives -0.0364
    OptionValues put;
    ASSERT_EQ(optionGreeks(farOut, put), Valuation::ok);
    EXPECT_EQ(put.price, 0);
    // Its partner deep in the money keeps the table's value.
    EXPECT_NEAR(priceOf({true, 245, 1, 100, 0.05f, 0.3f}), 149.8407f, 2e-3);

    struct Case {
        OptionTerms terms;
        float vega;
    };
    for (const Case& c : {Case{{true, 130, 2, 100, 0.05f, 0.1f}, 0},  // the table alone: -13.42
                          Case{{false, 130, 2, 100, 0.05f, 0.1f}, 0}, Case{atTheMoney, 37.631f},
                          Case{{false, 90, 0.5f, 100, 0.02f, 0.3f}, 24.693f}}) {
        float vega = -1;
        optionVega(c.terms, vega);
        EXPECT_NEAR(vega, c.vega, 0.02f) << c.terms.underlying << (c.terms.isCall ? " call" : " put");
    }

    for (const bool isCall : {true, false})
        for (const float underlying : {50.0f, 80.0f, 100.0f, 130.0f, 200.0f, 245.0f})
            for (const float years : {7 / 365.0f, 0.25f, 1.0f, 2.0f})
                for (const float volatility : {0.1f, 0.3f, 0.8f}) {
                    OptionValues values;
                    ASSERT_EQ(optionGreeks({isCall, underlying, years, 100, 0.05f, volatility}, values),
                              Valuation::ok);
                    EXPECT_GE(values.price, 0) << isCall << " " << underlying << " " << years;
                    EXPECT_GE(values.vega, 0) << isCall << " " << underlying << " " << years;
                }
}

// A higher rate always helps a call and hurts a put; a longer life helps a call at a rate of 0 or more and a
// put at a rate of 0 or less. The table's differences can cross 0 against that, and then show none.
TEST(OptionValuation, RhoAndThetaKeepTheSignsThatTheModelGivesThem) {
    // Worked by hand with the table (in double precision); the model's own rho is -1.15.
    const OptionTerms deepPut{false, 130, 2, 100, 0.05f, 0.1f};
    OptionValues put;
    ASSERT_EQ(optionGreeks(deepPut, put), Valuation::ok);
    EXPECT_EQ(put.rho, 0);  // the table alone: 7.53
    float rho = -1;
    optionRho(deepPut, rho);
    EXPECT_EQ(rho, 0);
    // Deep in the money a put loses by a longer life at a positive rate, and a call at a negative one.
    OptionValues deep;
    ASSERT_EQ(optionGreeks({false, 50, 2, 100, 0.05f, 0.3f}, deep), Valuation::ok);
    EXPECT_NEAR(deep.theta, -0.0075f, 5e-4);
    ASSERT_EQ(optionGreeks({true, 245, 1, 100, -0.05f, 0.3f}, deep), Valuation::ok);
    EXPECT_LT(deep.theta, -0.005f);

    for (const bool isCall : {true, false})
        for (const float rate : {-0.02f, 0.0f, 0.05f})
            for (const float underlying : {50.0f, 80.0f, 100.0f, 130.0f, 200.0f, 245.0f})
                for (const float years : {7 / 365.0f, 0.25f, 1.0f, 2.0f})
                    for (const float volatility : {0.1f, 0.3f, 0.8f}) {
                        OptionValues values;
                        ASSERT_EQ(optionGreeks({isCall, underlying, years, 100, rate, volatility}, values),
                                  Valuation::ok);
                        const std::string where = (isCall ? "call " : "put ") + std::to_string(underlying) +
                                                  " " + std::to_string(years) + " " + std::to_string(rate);
                        EXPECT_GE(isCall ? values.rho : -values.rho, 0) << where;
                        if (isCall ? rate >= 0 : rate <= 0) {
                            EXPECT_GE(values.theta, 0) << where;
                        }
                    }
}

TEST(OptionValuation, ImpliedVolatilityRecoversTheVolatilityOfAPrice) {
    struct Case {
        bool isCall;
        float underlying;
        float strike;
        float days;
        float rate;
        float volatility;
    };
    // The first is at the money with no rate, where the upper bound of the scan would be 0.
    for (const Case& c : {Case{true, 100, 100, 30, 0, 0.25f}, Case{false, 100, 100, 30, 0, 0.25f},
                          Case{true, 95, 100, 90, 0.04f, 0.4f}, Case{false, 110, 100, 200, 0.02f, 0.15f}}) {
        const float years = c.days / 365;
        const float price = priceForVolatility(c.isCall, years, c.rate, c.underlying, c.strike, c.volatility);
        EXPECT_NEAR(impliedVolatility(c.isCall, c.underlying, price, c.days, c.strike, c.rate), c.volatility,
                    0.0001)
            << c.underlying << " " << c.strike;
    }
}

TEST(OptionValuation, ImpliedVolatilityIsUndefinedOutsideItsRange) {
    EXPECT_TRUE(isUndefined(impliedVolatility(true, 100, 0.00005f, 30, 100, 0)));  // price too small
    EXPECT_TRUE(isUndefined(impliedVolatility(true, 100, 3, 0.2f, 100, 0)));       // too close to expiry
    EXPECT_TRUE(isUndefined(impliedVolatility(true, 100, 3, 30, 0, 0)));
    EXPECT_TRUE(isUndefined(impliedVolatility(true, undefinedFloat, 3, 30, 100, 0)));
    EXPECT_TRUE(isUndefined(impliedVolatility(true, 100, undefinedFloat, 30, 100, 0)));
    // A call worth more than its underlying has no volatility.
    EXPECT_TRUE(isUndefined(impliedVolatility(true, 100, 150, 30, 100, 0)));
}

TEST(OptionValuation, HistoricVolatility) {
    EXPECT_EQ(historicVolatility(std::vector<float>(10, 50)), 0);
    EXPECT_TRUE(isUndefined(historicVolatility(std::vector<float>{50, 51})));
    EXPECT_TRUE(isUndefined(historicVolatility(std::vector<float>{50, 0, 51, 52})));
    EXPECT_TRUE(isUndefined(historicVolatility(std::vector<float>{50, 51, 0})));

    // Up 10 % and back: the two logarithms cancel in the sum, and their squares add.
    const float squares = 2 * std::log(1.1f) * std::log(1.1f);
    EXPECT_NEAR(historicVolatility(std::vector<float>{100, 110, 100}), std::sqrt(252 * squares / 1), 1e-5);
    // An undefined close in the middle: the ratio is taken across the gap, and n counts every close.
    EXPECT_NEAR(historicVolatility(std::vector<float>{100, 110, undefinedFloat, 100}),
                std::sqrt(252 * squares / 2), 1e-5);
}

}  // namespace
}  // namespace morvalen::options
