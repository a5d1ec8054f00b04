#include "foundation/ui/grid/VTableView.h"

#include <algorithm>

#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/draw/VShade.h"
#include "foundation/ui/grid/TableHeader.h"

namespace morvalen {
namespace {

constexpr int RowsPerWheelNotch = 2;

/// The callback is a copy, since it may destroy the view.
bool ask(VTableView::CellCallback callback, int row, int column) {
    return !callback || callback(row, column);
}

void showPosition(VScrollBar& bar, const TableAxis& axis, int extent) {
    bar.setRange(axis.lastFirst(extent), 0, 1, std::max(1, axis.visibleCount(extent)));
    bar.setPosition(axis.first());
}

}  // namespace

VTableView::VTableView()
    : rows_([this] { return model_->rowCount(); }, [this](int row) { return model_->rowHeight(row); }),
      columns_([this] { return model_->columnCount(); },
               [this](int column) { return model_->columnWidth(column); }) {}

VTableView::VTableView(std::shared_ptr<VTableModel> model, const VFrame& frame, VWindow* parent,
                       int rowHeaderWidth, int columnHeaderHeight)
    : VTableView() {
    create(frame, parent, Style::HScroll | Style::VScroll);
    init(std::move(model), rowHeaderWidth, columnHeaderHeight);
}

VTableView::~VTableView() = default;

void VTableView::init(std::shared_ptr<VTableModel> model, int rowHeaderWidth, int columnHeaderHeight) {
    cellPane_.reset();
    rowHeaderPane_.reset();
    columnHeaderPane_.reset();
    model_ = model ? std::move(model) : std::make_shared<VTableModel>();
    headerSize_ = {std::max(0, rowHeaderWidth), std::max(0, columnHeaderHeight)};
    options_ = {};
    selectedRow_ = selectedColumn_ = 0;
    selected_ = mayLeave_ = activated_ = nullptr;
    rows_.scrollTo(0);
    columns_.scrollTo(0);
    if (!handle())
        return;

    const auto pane = [this](PaneKind kind) { return makePane(paneBounds(kind), kind); };
    if (headerSize_.height > 0)
        columnHeaderPane_ = pane(PaneKind::ColumnHeaders);
    if (headerSize_.width > 0)
        rowHeaderPane_ = pane(PaneKind::RowHeaders);
    cellPane_ = pane(PaneKind::Cells);

    const auto listen = [this](VScrollBar* bar, void (VTableView::*scrolled)(int)) {
        if (!bar)
            return;
        bar->setNotifyOnSet(true);
        bar->setCallback([this, scrolled](int position) {
            if (!updatingBars_)
                (this->*scrolled)(position);
        });
    };
    listen(vScrollBar(), &VTableView::vScrolled);
    listen(hScrollBar(), &VTableView::hScrolled);
    resetLayout();
}

std::unique_ptr<VTableSubView> VTableView::makePane(const VFrame& frame, PaneKind kind) {
    return std::make_unique<VTableSubView>(frame, *this, kind);
}

template <class Action>
void VTableView::forEachPane(Action action) const {
    for (VTableSubView* pane : {columnHeaderPane(), rowHeaderPane(), cellPane()}) {
        if (pane)
            action(*pane);
    }
}

void VTableView::setOptions(const TableOptions& options) {
    options_ = options;
    forEachPane([](VTableSubView& pane) { pane.invalidate(); });
}

void VTableView::setHeaderSizes(int rowHeaderWidth, int columnHeaderHeight) {
    headerSize_ = {rowHeaderPane_ ? std::max(1, rowHeaderWidth) : 0,
                   columnHeaderPane_ ? std::max(1, columnHeaderHeight) : 0};
    placePanes();
    resetLayout();
}

VSize VTableView::cellArea() const {
    const VSize size = getSize();
    return {std::max(0, size.width - headerSize_.width), std::max(0, size.height - headerSize_.height)};
}

VRectangle VTableView::paneBounds(PaneKind kind) const {
    const auto [x, y] = headerSize_;
    const VSize cells = cellArea();
    switch (kind) {
    case PaneKind::RowHeaders: return VRectangle::fromSize(0, y, x, cells.height);
    case PaneKind::ColumnHeaders: return VRectangle::fromSize(x, 0, cells.width, y);
    default: return {{x, y}, cells};
    }
}

void VTableView::placePanes() {
    forEachPane([this](VTableSubView& pane) { pane.setFrame(paneBounds(pane.kind())); });
}

bool VTableView::hasCell(int row, int column) const {
    return row >= 0 && row < rows_.count() && column >= 0 && column < columns_.count();
}

VRectangle VTableView::cellRect(int row, int column) const {
    if (!hasCell(row, column))
        return {};
    return VRectangle::fromSize(headerSize_.width + columns_.positionOf(column) - 1,
                                headerSize_.height + rows_.positionOf(row) - 1, columns_.sizeOf(column) + 1,
                                rows_.sizeOf(row) + 1);
}

void VTableView::setRowHeight(int row, int pixels) {
    if (model_->setRowHeight(row, pixels))
        resetLayout();
}

void VTableView::setColumnWidth(int column, int pixels) {
    if (model_->setColumnWidth(column, pixels))
        resetLayout();
}

void VTableView::resetLayout() {
    rows_.forgetSizes();
    columns_.forgetSizes();
    invalidate();
    forEachPane([](VTableSubView& pane) { pane.invalidate(); });
    updateScrollBars();
}

bool VTableView::selectCell(int row, int column) {
    if (column < 0 || column >= columns_.count() || row >= rows_.count())
        return false;
    row = std::max(row, NoRow);
    if (row == selectedRow_ && column == selectedColumn_)
        return true;
    const WindowPointer<> self(this);
    const bool hadWindow = handle() != 0;
    if (!canLeaveCell(selectedRow_, selectedColumn_) || (hadWindow && !self))
        return false;
    setSelection(row, column);
    makeCellVisible(row, column);
    cellSelected(row, column);
    return true;
}

void VTableView::setSelection(int row, int column) {
    redrawSelection();
    selectedRow_ = row;
    selectedColumn_ = column;
    redrawSelection();
}

void VTableView::redrawSelection() {
    forEachPane([this](VTableSubView& pane) { pane.drawCell(selectedRow_, selectedColumn_); });
}

bool VTableView::cellSelected(int row, int column) {
    return ask(selected_, row, column);
}

bool VTableView::canLeaveCell(int row, int column) {
    return ask(mayLeave_, row, column);
}

bool VTableView::cellActivated(int row, int column) {
    return hasCell(row, column) && ask(activated_, row, column);
}

bool VTableView::makeCellVisible(int row, int column) {
    const int firstRow = rows_.firstToShow(row, cellArea().height);
    const int firstColumn = columns_.firstToShow(column, cellArea().width);
    if (!cellPane_ || (firstRow == rows_.first() && firstColumn == columns_.first()))
        return false;
    scrollTo(firstRow, firstColumn);
    return true;
}

void VTableView::scrollBy(int rows, int columns) {
    scrollTo(rows_.first() + rows, columns_.first() + columns);
}

void VTableView::scrollTo(int firstRow, int firstColumn) {
    if (!cellPane_)
        return;
    const int dy = rows_.scrollTo(std::clamp(firstRow, 0, rows_.lastFirst(cellArea().height)));
    const int dx = columns_.scrollTo(std::clamp(firstColumn, 0, columns_.lastFirst(cellArea().width)));
    if (dx == 0 && dy == 0)
        return;
    // The mark of a whole row or column ends at the pane's edges, so it cannot be moved with the picture.
    if (options_.extent == TableOptions::Extent::Cell && options_.grid != TableOptions::Grid::Strips)
        cellPane_->scroll(-dx, -dy);
    else
        cellPane_->invalidate();
    if (columnHeaderPane_ && dx != 0)
        columnHeaderPane_->scroll(-dx, 0);
    if (rowHeaderPane_ && dy != 0)
        rowHeaderPane_->scroll(0, -dy);
    updateScrollBars();
}

void VTableView::updateScrollBars() {
    VScrollBar* const vertical = vScrollBar();
    VScrollBar* const horizontal = hScrollBar();
    if (updatingBars_ || !vertical || !horizontal)
        return;
    updatingBars_ = true;
    // A bar that comes or goes changes the room that the other one depends on.
    const auto showIfNeeded = [](VScrollBar& bar, bool needed) {
        if (bar.isShown() != needed)
            bar.show(needed);
    };
    for (int pass = 0; pass < 2; ++pass) {
        showIfNeeded(*vertical, rows_.lastFirst(cellArea().height) > 0);
        showIfNeeded(*horizontal, columns_.lastFirst(cellArea().width) > 0);
    }
    scrollTo(rows_.first(), columns_.first());
    showPosition(*vertical, rows_, cellArea().height);
    showPosition(*horizontal, columns_, cellArea().width);
    updatingBars_ = false;
}

bool VTableView::keyDown(KeyCode key, char /*character*/) {
    const auto moveRow = [this](int rows) {
        if (selectedRow_ + rows >= 0)
            selectCell(selectedRow_ + rows, selectedColumn_);
    };
    const auto moveColumn = [this](int columns) {
        if (selectedRow_ >= 0)
            selectCell(selectedRow_, selectedColumn_ + columns);
    };
    switch (plainKey(key)) {
    case Key::PageUp: moveRow(-visibleRowCount()); break;
    case Key::PageDown: moveRow(visibleRowCount()); break;
    case Key::Up: moveRow(-1); break;
    case Key::Down: moveRow(1); break;
    case Key::Left: moveColumn(-1); break;
    case Key::Right: moveColumn(1); break;
    default: break;
    }
    return true;
}

bool VTableView::mouseWheel(int delta, KeyCode /*modifiers*/, int /*x*/, int /*y*/) {
    if (VScrollBar* bar = vScrollBar())
        bar->lineUp(delta / (wheelNotch / RowsPerWheelNotch));
    return true;
}

// A view that shows a title there draws the corner itself.
bool VTableView::paint() {
    constexpr VShade corner{.bevelWidth = 1};
    if (VPort port; rowHeaderPane_ && columnHeaderPane_ && port.attach(*this))
        corner.drawBox(VShade::Box::Raised, VRectangle(headerSize_), true, port);
    return true;
}

bool VTableView::resized(int /*width*/, int /*height*/) {
    placePanes();
    updateScrollBars();
    return true;
}

}  // namespace morvalen
