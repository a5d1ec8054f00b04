// The look of a grid's headers, also for views that draw their own corner.
#pragma once

#include "foundation/ui/draw/VPort.h"

namespace morvalen::tableheader {

inline constexpr Colour TextColour = colours::White;
/// The room at the right of a column header that is kept for the sort arrow.
inline constexpr int ArrowRoom = 31;

/// Each draws the background with a line along its right and bottom edge.
void drawColumnFace(VPort& port, const VRectangle& box, bool selected = false);
void drawRowFace(VPort& port, const VRectangle& box, bool selected = false);

/// In the room at the right of the header's box.
void drawSortArrow(VPort& port, const VRectangle& box, bool descending);

}  // namespace morvalen::tableheader
