// The line types that a graph can have.
#pragma once

#include <array>

#include "foundation/ui/draw/Tools.h"

namespace morvalen {

struct LineType {
    int width;
    PenStyle style;
};

/// By the numbers that files and forms store.
inline constexpr std::array<LineType, 7> lineTypes{{
    {1, PenStyle::Solid},
    {2, PenStyle::Solid},
    {3, PenStyle::Solid},
    {1, PenStyle::Dash},
    {1, PenStyle::Dot},
    {1, PenStyle::DashDot},
    {1, PenStyle::DashDotDot},
}};

/// An unknown number counts as the first.
[[nodiscard]] inline VPen lineTypePen(int number, Colour colour) {
    const LineType& type = lineTypes[number >= 0 && number < std::ssize(lineTypes) ? number : 0];
    return {type.width, type.style, colour};
}

}  // namespace morvalen
