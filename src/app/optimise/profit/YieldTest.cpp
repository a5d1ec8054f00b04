/*
 * Measures what one long position at a time would have earned from per-bar buy and sell flags.
 * markTrades reduces the raw flags to alternating entries and exits, and computeYield compounds
 * the price ratios between such marks into yearly returns. fillUndefined closes the gaps in a
 * series of values. No state is kept between calls, and each function loops over the length of its
 * first span, so the other spans must be at least as long.
 */
#include "app/optimise/profit/YieldTest.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Undefined.h"

namespace morvalen {

void fillUndefined(std::span<const float> source, std::span<float> target) {
    const auto first = std::ranges::find_if(source, [](float value) { return isDefined(value); });
    // Starting from the first defined value fills the leading gap: undefined, 5, undefined, 7
    // becomes 5, 5, 5, 7.
    float last = first == source.end() ? undefinedFloat : *first;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (isDefined(source[i]))
            last = source[i];
        target[i] = last;
    }
}

void markTrades(std::span<const std::uint8_t> buy, std::span<const std::uint8_t> sell,
                std::span<std::uint8_t> entries, std::span<std::uint8_t> exits) {
    bool holding = false;
    for (std::size_t i = 0; i < buy.size(); ++i) {
        entries[i] = 0;
        exits[i] = 0;
        if ((buy[i] != 0) == (sell[i] != 0))
            continue;
        if (holding && sell[i] != 0) {
            exits[i] = 1;
            holding = false;
        } else if (!holding && buy[i] != 0) {
            entries[i] = 1;
            holding = true;
        }
    }
}

YieldResult computeYield(std::span<const float> prices, std::span<const std::uint8_t> entries,
                         std::span<const std::uint8_t> exits, std::span<const float> days, int start) {
    YieldResult result;
    const int n = static_cast<int>(prices.size());
    if (n == 0 || start < 0 || start >= n) {
        result.deals = -1;
        return result;
    }
    float product = 1;
    float invested = 0;
    int entry = -1;
    for (int bar = start; bar < n; ++bar) {
        if (entry >= 0 && exits[bar] != 0) {
            ++result.deals;
            const float ratio = prices[bar] / prices[entry];
            if (ratio > 1)
                ++result.profitableDeals;
            product *= ratio;
            invested += days[bar] - days[entry];
            entry = -1;
        } else if (entry < 0 && entries[bar] != 0) {
            entry = bar;
        }
    }
    if (entry >= 0) {
        product *= prices[n - 1] / prices[entry];
        invested += days[n - 1] - days[entry];
    }
    const float period = days[n - 1] - days[start];
    // A product below 0.001 is not judged, which also keeps the logarithm away from zero.
    if (period > 0 && invested > 0 && product >= 0.001f) {
        const float logarithm = std::log(product);
        // A product of 1.21 over 730.5 invested days is two years' growth, so 10 percent a year;
        // over a period of 1461 days the same product gives about 4.9 percent, with 50 percent of
        // the time in the market.
        result.yearlyReturn = std::exp(logarithm / (invested / 365.25f)) * 100 - 100;
        result.value = std::exp(logarithm / (period / 365.25f)) * 100 - 100;
        result.timeInMarket = invested * 100 / period;
    } else {
        result.deals = -1;
    }
    return result;
}

}  // namespace morvalen
