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

[[nodiscard]] VMouseCursor toolCursor(ToolId tool);

}  // namespace morvalen
