// What a split's flags mean, and how splits adjust price records.
#pragma once

#include "database/prices/PriceTypes.h"

#include <span>

namespace morvalen {

/// A ratio that is not above this adjusts nothing.
inline constexpr float smallestSplitRatio = 0.00001F;

constexpr uint32_t splitFlags(int type, bool done) {
    return (static_cast<uint32_t>(type) & 7U) << 1 | (done ? 1U : 0U);
}
constexpr bool isDone(const SplitRec& split) {
    return (split.flags & 1U) != 0;
}
constexpr int splitType(const SplitRec& split) {
    return static_cast<int>(split.flags >> 1 & 7U);
}

/// What prices and quantities are multiplied by.
struct SplitFactors {
    float price = 1;
    float quantity = 1;

    void include(const SplitRec& split);
    [[nodiscard]] SplitFactors inverse() const { return {1 / price, 1 / quantity}; }
};

/// The factors of the done splits dated on or after `date`.
[[nodiscard]] SplitFactors splitsBefore(std::span<const SplitRec> splits, Time date);

}  // namespace morvalen
