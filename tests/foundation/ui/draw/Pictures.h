// Bitmaps as text, for tests of what was drawn.
#pragma once

#include <string>

#include "foundation/ui/draw/VBitMap.h"

namespace morvalen::test {

/// Rows separated by blanks: '.' is white, '#' black, 'r' red, 'b' blue and '?' any other colour.
inline std::string sketchOf(const VBitMap& bitmap) {
    std::string sketch;
    for (int y = 0; y < bitmap.getSize().height; ++y) {
        if (y > 0)
            sketch += ' ';
        for (int x = 0; x < bitmap.getSize().width; ++x) {
            switch (bitmap.getPixel({x, y})) {
            case colours::White: sketch += '.'; break;
            case colours::Black: sketch += '#'; break;
            case colours::Red: sketch += 'r'; break;
            case colours::Blue: sketch += 'b'; break;
            default: sketch += '?';
            }
        }
    }
    return sketch;
}

/// The bounds of all that is not white.
inline VRectangle inkBounds(const VBitMap& bitmap) {
    VRectangle bounds;
    for (int y = 0; y < bitmap.getSize().height; ++y) {
        for (int x = 0; x < bitmap.getSize().width; ++x) {
            const VRectangle pixel(x, y, x + 1, y + 1);
            if (bitmap.getPixel({x, y}) != colours::White)
                bounds = bounds.isEmpty() ? pixel : bounds.unite(pixel);
        }
    }
    return bounds;
}

}  // namespace morvalen::test
