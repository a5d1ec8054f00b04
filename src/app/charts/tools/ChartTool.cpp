// The tools that need a single click, and what all tools share.
#include "app/charts/tools/ChartTool.h"

#include "app/charts/tools/ChartTools.h"
#include "app/charts/tools/LineTools.h"
#include "app/charts/tools/SelectTool.h"
#include "app/charts/tools/TextTool.h"
#include "app/charts/tools/ToolTexts.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/DialogTexts.h"
#include "app/host/Messages.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {
namespace {

// Picks and deletes in one click, with a question in between; everything happens when the button
// is let go.
class DeleteTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    void release(Chart& pane, VLocation point) override {
        // A graph can be picked too. It then stays selected, and no question is asked.
        if (!pickObject(pane, point) || !pane.selectedDrawing())
            return;
        // The chart can be closed while the question is on screen. The pointer is therefore tested
        // after the answer and before the pane is touched, and the chart is repainted before the
        // dialog opens.
        const WindowPointer alive(&chart());
        chart().repaintDrawings();
        if (askYesNo(Text::AreYouSure, Text::DeleteDrawingTitle) == Answer::Yes && alive)
            pane.deleteSelectedObject();
    }
};

// A click anywhere in the pane switches between hidden and shown; the point plays no part.
class HideTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    void release(Chart& pane, VLocation /*point*/) override { pane.toggleHidden(); }
};

class CrossHairTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    // Drawing on the press as well makes the cross appear before the mouse has moved.
    void press(Chart& pane, VLocation point) override { move(pane, point); }
    bool move(Chart& /*pane*/, VLocation point) override {
        if (const MultiChart::Pass pass(chart()); pass)
            chart().drawCrossHair(point.x, point.y, *pass);
        // False even after the cross was drawn, since no drawing has changed.
        return false;
    }
    /// The model table goes to the date where the button is let go.
    void release(Chart& /*pane*/, VLocation point) override { chart().followCrossHairInTable(point.x); }
};

// The press selects and the release acts on that selection. A press on empty ground within the
// pane clears the selection, so the release then opens nothing.
class AlarmTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    void press(Chart& pane, VLocation point) override { pickObject(pane, point); }
    void release(Chart& pane, VLocation /*point*/) override { editAlarmOfSelection(chart(), pane); }
};

}  // namespace

std::unique_ptr<ChartTool> makeChartTool(ToolId id, MultiChart& chart) {
    switch (id) {
    case ToolId::Select: return std::make_unique<SelectTool>(chart);
    case ToolId::Text: return std::make_unique<TextTool>(chart);
    case ToolId::Segment:
    case ToolId::BackwardRay:
    case ToolId::ForwardRay:
    // The cast needs these four ids to have the same numbers as the matching values of
    // TrendLine::Type. Renumbering either enumeration alone would make a button draw the wrong
    // kind of line.
    case ToolId::WholeLine: return std::make_unique<LineTool>(chart, static_cast<TrendLine::Type>(id));
    case ToolId::Parallel: return std::make_unique<ParallelTool>(chart);
    case ToolId::Pitchfork: return std::make_unique<PitchforkTool>(chart);
    case ToolId::Delete: return std::make_unique<DeleteTool>(chart);
    case ToolId::Hide: return std::make_unique<HideTool>(chart);
    case ToolId::CrossHair: return std::make_unique<CrossHairTool>(chart);
    case ToolId::Alarm: return std::make_unique<AlarmTool>(chart);
    case ToolId::BoxSize:
    case ToolId::None: break;
    }
    // BoxSize and None get the base class, whose handlers do nothing, so the caller receives a
    // tool for these ids too.
    return std::make_unique<ChartTool>(chart);
}

bool pickObject(Chart& pane, VLocation point) {
    if (!pane.hitTest(point.x, point.y))
        return false;
    // The hit test has already set the selection, so this works without a palette. After a miss
    // the palette keeps the style it showed.
    if (ChartTools* palette = ChartTools::running())
        palette->showObjectStyle(*pane.selection());
    return true;
}

void applyChosenStyle(Drawing& drawing) {
    if (const ChartTools* palette = ChartTools::running()) {
        palette->applyColour(drawing);
        palette->applyLineStyle(drawing);
    }
}

ChartPoint pointAt(const Chart& pane, const YScale& axis, VLocation pixel) {
    return {pane.timeAxis().xToTime(pixel.x), axis.yToValue(pixel.y)};
}

Snap heldSnap() {
    const KeyCode held = heldModifiers();
    const bool shift = (held & Key::Shift) != 0;
    // Ctrl is tested first and wins when Alt is held too. Ctrl gives High and Alt gives Low;
    // adding Shift turns these into First and Last. Shift alone does not snap.
    if (held & Key::Ctrl)
        return shift ? Snap::First : Snap::High;
    if (held & Key::Alt)
        return shift ? Snap::Last : Snap::Low;
    return Snap::Off;
}

void editAlarmOfSelection(MultiChart& chart, Chart& pane) {
    // The cast gives null for a graph, a text or an empty selection, and the alarm manager may be
    // absent; in these cases nothing happens.
    if (auto* line = selected<TrendLine>(pane); line && chartAlarms())
        chartAlarms()->editLevelOfLine(chart, *line);
}

}  // namespace morvalen
