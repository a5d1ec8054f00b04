/*
 * Turns the date and value of a drawing's point into pixels through the two axes, and moves dates
 * by whole bars.
 */
#include "app/charts/drawings/AnchoredDrawing.h"

namespace morvalen {

VLocation AnchoredDrawing::pixelOf(ChartPoint point) const {
    return {timeAxis().timeToXInterpolated(point.date), valueAxis_.valueToY(point.value)};
}

Time AnchoredDrawing::barsAfter(Time date, int bars) const {
    const XScale& axis = timeAxis();
    // Comes before the range check, so that a purely vertical move keeps a date outside the axis
    // or between two bars.
    if (bars == 0)
        return date;
    if (date < axis.timeAt(0) || date > axis.timeAt(axis.lastIndex()))
        return {};
    // Counts from the nearest bar, since the date itself may have none.
    return axis.timeAt(axis.dates().findNearest(date).index + bars);
}

void AnchoredDrawing::drawHandle(VPort& port, VLocation centre, ShapeParts parts) {
    constexpr int side = 4;
    port.setDrawMode(DrawMode::Copy);
    port.usePen(VPen(colours::Black));
    port.useBrush(VBrush(colours::Black));
    port.rectangle({VRectangle::Mode::CentreAndSize, centre.x, centre.y, side, side}, parts);
}

}  // namespace morvalen
