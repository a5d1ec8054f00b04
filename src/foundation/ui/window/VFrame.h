// Where a window is to lie in its parent: in pixels, in fractions of the parent, or in character units.
#pragma once

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

struct VFrame {
    /// The coordinate that means so many ten-thousandths of the parent's extent.
    static constexpr int fraction(int tenThousandths) { return -10000 - tenThousandths; }
    static constexpr bool isFraction(int coordinate) { return coordinate <= fraction(0); }

    VFrame() = default;
    VFrame(int left, int top, int w, int h) : x(left), y(top), width(w), height(h) {}
    VFrame(const VRectangle& box) : VFrame(box.left, box.top, box.width(), box.height()) {}

    /// The whole of the parent's client area.
    [[nodiscard]] static VFrame whole() { return {0, 0, fraction(10000), fraction(10000)}; }
    /// Coordinates that are not fractions count sixteenths of a character.
    [[nodiscard]] static VFrame inCharacters(int x, int y, int width, int height);

    void set(int left, int top, int w, int h);
    void setPosition(int left, int top);
    /// A frame of two corners keeps the form, fraction or pixels, that its far corner has.
    void setSize(VSize extent, int w, int h);

    /// The frame in pixels, for a parent of that extent and a window with characters of that size.
    [[nodiscard]] VRectangle resolve(VSize extent, VSize charSize = {}) const;

    VRectangle::Mode kind = VRectangle::Mode::CornerAndSize;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool characterUnits = false;
};

}  // namespace morvalen
