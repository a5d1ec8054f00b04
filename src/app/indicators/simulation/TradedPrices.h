// The prices that a simulation trades at, with the last known one for any that is missing.
#pragma once

#include <span>

#include "app/indicators/simulation/TradeInputs.h"
#include "foundation/core/Undefined.h"

namespace morvalen::simulation {

/// A price series without holes. A period that has only a close takes that; one with nothing takes the price
/// before it, and 0 when there is none.
class FilledSeries {
public:
    FilledSeries(std::span<const float> prices, std::span<const float> close)
        : prices_(prices), close_(close) {}

    [[nodiscard]] float at(int period) const {
        const float price = prices_[period];
        return isPrice(price) ? price : lastKnown(period);
    }

    [[nodiscard]] std::span<const float> given() const { return prices_; }
    [[nodiscard]] static bool isPrice(float value) { return isDefined(value) && !isGap(value); }

private:
    [[gnu::cold]] float lastKnown(int period) const;

    std::span<const float> prices_;
    std::span<const float> close_;
    /// The last answer of `lastKnown`, so that a long hole is walked only once.
    mutable int filledPeriod_ = -1;
    mutable float filledPrice_ = 0;
};

/// The first period from `first` to `last` at which `prices`, or `highs` when given, hold no price; `last` +
/// 1 when there is none.
[[nodiscard]] int firstHole(const float* prices, const float* highs, int first, int last);

/// One of the six `TradePrice` alternatives; any other number means the period's close.
class TradedPrice {
public:
    TradedPrice(int alternative, const TradeInputs& inputs);

    [[nodiscard]] double at(int period) const {
        const double price = main_.at(period + delay_);
        return isMean_ ? (price + high_.at(period + delay_)) / 2 : price;
    }

    /// Calls `visit(period, price)` from `first` to `last`, faster than a loop over `at` would.
    template <class Visit>
    void forEach(int first, int last, Visit visit) const {
        // The stretch without holes is found first, so that the loop over it has a known length and can be
        // widened; its prices are those of `at`.
        int period = first;
        const float* const prices = main_.given().data() + delay_;
        if (!isMean_) {
            const int end = firstHole(prices, nullptr, period, last);
            for (; period < end; ++period)
                visit(period, double{prices[period]});
        } else {
            const float* const highs = high_.given().data() + delay_;
            const int end = firstHole(prices, highs, period, last);
            for (; period < end; ++period)
                visit(period, (double{prices[period]} + double{highs[period]}) / 2);
        }
        for (; period <= last; ++period)
            visit(period, at(period));
    }

private:
    FilledSeries main_;
    FilledSeries high_;
    int delay_ = 0;
    bool isMean_ = false;
};

}  // namespace morvalen::simulation
