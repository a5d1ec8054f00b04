// The symbols of the chart palette, and the mouse cursors of its tools.
#pragma once

#include "app/charts/tools/ToolId.h"
#include "foundation/ui/draw/Tools.h"
#include "foundation/ui/draw/VMouseCursor.h"

namespace morvalen {

[[nodiscard]] VIcon toolSymbol(ToolId tool);
[[nodiscard]] VIcon colourSymbol(Colour colour);
[[nodiscard]] VIcon lineSymbol(PenStyle pattern, int width);
[[nodiscard]] VIcon paletteCloseSymbol();

/// The arrow for a tool that a price chart does not use.
[[nodiscard]] VMouseCursor toolCursor(ToolId tool);
/// What the box-size tool does in a point-and-figure chart.
[[nodiscard]] VMouseCursor boxSizeCursor(bool smaller);

}  // namespace morvalen
