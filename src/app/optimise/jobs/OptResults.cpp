#include "app/optimise/jobs/OptResults.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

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

/// A row's place in a list. A linear search puts a row before the first one that it beats; within a class
/// the defined scores then never rise, and a NaN row, which beats nothing of its class, stays where it came
/// in: after every row that stood above the least score of its class, and before every later row below
/// that score. So a NaN row ranks as that least score (+inf in a class without one), ties go by arrival,
/// and a tree of these keys gives the order of the search without its cost.
struct Place {
    int dealClass = 0;
    float score = 0;  ///< never NaN
    std::size_t arrival = 0;
    std::size_t row = 0;  ///< in the ranking's store

    bool operator<(const Place& other) const {
        if (dealClass != other.dealClass)
            return dealClass > other.dealClass;
        if (score != other.score)
            return score > other.score;
        return arrival < other.arrival;
    }
};

/// Ranks rows into a list as `OptResultList::insert` does one by one.
class Ranking {
public:
    Ranking(std::vector<OptResultRow>& rows, int capacity) : rows_(rows), capacity_(capacity) {
        store_ = std::move(rows);
        rows.clear();
        for (std::size_t i = 0; i < store_.size(); ++i)
            places_.insert(placeOf(store_[i], i));
    }

    /// Whether the row would rank in.
    [[nodiscard]] bool accepts(const OptResultRow& row) const {
        const bool full = std::ssize(places_) >= capacity_;
        return capacity_ > 0 && (!full || beats(row, store_[std::prev(places_.end())->row]));
    }

    void insert(OptResultRow row) {
        if (!accepts(row))
            return;
        store_.push_back(std::move(row));
        places_.insert(placeOf(store_.back(), store_.size() - 1));
        if (std::ssize(places_) > capacity_)
            places_.erase(std::prev(places_.end()));
    }

    /// Puts the ranked rows back into the list, best first.
    void finish() {
        rows_.reserve(places_.size());
        for (const Place& place : places_)
            rows_.push_back(std::move(store_[place.row]));
    }

private:
    Place placeOf(const OptResultRow& row, std::size_t index) {
        Place place{row.dealClass, row.score, arrival_++, index};
        if (std::isnan(row.score)) {
            // The last place of the class holds its least score.
            const auto below =
                places_.lower_bound({row.dealClass - 1, std::numeric_limits<float>::infinity()});
            const bool classHasRows =
                below != places_.begin() && std::prev(below)->dealClass == row.dealClass;
            place.score = classHasRows ? std::prev(below)->score : std::numeric_limits<float>::infinity();
        }
        return place;
    }

    std::vector<OptResultRow>& rows_;
    int capacity_ = 0;
    std::vector<OptResultRow> store_;
    std::set<Place> places_;
    std::size_t arrival_ = 0;
};

}  // namespace

void OptResultList::insert(OptResultRow row) {
    Ranking ranking(rows, capacity);
    ranking.insert(std::move(row));
    ranking.finish();
}

void OptResultList::rank(std::vector<OptResultRow>& pending) {
    for (OptResultRow& row : pending)
        score(row);
    rankScored(pending);
}

void OptResultList::score(OptResultRow& row) const {
    row.dealClass = dealClassOf(row.deals);
    row.score = scoreOf(row.deals, row.profitableDeals, row.yearlyReturn,
                        maxDeals[static_cast<std::size_t>(row.dealClass)]);
}

void OptResultList::rankScored(std::vector<OptResultRow>& pending,
                               const std::function<void(std::size_t, OptResultRow&)>& accepted) {
    Ranking ranking(rows, capacity);
    for (std::size_t index = 0; index < pending.size(); ++index) {
        OptResultRow& row = pending[index];
        if (!ranking.accepts(row))
            continue;
        if (accepted)
            accepted(index, row);
        ranking.insert(std::move(row));
    }
    ranking.finish();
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
