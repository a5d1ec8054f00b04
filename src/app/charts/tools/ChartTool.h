// What the mouse and the keys do in a chart while one tool of the palette is chosen.
#pragma once

#include <memory>

#include "app/charts/drawings/TrendLine.h"
#include "app/charts/tools/ToolId.h"
#include "foundation/ui/window/Keys.h"

namespace morvalen {

class MultiChart;

/// A tool only changes the pane, and the window shows the result. What it works on is the pane's selection,
/// since new prices can take a drawing away in the middle of a gesture.
class ChartTool {
public:
    explicit ChartTool(MultiChart& chart) : chart_(chart) {}
    ChartTool(const ChartTool&) = delete;
    virtual ~ChartTool() = default;

    // A gesture stays in the pane where it began.

    virtual void press(Chart& /*pane*/, VLocation /*point*/) {}
    /// True when a drawing or the feedback has changed.
    virtual bool move(Chart& /*pane*/, VLocation /*point*/) { return false; }
    /// May run a dialog, during which the chart can be closed.
    virtual void release(Chart& /*pane*/, VLocation /*point*/) {}
    /// True when the tool keeps the key from the window.
    virtual bool key(KeyCode /*key*/, char /*character*/) { return false; }
    /// Ends whatever is under way.
    virtual void finish() {}

    /// What is shown on top of the chart while the tool is at work.
    virtual void drawFeedback(VPort& /*port*/) {}
    [[nodiscard]] virtual bool showsPointerText() const { return true; }

protected:
    [[nodiscard]] MultiChart& chart() const { return chart_; }

private:
    MultiChart& chart_;
};

[[nodiscard]] std::unique_ptr<ChartTool> makeChartTool(ToolId id, MultiChart& chart);

// What the tools have in common

/// Selects what lies at the point, and shows its style in the palette. False when nothing does.
bool pickObject(Chart& pane, VLocation point);
/// Gives a new drawing the palette's colour and line.
void applyChosenStyle(Drawing& drawing);

template <class Class>
[[nodiscard]] Class* selected(const Chart& pane) {
    return dynamic_cast<Class*>(pane.selection());
}

/// The date is undefined where there is no bar.
[[nodiscard]] ChartPoint pointAt(const Chart& pane, const YScale& axis, VLocation pixel);
/// By the modifier keys that are held.
[[nodiscard]] Snap heldSnap();

/// Hands the selected trend line, if there is one, to the alarm manager.
void editAlarmOfSelection(MultiChart& chart, Chart& pane);

}  // namespace morvalen
