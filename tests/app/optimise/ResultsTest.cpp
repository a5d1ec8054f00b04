/*
 * Checks how optimisation results are scored, ranked and averaged. Rows compete by deal class
 * first and by score within the class, in a list cut off at its capacity; the tests fill such
 * lists row by row or in batches and compare the order with that of a plain linear search. A score
 * depends on the largest number of deals noted for the class, so the deals of a batch are noted
 * before its rows are scored. The rest covers mean runs, from accumulated sums to ranked rows and
 * pass sizes, and the default ranges of parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/optimise/jobs/OptResults.h"
#include "app/optimise/jobs/XOptPresentation.h"

namespace morvalen {
namespace {

OptResultRow scored(int dealClass, float score) {
    return {.values = {static_cast<double>(score)}, .dealClass = dealClass, .score = score};
}

TEST(OptResults, ScoresDealsWinsAndReturn) {
    EXPECT_FLOAT_EQ(scoreOf(30, 18, 12, 30), 5.12f);  // the class maximum, 60 % won, 12 % a year
    EXPECT_TRUE(std::isnan(scoreOf(0, 0, 0, 0)));     // no deals: no win ratio
    EXPECT_EQ(dealClassOf(25), 2);
    EXPECT_EQ(dealClassOf(24), 1);
    EXPECT_EQ(dealClassOf(13), 1);
    EXPECT_EQ(dealClassOf(12), 0);
}

TEST(OptResults, RanksByClassThenScoreWithTiesInArrivalOrder) {
    OptResultList list{.capacity = 3};
    // Row 2 has the best score, 9, but the lowest class, so row 4 pushes it out of the full list.
    // Rows 1 and 4 tie at 4 and keep their order of arrival: 3, 1, 4.
    for (const auto& [dealClass, score, tag] :
         {std::tuple{2, 4.0f, 1}, {1, 9.0f, 2}, {2, 5.0f, 3}, {2, 4.0f, 4}}) {
        OptResultRow row = scored(dealClass, score);
        row.values = {static_cast<double>(tag)};
        list.insert(row);
    }
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].values[0], 3);
    EXPECT_EQ(list.rows[1].values[0], 1);
    EXPECT_EQ(list.rows[2].values[0], 4);
}

TEST(OptResults, ANaNScoreNeverWinsWithinItsClass) {
    OptResultList list{.capacity = 3};
    list.insert(scored(1, 2));
    list.insert(scored(0, 1));
    // Ordering comparisons with NaN are false, so this row does not beat the score 2, yet it beats
    // class 0 on its class alone.
    list.insert(scored(1, std::nanf("")));
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].score, 2);
    EXPECT_TRUE(std::isnan(list.rows[1].score));  // after its own class, before the lower one
    EXPECT_EQ(list.rows[2].dealClass, 0);
    list.insert(scored(1, std::nanf("")));
    EXPECT_EQ(list.rows[2].dealClass, 1) << "a full list takes it in place of the lower class";
}

/// The ranking as a linear search does it: before the first row that the new one beats.
void insertBySearch(std::vector<OptResultRow>& rows, int capacity, const OptResultRow& row) {
    // Both comparisons are strict: an equal row is not beaten, so the new one lands behind it.
    const auto beats = [](const OptResultRow& a, const OptResultRow& b) {
        return a.dealClass > b.dealClass || (a.dealClass == b.dealClass && a.score > b.score);
    };
    // The capacity is tested first, so that back() is not called on an empty list.
    if (capacity <= 0 || (std::ssize(rows) >= capacity && !beats(row, rows.back())))
        return;
    // NaN can break the order that a binary search relies on. With scores 3, NaN, 2 in one class,
    // a new 4 beats the first and the third but not the second: this search puts it in front,
    // while a halving one that met the NaN first would continue behind it.
    rows.insert(std::ranges::find_if(rows, [&](const OptResultRow& other) { return beats(row, other); }),
                row);
    if (std::ssize(rows) > capacity)
        rows.pop_back();
}

TEST(OptResults, RanksManyRowsInTheOrderOfALinearSearch) {
    // Few distinct results, so that ties abound, and rows without deals, whose score is NaN; in two
    // batches, so that the second ranks into rows that are already there.
    std::mt19937 random(7);
    // A trial makes 600 rows, so the largest capacity is not reached, while 0 must keep nothing.
    for (const int capacity : {0, 1, 3, 10, 100000}) {
        for (int trial = 0; trial < 20; ++trial) {
            OptResultList list{.capacity = capacity};
            OptResultList oneByOne{.capacity = capacity};
            std::vector<OptResultRow> expected;
            int tag = 0;
            for (int batch = 0; batch < 2; ++batch) {
                std::vector<OptResultRow> pending;
                for (int n = 0; n < 300; ++n) {
                    // Two choices for each class: 0 and 5 give class 0, 13 and 20 class 1, 25 and
                    // 40 class 2.
                    const int deals = std::array{0, 5, 13, 20, 25, 40}[random() % 6];
                    pending.push_back({.values = {double(tag++)},
                                       .yearlyReturn = float(random() % 3),
                                       .deals = deals,
                                       .profitableDeals = deals / 2});
                    list.noteDeals(deals);
                }
                // The rows are copied, so rank() gets them without class or score and has to work
                // out both itself to reach the same order.
                for (OptResultRow row : pending) {
                    row.dealClass = dealClassOf(row.deals);
                    row.score = scoreOf(row.deals, row.profitableDeals, row.yearlyReturn,
                                        list.maxDeals[static_cast<std::size_t>(row.dealClass)]);
                    insertBySearch(expected, capacity, row);
                    oneByOne.insert(row);
                }
                list.rank(pending);
            }
            const auto tags = [](const std::vector<OptResultRow>& rows) {
                std::vector<double> tags;
                for (const OptResultRow& row : rows)
                    tags.push_back(row.values[0]);
                return tags;
            };
            ASSERT_EQ(tags(list.rows), tags(expected)) << "capacity " << capacity << ", trial " << trial;
            ASSERT_EQ(tags(oneByOne.rows), tags(expected)) << "capacity " << capacity << ", trial " << trial;
        }
    }
}

TEST(OptResults, AMeanRowHoldsTheMeansOverTheObjectsThatGaveOne) {
    std::vector<MeanAccumulator> sums(2);
    sums[0].add({.yearlyReturn = 10, .deals = 3, .profitableDeals = 2, .timeInMarket = 50, .value = 10});
    sums[0].add({.yearlyReturn = 20, .deals = 4, .profitableDeals = 1, .timeInMarket = 30, .value = 20});
    OptResultList pooled{.capacity = 5};
    // Sums and combinations are matched by position. The second sum holds nothing, so {2} gives no
    // row.
    rankMeanPass(sums, {{1}, {2}}, pooled);
    ASSERT_EQ(pooled.rows.size(), 1u);
    EXPECT_EQ(pooled.rows[0].values, std::vector<double>{1});
    EXPECT_EQ(pooled.rows[0].yearlyReturn, 15);
    EXPECT_EQ(pooled.rows[0].deals, 4);  // 3.5 rounds up
    EXPECT_EQ(pooled.rows[0].profitableDeals, 2);
    EXPECT_EQ(pooled.rows[0].timeInMarket, 40);
    EXPECT_TRUE(sums.empty());
}

TEST(OptResults, EachMeanPassIsScoredAgainstItsOwnMaxima) {
    OptResultList pooled{.capacity = 5};
    // Both counts fall in class 1. The 14 deals are measured against 14, not against the 20 of the
    // pass before, although the two passes share a list.
    for (const int deals : {20, 14}) {
        std::vector<MeanAccumulator> sums(1);
        sums[0].add({.yearlyReturn = 5, .deals = deals, .profitableDeals = 7, .value = 5});
        rankMeanPass(sums, {{static_cast<double>(deals)}}, pooled);
    }
    ASSERT_EQ(pooled.rows.size(), 2u);
    for (const OptResultRow& row : pooled.rows)
        EXPECT_EQ(row.score, scoreOf(row.deals, 7, 5, row.deals)) << row.deals << " deals";
}

TEST(OptResults, AMeanRunGoesInPassesOf16000) {
    const struct {
        double combinations;
        std::vector<double> sizes;
    } cases[] = {{40000, {16000, 16000, 8000}}, {32000, {16000, 16000}}, {1, {1}}, {0, {}}};
    for (const auto& c : cases) {
        std::vector<double> sizes;
        for (double pass = 0; pass < meanPassCount(c.combinations); ++pass)
            sizes.push_back(meanPassSize(c.combinations, pass));
        EXPECT_EQ(sizes, c.sizes) << c.combinations;
    }
    // Two parameters of a billion values each: the passes are counted, never listed.
    EXPECT_EQ(meanPassCount(1e18), 62'500'000'000'000);
    // Counted from 0 this is the last pass, and it is full because 16000 divides 1e18 evenly.
    EXPECT_EQ(meanPassSize(1e18, 62'499'999'999'999), 16000);
}

TEST(OptResults, DefaultRangesSpreadAFifthEitherWay) {
    // Limits of whole numbers move outward: 6 less or plus a fifth is 4.8 and 7.2, which become 4
    // and 8. A fifth of 0 would leave no range, so 0 gets -2 to 2.
    const struct {
        double value;
        bool isInteger;
        double lower, upper, step;
    } cases[] = {{6, true, 4, 8, 1}, {50, false, 40, 60, 2}, {0, false, -2, 2, 1}, {40, true, 32, 48, 1}};
    for (const auto& c : cases) {
        const StdParameter range = defaultRange(c.value, c.isInteger);
        EXPECT_EQ(range.lower, c.lower) << c.value;
        EXPECT_EQ(range.upper, c.upper) << c.value;
        EXPECT_EQ(range.step, c.step) << c.value;
        EXPECT_TRUE(range.optimise);
    }
}

}  // namespace
}  // namespace morvalen
