#include <gtest/gtest.h>

#include "app/optimise/search/ParameterIterator.h"

namespace morvalen {
namespace {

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

    XOptimData two(
        {{.start = 1, .lower = 1, .upper = 2, .step = 1}, {.start = 5, .lower = 5, .upper = 6, .step = 1}});
    EXPECT_EQ(walk(two), (std::vector<std::vector<double>>{{1, 5}, {2, 5}, {1, 6}, {2, 6}}));
    EXPECT_EQ(two.combinationCount(), 4);
}

TEST(ParameterIterator, CountsWhatItVisits) {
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

TEST(ParameterIterator, WithoutParametersRunsOneCombination) {
    XOptimData none;
    EXPECT_EQ(none.combinationCount(), 1);
    EXPECT_FALSE(none.next());
}

TEST(ParameterIterator, SkipsToACombinationAndWritesTruncatedIntegers) {
    XOptimData data({{.start = 3, .lower = 1, .upper = 5, .step = 1, .position = 1},
                     {.start = 2.9999, .lower = 2.9999, .upper = 2.9999, .step = 1, .position = 2}});
    data.next();
    data.skip(3);
    EXPECT_EQ(data.decode(data.current()), (std::vector<double>{4, 2.9999}));

    std::vector<FXParValue> list(3);
    list[1]._iType = FX_VARTYPE_REAL;
    list[2]._iType = FX_VARTYPE_INTEGER;
    data.write(data.decode(data.current()), list);
    EXPECT_EQ(list[1]._fReal, 4.0f);
    EXPECT_EQ(list[2]._lInteger, 2);
}

}  // namespace
}  // namespace morvalen
