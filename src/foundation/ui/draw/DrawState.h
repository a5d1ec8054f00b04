// The settings of a port that go with each of its drawing calls.
#pragma once

#include <optional>

#include "foundation/ui/draw/Geometry.h"
#include "foundation/ui/draw/Tools.h"
#include "foundation/ui/draw/VFont.h"

namespace morvalen::ui {

struct DrawState {
    VPen pen;
    VBrush brush;
    VFont font;
    DrawMode mode = DrawMode::Copy;
    bool opaque = false;
    bool smooth = false;
    std::optional<VRectangle> clip;
    /// How far the line has come since it was started, so that its dashes run on from piece to piece.
    double travelled = 0;
};

}  // namespace morvalen::ui
