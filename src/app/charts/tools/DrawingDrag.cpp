/*
 * Moves the selected trend line or text by the distance between the last grip and the mouse,
 * counted in whole bars along the time axis. A held end of a trend line instead goes to the mouse
 * point itself.
 */
#include "app/charts/tools/DrawingDrag.h"

#include "app/charts/drawings/ChartText.h"
#include "app/charts/tools/ChartTool.h"

namespace morvalen {

bool DrawingDrag::dragTo(Chart& pane, VLocation point) {
    const int bars = pane.timeAxis().xToIndex(point.x) - pane.timeAxis().xToIndex(grip_.x);
    PointParts moved;
    if (auto* line = selected<TrendLine>(pane))
        moved = dragTrendLine(pane, *line, point, bars);
    else if (auto* text = selected<ChartText>(pane))
        moved = text->moveBy(bars, text->valueAxis().yToValue(point.y) - text->valueAxis().yToValue(grip_.y));
    else
        return false;
    // Each axis of the grip advances only if the drawing followed on it: when a move from x 100 to
    // 130 changes no date, the next step is still measured from 100.
    grip_ = {moved.date ? point.x : grip_.x, moved.value ? point.y : grip_.y};
    return true;
}

PointParts DrawingDrag::dragTrendLine(const Chart& pane, TrendLine& line, VLocation point, int bars) const {
    switch (part_) {
    case TrendLine::FirstEnd: return line.setStart(pointAt(pane, line.valueAxis(), point), heldSnap());
    case TrendLine::SecondEnd: return line.setEnd(pointAt(pane, line.valueAxis(), point), heldSnap());
    default: return line.moveBy(bars, point.y - grip_.y, heldSnap());
    }
}

}  // namespace morvalen
