/*
 * Checks the search for the smallest number of steps at which a signal fires, and the step sizes
 * and trigger prices that belong to it. The probe is a callback that answers yes, no or failed, so
 * no models or prices are needed.
 */
#include <gtest/gtest.h>

#include "app/optimise/jobs/XMSigPresentation.h"

namespace morvalen {
namespace {

/// The steps that a search probes, and what it answers, for a signal that fires from `first` steps on.
std::pair<std::vector<int>, std::optional<int>> search(int limit, int first) {
    std::vector<int> probes;
    const auto found = XMSigPresentation::searchSteps(limit, [&](int steps) -> std::optional<bool> {
        probes.push_back(steps);
        return steps >= first;
    });
    return {probes, found};
}

TEST(SignalSearch, HalvesTheDistanceToTheSmallestStepThatFires) {
    const auto [probes, found] = search(31, 21);
    // The distance shrinks by 15, 7, 3 and 1: 31 fires, 16 does not, 23 fires, 20 does not, 21
    // fires.
    EXPECT_EQ(probes, (std::vector<int>{31, 16, 23, 20, 21}));
    EXPECT_EQ(found, 21);
    EXPECT_FLOAT_EQ(XMSigPresentation::triggerPrice(123.45f, 21, 0.2, true), 127.649f);
}

TEST(SignalSearch, ClosesTheGapBelowTheBestStep) {
    for (const int first : {1, 2, 3, 7, 30, 31}) {
        const auto [probes, found] = search(31, first);
        EXPECT_EQ(found, first) << "firing from " << first;
    }
    EXPECT_EQ(search(31, 32).second, 0) << "never fires";
}

TEST(SignalSearch, AProbeThatFailsEndsTheSearch) {
    // Here 31 fires and 16 fails. No value comes back, whereas 0 would mean that nothing fires.
    EXPECT_FALSE(XMSigPresentation::searchSteps(31, [](int steps) -> std::optional<bool> {
        if (steps < 20)
            return std::nullopt;
        return true;
    }));
}

TEST(SignalSearch, StepsKeepTheFirstDigitOfTheirPercentage) {
    const struct {
        bool absolute;
        float step, percent, price;
        double expected;
    } cases[] = {
        {false, 0.5f, 0.2f, 123.45f, 0.2},  // 0.2469
        {false, 0.5f, 0.2f, 1350, 2},       // 2.7
        {false, 0.5f, 0.1f, 75.6f, 0.07},   // 0.0756
        {false, 0.5f, 0.2f, 0, 0},          // no usable step
        {true, 0.5f, 0.2f, 123.45f, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(XMSigPresentation::stepSize(c.absolute, c.step, c.percent, c.price), c.expected, 1e-12)
            << c.price;
}

TEST(SignalSearch, TheTriggerStopsShortByAnAmountThatSuitsThePrice) {
    EXPECT_FLOAT_EQ(XMSigPresentation::triggerPrice(8.5f, 1, 1, true), 9.49999f);
    EXPECT_FLOAT_EQ(XMSigPresentation::triggerPrice(11, 1, 1, false), 10.001f);
    // The starting price decides the amount: 10.9 gets the small one although its trigger lies
    // above 11.
    EXPECT_FLOAT_EQ(XMSigPresentation::triggerPrice(10.9f, 1, 1, true),
                    static_cast<float>(10.9f + 1 - 0.00001));
}

}  // namespace
}  // namespace morvalen
