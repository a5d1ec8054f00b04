// The tools that draw trend lines: single ones, parallels and pitchforks.
#pragma once

#include <vector>

#include "app/charts/tools/ChartTool.h"
#include "app/charts/tools/DrawingDrag.h"

namespace morvalen {

/// The line runs from the press to the release.
class LineTool : public ChartTool {
public:
    LineTool(MultiChart& chart, TrendLine::Type type) : ChartTool(chart), type_(type) {}

    void press(Chart& pane, VLocation point) override;
    bool move(Chart& pane, VLocation point) override { return drag_.dragTo(pane, point); }
    void release(Chart& pane, VLocation point) override;

private:
    TrendLine::Type type_;
    DrawingDrag drag_;
};

/// Drags a copy away from the line that is pressed.
class ParallelTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    void press(Chart& pane, VLocation point) override;
    bool move(Chart& pane, VLocation point) override {
        return selected<TrendLine>(pane) && drag_.dragTo(pane, point);
    }

private:
    DrawingDrag drag_;
};

/// Three rays from the press, through the quarters of the far side of the rectangle that is dragged out.
class PitchforkTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    void press(Chart& pane, VLocation point) override;
    bool move(Chart& pane, VLocation point) override;
    void release(Chart& pane, VLocation point) override;
    void finish() override { rays_.clear(); }
    void drawFeedback(VPort& port) override;

private:
    std::vector<TrendLine*> rays_;
    Segment diagonal_;
    VRectangle paneArea_;
};

}  // namespace morvalen
