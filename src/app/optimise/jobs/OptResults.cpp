#include "app/optimise/jobs/OptResults.h"

#include <cmath>
#include <numbers>

namespace morvalen {
namespace {

constexpr float exponent = 0.2f;
constexpr double dealsWeight = 2.0;
constexpr double winWeight = 5.0;
constexpr double returnWeight = 1.0;

}  // namespace

int dealClassOf(int deals) {
    return deals >= 25 ? 2 : deals >= 13 ? 1 : 0;
}

float scoreOf(int deals, int profitableDeals, float yearlyReturn, int maxDeals) {
    constexpr double e = std::numbers::e;
    const float ratio = static_cast<float>(deals) / static_cast<float>(maxDeals);
    const float power = std::pow(ratio, exponent);
    const float win = static_cast<float>(profitableDeals) / static_cast<float>(deals);
    const float yearly = yearlyReturn / 100;
    const double dealsTerm =
        dealsWeight * (std::log(static_cast<double>(power) + e) - 1) / (std::log(1 + e) - 1);
    return static_cast<float>(dealsTerm + winWeight * win + returnWeight * yearly);
}

void OptResultList::noteDeals(int deals) {
    int& most = maxDeals[static_cast<std::size_t>(dealClassOf(deals))];
    most = std::max(most, deals);
}

namespace {

bool beats(const OptResultRow& row, const OptResultRow& other) {
    return row.dealClass > other.dealClass || (row.dealClass == other.dealClass && row.score > other.score);
}

}  // namespace

void OptResultList::insert(OptResultRow row) {
    const bool full = std::ssize(rows) >= capacity;
    if (capacity <= 0 || (full && !beats(row, rows.back())))
        return;
    const auto place =
        std::ranges::find_if(rows, [&](const OptResultRow& other) { return beats(row, other); });
    rows.insert(place, std::move(row));
    if (std::ssize(rows) > capacity)
        rows.pop_back();
}

void OptResultList::rank(std::vector<OptResultRow>& pending) {
    for (OptResultRow& row : pending) {
        row.dealClass = dealClassOf(row.deals);
        row.score = scoreOf(row.deals, row.profitableDeals, row.yearlyReturn,
                            maxDeals[static_cast<std::size_t>(row.dealClass)]);
        insert(std::move(row));
    }
    pending.clear();
}

void MeanAccumulator::add(const ProfitResult& result) {
    yearlyReturn += result.yearlyReturn;
    timeInMarket += result.timeInMarket;
    rankingValue += result.value;
    deals += result.deals;
    profitableDeals += result.profitableDeals;
    ++objects;
}

void rankMeanPass(std::vector<MeanAccumulator>& accumulators, const std::vector<std::vector<double>>& values,
                  OptResultList& pooled) {
    std::vector<OptResultRow> rows;
    std::array<int, 3> most{};
    for (std::size_t j = 0; j < accumulators.size(); ++j) {
        const MeanAccumulator& sum = accumulators[j];
        if (sum.objects == 0)
            continue;
        const auto c = static_cast<float>(sum.objects);
        OptResultRow row{.values = values[j],
                         .yearlyReturn = sum.yearlyReturn / c,
                         .deals = static_cast<int>(std::trunc(static_cast<float>(sum.deals) / c + 0.5f)),
                         .profitableDeals =
                             static_cast<int>(std::trunc(static_cast<float>(sum.profitableDeals) / c + 0.5f)),
                         .timeInMarket = sum.timeInMarket / c,
                         .rankingValue = sum.rankingValue / c};
        int& classMost = most[static_cast<std::size_t>(dealClassOf(row.deals))];
        classMost = std::max(classMost, row.deals);
        rows.push_back(std::move(row));
    }
    // A pass is scored against its own maxima.
    const std::array<int, 3> kept = pooled.maxDeals;
    pooled.maxDeals = most;
    pooled.rank(rows);
    pooled.maxDeals = kept;
    accumulators.clear();
}

}  // namespace morvalen
