// The price chart's mouse: hands each gesture to the tool in use, and shows what the tool has done.
#include "app/charts/tools/ChartTools.h"
#include "app/charts/tools/TextTool.h"
#include "app/charts/tools/ToolPictures.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/DialogTexts.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"

namespace morvalen {
namespace {

/// The others give way to the arrow after one use.
bool staysChosen(ToolId tool) {
    return tool == ToolId::Text || tool == ToolId::CrossHair;
}

bool needsDrawingsShown(ToolId tool) {
    return tool != ToolId::Hide && tool != ToolId::CrossHair;
}

}  // namespace

// The tool

void MultiChart::chooseTool(ToolId tool) {
    // With a palette the choice goes through it, so that its buttons and the charts agree; without
    // one, only this chart changes its tool.
    if (ChartTools* palette = ChartTools::running())
        palette->selectTool(tool);
    else
        useTool(tool);
}

void MultiChart::toolModeChanged() {
    useTool(ChartTools::running() ? ChartTools::running()->tool() : ToolId::Select);
}

void MultiChart::useTool(ToolId tool) {
    // Worked out first, because the lines below clear the members it is read from. The old tool
    // must also finish before it is replaced, as it may have something to tidy up, such as a text
    // left empty.
    const bool leavesMarks = crossHair_ || dragged_ || toolId_ == ToolId::Text;
    tool_->finish();
    dragged_ = nullptr;
    crossHair_.reset();
    toolId_ = tool;
    tool_ = makeChartTool(tool, *this);
    setCursor(toolCursor(tool));
    if (leavesMarks)
        repaintDrawings();
}

// Ends the tool's current job but keeps the tool chosen, so the next press starts afresh with it.
void MultiChart::finishTool() {
    tool_->finish();
    dragged_ = nullptr;
    if (toolId_ == ToolId::Text)
        repaintDrawings();
}

std::vector<const Graph*> MultiChart::selectedGraphs() const {
    std::vector<const Graph*> graphs;
    for (const auto& pane : panes_)
        graphs.push_back(pane->selectedGraph());
    return graphs;
}

// Runs one step of the tool and repaints as much as it calls for: everything if the selected graph
// of a pane has changed, else the drawings. False means that the window did not outlive the
// action, and the caller must then leave its members alone.
bool MultiChart::work(const std::function<void(ChartTool&)>& action) {
    const WindowPointer alive(this);
    // An action may choose another tool, as the double click does. This copy keeps the running one
    // alive until it returns.
    const std::shared_ptr<ChartTool> tool = tool_;
    const std::vector<const Graph*> marked = selectedGraphs();
    action(*tool);
    if (!alive)
        return false;
    if (selectedGraphs() != marked)
        repaintAll();
    else
        repaintDrawings();
    return true;
}

// The handlers

void MultiChart::showPointerText(const Chart& pane, int x, int y) {
    if (tool_->showsPointerText() && pane.contains(x, y))
        showStatusText(pane.pointerText(x, y));
}

bool MultiChart::leftButtonDown(int x, int y) {
    finishTool();
    currentPane_ = paneAt(x, y);
    if (!currentPane_) {
        beginCaptionDrag();
        return true;
    }
    Chart& pane = *currentPane_;
    dragged_ = &pane;
    pressedInfo_.reset();
    if (toolId_ == ToolId::Select && pane.infoMarkers())
        pressedInfo_ = pane.infoMarkers()->itemAt(x, y);
    if (pane.drawingsHidden() && needsDrawingsShown(toolId_))
        pane.toggleHidden();
    // The other panes keep their selections: only Escape takes them all away.
    const bool alive = work([&](ChartTool& tool) { tool.press(pane, {x, y}); });
    if (alive)
        showPointerText(pane, x, y);
    return true;
}

bool MultiChart::mouseMove(int x, int y, bool buttonDown) {
    // Only moves between a press in a pane and its release count.
    if (!buttonDown || !dragged_)
        return false;
    if (tool_->move(*dragged_, {x, y}))
        repaintDrawings();
    // Also while a border is dragged, though the press that began it showed nothing.
    if (dragged_ && dragged_->contains(x, y))
        showStatusText(dragged_->pointerText(x, y));
    return true;
}

bool MultiChart::leftButtonUp(int x, int y) {
    Chart* pane = std::exchange(dragged_, nullptr);
    if (!pane)
        return false;
    pane->forgetInfoText();
    showStatusText(text(Text::Ready));
    // Whatever is needed after the release is copied out of the members first, since the window
    // may be gone by then. The news is therefore shown in either case.
    const ToolId used = toolId_;
    const std::optional<InfoMarkers::Item> news = std::exchange(pressedInfo_, std::nullopt);
    const bool alive = work([&](ChartTool& tool) { tool.release(*pane, {x, y}); });
    if (news)
        appContext().frame().showNews(news->code, news->info);
    if (staysChosen(used))
        return true;
    // If the window is gone, its own chooseTool is out of reach, but the palette must still return
    // to the arrow.
    if (alive)
        chooseTool(ToolId::Select);
    else if (ChartTools* palette = ChartTools::running())
        palette->selectTool(ToolId::Select);
    return true;
}

bool MultiChart::leftDoubleClick(int x, int y) {
    if (toolId_ != ToolId::Select)
        return false;
    // The pane comes from the last press. Null means that it fell outside the panes, where a
    // double click switches the caption on or off.
    if (!currentPane_) {
        showCaption(!hasCaption());
        return true;
    }
    work([&, &pane = *currentPane_](ChartTool&) {
        if (!pickObject(pane, {x, y}))
            return;
        if (selected<ChartText>(pane)) {
            // The cast below relies on this call having put a TextTool into tool_ by the time it
            // returns.
            chooseTool(ToolId::Text);
            static_cast<TextTool&>(*tool_).resume(pane, x);
        } else {
            editAlarmOfSelection(*this, pane);
        }
    });
    return true;
}

bool MultiChart::rightButtonUp(int /*x*/, int /*y*/) {
    showStatusText(text(Text::Ready));
    return true;
}

bool MultiChart::gotFocus() {
    // Ends the typing of a text begun earlier; the text tool itself stays in use.
    if (toolId_ == ToolId::Text)
        finishTool();
    return false;
}

}  // namespace morvalen
