/*
 * Selects what is pressed, then drags it. A press that hits no object but a pane's edge starts a
 * border drag instead, and the stored border decides which of the two the moves carry on until
 * finish clears it.
 */
#include "app/charts/tools/SelectTool.h"

#include <algorithm>

#include "app/charts/window/MultiChart.h"

namespace morvalen {

void SelectTool::press(Chart& pane, VLocation point) {
    if (!pickObject(pane, point)) {
        pane.select(nullptr);
        if (const Chart::Edge edge = pane.edgeHit(point.x, point.y); edge != Chart::Edge::None)
            border_ = borderAt(pane, edge);
        else if (chart().takeInChanges())
            pickObject(pane, point);
    }
    if (border_)
        chart().setCursor(CursorKind::SizeVertical);
    else if (const Drawing* drawing = pane.selectedDrawing())
        drag_ = DrawingDrag(point, drawing->hitTest(point.x, point.y));
}

bool SelectTool::move(Chart& pane, VLocation point) {
    if (!border_)
        return drag_.dragTo(pane, point);
    dragBorder(point);
    // The border drag redraws the whole chart itself, so the caller need not repaint the drawings.
    return false;
}

std::optional<SelectTool::Border> SelectTool::borderAt(Chart& pane, Chart::Edge edge) const {
    const auto& panes = chart().panes();
    const auto own = std::ranges::find(panes, &pane, &std::unique_ptr<Chart>::get);
    // A top edge pairs the pane with the one above, any other edge with the one below. At the
    // outer edges of the chart there is no neighbour and so no border to drag.
    const auto lower = edge == Chart::Edge::Top ? own : std::next(own);
    if (lower == panes.begin() || lower == panes.end())
        return std::nullopt;
    return Border{std::prev(lower)->get(), lower->get()};
}

void SelectTool::dragBorder(VLocation point) {
    constexpr int leastRows = 3;
    const auto [upper, lower] = *border_;
    const int rows = point.y - upper->bounds().top;
    const int allRows = upper->bounds().height() + lower->bounds().height();
    const bool inside = upper->contains(point.x, point.y) || lower->contains(point.x, point.y);
    if (!inside || rows <= leastRows || rows >= allRows - leastRows)
        return;

    // The border moves in whole shares. With shares 3 and 1, 400 rows in all and the mouse at row
    // 210, 4 * 210 / 400 rounds to 2, so each pane gets 2. A split that leaves either below 1 is
    // ignored.
    const double weight = std::trunc(upper->heightShare()) + std::trunc(lower->heightShare());
    const double upperWeight = std::round(weight * rows / allRows);
    if (upperWeight < 1 || weight - upperWeight < 1)
        return;
    upper->setHeight(static_cast<float>(upperWeight));
    lower->setHeight(static_cast<float>(weight - upperWeight));
    chart().invalidate();
}

}  // namespace morvalen
