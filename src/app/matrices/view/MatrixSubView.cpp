/*
 * Turns mouse input on one pane of a table into selecting and marking rows, sorting and moving
 * columns, double-click actions and the context menu. Two gestures run from leftButtonDown through
 * mouseMove to leftButtonUp: a column drag in the header pane, flagged by columnDrag_, and a
 * marking drag in the cell pane, flagged by marking_. Moves and releases that belong to neither go
 * to the base class. The selection and the marks live in the table view; the pane holds just the
 * state of its gesture.
 */
#include "app/matrices/view/MatrixSubView.h"

#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/view/TableOwner.h"

namespace morvalen {

MatrixSubView::MatrixSubView(const VFrame& frame, MatrixTableView& table, PaneKind kind)
    : VTableSubView(frame, table, kind), matrixTable_(table) {
    // The callback keeps a bare `this`, which is why the destructor stops the timer before the
    // pane goes.
    timer_.setCallback([this](VTimer&) { autoScrollStep(); });
}

MatrixSubView::~MatrixSubView() {
    timer_.stop();
}

void MatrixSubView::stopTimer() {
    timer_.stop();
    directions_ = 0;
}

bool MatrixSubView::leftButtonDown(int x, int y) {
    if (kind() == PaneKind::ColumnHeaders && resizeState() == Resize::Idle) {
        const TableHit hit = hitTest(x, y);
        if (hit.part == TableHit::ColumnHeader && hit.column >= 0) {
            columnDrag_ = true;
            draggedColumn_ = hit.column;
            // The current cell moves to the pressed column, without scrolling, so that a press on a column
            // that is partly out of view still ends on its own header.
            if (MatrixTableView& table = matrixTable(); table.selectedRow() >= 0)
                table.setSelection(table.selectedRow(), hit.column);
            takeFocus();
        }
        // A press that hit no column is consumed too, but starts no drag.
        return true;
    }
    const TableHit hit = hitTest(x, y);
    // Below the last row nothing is selected, so the base drags the window as it does beside the columns.
    if (kind() == PaneKind::Cells && resizeState() == Resize::Idle && hit.part == TableHit::Cell &&
        hit.row >= 0) {
        takeFocus();
        // The cell is selected before updateMarks(true), which takes the selected row as the fixed
        // end of the new marking.
        selectAt(x, y);
        marking_ = true;
        matrixTable().updateMarks(true);
        return true;
    }
    return VTableSubView::leftButtonDown(x, y);
}

bool MatrixSubView::mouseMove(int x, int y, bool buttonDown) {
    if (columnDrag_) {
        // An outline as wide as the dragged column, centred on the pointer, shows where it would go.
        showGuide(x, matrixTable().columns().sizeOf(draggedColumn_) / 2);
        return true;
    }
    if (kind() != PaneKind::Cells || !marking_)
        return VTableSubView::mouseMove(x, y, buttonDown);
    MatrixTableView& table = matrixTable();
    const VSize size = getSize();
    // Worked out afresh on each move, so that the timer's steps follow the latest pointer
    // position. A pointer left of the pane and below it gives Down | Left = 6, a diagonal step; a
    // side with no further row or column sets no bit.
    directions_ = 0;
    if (y < 0 && table.selectedRow() > 0)
        directions_ |= Up;
    if (y > size.height && table.selectedRow() < table.rows().count() - 1)
        directions_ |= Down;
    if (x < 0 && table.selectedColumn() > 0)
        directions_ |= Left;
    if (x > size.width && table.selectedColumn() < table.columns().count() - 1)
        directions_ |= Right;
    if (directions_ == 0) {
        timer_.stop();
        if (selectAt(x, y))
            table.updateMarks(false);
        return true;
    }
    // The first step comes at once and the timer brings the rest. While it runs, further moves
    // change the directions alone, so shaking the mouse does not speed up the stepping.
    if (!timer_.isActive()) {
        autoScrollStep();
        timer_.start(stepMilliseconds);
    }
    return true;
}

void MatrixSubView::autoScrollStep() {
    // The limits are checked again here, because earlier steps have moved the selection since
    // mouseMove set the directions. At the edge the position stays as it is, and
    // updateMarks(false) then finds nothing to extend.
    MatrixTableView& table = matrixTable();
    int row = table.selectedRow();
    int column = table.selectedColumn();
    if ((directions_ & Up) != 0 && row > 0)
        --row;
    else if ((directions_ & Down) != 0 && row < table.rows().count() - 1)
        ++row;
    if ((directions_ & Left) != 0 && column > 0)
        --column;
    else if ((directions_ & Right) != 0 && column < table.columns().count() - 1)
        ++column;
    if (row >= 0 && table.selectCell(row, column))
        table.updateMarks(false);
}

bool MatrixSubView::leftButtonUp(int x, int y) {
    if (columnDrag_) {
        columnDrag_ = false;
        showGuide(std::nullopt);
        invalidate();
        const TableHit hit = hitTest(x, y);
        MatrixTableView& table = matrixTable();
        if (hit.part == TableHit::ColumnHeader && hit.column >= 0) {
            // Without rows a release on a header neither sorts nor moves.
            if (table.rows().count() == 0)
                return true;
            if (hit.column == draggedColumn_)
                table.sortByColumnClick(draggedColumn_);
            else
                table.moveColumn(draggedColumn_, hit.column);
        } else if (x > getSize().width - 1 && draggedColumn_ < table.columns().count() - 1) {
            // A release to the right of the pane puts the column last. Other releases off the
            // headers leave the order alone.
            table.moveColumn(draggedColumn_, table.columns().count() - 1);
        }
        return true;
    }
    if (kind() != PaneKind::Cells || !marking_)
        return VTableSubView::leftButtonUp(x, y);
    // The timer stops first, so that no further step moves the selection away from the row of the
    // release.
    stopTimer();
    marking_ = false;
    if (!selectAt(x, y))
        return true;
    MatrixTableView& table = matrixTable();
    // The release may be on a row that no mouse move reported, so the marking is extended once
    // more.
    table.updateMarks(false);
    if (const TableHit hit = hitTest(x, y); hit.part == TableHit::Cell && table.kindInfo().rowClicked)
        table.kindInfo().rowClicked(table, hit.row);
    return true;
}

bool MatrixSubView::leftDoubleClick(int x, int y) {
    if (resizeState() != Resize::Idle)
        return true;
    const TableHit hit = hitTest(x, y);
    MatrixTableView& table = matrixTable();
    switch (hit.part) {
    case TableHit::ColumnHeader:
    case TableHit::ColumnBorder:
    case TableHit::RowBorder: return true;
    case TableHit::RowHeader:
        if (hit.row >= 0)
            table.activateRow(hit.row);
        return true;
    case TableHit::Cell:
        // A hit can count as a cell and still have a negative row or column, so both are checked
        // before the cell is activated.
        if (hit.row >= 0 && hit.column >= 0) {
            table.activateCell(hit.row, hit.column);
            return true;
        }
        break;  // beside the last column or below the last row
    case TableHit::Nothing: break;
    }
    // An empty stretch of the table hides the window's caption, or shows it again.
    if (TableOwner* owner = table.owner())
        owner->showDecorations(!owner->hasDecorations());
    return true;
}

bool MatrixSubView::defaultAction() {
    if (!matrixTable().cellEditor())
        return VTableSubView::defaultAction();
    // Closing the editor is what stores the typed number.
    matrixTable().closeCellEditor();
    return true;
}

bool MatrixSubView::rightButtonDown(int x, int y) {
    matrixTable().showContextMenu(clientToScreen({x, y}));
    return true;
}

}  // namespace morvalen
