/*
 * Runs the grid of a table window between the model, which holds the data, and the panes, which
 * pass on mouse input. Selecting a cell goes through cellSelected into the model, so that the
 * current cell outlasts this view; the marks are kept here by row position and must be resized or
 * cleared when rows change. Commands change the model first and then refresh the layout, through
 * rebuild or resetView where the structure changed. What differs between kinds of table comes from
 * the optional hooks of kindInfo(), each tested before it is called. The cell editor remembers its
 * own row and column, and closing it writes the value back.
 */
#include "app/matrices/view/MatrixTableView.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/lists/Portfolio.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/quotes/IDBTableModel.h"
#include "app/matrices/view/MatrixSubView.h"
#include "app/matrices/view/TableOwner.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/grid/TableHeader.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"

namespace morvalen {

namespace {

/// The characters that open the cell editor, as a key that types a number.
constexpr std::string_view editingCharacters = "01234567890.,+-:'";

}  // namespace

// The initializer of cornerTitle_ calls kindInfo(), which reads kind_. Members are built in the
// order of their declaration, so kind_ must stay declared before cornerTitle_. The model receives
// a plain pointer to this view as its selection, and the header sizes are read after viewBuilt()
// has run.
MatrixTableView::MatrixTableView(std::shared_ptr<MatrixTableModel> model, const VFrame& frame,
                                 VWindow* parent, int kind, TableOwner* owner)
    : model_(std::move(model)), kind_(kind), owner_(owner), cornerTitle_(kindInfo().cornerTitle) {
    create(frame, parent, Style::HScroll | Style::VScroll);
    model_->setSelection(this);
    model_->viewBuilt();
    init(model_, model_->rowHeaderWidth(), model_->headerHeight());
    if (kindInfo().viewCreated)
        kindInfo().viewCreated(*this);
    const int row = model_->currentRow();
    const int column = model_->currentColumn();
    // The cell that the model remembers may no longer exist, hence the check before it is selected
    // again.
    if (row >= 0 && column >= 0 && hasCell(row, column))
        selectCell(row, column);
    else if (model_->rowCount() > 0)
        setSelection(0, 0), model_->setCurrentCell(0, 0);  // without scrolling from where the kind put it
}

MatrixTableView::~MatrixTableView() {
    // The model is shared, and another selection may have been set since; that one must not be
    // cleared.
    if (model_ && model_->selection() == this)
        model_->setSelection(nullptr);
}

void MatrixTableView::teardown() {
    // Closing stores the typed value and uses the cell pane, so it comes before the base takes the
    // view down.
    closeCellEditor();
    VTableView::teardown();
}

std::unique_ptr<VTableSubView> MatrixTableView::makePane(const VFrame& frame, PaneKind kind) {
    // The pane keeps a reference to this view, which must therefore outlive it.
    return std::make_unique<MatrixSubView>(frame, *this, kind);
}

bool MatrixTableView::cellSelected(int row, int column) {
    // Read before the model is updated, as the comparison below would otherwise never find a
    // change. A move within the same row does not call the hook.
    const int before = model_->currentRow();
    model_->setCurrentCell(row, column);
    if (row != before && kindInfo().currentRowChanged)
        kindInfo().currentRowChanged(*this, row);
    return VTableView::cellSelected(row, column);
}

// Structure

void MatrixTableView::rebuild() {
    closeCellEditor();
    model_->structureChanged(true, true);
    // With an owner the rest is left to it, and the steps below do not run.
    if (owner_) {
        owner_->rebuildView();
        return;
    }
    marks_.assign(static_cast<std::size_t>(model_->rowCount()), false);
    setHeaderSizes(model_->rowHeaderWidth(), model_->headerHeight());
    resetLayout();
    // When the selected cell is gone, the nearest remaining row is taken, in the first column.
    // With row 9 selected and 7 rows left, this gives min(max(9, 0), 6) = 6; with nothing selected
    // it gives row 0.
    if (!hasCell(selectedRow(), selectedColumn()) && model_->rowCount() > 0)
        selectCell(std::min(std::max(selectedRow(), 0), model_->rowCount() - 1), 0);
}

void MatrixTableView::resetView() {
    model_->structureChanged(false, true);
    setHeaderSizes(model_->rowHeaderWidth(), model_->headerHeight());
    // Scrolling back by the first visible row and column ends at the top-left corner: from row 12
    // and column 3 the call is scrollBy(-12, -3).
    scrollBy(-rows().first(), -columns().first());
    resetLayout();
}

bool MatrixTableView::refreshTable() {
    if (model_->needsRefresh()) {
        rebuild();
        return true;
    }
    resetLayout();
    return false;
}

void MatrixTableView::repaintRows(int first, int last) {
    for (VTableSubView* pane : {cellPane(), rowHeaderPane()})
        if (pane)
            pane->invalidateRows(first, last);
}

void MatrixTableView::onFeedUpdate(int registration) {
    auto* model = dynamic_cast<IDBTableModel*>(model_.get());
    if (!model)
        return;
    // Read before recordArrived, which may move the highlight; the old row has to be repainted to
    // lose it.
    const int before = model->highlightedRow();
    int otherEnd = noRow;
    const int row = model->recordArrived(registration, otherEnd);
    if (row == noRow)
        return;
    // With row 8 and otherEnd 3, rows 3 to 8 are repainted; without another end it is row 8 alone.
    // A row highlighted before is repainted separately when it lies outside that range, such as
    // row 12 here, but not row 5.
    const int first = otherEnd >= 0 ? std::min(row, otherEnd) : row;
    const int last = std::max(row, otherEnd);
    repaintRows(first, last);
    if (before >= 0 && (before < first || before > last))
        repaintRows(before, before);
}

// Marks

void MatrixTableView::updateMarks(bool start) {
    // A marking runs from markAnchor_, fixed when it begins, to the current row; markEnd_ is the
    // row it reached last.
    const int rows = model_->rowCount();
    marks_.resize(static_cast<std::size_t>(rows), false);
    const int current = selectedRow();
    if (start) {
        const bool any = std::find(marks_.begin(), marks_.end(), true) != marks_.end();
        std::fill(marks_.begin(), marks_.end(), false);
        // The starting row is not marked yet. It becomes marked when the marking first reaches
        // another row, so a plain click leaves no marks.
        markAnchor_ = markEnd_ = current;
        if (any && cellPane())
            cellPane()->invalidate();
        return;
    }
    if (current < 0 || current >= rows || current == markEnd_ || markAnchor_ < 0)
        return;
    // The old end is part of the range so that a shrinking marking clears what it leaves. With
    // anchor 3, old end 7 and current row 5, rows 3 to 7 are visited: 3 to 5 end up marked, 6 and
    // 7 unmarked, and just the rows that changed are repainted.
    const int low = std::min({markAnchor_, markEnd_, current});
    const int high = std::max({markAnchor_, markEnd_, current});
    for (int row = std::max(low, 0); row <= std::min(high, rows - 1); ++row) {
        const bool marked = row >= std::min(markAnchor_, current) && row <= std::max(markAnchor_, current);
        if (marks_[row] != marked) {
            marks_[row] = marked;
            repaintRows(row, row);
        }
    }
    markEnd_ = current;
}

void MatrixTableView::markAllRows() {
    // Special rows are marked as well; hasDataRowSelected and collectMarkedCodes pass over them.
    marks_.assign(static_cast<std::size_t>(model_->rowCount()), true);
    if (cellPane())
        cellPane()->invalidate();
}

void MatrixTableView::invertMarks() {
    // Resized before the flip, so that rows without an entry count as unmarked and become marked.
    marks_.resize(static_cast<std::size_t>(model_->rowCount()), false);
    marks_.flip();
    if (cellPane())
        cellPane()->invalidate();
}

bool MatrixTableView::isRowMarked(int row) const {
    // The marks can be fewer than the model's rows until they are next resized; a row beyond them
    // counts as unmarked.
    return row >= 0 && row < static_cast<int>(marks_.size()) && marks_[row];
}

bool MatrixTableView::hasDataRowSelected(bool orCurrent) const {
    for (int row = 0; row < std::min<int>(model_->rowCount(), static_cast<int>(marks_.size())); ++row)
        if (marks_[row] && model_->specialLineFlag(row) == 0)
            return true;
    const int current = selectedRow();
    return orCurrent && current >= 0 && current < model_->rowCount() && model_->specialLineFlag(current) == 0;
}

std::vector<std::string> MatrixTableView::collectMarkedCodes() {
    // A kind with its own list replaces the whole collection below, including the rule for the
    // current row.
    if (kindInfo().itemCodes)
        return kindInfo().itemCodes(*this);
    std::vector<std::string> codes;
    const auto ordinary = [&](int row) {
        return row >= 0 && row < model_->rowCount() && model_->specialLineFlag(row) == 0;
    };
    for (int row = 0; row < std::min<int>(model_->rowCount(), static_cast<int>(marks_.size())); ++row)
        if (marks_[row] && ordinary(row) && !model_->getRowCode(row).empty())
            codes.push_back(model_->getRowCode(row));
    // The current row counts when the marking spans no more than it, and is not in the list already.
    const int current = selectedRow();
    // After a click on row 4 both ends are 4 and nothing is marked, so the code of row 4 is
    // returned. After a drag from 4 to 6 the ends differ and the marks alone decide.
    if (markAnchor_ == markEnd_ && ordinary(current) && !isRowMarked(current) &&
        !model_->getRowCode(current).empty())
        codes.push_back(model_->getRowCode(current));
    return codes;
}

// Commands

void MatrixTableView::sortByColumnClick(int position) {
    const BusyScope busy;
    // The position is that of a column, or nameColumn when the corner was double-clicked.
    model_->sortToggle(position);
    resetLayout();
}

void MatrixTableView::moveColumn(int from, int to) {
    model_->moveColumn(from, to);
    scrollBy(-rows().first(), -columns().first());
    resetLayout();
}

void MatrixTableView::deleteMarkedRows() {
    const BusyScope busy;
    // The editor knows its cell by position, so its value must be stored before rows go: with row
    // 2 deleted, an editor on row 5 would write into another row.
    closeCellEditor();
    model_->setCurrentCell(selectedRow(), selectedColumn());
    // The model gets the address of the marks, which must stay intact until the call returns and
    // are cleared after it.
    model_->deleteRows({&marks_, RowCriterion::Marked, nameColumn, -1});
    marks_.assign(static_cast<std::size_t>(model_->rowCount()), false);
    // A negative anchor makes updateMarks(false) do nothing until a new marking begins.
    markAnchor_ = markEnd_ = -1;
    if (Matrix* matrix = model_->matrix())
        matrix->recomputeSpecials();
    rebuild();
}

void MatrixTableView::toggleSpecialLine(int line) {
    Matrix* matrix = model_->matrix();
    if (!matrix || !allowedSpecialLine(line))
        return;
    bool isRow = false;
    // A line whose bit is set is removed, any other is added. Both calls report through isRow
    // whether a row or a column was concerned, and a negative index ends the command without a
    // refresh.
    const int index = (matrix->specials() & line) != 0 ? matrix->removeSpecial(line, isRow)
                                                       : matrix->addSpecial(line, isRow);
    if (index < 0)
        return;
    if (isRow) {
        // Special rows come and go at the end, so the marks of the other rows stay on their rows.
        marks_.resize(static_cast<std::size_t>(model_->rowCount()), false);
        model_->structureChanged(true, false);
        setHeaderSizes(model_->rowHeaderWidth(), model_->headerHeight());
        resetLayout();
    } else {
        resetView();
    }
}

void MatrixTableView::setDecimals(int decimals) {
    model_->setDecimals(decimals, true);
    if (cellPane())
        cellPane()->invalidate();
}

int MatrixTableView::selectRowOfTime(Time date) {
    const Matrix* matrix = model_->matrix();
    const int row = matrix ? matrix->findRow(date.formatDate()) : noRow;
    if (row < 0)
        return noRow;
    // The answer is 1 when the cell was selected and 0 when the row exists but selecting it
    // failed. Without a current column the first one is used.
    return selectCell(row, std::max(selectedColumn(), 0)) ? 1 : 0;
}

bool MatrixTableView::saveRowsAsObjectList(std::string_view fileName) {
    if (fileName.empty())
        return false;
    std::string path(fileName);
    if (!isFullPath(path))
        path = path::join(appContext().folders().sets, path);
    Portfolio list;
    // Special rows and rows without a code are left out. The list is saved even when no row
    // remains.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->specialLineFlag(row) == 0 && !model_->getRowCode(row).empty())
            list.addItem(model_->getRowCode(row));
    return list.save(path);
}

// The cell editor

void MatrixTableView::openCellEditor(int row, int column) {
    // An editor open on another cell is closed first, which stores its value, even if the new cell
    // then turns out not to be editable.
    closeCellEditor();
    const std::int64_t flags = model_->getColumnFlags(column);
    const int kind = model_->getColumnKind(column);
    // Negative flags are refused before the bit test, because a negative number can have that very
    // bit set; -1 has every bit set.
    if (flags < 0 || (flags & boldColumnFlag) == 0 || (kind != NumberColumn && kind != FixedNumberColumn))
        return;
    if (!hasCell(row, column) || !cellPane() || model_->specialLineFlag(row) != 0)
        return;
    // Scrolling moves the cell, so its rectangle is taken afterwards.
    makeCellVisible(row, column);
    const VRectangle cell = cellRect(row, column);
    // The rectangle counts from the view's corner but the editor lies in the cell pane, so the
    // header sizes come off, with a small inset for the cell's edges. With headers 80 wide and 20
    // high, a cell from (200, 100) to (260, 118) gives a box from (121, 82) to (179, 96).
    const VRectangle box(cell.left - rowHeaderWidth() + 1, cell.top - columnHeaderHeight() + 2,
                         cell.right - rowHeaderWidth() - 1, cell.bottom - columnHeaderHeight() - 2);
    const float value = cellFloat(model_->getCellRaw(row, column));
    editRow_ = row;
    editColumn_ = column;
    // The format is built in two stages: with 2 decimals formatText yields "%.2f". An undefined
    // value is offered as 0.
    editor_ = std::make_unique<FloatLine>(VFrame(box), cellPane(), formatText("%%.%df", model_->decimals()),
                                          FloatLine::Range{}, isUndefined(value) ? 0.0f : value);
    editor_->setFont(VFont("MS Sans Serif", 8));
    editor_->takeFocus();
    editor_->selectAll();
}

void MatrixTableView::closeCellEditor() {
    if (!editor_)
        return;
    // Taken out of the member first, so that a call coming back here while the value is stored or
    // the focus moves finds no editor and returns.
    std::unique_ptr<FloatLine> editor = std::move(editor_);
    const int kind = model_->getColumnKind(editColumn_);
    // A number of either kind is stored alike; the column's kind decides only how it shows.
    if (editor->validate() && (kind == NumberColumn || kind == FixedNumberColumn)) {
        // The value goes to the cell the editor was opened on, whichever cell is selected by now.
        // Input that fails validation is dropped and the old value stays.
        model_->setCellValue(editRow_, editColumn_, editor->value());
        if (Matrix* matrix = model_->matrix())
            matrix->recomputeSpecials();
        // A value may count in other rows too: in the sums, and an underlying's price in its options' values.
        repaintRows(editRow_, editRow_);
        if (cellPane())
            cellPane()->invalidate();
    }
    // The editor is destroyed before the focus goes to the cell pane.
    editor.reset();
    if (cellPane())
        cellPane()->takeFocus();
}

// Double clicks

void MatrixTableView::activateRow(int row) {
    if (model_->specialLineFlag(row) != 0 || model_->getRowCode(row).empty())
        return;
    if (kindInfo().activateRow)
        kindInfo().activateRow(*this, row);
}

void MatrixTableView::activateCell(int row, int column) {
    // A hook that answers true has dealt with the double click. Otherwise the editor is tried, and
    // openCellEditor itself refuses cells that cannot be edited.
    if (kindInfo().activateCell && kindInfo().activateCell(*this, row, column))
        return;
    openCellEditor(row, column);
}

bool MatrixTableView::leftDoubleClick(int x, int y) {
    // The corner sorts on the row names.
    if (x < rowHeaderWidth() && y < columnHeaderHeight())
        sortByColumnClick(nameColumn);
    return true;
}

bool MatrixTableView::rightButtonDown(int x, int y) {
    showContextMenu(clientToScreen({x, y}));
    return true;
}

// Keys

void MatrixTableView::moveToRow(int row) {
    // Rows out of range are ignored, so keyDown can pass its sums unchecked. With 100 rows, a page
    // of 20 and row 95 current, PageDown asks for 115 and nothing moves; End in an empty table
    // asks for -1.
    if (row >= 0 && row < model_->rowCount())
        selectCell(row, std::max(selectedColumn(), 0));
}

bool MatrixTableView::keyDown(KeyCode key, char character) {
    // The kind sees each key first and can take over even those handled below.
    if (kindInfo().keyDown && kindInfo().keyDown(*this, key, character))
        return true;
    const int current = selectedRow();
    const bool plain = (key & (Key::Ctrl | Key::Alt)) == 0;
    switch (plainKey(key)) {
    case Key::PageUp:
        if (current - visibleRowCount() >= 0)
            moveToRow(current - visibleRowCount());
        return true;
    case Key::PageDown: moveToRow(current + visibleRowCount()); return true;
    case Key::End: moveToRow(model_->rowCount() - 1); return true;
    case Key::Home: moveToRow(0); return true;
    case Key::Up: moveToRow(current - 1); return true;
    case Key::Down: moveToRow(current + 1); return true;
    case Key::Insert:
    case Key::Pad0:
    // A key has no pointer position, so the menu opens at the view's top-left corner.
    case Key::ContextMenu: showContextMenu(clientToScreen({})); return true;
    case Key::Delete: deleteMarkedRows(); return true;
    case Key::PadMultiply:
    case Key::PadDivide:
        // Divide shows the decorations and multiply hides them.
        if (owner_)
            owner_->showDecorations(plainKey(key) == Key::PadDivide);
        return true;
    case Key::Enter:
        if (editor_)
            closeCellEditor();
        else
            openCellEditor(selectedRow(), selectedColumn());
        return true;
    default: break;
    }
    if (plain && character != 0 && editingCharacters.find(character) != std::string_view::npos) {
        // The editor starts from the cell's value, not from the key that opened it.
        openCellEditor(selectedRow(), selectedColumn());
        return true;
    }
    return VTableView::keyDown(key, character);
}

// The corner

bool MatrixTableView::paint() {
    const int width = rowHeaderWidth();
    const int height = columnHeaderHeight();
    VPort port;
    // Attaching the port comes last in the test, so it is not tried when there is no corner to
    // draw.
    if (!rowHeaderPane() || !columnHeaderPane() || width <= 0 || height <= 0 || !port.attach(*this))
        return true;
    const VRectangle corner(0, 0, width, height);
    tableheader::drawColumnFace(port, corner);
    port.useFont(model_->cellFont());
    port.usePen(VPen(tableheader::TextColour));
    const bool sorted = model_->sortColumn() == nameColumn;
    // The arrow's room is kept also without it, so that the title does not move when it comes.
    const VRectangle titleBox(2, 0, std::max(2, width - (tableheader::ArrowRoom - 2)), height);
    port.drawText(cornerTitle_, titleBox, TextFormat::Centre | TextFormat::VCentre | TextFormat::SingleLine);
    if (sorted)
        tableheader::drawSortArrow(port, corner, model_->sortDescending());
    return true;
}

}  // namespace morvalen
