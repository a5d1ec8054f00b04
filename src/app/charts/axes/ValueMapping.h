// The way between values and pixel rows, linear or logarithmic.
#pragma once

namespace morvalen {

class ValueMapping {
public:
    /// No row lies further out than this.
    static constexpr int offScale = 32000;
    /// On a logarithmic scale nothing lies nearer to zero than this.
    static constexpr float smallestMagnitude = 0.01F;

    /// One pixel to the unit, upwards from row 0.
    ValueMapping() = default;
    /// `min` lies below `max` and gets the row `bottom`, and `max` the row `top`.
    ValueMapping(bool logarithmic, double min, double max, int top, int bottom);

    /// 0 for the undefined value.
    [[nodiscard]] int rowOf(float value) const;
    [[nodiscard]] float valueOf(int row) const;

private:
    enum class Kind { Linear, Positive, Negative, MixedSigns };

    [[nodiscard]] double exactRowOf(double value) const;

    Kind kind_ = Kind::Linear;
    /// The value that lies on the base row; its logarithm on a logarithmic scale.
    double reference_ = 0;
    int baseRow_ = 0;
    /// Pixels to the unit or to the decade, above and below the base row.
    double scaleAbove_ = 1;
    double scaleBelow_ = 1;
};

}  // namespace morvalen
