// Volume at price: how much was traded in each band of prices.
#pragma once

#include <optional>
#include <vector>

#include "app/indicators/vectors/Vector.h"

namespace morvalen {

/// The bars from `first` to `last` of three series. What lies outside a series is undefined.
struct TradedBars {
    const FloatVec& high;
    const FloatVec& low;
    const FloatVec& volume;
    int first = 0;
    int last = -1;
};

/// Band k lies above level k - 1 and reaches up to level k.
struct VolumeProfile {
    std::vector<float> levels;  ///< ascending; empty when there is no profile
    std::vector<float> volumes;

    /// The volume of the band whose upper level is nearest to `level`, as a part of the largest band's.
    [[nodiscard]] float fractionAt(float level) const;
};

inline constexpr int mostPriceLevels = 1000;

/// The multiples of `step` from the last below `lowest` to the first above `highest`. Empty when the step is
/// too small or there would be too many.
[[nodiscard]] std::vector<float> makePriceLevels(float lowest, float highest, float step);

/// Shares each bar's volume evenly among the bands that it touches. An undefined end of the range is taken
/// from the bars. A profile needs two bars at least.
[[nodiscard]] VolumeProfile spreadVolumeOverLevels(const TradedBars& bars, MinMax<float> range, float step);

}  // namespace morvalen
