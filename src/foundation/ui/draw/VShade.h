// Bevelled boxes and divider lines.
#pragma once

#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

struct VShade {
    enum class Box { Raised = 0, Sunken = 1, Flat = 2, Pressed = 3, HighRaised = 4 };
    enum class Line { RaisedVertical = 0, RaisedHorizontal = 1, EtchedVertical = 2, EtchedHorizontal = 3 };

    /// With `edge`, the box is outlined in the port's pen and the bevel lies inside that.
    void drawBox(Box type, const VRectangle& box, bool edge, VPort& port) const;
    /// The line runs from (x, y) to `end`, which is an x for a horizontal line and a y for a vertical one.
    void drawLine(Line type, int x, int y, int end, VPort& port) const;

    Colour highlight = colours::White;
    Colour shadow = colours::Grey;
    Colour face = colours::LightGrey;
    int bevelWidth = 2;
};

}  // namespace morvalen
