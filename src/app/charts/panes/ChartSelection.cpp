// What lies under the mouse in a pane, and the commands on the selection.
#include <algorithm>

#include "app/charts/drawings/DrawingTexts.h"
#include "app/charts/panes/Chart.h"
#include "platform/Numbers.h"

namespace morvalen {

bool Chart::holds(const Drawing* drawing) const {
    // Addresses alone are compared; the argument is never read through.
    return std::ranges::any_of(drawings_, [drawing](const auto& held) { return held.get() == drawing; });
}

// Where graphs overlap, the one that stands first in graphs_ wins.
Graph* Chart::graphAt(int x, int y) const {
    const auto found =
        std::ranges::find_if(graphs_, [&](const auto& graph) { return graph->hitTest(x, y) != 0; });
    return found == graphs_.end() ? nullptr : found->get();
}

DrawObject* Chart::objectAt(int x, int y) const {
    // Trend lines are tried before texts whatever their order in drawings_, so a line that crosses
    // a text is the one picked. While drawings are hidden the loops find nothing, but legends and
    // graphs can still be hit.
    for (const Drawing::Kind kind : {Drawing::Kind::TrendLine, Drawing::Kind::Text}) {
        for (const auto& drawing : drawings_) {
            if (!drawingsHidden_ && drawing->kind() == kind && drawing->hitTest(x, y) != 0)
                return drawing.get();
        }
    }
    // Tag 0 means that no legend was hit. A legend whose tag belongs to no graph falls through to
    // the graphs' own hit test.
    const int legendTag = legends().hitTest(x, y);
    const auto named = std::ranges::find(graphs_, legendTag, &Graph::colourTag);
    return legendTag != 0 && named != graphs_.end() ? named->get() : graphAt(x, y);
}

bool Chart::hitTest(int x, int y) {
    // The border rows count as a miss and return before the selection and the info text are
    // touched, so both keep their earlier values.
    if (y <= bounds().top || y >= bounds().bottom)
        return false;
    infoText_ = infoMarkers_ ? infoMarkers_->describeInfoAt(x, y) : "";
    selection_ = objectAt(x, y);
    return selection_ != nullptr;
}

std::string Chart::pointerText(int x, int y) const {
    if (selection_)
        return selection_->statusText(x);
    if (!infoText_.empty())
        return infoText_;
    const Time date = timeAxis_.xToTime(x);
    if (valueAxes_.empty() || !date.isValid())
        return {};
    std::string status =
        formatText(text(Text::PointerStatus), timeAxis_.formatTime(date), lastValueAxis()->yToValue(y));
    // With two axes the last one fills the main text, and the value on the first is appended.
    if (valueAxes_.size() == 2)
        status += formatText("  , %7.2f", valueAxes_.front()->yToValue(y));
    return status;
}

void Chart::toggleHidden() {
    // Dropped in both directions, and for a selected graph too, so that no drawing stays selected
    // while it is hidden.
    selection_ = nullptr;
    drawingsHidden_ = !drawingsHidden_;
}

bool Chart::deleteSelectedObject() {
    const Drawing* drawing = selectedDrawing();
    if (!drawing || drawingsHidden_)
        return false;
    deleteDrawing(*drawing);
    return true;
}

}  // namespace morvalen
