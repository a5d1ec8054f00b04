// The profit test of the "Yield" kind: the growth of the closes between a model's buy and sell signals.
#pragma once

#include <cstdint>
#include <span>

namespace morvalen {

/// Copies the series; an undefined value takes the defined one before it, leading ones the first defined
/// value. A series without any stays undefined. `source` and `target` may be the same.
void fillUndefined(std::span<const float> source, std::span<float> target);

/// One long position at a time; a bar where buy and sell agree does nothing.
void markTrades(std::span<const std::uint8_t> buy, std::span<const std::uint8_t> sell,
                std::span<std::uint8_t> entries, std::span<std::uint8_t> exits);

struct YieldResult {
    float yearlyReturn = -10000;  ///< percent a year, over the days in the market
    float value = -10000;         ///< percent a year, over the whole period
    int deals = 0;                ///< -1 when nothing could be judged
    int profitableDeals = 0;
    float timeInMarket = 0;  ///< percent
};

/// In single precision, from bar `start`. A position still open at the end counts, but is no deal.
[[nodiscard]] YieldResult computeYield(std::span<const float> prices, std::span<const std::uint8_t> entries,
                                       std::span<const std::uint8_t> exits, std::span<const float> days,
                                       int start);

}  // namespace morvalen
