// The best parameter combinations of an object, and how a combination's profit test ranks it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/optimise/profit/ProfitTestSettings.h"
#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

struct OptResultRow {
    std::vector<double> values;  ///< of the iterated parameters
    int dealClass = 0;           ///< 2: at least 25 deals, 1: 13 to 24, 0: fewer
    float score = 0;
    float yearlyReturn = 0;
    int deals = 0;
    int profitableDeals = 0;
    float timeInMarket = 0;
    float rankingValue = 0;
    bool keep = false;  ///< the best-model selection keeps it
};

[[nodiscard]] int dealClassOf(int deals);

/// The score of a row in a list whose class holds at most `maxDeals` deals.
[[nodiscard]] float scoreOf(int deals, int profitableDeals, float yearlyReturn, int maxDeals);

struct OptResultList {
    std::string code;  ///< empty for the pooled list of a mean run
    int capacity = 1;
    int chosenRow = -1;
    float buyAndHold = undefinedFloat;
    Time firstDate;
    Time lastDate;
    std::vector<OptResultRow> rows;  ///< best first
    std::vector<double> keptValues;
    /// The largest deal count met in each class.
    std::array<int, 3> maxDeals{};

    /// Notes a passing combination's deals before the list is ranked.
    void noteDeals(int deals);
    /// Scores the rows against the list's maxima and ranks them in, in their order.
    void rank(std::vector<OptResultRow>& pending);
    /// Gives a row its class and its score against the list's maxima.
    void score(OptResultRow& row) const;
    /// Ranks rows that were scored against these maxima in, in their order. `accepted` is given each row
    /// that ranks in, by its index in `pending`, before it moves.
    void rankScored(std::vector<OptResultRow>& pending,
                    const std::function<void(std::size_t, OptResultRow&)>& accepted = {});
    /// Ranks one scored row in: by class, then score; equal scores in arrival order; a NaN never wins.
    void insert(OptResultRow row);
};

/// One combination's sums over the objects of a mean pass.
struct MeanAccumulator {
    float yearlyReturn = 0;
    float timeInMarket = 0;
    float rankingValue = 0;
    int deals = 0;
    int profitableDeals = 0;
    int objects = 0;

    void add(const ProfitResult& result);
};

/// The means of a pass's accumulators, scored against the pass's own maxima and ranked into `pooled`.
/// `values(j)` gives combination j's values.
void rankMeanPass(std::vector<MeanAccumulator>& accumulators, const std::vector<std::vector<double>>& values,
                  OptResultList& pooled);

}  // namespace morvalen
