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

/// Whether the date is valid and both ratios can adjust a price.
[[nodiscard]] bool isStorable(const SplitRec& split);
/// Whether the split may also rewrite stored prices, which needs both ratios above the smallest.
[[nodiscard]] bool isRewritable(const SplitRec& split);

/// What prices and quantities are multiplied by.
struct SplitFactors {
    float price = 1;
    float quantity = 1;

    /// Takes the split's ratios in, when it is done.
    void include(const SplitRec& split);
    [[nodiscard]] SplitFactors inverse() const { return {1 / price, 1 / quantity}; }
};

/// The factors with which a split rewrites stored prices.
[[nodiscard]] SplitFactors rewriteFactors(const SplitRec& split);

/// Collects the factors of an instrument's splits while its records are read from the newest to the oldest.
class SplitWalk {
public:
    /// `splits` are in date order and outlive the walk.
    explicit SplitWalk(std::span<const SplitRec> splits) : ahead_(splits), nextDay_(dayOfNext()) {}

    /// The factors for `date`, which is not later than the date of the call before.
    SplitFactors advanceSplits(Time date) {
        while (nextDay_ >= date.dayKey())
            [[unlikely]] {
                factors_.include(ahead_.back());
                ahead_ = ahead_.first(ahead_.size() - 1);
                nextDay_ = dayOfNext();
            }
        return factors_;
    }

private:
    [[nodiscard]] std::int64_t dayOfNext() const {
        return ahead_.empty() ? -1 : std::int64_t{ahead_.back().date.dayKey()};
    }

    std::span<const SplitRec> ahead_;
    std::int64_t nextDay_;
    SplitFactors factors_;
};

/// The factors of the done splits dated on or after `date`.
[[nodiscard]] SplitFactors splitsBefore(std::span<const SplitRec> splits, Time date);

}  // namespace morvalen
