#include "app/charts/panes/VolumeProfile.h"

#include <algorithm>
#include <cmath>

namespace morvalen {
namespace {

/// False when the bar's top band lies below its bottom band, which only a bar whose low exceeds its high
/// gives.
bool spreadBarVolume(VolumeProfile& profile, float high, float low, float volume) {
    const auto& levels = profile.levels;
    // A price that equals a level belongs to the band below it as a low, and touches the one above as a high.
    // A bar below every level still reaches band 1, so a bar under a zoomed axis shares band 0 with band 1.
    const auto lowest = std::ranges::lower_bound(levels, low) - levels.begin();
    const auto highest = std::max<std::ptrdiff_t>(std::ranges::upper_bound(levels, high) - levels.begin(), 1);
    if (highest < lowest)
        return false;
    const float share = volume / static_cast<float>(highest - lowest + 1);
    for (auto band = lowest; band <= std::min(highest, std::ssize(levels) - 1); ++band)
        profile.volumes[static_cast<std::size_t>(band)] += share;
    return true;
}

}  // namespace

float VolumeProfile::fractionAt(float level) const {
    if (levels.size() < 3)
        return 0;
    // The two outer bands lie partly outside the range, and do not set the scale.
    const float largest = *std::max_element(volumes.begin() + 1, volumes.end() - 1);
    const int band = roundToInt((level - levels[0]) / (levels[1] - levels[0]));
    constexpr float noVolume = 0.001F;
    if (!(largest > noVolume) || band < 0 || band >= std::ssize(volumes))
        return 0;
    return std::clamp(volumes[static_cast<std::size_t>(band)] / largest, 0.0F, 1.0F);
}

std::vector<float> makePriceLevels(float lowest, float highest, float step) {
    constexpr float smallestStep = 1e-6F;
    if (!(step >= smallestStep) || isUndefined(lowest) || isUndefined(highest))
        return {};
    const double first = std::ceil(lowest / step) - 1.0;
    const double count = std::floor(highest / step) + 1.0 - first;
    if (!(count >= 1 && count <= mostPriceLevels))
        return {};
    std::vector<float> levels;
    for (int index = 0; index <= count; ++index)
        levels.push_back(static_cast<float>((first + index) * step));
    return levels;
}

VolumeProfile spreadVolumeOverLevels(const TradedBars& bars, MinMax<float> range, float step) {
    if (bars.first >= bars.last)
        return {};
    if (isUndefined(range.minimum))
        range.minimum = bars.low.getMinMax(bars.first, bars.last).minimum;
    if (isUndefined(range.maximum))
        range.maximum = bars.high.getMinMax(bars.first, bars.last).maximum;

    VolumeProfile profile;
    profile.levels = makePriceLevels(range.minimum, range.maximum, step);
    profile.volumes.resize(profile.levels.size());
    for (int bar = bars.first; bar <= bars.last; ++bar) {
        const float high = bars.high.at(bar);
        const float low = bars.low.at(bar);
        const float volume = bars.volume.at(bar);
        if (isDefined(high) && isDefined(low) && isDefined(volume) && volume > 0 &&
            !spreadBarVolume(profile, high, low, volume))
            return {};  // one inconsistent bar shows no profile rather than a wrong one
    }
    return profile;
}

}  // namespace morvalen
