// The selected trend line or text of a pane, as it follows the mouse.
#pragma once

#include "app/charts/drawings/TrendLine.h"

namespace morvalen {

class DrawingDrag {
public:
    DrawingDrag() = default;
    /// `part` is what the drawing's `hitTest` answered.
    DrawingDrag(VLocation grip, int part) : grip_(grip), part_(part) {}

    /// False when no drawing is selected.
    bool dragTo(Chart& pane, VLocation point);

private:
    PointParts dragTrendLine(const Chart& pane, TrendLine& line, VLocation point, int bars) const;

    /// Where the mouse held the drawing when that last followed. A drawing that has stopped at the end of the
    /// time axis so waits for the mouse to come back.
    VLocation grip_;
    int part_ = TrendLine::WholeLine;
};

}  // namespace morvalen
