/*
 * Turns values into pixel rows and back for one axis. The constructor picks one of four kinds from
 * the signs of the two ends, and fixes a base row, the value or logarithm that lies on it, and a
 * scale for each direction. The conversions both ways only read that state, so a changed range or
 * height needs a new mapping. Rows grow downwards, so larger values get smaller rows.
 */
#include "app/charts/axes/ValueMapping.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

/// The logarithm of `smallestMagnitude`, which lies on the zero row of a scale with both signs.
constexpr double zeroDecade = -2;
/// How far outside a logarithmic scale a value of the wrong sign is put.
constexpr int wrongSignDistance = 50;

/// The part of the height that the negative values get, from the logarithms of the two ends.
double negativeShare(double below, double above) {
    if (below == above)
        return 0.5;
    if (below > 0 && above > 0)
        return below / (below + above);
    if (below < 0 && above < 0)
        return above / (below + above);
    // Both sides are counted in decades from the zero row. For -1 to 100 the logarithms are 0 and
    // 2, so the ratio is 2 / 4 and the negative values get 0.5 / 1.5, a third of the height.
    const double ratio = (std::min(below, above) - zeroDecade) / (std::max(below, above) - zeroDecade);
    return (below < above ? ratio : 1) / (ratio + 1);
}

double pixelsPerDecade(int pixels, double decade) {
    // A side without pixels or decades still needs a scale that `valueOf` can divide by.
    constexpr double withoutExtent = 1e6;
    return decade > zeroDecade && pixels > 0 ? pixels / (decade - zeroDecade) : withoutExtent;
}

}  // namespace

ValueMapping::ValueMapping(bool logarithmic, double min, double max, int top, int bottom)
    : reference_(min), baseRow_(bottom) {
    const int height = bottom - top;
    if (!logarithmic) {
        scaleAbove_ = height / (max - min);
        return;
    }
    const double minDecade = std::log10(std::abs(min));
    const double maxDecade = std::log10(std::abs(max));
    if (min > 0) {
        kind_ = Kind::Positive;
        reference_ = minDecade;
        scaleAbove_ = height / (maxDecade - minDecade);
    } else if (max < 0) {
        kind_ = Kind::Negative;
        reference_ = maxDecade;
        // Magnitudes grow downwards here, so the end nearest to zero is the base.
        baseRow_ = top;
        scaleBelow_ = height / (minDecade - maxDecade);
    } else {
        const int below = roundToInt(negativeShare(minDecade, maxDecade) * height);
        kind_ = Kind::MixedSigns;
        reference_ = zeroDecade;
        baseRow_ = bottom - below;
        scaleAbove_ = pixelsPerDecade(height - below, maxDecade);
        scaleBelow_ = pixelsPerDecade(below, minDecade);
    }
}

double ValueMapping::exactRowOf(double value) const {
    if (kind_ == Kind::Linear)
        return baseRow_ - (value - reference_) * scaleAbove_;
    // Zero has no logarithm. Tiny values of either sign become +0.01, which is the base row when
    // the signs are mixed.
    if (std::abs(value) < smallestMagnitude)
        value = smallestMagnitude;
    const double decades = std::log10(std::abs(value)) - reference_;
    if (value > 0)
        return baseRow_ - (kind_ == Kind::Negative ? wrongSignDistance : decades * scaleAbove_);
    return baseRow_ + (kind_ == Kind::Positive ? wrongSignDistance : decades * scaleBelow_);
}

int ValueMapping::rowOf(float value) const {
    return isUndefined(value) ? 0 : std::clamp(truncateToInt(exactRowOf(value) + 0.5), -offScale, offScale);
}

float ValueMapping::valueOf(int row) const {
    const double above = static_cast<double>(baseRow_) - row;
    if (kind_ == Kind::Linear)
        return static_cast<float>(reference_ + above / scaleAbove_);
    if (kind_ == Kind::Negative || (kind_ == Kind::MixedSigns && above < 0))
        return static_cast<float>(-std::pow(10.0, reference_ - above / scaleBelow_));
    return static_cast<float>(std::pow(10.0, reference_ + above / scaleAbove_));
}

}  // namespace morvalen
