#include "app/charts/window/StripLayout.h"

#include <algorithm>
#include <cmath>

namespace morvalen {
namespace {

/// Shares come from files.
double soundShare(float share) {
    constexpr double largest = 100'000;
    return std::isnan(share) ? 0 : std::clamp<double>(share, -largest, largest);
}

}  // namespace

std::vector<int> stripBorders(std::span<const float> shares, int height) {
    double weights = 0;
    double spare = height;
    for (const float share : shares)
        (share > 0 ? weights : spare) += soundShare(share);
    spare = std::max(spare, 0.0);

    // Summing the weights first lets the last strip end exactly at the bottom.
    std::vector<int> borders{0};
    double weightsAbove = 0;
    double pixelsAbove = 0;
    for (const float share : shares) {
        (share > 0 ? weightsAbove : pixelsAbove) += std::abs(soundShare(share));
        borders.push_back(
            static_cast<int>(pixelsAbove + (weights > 0 ? spare * (weightsAbove / weights) : 0)));
    }
    return borders;
}

}  // namespace morvalen
