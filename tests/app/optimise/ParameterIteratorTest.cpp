/*
 * Checks which parameter values XOptimData visits, in what order and how many, and that the counts
 * given without walking agree with the walk. The ranges are chosen around the edges: steps that do
 * not fit, decimal steps with rounding errors, and no parameters at all. The last test follows one
 * combination from the iterator into the typed values handed to the model language.
 */
#include <gtest/gtest.h>

#include "app/optimise/dialogs/XParamsDialog.h"
#include "app/optimise/search/ParameterIterator.h"

namespace morvalen {
namespace {

// The first combination is current before next() is called, so it is recorded before the first
// move. Walking uses the data up: afterwards it stands at its last combination.
std::vector<std::vector<double>> walk(XOptimData& data) {
    std::vector<std::vector<double>> visited;
    do
        visited.push_back(data.decode(data.current()));
    while (data.next());
    return visited;
}

TEST(ParameterIterator, VisitsStartThenDownThenUpWithParameterZeroFastest) {
    XOptimData one({{.start = 10, .lower = 8, .upper = 12, .step = 1}});
    EXPECT_EQ(walk(one), (std::vector<std::vector<double>>{{10}, {9}, {8}, {11}, {12}}));
    EXPECT_FALSE(one.next());

    // Parameter 0 runs through 1 and 2 for each value of parameter 1, so 5 is finished before 6
    // begins.
    XOptimData two(
        {{.start = 1, .lower = 1, .upper = 2, .step = 1}, {.start = 5, .lower = 5, .upper = 6, .step = 1}});
    EXPECT_EQ(walk(two), (std::vector<std::vector<double>>{{1, 5}, {2, 5}, {1, 6}, {2, 6}}));
    EXPECT_EQ(two.combinationCount(), 4);
}

TEST(ParameterIterator, CountsWhatItVisits) {
    // From 10 by 3, both 7 and 13 fall outside 8 to 12, so only the start is left. From 20 by 5
    // the way down checks only the lower bound: 15 is visited though it lies above 12, and 5 ends
    // the walk. The last value up to 0.3 overshoots by a rounding error and still counts. A step
    // that is not a number leaves the start alone.
    const struct {
        IteratedRange range;
        std::vector<double> visits;
    } cases[] = {
        {{.start = 10, .lower = 8, .upper = 12, .step = 3}, {10}},
        {{.start = 20, .lower = 8, .upper = 12, .step = 5}, {20, 15, 10}},  // outside its bounds, still first
        {{.start = 0, .lower = 0, .upper = 0.3, .step = 0.1}, {0, 0.1, 0.2, 0.30000000000000004}},
        {{.start = 5, .lower = 0, .upper = 10, .step = 0.00001}, {5}},  // a step too small to end
        {{.start = 5, .lower = 0, .upper = 10, .step = std::nan("")}, {5}},
    };
    for (const auto& [range, visits] : cases) {
        const XOptimData data({range});
        EXPECT_EQ(data.visitedValues(0), visits) << range.start << " by " << range.step;
        EXPECT_EQ(data.combinationCount(), static_cast<double>(visits.size()));
    }
}

TEST(ParameterIterator, TheDialogCountsTheValuesTheRunVisits) {
    // The store keeps the ranges as floats, so the decimal steps arrive a little off.
    const auto f = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    // The place of the start does not change the count: 1 to 5 by 0.001 is 4000 steps and the
    // start, whether the walk begins at 1, 3 or 5. An upper bound of 5.0005 adds only half a step
    // and so no value.
    const struct {
        IteratedRange range;
        std::size_t count;
    } cases[] = {
        {{.start = f(3), .lower = f(1), .upper = f(5), .step = f(0.001)}, 4001},
        {{.start = f(1), .lower = f(1), .upper = f(5), .step = f(0.001)}, 4001},
        {{.start = f(5), .lower = f(1), .upper = f(5), .step = f(0.001)}, 4001},
        {{.start = f(1), .lower = f(1), .upper = f(5.0005), .step = f(0.001)}, 4001},  // not on a step
        {{.start = f(0.5), .lower = f(0), .upper = f(1), .step = f(0.1)}, 11},
        {{.start = f(0.3), .lower = f(0.3), .upper = f(0.9), .step = f(0.1)}, 7},
        {{.start = f(0), .lower = f(0), .upper = f(1.05), .step = f(0.1)}, 11},
        {{.start = f(0.25), .lower = f(0), .upper = f(0.5), .step = f(0.01)}, 51},
        {{.start = f(0.07), .lower = f(0.07), .upper = f(0.555), .step = f(0.01)}, 49},
        {{.start = f(-1.3), .lower = f(-2.2), .upper = f(1.7), .step = f(0.01)}, 391},
        {{.start = 10, .lower = 8, .upper = 12, .step = 3}, 1},  // a step larger than either side
        {{.start = 1, .lower = 1, .upper = 1.5, .step = 2}, 1},
        {{.start = 6, .lower = 4, .upper = 8, .step = 1}, 5},  // integers
        {{.start = 0, .lower = -2, .upper = 2, .step = 1}, 5},
        {{.start = 1, .lower = 1, .upper = 100, .step = 7}, 15},
    };
    for (const auto& [range, count] : cases) {
        const XOptimData data({range});
        // The dialog counts from its own parameter type, so the same numbers are copied into it.
        const StdParameter parameter{.start = range.start,
                                     .lower = range.lower,
                                     .upper = range.upper,
                                     .step = range.step,
                                     .optimise = true};
        EXPECT_EQ(valueCountOf(range), count) << range.lower << " to " << range.upper << " by " << range.step;
        EXPECT_EQ(data.visitedValues(0).size(), count) << range.lower << " to " << range.upper;
        EXPECT_EQ(XParamsDialog::valueCount(parameter), static_cast<double>(count))
            << range.lower << " to " << range.upper << " by " << range.step;
    }
}

// The count is a product over the parameters, and an empty product is 1: the model runs once as it
// is.
TEST(ParameterIterator, WithoutParametersRunsOneCombination) {
    XOptimData none;
    EXPECT_EQ(none.combinationCount(), 1);
    EXPECT_FALSE(none.next());
}

TEST(ParameterIterator, SkipsToACombinationAndWritesTruncatedIntegers) {
    // The position is the index of the parameter in the list that write() fills, so the list below
    // needs three elements and its element 0 belongs to neither parameter.
    XOptimData data({{.start = 3, .lower = 1, .upper = 5, .step = 1, .position = 1},
                     {.start = 2.9999, .lower = 2.9999, .upper = 2.9999, .step = 1, .position = 2}});
    data.next();
    // The number counts from the first combination, not from the current one. The order is 3, 2,
    // 1, 4, 5, so number 3 is 4; three steps on from the current 2 would have given 5.
    data.skip(3);
    EXPECT_EQ(data.decode(data.current()), (std::vector<double>{4, 2.9999}));

    std::vector<FXParValue> list(3);
    list[1]._iType = FX_VARTYPE_REAL;
    list[2]._iType = FX_VARTYPE_INTEGER;
    data.write(data.decode(data.current()), list);
    EXPECT_EQ(list[1]._fReal, 4.0f);
    // The fraction is cut off, so 2.9999 becomes 2 and not 3.
    EXPECT_EQ(list[2]._lInteger, 2);
}

}  // namespace
}  // namespace morvalen
