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
    FilledSeries(std::span<const float> prices, std::span<const float> close) : prices_(prices), close_(close) {}

    [[nodiscard]] float at(int period) const {
        const float price = prices_[period];
        return isPrice(price) ? price : lastKnown(period);
    }

private:
    static bool isPrice(float value) { return isDefined(value) && !isGap(value); }
    float lastKnown(int period) const;

    std::span<const float> prices_;
    std::span<const float> close_;
    /// The last answer of `lastKnown`, so that a long hole is walked only once.
    mutable int filledPeriod_ = -1;
    mutable float filledPrice_ = 0;
};

/// One of the six `TradePrice` alternatives; any other number means the period's close.
class TradedPrice {
public:
    TradedPrice(int alternative, const TradeInputs& inputs);

    [[nodiscard]] bool isOfNextPeriod() const { return delay_ != 0; }

    [[nodiscard]] double at(int period) const {
        const double price = main_.at(period + delay_);
        return isMean_ ? (price + high_.at(period + delay_)) / 2 : price;
    }

private:
    FilledSeries main_;
    FilledSeries high_;
    int delay_ = 0;
    bool isMean_ = false;
};

}  // namespace morvalen::simulation
