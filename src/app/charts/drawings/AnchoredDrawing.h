// What trend lines and texts share: they hang on dates and values, and follow the axes of their pane.
#pragma once

#include "app/charts/panes/Chart.h"

namespace morvalen {

struct ChartPoint {
    Time date;
    float value = 0;
};

/// Which coordinates of a point a move concerns, or has changed.
struct PointParts {
    bool date = true;
    bool value = true;

    static constexpr PointParts none() { return {false, false}; }
};

class AnchoredDrawing : public Drawing {
public:
    [[nodiscard]] XScale& timeAxis() const { return chart_.timeAxis(); }
    [[nodiscard]] YScale& valueAxis() const { return valueAxis_; }

protected:
    AnchoredDrawing(Chart& pane, YScale& valueAxis, Kind kind)
        : Drawing(pane, kind), chart_(pane), valueAxis_(valueAxis) {}

    [[nodiscard]] Chart& chart() const { return chart_; }
    /// The date need not be a bar: the chart may have changed its period since.
    [[nodiscard]] VLocation pixelOf(ChartPoint point) const;
    /// Undefined when either date lies outside the axis.
    [[nodiscard]] Time barsAfter(Time date, int bars) const;
    /// The small square that marks a point of a selected drawing.
    static void drawHandle(VPort& port, VLocation centre, ShapeParts parts = ShapeParts::Both);

private:
    Chart& chart_;
    YScale& valueAxis_;
};

}  // namespace morvalen
