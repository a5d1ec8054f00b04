/*
 * Turns a window's wished place into pixels of its parent, and rewrites it when a new position or
 * size is set. One int carries either form: values from -10000 down are fractions, the others
 * pixels or character units. In a frame of two corners, width and height hold the far corner, so a
 * new size is added to the present x and y, and the position has to be set first.
 */
#include "foundation/ui/window/VFrame.h"

namespace morvalen {
namespace {

constexpr float wholeExtent = 10000;
constexpr int unitsPerCharacter = 16;

int toPixels(int coordinate, int extent) {
    if (!VFrame::isFraction(coordinate))
        return coordinate;
    // fraction(2500) is -12500, which in an extent of 800 gives 2500 * 800 / 10000 = 200.
    return static_cast<int>(static_cast<float>(VFrame::fraction(0) - coordinate) *
                            static_cast<float>(extent) / wholeExtent);
}

/// Aims at the middle of the pixel, so that the way back gives the same one.
int toFraction(int coordinate, int extent) {
    if (VFrame::isFraction(coordinate))
        return coordinate;
    if (extent <= 0)
        return VFrame::fraction(0);
    // Pixel 200 of 800 has the share 2506.25 and is stored as -12506, which toPixels turns back
    // into 200.
    const float share = (static_cast<float>(coordinate) + 0.5F) / static_cast<float>(extent) * wholeExtent;
    return static_cast<int>(-wholeExtent - share - 0.5F);
}

int farCorner(int presentCorner, int position, int length, int extent) {
    // Both terms carry the bias of -10000, so one is taken off again: -12500 and -15000 give
    // -17500, which is fraction(7500).
    if (VFrame::isFraction(presentCorner))
        return toFraction(position, extent) + toFraction(length, extent) - VFrame::fraction(0);
    return toPixels(position, extent) + toPixels(length, extent);
}

}  // namespace

VFrame VFrame::inCharacters(int x, int y, int width, int height) {
    VFrame frame(x, y, width, height);
    frame.characterUnits = true;
    return frame;
}

void VFrame::set(int left, int top, int w, int h) {
    kind = VRectangle::Mode::CornerAndSize;
    setPosition(left, top);
    width = w;
    height = h;
}

void VFrame::setPosition(int left, int top) {
    x = left;
    y = top;
}

void VFrame::setSize(VSize extent, int w, int h) {
    if (kind == VRectangle::Mode::Corners) {
        width = farCorner(width, x, w, extent.width);
        height = farCorner(height, y, h, extent.height);
        return;
    }
    width = w;
    height = h;
    // The flag covers all four coordinates, so x and y count as pixels from here on too.
    if (!isFraction(w))
        characterUnits = false;
}

VRectangle VFrame::resolve(VSize extent, VSize charSize) const {
    const auto pixels = [this](int coordinate, int whole, int character) {
        // 24 units at a character width of 8 make 12 pixels; with a character size of 0 the number
        // itself is the pixel count.
        if (characterUnits && character > 0 && !isFraction(coordinate))
            return coordinate * character / unitsPerCharacter;
        return toPixels(coordinate, whole);
    };
    return {kind, pixels(x, extent.width, charSize.width), pixels(y, extent.height, charSize.height),
            pixels(width, extent.width, charSize.width), pixels(height, extent.height, charSize.height)};
}

}  // namespace morvalen
