// A pane's geometry and its mouse. Its painting is in VTableSubViewPaint.cpp.
#include "foundation/ui/grid/VTableSubView.h"

#include <algorithm>

#include "foundation/ui/grid/VTableView.h"
#include "foundation/ui/window/VMdiView.h"

namespace morvalen {
namespace {

/// Looks no further than the pane reaches, so that the cost does not grow with the table.
TableAxis::Range inView(const TableAxis& axis, int extent) {
    // An item that starts exactly at the extent counts too, because the grid line before it falls
    // on the pane's last pixel.
    return axis.between(0, extent + 1);
}

}  // namespace

VTableSubView::VTableSubView(const VFrame& frame, VTableView& table, PaneKind kind)
    : table_(table), kind_(kind) {
    create(frame, &table);
}

const TableAxis& VTableSubView::axis() const {
    return holdsRows() ? table_.rows() : table_.columns();
}

// A band right across the pane; `from` and `to` run along the axis.
VRectangle VTableSubView::strip(int from, int to) const {
    const VSize size = getSize();
    return holdsRows() ? VRectangle(0, from, size.width, to) : VRectangle(from, 0, to, size.height);
}

// The table measures from its own corner, headers included, whereas a pane starts after them.
VRectangle VTableSubView::cellBox(int row, int column) const {
    VRectangle box = table_.cellRect(row, column);
    box.offset(-table_.rowHeaderWidth(), -table_.columnHeaderHeight());
    return box;
}

// Where the cells stop, or the pane if that is sooner. Three columns of 30 in a pane of 200 end at
// 90; ten end at 200. Strips run on through the empty rest, so there it is the whole pane.
VLocation VTableSubView::cellsEnd() const {
    const auto endOf = [](const TableAxis& axis, int extent) {
        return std::min(extent, axis.positionOf(inView(axis, extent).end));
    };
    const VSize size = getSize();
    if (table_.options().grid == TableOptions::Grid::Strips)
        return {size.width, size.height};
    return {endOf(table_.columns(), size.width), endOf(table_.rows(), size.height)};
}

bool VTableSubView::isInView(int row, int column) const {
    return inView(table_.rows(), getSize().height).contains(row) &&
           inView(table_.columns(), getSize().width).contains(column);
}

/// Empty when the mark is out of view.
VRectangle VTableSubView::markBox(int row, int column) const {
    const TableOptions::Extent extent = table_.options().extent;
    if (!table_.hasCell(row, column))
        return {};
    // A marked row must show even when its selected column is scrolled away, so the box starts
    // from the first column in view. A marked column does the same with the first row.
    if (extent == TableOptions::Extent::Row)
        column = table_.columns().first();
    if (extent == TableOptions::Extent::Column)
        row = table_.rows().first();
    if (!isInView(row, column))
        return {};
    VRectangle box = cellBox(row, column);
    // The box includes the grid lines on all sides; the mark leaves out those at its left and top.
    ++box.left;
    ++box.top;
    if (extent == TableOptions::Extent::Row)
        box.right = cellsEnd().x;
    if (extent == TableOptions::Extent::Column)
        box.bottom = cellsEnd().y;
    return box;
}

TableHit VTableSubView::hitTest(int x, int y) const {
    const VSize size = getSize();
    const TableAxis::Hit column = table_.columns().hitTest(x, size.width);
    const TableAxis::Hit row = table_.rows().hitTest(y, size.height);
    TableHit hit{TableHit::Nothing, row.index, column.index};
    // Below the last row is still a cell of its column (the row is -1 there, as in a table without rows);
    // the stretch right of the last column is not: a press there drags the window, a double click hides or
    // shows its caption.
    if (kind_ == PaneKind::Cells && column.index >= 0)
        hit.part = TableHit::Cell;
    else if (kind_ == PaneKind::RowHeaders && row.index >= 0)
        hit.part = row.onBorder ? TableHit::RowBorder : TableHit::RowHeader;
    else if (kind_ == PaneKind::ColumnHeaders && column.index >= 0)
        hit.part = column.onBorder ? TableHit::ColumnBorder : TableHit::ColumnHeader;
    return hit;
}

// A header supplies one coordinate and the selection the other: with row 2 selected, a press on
// the header of column 4 selects cell (2, 4). False means nothing was selected, and leftButtonDown
// then drags the window instead.
bool VTableSubView::selectAt(int x, int y) {
    auto [part, row, column] = hitTest(x, y);
    if (part == TableHit::ColumnHeader)
        row = table_.selectedRow();
    else if (part == TableHit::RowHeader)
        column = table_.selectedColumn();
    else if (part != TableHit::Cell)
        return false;
    if (!table_.hasCell(row, column))
        return false;
    table_.selectCell(row, column);
    return true;
}

// Only marks the area for repainting. The cell pane repaints the mark, which may span a row or a
// column; a header pane repaints the whole header of that index.
void VTableSubView::drawCell(int row, int column) {
    if (kind_ == PaneKind::Cells) {
        if (const VRectangle box = markBox(row, column); !box.isEmpty())
            invalidate(box);
        return;
    }
    const int index = along(column, row);
    if (inView(axis(), along(getSize().width, getSize().height)).contains(index))
        invalidate(strip(axis().positionOf(index), axis().positionOf(index + 1)));
}

// Covers the one cell whatever the extent of the mark, and leaves header panes alone.
void VTableSubView::invalidateCell(int row, int column) {
    if (kind_ == PaneKind::Cells && isInView(row, column))
        invalidate(cellBox(row, column));
}

void VTableSubView::invalidateRows(int first, int last) {
    const TableAxis& rows = table_.rows();
    const TableAxis::Range shown = inView(rows, getSize().height);
    // Cut down to the rows in view, so a change to rows 0 to 999 with 20 to 29 showing measures
    // only those. A range wholly out of view ends with first above last.
    first = std::max(first, shown.begin);
    last = std::min(last, shown.end - 1);
    // One pixel higher than the first row, to take in the grid line above it.
    if (kind_ != PaneKind::ColumnHeaders && first <= last)
        invalidate(VRectangle(0, rows.positionOf(first) - 1, getSize().width, rows.positionOf(last + 1)));
}

// Requires a guide. A half width of 3 at 50 covers 47 up to but not including 54, seven pixels; 0
// covers one.
std::pair<int, int> VTableSubView::guideSpan() const {
    return guideHalfWidth_ > 0 ? std::pair(*guide_ - guideHalfWidth_, *guide_ + guideHalfWidth_ + 1)
                               : std::pair(*guide_, *guide_ + 1);
}

void VTableSubView::showGuide(std::optional<int> position, int halfWidth) {
    // The old guide's area has to be worked out before position and width are overwritten, or its
    // trace would stay on screen. No position takes the guide away.
    if (guide_) {
        const auto [from, to] = guideSpan();
        invalidate(strip(from, to));
    }
    guide_ = position;
    guideHalfWidth_ = std::max(0, halfWidth);
    if (guide_) {
        const auto [from, to] = guideSpan();
        invalidate(strip(from, to));
    }
}

void VTableSubView::setResize(Resize state) {
    // Called on every mouse move, so the cursor is set only when the state changes.
    if (std::exchange(resize_, state) == state)
        return;
    const CursorKind sizing = holdsRows() ? CursorKind::SizeVertical : CursorKind::SizeHorizontal;
    setCursor(state == Resize::Idle ? CursorKind::Arrow : sizing);
}

// Goes to the nearest document window among the parents; without one, nothing happens.
void VTableSubView::dragDocumentWindow() {
    for (VWindow* window = parent(); window; window = window->parent()) {
        if (auto* document = dynamic_cast<VMdiView*>(window)) {
            document->beginCaptionDrag();
            return;
        }
    }
}

bool VTableSubView::leftButtonDown(int x, int y) {
    takeFocus();
    // Brings the resize state and index up to date for this very point, since the last move may
    // have been elsewhere. The button is passed as up because a pressed one would skip the hit
    // test. The cell pane returns at once and stays idle.
    VTableSubView::mouseMove(x, y, false);
    if (resize_ != Resize::Idle) {
        setResize(Resize::Dragging);
        dragStart_ = along(x, y);
        showGuide(dragStart_);
    } else if (!selectAt(x, y)) {
        dragDocumentWindow();
    }
    return true;
}

bool VTableSubView::mouseMove(int x, int y, bool buttonDown) {
    if (kind_ == PaneKind::Cells || !table_.options().resizable)
        return false;
    // With the button down the hit test is skipped, so the item being resized stays the same
    // wherever the pointer goes.
    if (buttonDown) {
        if (resize_ == Resize::Dragging)
            showGuide(along(x, y));
        return true;
    }
    if (resize_ == Resize::Dragging)  // the release went elsewhere
        showGuide(std::nullopt);
    const TableAxis::Hit hit = axis().hitTest(along(x, y), along(getSize().width, getSize().height));
    resizeIndex_ = hit.index;
    setResize(hit.onBorder ? Resize::Armed : Resize::Idle);
    return true;
}

bool VTableSubView::leftButtonUp(int x, int y) {
    if (resize_ != Resize::Dragging)
        return false;
    showGuide(std::nullopt);
    setResize(Resize::Idle);
    // The table may have shrunk during the drag, and then there is nothing left to resize.
    if (resizeIndex_ >= axis().count())
        return true;
    // The old size plus the distance dragged: 50, pulled from 100 to 130, becomes 80. Pulled back
    // past its near edge it stops at 1, so the item keeps a border that can be dragged.
    const int size = std::max(1, axis().sizeOf(resizeIndex_) + along(x, y) - dragStart_);
    if (holdsRows())
        table_.setRowHeight(resizeIndex_, size);
    else
        table_.setColumnWidth(resizeIndex_, size);
    return true;
}

// Not while a border is armed or dragged. The row may be -1, for a double click below the last
// row.
bool VTableSubView::leftDoubleClick(int x, int y) {
    const TableHit hit = hitTest(x, y);
    return resize_ == Resize::Idle && hit.part == TableHit::Cell && table_.cellActivated(hit.row, hit.column);
}

bool VTableSubView::mouseLeave(bool /*buttonDown*/) {
    // Only an armed border is let go; a drag continues while the pointer is outside.
    if (resize_ == Resize::Armed)
        setResize(Resize::Idle);
    return true;
}

// The pane takes the focus when pressed, so keys arrive here and are handed on to the table.
bool VTableSubView::keyDown(KeyCode key, char character) {
    return table_.keyDown(key, character);
}

bool VTableSubView::gotFocus() {
    // A window entered again gives the focus back to the table, not to a control beside it.
    rememberFocusInParents();
    return false;
}

}  // namespace morvalen
