// How a pane paints its share of the grid.
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VShade.h"
#include "foundation/ui/grid/TableHeader.h"
#include "foundation/ui/grid/VTableView.h"

namespace morvalen {
namespace {

constexpr int MarkWidth = 3;

}  // namespace

bool VTableSubView::paint() {
    if (!port_.open())
        return false;
    const VRectangle area = paintRectangle().value_or(getClientRect());
    if (kind_ == PaneKind::Cells)
        paintCells(area);
    else
        paintHeaders(area);
    port_.close();
    return true;
}

void VTableSubView::paintHeaders(const VRectangle& area) {
    const TableAxis& items = axis();
    const int high = along(area.right, area.bottom);
    const auto [begin, end] = items.between(along(area.left, area.top), high);
    for (int index = begin; index < end; ++index)
        paintHeader(index, strip(items.positionOf(index), items.positionOf(index + 1)));

    // What lies past the last header reaches out of the area, and so shows no end.
    const auto drawFace = holdsRows() ? tableheader::drawRowFace : tableheader::drawColumnFace;
    if (items.positionOf(end) < high)
        drawFace(port_, strip(items.positionOf(end), high + 1), false);
    if (!guide_)
        return;
    const auto [from, to] = guideSpan();
    if (guideHalfWidth_ == 0) {
        port_.fill(strip(from, to), tableheader::TextColour);
        return;
    }
    // The outline: both ends across the pane and the two edges along it.
    const VRectangle box = strip(from, to);
    const VRectangle edges[] = {strip(from, from + 1), strip(to - 1, to),
                                holdsRows() ? VRectangle(0, from, 1, to) : VRectangle(from, 0, to, 1),
                                holdsRows() ? VRectangle(box.right - 1, from, box.right, to)
                                            : VRectangle(from, box.bottom - 1, to, box.bottom)};
    for (const VRectangle& edge : edges)
        port_.fill(edge, tableheader::TextColour);
}

void VTableSubView::paintHeader(int index, const VRectangle& box) {
    VTableModel& model = table_.model();
    const bool selected = table_.options().headersFollowSelection && table_.selectedRow() >= 0 &&
                          index == along(table_.selectedColumn(), table_.selectedRow());
    port_.usePen(VPen(tableheader::TextColour));
    if (holdsRows()) {
        tableheader::drawRowFace(port_, box, selected);
        model.drawRowHeader({table_, port_, {box.left + 1, box.top, box.right - 1, box.bottom - 1}}, index);
        return;
    }
    tableheader::drawColumnFace(port_, box, selected);
    // Every title keeps clear of the arrow's room, so that it stays put when the sorting moves.
    const int right = box.right - (tableheader::ArrowRoom - 1);
    model.drawColumnHeader({table_, port_, {box.left + 3, box.top + 1, right, box.bottom - 1}}, index);
    if (index == model.sortColumn())
        tableheader::drawSortArrow(port_, box, model.sortDescending());
}

void VTableSubView::paintCells(const VRectangle& area) {
    // A cell's box begins one pixel inside its neighbours.
    const TableAxis::Range rows = table_.rows().between(area.top, area.bottom + 1);
    const TableAxis::Range columns = table_.columns().between(area.left, area.right + 1);
    port_.fill(area, table_.backgroundColour());
    if (table_.options().grid == TableOptions::Grid::Lines)
        paintGridLines(rows, columns);
    else if (table_.options().grid == TableOptions::Grid::Strips)
        paintStrips(columns);

    const VPen textPen(systemColour(SystemColour::WindowText));
    for (int row = rows.begin; row < rows.end; ++row) {
        for (int column = columns.begin; column < columns.end; ++column) {
            port_.usePen(textPen);
            table_.model().drawCell({table_, port_, cellBox(row, column)}, row, column);
        }
    }
    paintMark();
}

void VTableSubView::paintGridLines(TableAxis::Range rows, TableAxis::Range columns) {
    const VLocation end = cellsEnd();
    port_.usePen(VPen(systemColour(SystemColour::ButtonFace)));
    for (int row = rows.begin; row < rows.end; ++row) {
        const int y = table_.rows().positionOf(row + 1) - 1;
        port_.line(0, y, end.x, y);
    }
    for (int column = columns.begin; column < columns.end; ++column) {
        const int x = table_.columns().positionOf(column + 1) - 1;
        port_.line(x, 0, x, end.y);
    }
}

void VTableSubView::paintStrips(TableAxis::Range columns) {
    // Drawn as headers are, for models that draw their cells in the headers' colours.
    constexpr VShade shade{.shadow = colours::White, .face = 0x565656, .bevelWidth = 1};
    const VSize size = getSize();
    for (int column = columns.begin; column <= columns.end; ++column) {
        const int left = table_.columns().positionOf(column);
        const int right = column < columns.end ? table_.columns().positionOf(column + 1) : size.width + 1;
        if (left < right)
            shade.drawBox(VShade::Box::Raised, {left, -1, right, size.height + 1}, false, port_);
    }
}

void VTableSubView::paintMark() {
    const VRectangle box = markBox(table_.selectedRow(), table_.selectedColumn());
    if (table_.options().marking == TableOptions::Marking::Inverted) {
        port_.invert(box);
    } else if (table_.options().marking == TableOptions::Marking::Frame) {
        const VPort::Saved saved(port_);
        port_.usePen({MarkWidth, PenStyle::Solid, colours::Black});
        port_.setDrawMode(DrawMode::NotXor);
        port_.frameRegion(box);
    }
}

}  // namespace morvalen
