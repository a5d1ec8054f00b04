// The table model's matrix, sizes, sorting and columns.
#include "app/matrices/model/MatrixTableModel.h"

#include <algorithm>

#include "app/matrices/MatrixTexts.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Numbers.h"

namespace morvalen {

// The built-in sizes are set before the "MTM" block is loaded, so that loading has the last word.
// The matrix is not built here: a virtual call from this constructor would not reach a derived
// class's setupColumns and fill, so the derived constructors call createMatrix themselves.
MatrixTableModel::MatrixTableModel(ParameterBlock* defaults)
    : defaults_(defaults), decimalPoint_(userDecimalSeparator()) {
    defaultColumnWidth_ = 30;
    defaultRowHeight_ = 20;
    if (defaults_)
        if (const ParameterBlock* block = defaults_->block("MTM"))
            loadDefaults(*block);
}

MatrixTableModel::~MatrixTableModel() = default;

// Sizes

int MatrixTableModel::rowHeight(int row) const {
    // A negative entry means that no height was set, and the default applies, as it does for rows
    // beyond the end of the list.
    if (row >= 0 && row < static_cast<int>(rowHeights_.size()) && rowHeights_[row] >= 0)
        return rowHeights_[row];
    return defaultRowHeight_;
}

int MatrixTableModel::columnWidth(int position) const {
    // Widths are kept by storage index, not by position, so a width stays with its column when
    // columns are moved or hidden.
    const int index = matrix_ ? matrix_->storageIndex(position) : -1;
    if (index >= 0 && index < static_cast<int>(columnWidths_.size()) && columnWidths_[index] >= 0)
        return columnWidths_[index];
    return defaultColumnWidth_;
}

bool MatrixTableModel::setRowHeight(int row, int height) {
    if (!matrix_ || !matrix_->isRow(row))
        return false;
    // Grows to the full number of rows at once; the -1 entries leave the other rows at the default
    // height.
    if (static_cast<int>(rowHeights_.size()) <= row)
        rowHeights_.resize(static_cast<std::size_t>(matrix_->rowCount()), -1);
    rowHeights_[row] = height;
    return true;
}

bool MatrixTableModel::setColumnWidth(int position, int width) {
    const int index = matrix_ ? matrix_->storageIndex(position) : -1;
    // No matrix and a position that is no column both end here, before the index is used.
    if (index < 0)
        return false;
    if (static_cast<int>(columnWidths_.size()) <= index)
        columnWidths_.resize(static_cast<std::size_t>(matrix_->columnCount()), -1);
    // Stored widths are hostile; a column stays between nothing and a few screens.
    columnWidths_[index] = std::clamp(width, 0, 10000);
    return true;
}

int MatrixTableModel::rowCount() const {
    return matrix_ ? matrix_->rowCount() : 0;
}

// Counts the visible columns only, whereas the matrix's own columnCount includes the hidden ones.
int MatrixTableModel::columnCount() const {
    return matrix_ ? matrix_->visibleColumnCount() : 0;
}

// The matrix

void MatrixTableModel::createMatrix(int rows, int columns) {
    // The order matters: the columns are set up before they are measured and filled, and rows are
    // measured once fill has added them. The text pool is emptied with the old matrix, whose text
    // cells were indices into it. setupColumns and fill are virtual and can rely on matrix_ being
    // there.
    matrix_ = std::make_unique<Matrix>(rows, columns, this);
    texts_.clear();
    setupColumns();
    measureColumns();
    fill();
    measureRows();
}

// The widths, heights and texts go too, as they are indexed by the columns, rows and cells of the
// matrix that is dropped.
void MatrixTableModel::freeMatrix() {
    matrix_.reset();
    columnWidths_.clear();
    rowHeights_.clear();
    texts_.clear();
}

Cell MatrixTableModel::getCellRaw(int row, int position) const {
    return matrix_ ? matrix_->getValue(row, position) : 0;
}

int MatrixTableModel::getColumnKind(int position) const {
    return matrix_ ? matrix_->getColumnKind(position) : -1;
}

std::int64_t MatrixTableModel::getColumnFlags(int position) const {
    return matrix_ ? matrix_->getColumnFlags(position) : -1;
}

std::string MatrixTableModel::getRowCode(int row) const {
    return matrix_ ? std::string(matrix_->getRowCode(row)) : std::string();
}

int MatrixTableModel::specialLineFlag(int row) const {
    return matrix_ ? matrix_->specialLineFlag(row) : 0;
}

std::vector<std::string> MatrixTableModel::listColumnTitles(bool visibleOnly) const {
    std::vector<std::string> titles;
    if (!matrix_)
        return titles;
    for (int position = 0; position < matrix_->getColumnCount(visibleOnly); ++position) {
        std::string title(matrix_->getColumnTitle(position));
        // Titles may hold a line break for the header. setVisibleColumns compares titles in this
        // same form, so a list from here can be passed back to it.
        std::replace(title.begin(), title.end(), '\n', ' ');
        titles.push_back(std::move(title));
    }
    return titles;
}

// The cell stores the text's index in the pool. Equal texts are not merged, so each call adds an
// entry.
Cell MatrixTableModel::addText(std::string_view text) {
    texts_.emplace_back(text);
    return static_cast<Cell>(texts_.size() - 1);
}

// The view points into the pool and must be used before the pool is cleared. An index beyond the
// pool gives an empty view.
std::string_view MatrixTableModel::pooledText(Cell cell) const {
    return cell < texts_.size() ? std::string_view(texts_[cell]) : std::string_view();
}

void MatrixTableModel::setCellValue(int row, int position, float value) {
    if (matrix_)
        matrix_->setValue(row, position, true, value);
}

bool MatrixTableModel::setName(std::string_view name) {
    name_ = name;
    return true;
}

bool MatrixTableModel::setPortfolio(const Portfolio& list) {
    // Only stores the list; the rows already in the matrix stay as they are.
    portfolio_ = list;
    return true;
}

// Tries three sources in turn: the marked rows, then the current row, then all rows. Sum and
// average lines are left out at each stage, so a result is empty only if the table has no ordinary
// rows.
std::vector<int> MatrixTableModel::getSelectedRows() const {
    std::vector<int> rows;
    if (!matrix_ || matrix_->rowCount() == 0)
        return rows;
    const auto ordinary = [&](int row) { return matrix_->isRow(row) && matrix_->specialLineFlag(row) == 0; };
    if (selection_) {
        const std::vector<bool>& marks = selection_->markedRows();
        // The marks may be fewer or more than the rows, so the loop stops at the smaller count.
        for (int row = 0; row < std::min<int>(static_cast<int>(marks.size()), matrix_->rowCount()); ++row)
            if (marks[row] && ordinary(row))
                rows.push_back(row);
        if (rows.empty() && ordinary(selection_->currentRow()))
            rows.push_back(selection_->currentRow());
    }
    // Reached without a selection, and also when nothing usable is marked and the current row is a
    // special line or no row.
    if (rows.empty())
        for (int row = 0; row < matrix_->rowCount(); ++row)
            if (ordinary(row))
                rows.push_back(row);
    return rows;
}

// Changes

float MatrixTableModel::keyNumber(int row, int position, bool& undefined) const {
    const int kind = matrix_->getColumnKind(position);
    const Cell cell = matrix_->getValue(row, position);
    undefined = false;
    // Tests a range of kinds, so the attribute kinds must stay next to each other in their
    // enumeration. Dates become a number of days, which lets them be compared like any other key.
    if (kind >= AttributeTimeColumn && kind <= AttributeStampColumn) {
        const int which = kind == SecondDateColumn ? 2 : kind == ThirdDateColumn ? 3 : 1;
        return Time(matrix_->getRowAttribute(row, which)).fractionalDays(Time::now(), false);
    }
    if (kind == TimeOfDayColumn || kind == DateColumn || kind == TodayTimeColumn)
        return Time(cell).fractionalDays(Time::now(), false);
    if (kind == IntegerColumn)
        return static_cast<float>(cellInt(cell));
    // Only the kinds that get this far can be reported as undefined; date, time and integer
    // columns have returned above with the flag false.
    undefined = cell == undefinedCell;
    const float value = cellFloat(cell);
    // A truth that a table keeps as the id of its word compares as 1 or 0, as a script writes it.
    if (kind == StringIdColumn && !undefined) {
        if (value == static_cast<float>(Text::TrueCell.id))
            return 1;
        if (value == static_cast<float>(Text::FalseCell.id))
            return 0;
    }
    return value;
}

bool MatrixTableModel::keyMatches(const RowCriterion& criterion, int row) const {
    bool undefined = false;
    float key = keyNumber(row, criterion.column, undefined);
    // In a comparison an undefined cell counts as 0, so "greater than -1" matches it. Only the
    // Undefined mode sees the difference.
    if (undefined && criterion.mode != RowCriterion::Undefined)
        key = 0;
    switch (criterion.mode) {
    case RowCriterion::Greater: return key > criterion.value;
    case RowCriterion::Less: return key < criterion.value;
    // Floats are compared with a small tolerance, as a computed value seldom equals the typed one
    // exactly.
    case RowCriterion::Equal: return std::abs(key - criterion.value) < 0.00001f;
    case RowCriterion::Different: return std::abs(key - criterion.value) > 0.00001f;
    case RowCriterion::Undefined: return undefined;
    default: return false;
    }
}

// Works in two passes: the rows are collected first and removed together afterwards, so no index
// shifts while the criterion is still being tested.
void MatrixTableModel::deleteRows(const RowCriterion& criterion) {
    if (!matrix_)
        return;
    const int rows = matrix_->rowCount();
    std::vector<int> doomed;  // from the last row up
    switch (criterion.mode) {
    case RowCriterion::Marked:
        if (criterion.marks)
            for (int row = std::min<int>(rows, static_cast<int>(criterion.marks->size())) - 1; row >= 0;
                 --row)
                if ((*criterion.marks)[row])
                    doomed.push_back(row);
        // Without marks the current row is meant, provided it exists.
        if (doomed.empty() && matrix_->isRow(currentRow_))
            doomed.push_back(currentRow_);
        break;
    case RowCriterion::Range: {
        // For a range, column holds the first row and value the last, both included. They are cut
        // to the table: 2 to 5 in a table of four rows takes rows 3 and 2.
        const int last = std::min(truncateToInt(criterion.value), rows - 1);
        for (int row = last; row >= std::max(criterion.column, 0); --row)
            doomed.push_back(row);
        break;
    }
    case RowCriterion::Greater:
    case RowCriterion::Less:
    case RowCriterion::Equal:
    case RowCriterion::Different:
    case RowCriterion::Undefined: {
        for (int row = rows - 1; row >= 0; --row)
            if (keyMatches(criterion, row))
                doomed.push_back(row);
        break;
    }
    default: break;
    }
    // Each row hears of its deletion from the last up, so the indices it is told hold till the end.
    for (const int row : doomed)
        beforeDeleteRow(row);
    // Collected from the last up for beforeDeleteRow, the indices are turned round here and reach
    // the matrix in ascending order.
    std::reverse(doomed.begin(), doomed.end());
    matrix_->deleteRows(doomed);
    measureRows();
    // A current row past the end moves to the new last row; an emptied table leaves -1.
    if (currentRow_ >= matrix_->rowCount())
        currentRow_ = matrix_->rowCount() - 1;
}

// Call this after rows or columns were changed directly in the matrix. Indices that now lie past
// the end are cleared, not moved to the last row as deleteRows does, and the sums and averages are
// recomputed in either case.
void MatrixTableModel::structureChanged(bool rowsChanged, bool columnsChanged) {
    if (!matrix_)
        return;
    if (rowsChanged) {
        if (currentRow_ >= matrix_->rowCount())
            currentRow_ = noRow;
        if (highlightedRow_ >= matrix_->rowCount())
            highlightedRow_ = noRow;
        measureRows();
    }
    if (columnsChanged) {
        // Checked against all columns, hidden ones included, so hiding a column does not clear a
        // sort key on it.
        for (int* index : {&currentColumn_, &sortIndex_, &secondSortIndex_})
            if (*index >= matrix_->columnCount())
                *index = noColumn;
        measureColumns();
    }
    matrix_->recomputeSpecials();
}

// Sorting

void MatrixTableModel::sortByColumn(int position, bool descending) {
    // With fewer than two ordinary rows there is nothing to order, and the sort keys stay as they
    // were.
    if (!matrix_ || matrix_->ordinaryRowCount() < 2)
        return;
    // The highlighted row is remembered by its code, because its index means another object once
    // the rows are sorted.
    const std::string highlightedCode = highlightedRow_ >= 0 ? getRowCode(highlightedRow_) : std::string();
    // The former first key becomes the second, so sorting by column 2 and then by 5 orders by 5
    // and leaves ties in the order of 2.
    if (position != sortIndex_) {
        secondSortIndex_ = sortIndex_;
        secondSortOrder_ = sortOrder_;
        sortIndex_ = position;
    } else if (secondSortIndex_ == noColumn) {
        // Sorting again by the same column, with no second key yet, enters that column as the
        // second key too.
        secondSortIndex_ = position;
    }
    sortOrder_ = descending ? 1 : 0;
    matrix_->sort(sortIndex_, sortOrder_ != 0, secondSortIndex_, secondSortOrder_ != 0);
    if (!highlightedCode.empty())
        if (const int row = matrix_->findRowByCode(highlightedCode); row >= 0)
            highlightedRow_ = row;
}

void MatrixTableModel::sortToggle(int position) {
    // Descending only if the table is already sorted ascending by this column: repeated calls
    // alternate, and another column starts ascending.
    sortByColumn(position, position == sortIndex_ && sortOrder_ == 0);
}

// Only records the keys and leaves the rows alone. A key outside nameColumn up to the last column
// becomes noColumn; without a matrix the column count is 0, so each index from 0 up is refused.
void MatrixTableModel::setSortKeys(int first, bool firstDescending, int second, bool secondDescending) {
    const int columns = matrix_ ? matrix_->columnCount() : 0;
    const auto valid = [columns](int key) { return key >= nameColumn && key < columns ? key : noColumn; };
    sortIndex_ = valid(first);
    sortOrder_ = firstDescending ? 1 : 0;
    secondSortIndex_ = valid(second);
    secondSortOrder_ = secondDescending ? 1 : 0;
}

// Columns

void MatrixTableModel::keepSortKeysOn(int firstStorage, int secondStorage) {
    // Turns storage indices back into positions after the columns have moved. A negative index
    // stands for no stored column, and that key is left untouched.
    if (firstStorage >= 0)
        sortIndex_ = matrix_->displayPosition(firstStorage);
    if (secondStorage >= 0)
        secondSortIndex_ = matrix_->displayPosition(secondStorage);
}

void MatrixTableModel::moveColumn(int from, int to) {
    if (!matrix_)
        return;
    // Taken before the move, because sort keys are positions and those shift. If the table is
    // sorted by position 2 and that column moves to 0, its storage index leads the key to 0.
    const int first = matrix_->storageIndex(sortIndex_);
    const int second = matrix_->storageIndex(secondSortIndex_);
    matrix_->moveColumn(from, to);
    keepSortKeysOn(first, second);
}

// Shows the named columns in the order of the list and hides the rest. Visibility is a count of
// leading positions, so the chosen columns are first moved to the front.
void MatrixTableModel::setVisibleColumns(const std::vector<std::string>& titles) {
    if (!matrix_)
        return;
    const int first = matrix_->storageIndex(sortIndex_);
    const int second = matrix_->storageIndex(secondSortIndex_);
    const auto plainTitle = [&](int position) {
        std::string title(matrix_->getColumnTitle(position));
        std::replace(title.begin(), title.end(), '\n', ' ');
        return title;
    };
    // The chosen columns by storage index, in the order of the list.
    std::vector<int> wanted;
    for (const std::string& title : titles)
        for (int position = 0; position < matrix_->columnCount(); ++position) {
            const int index = matrix_->storageIndex(position);
            // An index is taken once only, so a title listed twice finds the second column of that
            // name, if there is one. A title that matches no column is passed over.
            if (plainTitle(position) == title &&
                std::find(wanted.begin(), wanted.end(), index) == wanted.end()) {
                wanted.push_back(index);
                break;
            }
        }
    const std::vector<int> before(matrix_->columnOrder().begin(), matrix_->columnOrder().end());
    // The unchosen columns follow in their former order. With order 0, 1, 2, 3 and the choice 2, 0
    // the target is 2, 0, 1, 3, of which two are visible.
    std::vector<int> target = wanted;
    for (const int index : before)
        if (std::find(wanted.begin(), wanted.end(), index) == wanted.end())
            target.push_back(index);
    // Filled from the left, so each move takes a column from its target place or further right and
    // leaves the finished positions alone. The position is looked up anew each time, as earlier
    // moves shift it.
    for (int position = 0; position < static_cast<int>(target.size()); ++position)
        matrix_->moveColumn(matrix_->displayPosition(target[position]), position);
    // The count is also set when only the order changed, even if the number of visible columns is
    // the same.
    if (before != target || static_cast<int>(wanted.size()) != matrix_->visibleColumnCount())
        matrix_->setVisibleColumnCount(static_cast<int>(wanted.size()));
    keepSortKeysOn(first, second);
}

}  // namespace morvalen
