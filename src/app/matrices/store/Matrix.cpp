// Rows, columns and cells of the matrix.
#include "app/matrices/store/Matrix.h"

#include <algorithm>

#include "app/matrices/MatrixTexts.h"
#include "base/Texts.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

// Keeps the rows, columns and cells of a table and edits them in step. Titles, kind words and each
// row's cells lie by storage index, while order_ lists storage indices by display position, so
// moving a column touches order_ alone. Calls that take a display position go through order_
// before reaching a cell. Adding or deleting a column must change kinds_, titles_, order_ and
// every row together, and deletion renumbers what points past the gap. Row deletion also keeps the
// special-row count and the flags in specials_ up to date.
std::string rowNameText(std::string_view name) {
    std::string text(name);
    replaceAllText(text, "\\n", " ");
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

std::string titleText(std::string_view title) {
    std::string text(title);
    // Unlike a row name, a title may span lines, so the two characters backslash and n become a
    // real line break here.
    replaceAllText(text, "\\n", "\n");
    return text;
}

}  // namespace

void replaceAllText(std::string& text, std::string_view search, std::string_view replacement) {
    // An empty search text would be found at every start without moving on, and the loop would
    // never end.
    if (search.empty())
        return;
    std::string result;
    std::size_t start = 0;
    // The search goes on behind each match in the untouched source, so replacement text is never
    // searched again. Replacing "aa" in "aaa" finds one match at 0, resumes at 2 and leaves the
    // last "a" as the tail.
    for (std::size_t found; (found = text.find(search, start)) != std::string::npos;
         start = found + search.size())
        result.append(text, start, found - start).append(replacement);
    // A match moves start on by at least one character, so zero means nothing was found and the
    // text stays as it is.
    if (start == 0)
        return;
    result.append(text, start);
    text = std::move(result);
}

// The members are initialised in the order of their declaration: kinds_ comes first, since
// titles_, order_ and columnCount() take their size from it. A negative column count gives none.
Matrix::Matrix(int rowCapacity, int columns, const CellTextSource* texts)
    : kinds_(static_cast<std::size_t>(std::max(columns, 0)), noColumnKind),
      titles_(kinds_.size()),
      order_(kinds_.size()),
      visibleColumnCount_(columnCount()),
      texts_(texts) {
    // The capacity is only a hint. Clamping keeps a negative number from turning into a huge
    // unsigned size and caps the reservation at 1048576 rows; more can still be appended.
    rows_.reserve(static_cast<std::size_t>(std::clamp(rowCapacity, 0, 1 << 20)));
    for (int i = 0; i < columnCount(); ++i)
        order_[i] = i;
}

// Rows

int Matrix::appendRow(std::string_view name, std::string_view code, RowKind kind) {
    MatrixRow& row = rows_.emplace_back();
    row.name = rowNameText(name);
    row.code = code;
    // Each row holds one cell per storage column, hidden ones included. The cell accessors check
    // only the column range, so they rely on this.
    row.cells.assign(kinds_.size(), undefinedCell);
    row.kind = kind;
    if (kind != RowKind::Ordinary)
        ++specialRowCount_;
    return rowCount() - 1;
}

bool Matrix::insertRowAt(int position, std::string_view name, std::string_view code, RowKind kind) {
    if (position < 0 || position > rowCount())
        return false;
    appendRow(name, code, kind);
    // The new row is last after appending; the rotation brings it to its position and shifts the
    // others down. With A, B, C and position 1, A B C N becomes A N B C. A position equal to the
    // old row count changes nothing.
    std::rotate(rows_.begin() + position, rows_.end() - 1, rows_.end());
    return true;
}

bool Matrix::deleteRow(int row) {
    if (!isRow(row))
        return false;
    const int ascending[] = {row};
    deleteRows(ascending);
    return true;
}

void Matrix::deleteRows(std::span<const int> ascendingRows) {
    // Rows are marked first and removed later, so the indices stay valid during the checks and a
    // repeated index lowers specialRowCount_ once only.
    std::vector<bool> doomed(rows_.size(), false);
    bool any = false;
    for (int row : ascendingRows) {
        if (!isRow(row) || doomed[row])
            continue;
        doomed[row] = any = true;
        if (rows_[row].kind == RowKind::Average)
            specials_ &= ~AverageRow;
        else if (rows_[row].kind == RowKind::Sum)
            specials_ &= ~SumRow;
        if (rows_[row].kind != RowKind::Ordinary)
            --specialRowCount_;
    }
    if (!any)
        return;
    // The surviving rows close up in their old order, each moved at most once. Deleting 1 and 3 of
    // five rows moves row 2 to 1 and row 4 to 2, then cuts the size to 3.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (!doomed[i]) {
            if (kept != i)
                rows_[kept] = std::move(rows_[i]);
            ++kept;
        }
    rows_.resize(kept);
}

int Matrix::findRow(std::string_view name) const {
    for (int i = 0; i < rowCount(); ++i)
        if (equalNoCase(rows_[i].name, name))
            return i;
    return noRow;
}

int Matrix::findRowByCode(std::string_view code) const {
    // Rows without an instrument have an empty code, so an empty search would match the first of
    // them.
    if (code.empty())
        return noRow;
    for (int i = 0; i < rowCount(); ++i)
        if (rows_[i].code == code)
            return i;
    return noRow;
}

std::string_view Matrix::getRowName(int row) const {
    return isRow(row) ? std::string_view(rows_[row].name) : std::string_view();
}

std::string_view Matrix::getRowCode(int row) const {
    return isRow(row) ? std::string_view(rows_[row].code) : std::string_view();
}

void Matrix::setRowName(int row, std::string_view name) {
    if (isRow(row))
        rows_[row].name = name;
}

void Matrix::setRowCode(int row, std::string_view code) {
    if (isRow(row))
        rows_[row].code = code;
}

Cell Matrix::getRowAttribute(int row, int which) const {
    return isRow(row) && which >= 1 && which <= 3 ? rows_[row].attributes[which - 1] : 0;
}

void Matrix::setRowAttribute(int row, int which, Cell value) {
    if (isRow(row) && which >= 1 && which <= 3)
        rows_[row].attributes[which - 1] = value;
}

int Matrix::specialLineFlag(int row) const {
    if (!isRow(row))
        return 0;
    switch (rows_[row].kind) {
    case RowKind::Average: return AverageRow;
    case RowKind::Sum: return SumRow;
    case RowKind::Ordinary: break;
    }
    return 0;
}

// Columns

int Matrix::appendColumn(std::string_view title) {
    // Taken before kinds_ grows, because columnCount() is the size of kinds_ and the comparison
    // would otherwise fail.
    const bool allVisible = visibleColumnCount_ == columnCount();
    const int index = columnCount();
    kinds_.push_back(0);
    titles_.push_back(titleText(title));
    order_.push_back(index);
    if (allVisible)
        ++visibleColumnCount_;
    for (MatrixRow& row : rows_)
        row.cells.push_back(undefinedCell);
    return index;
}

void Matrix::insertColumnAt(int position) {
    const int index = appendColumn("    ");
    // With 5 columns of which 3 are visible, the new one stands hidden at position 5. It moves to
    // 3, the visible count becomes 4, and from there it goes to the wanted place. A position
    // outside the visible range leaves it last among the visible columns.
    int at = displayPosition(index);
    if (!isVisible(at)) {
        // Shown at the end of the visible columns, then moved to its place.
        moveColumn(at, visibleColumnCount_);
        ++visibleColumnCount_;
        at = visibleColumnCount_ - 1;
    }
    if (position >= 0 && position < visibleColumnCount_)
        moveColumn(at, position);
}

void Matrix::deleteColumn(int index, bool isDisplayPosition) {
    if (!mapColumn(index, isDisplayPosition))
        return;
    // The position is looked up while order_ still has the entry, and visibility is judged before
    // the count changes.
    const int position = displayPosition(index);
    if (isVisible(position))
        --visibleColumnCount_;
    order_.erase(order_.begin() + position);
    // Storage indices above the gap drop by one to match the shortened vectors. Deleting storage
    // index 0 from the order 2, 0, 1 leaves 2, 1, which becomes 1, 0.
    for (int& entry : order_)
        if (entry > index)
            --entry;
    kinds_.erase(kinds_.begin() + index);
    titles_.erase(titles_.begin() + index);
    for (MatrixRow& row : rows_)
        row.cells.erase(row.cells.begin() + index);
    // The special columns are remembered by storage index and need the same shift. An absent one
    // is -1 and matches neither test.
    for (int* special : {&sumColumn_, &averageColumn_}) {
        if (*special == index)
            *special = -1;
        else if (*special > index)
            --*special;
    }
}

void Matrix::setColumnTitle(int position, std::string_view title, std::uint32_t kindWord) {
    if (!isColumn(position))
        return;
    setColumnTitleText(position, title);
    setColumnKind(position, kindWord);
}

void Matrix::setColumnTitleText(int position, std::string_view title) {
    if (isColumn(position))
        titles_[order_[position]] = titleText(title);
}

void Matrix::setColumnTitleFromResource(int position, int textId, std::uint32_t kindWord) {
    const char* title = findText(textId);
    setColumnTitle(position, title ? title : "", kindWord);
}

void Matrix::setColumnKind(int position, std::uint32_t kindWord) {
    if (isColumn(position))
        kinds_[order_[position]] = kindWord;
}

int Matrix::getColumnKind(int position) const {
    return isColumn(position) ? static_cast<int>(kinds_[order_[position]] & columnKindMask) : -1;
}

// The wider result keeps a kind word with its top bit set positive, apart from the -1 for a bad
// position.
std::int64_t Matrix::getColumnFlags(int position) const {
    return isColumn(position) ? static_cast<std::int64_t>(kinds_[order_[position]] & ~columnKindMask) : -1;
}

std::uint32_t Matrix::getColumnKindWord(int position) const {
    return isColumn(position) ? kinds_[order_[position]] : noColumnKind;
}

std::string_view Matrix::getColumnTitle(int position) const {
    return isColumn(position) ? std::string_view(titles_[order_[position]]) : std::string_view();
}

int Matrix::storageIndex(int position) const {
    return isColumn(position) ? order_[position] : -1;
}

// The inverse of storageIndex, found by a linear search through order_.
int Matrix::displayPosition(int storageIndex) const {
    const auto found = std::find(order_.begin(), order_.end(), storageIndex);
    return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
}

// An out-of-range position is left unchanged and then refused, as positions and storage indices
// share the range 0 to columnCount() - 1.
bool Matrix::mapColumn(int& index, bool map) const {
    if (map && isColumn(index))
        index = order_[index];
    return isStorage(index);
}

int Matrix::setVisibleColumnCount(int count) {
    visibleColumnCount_ = std::clamp(count, 0, columnCount());
    return columnCount();
}

// From 1 to 3, the order 0 1 2 3 becomes 0 2 3 1; from 3 to 1 it becomes 0 3 1 2. The visible
// count stays, so a move across its border shows one column and hides another.
void Matrix::moveColumn(int from, int to) {
    if (!isColumn(from) || !isColumn(to) || from == to)
        return;
    if (from < to)
        std::rotate(order_.begin() + from, order_.begin() + from + 1, order_.begin() + to + 1);
    else
        std::rotate(order_.begin() + to, order_.begin() + from, order_.begin() + from + 1);
}

int Matrix::specialColumnFlag(int index, bool isDisplayPosition) const {
    // Refusing bad indices first also keeps -1 from matching a special column that is absent.
    if (!mapColumn(index, isDisplayPosition))
        return 0;
    if (index == averageColumn_)
        return AverageColumn;
    return index == sumColumn_ ? SumColumn : 0;
}

int Matrix::countSpecialColumns() const {
    return (sumColumn_ >= 0 ? 1 : 0) + (averageColumn_ >= 0 ? 1 : 0);
}

// Cells

Cell Matrix::getValue(int row, int position) const {
    return isRow(row) && isColumn(position) ? rows_[row].cells[order_[position]] : undefinedCell;
}

Cell Matrix::cellAt(int row, int storageIndex) const {
    return isRow(row) && isStorage(storageIndex) ? rows_[row].cells[storageIndex] : undefinedCell;
}

void Matrix::setValue(int row, int column, bool isDisplayPosition, float value) {
    // The column is a copy of the argument, so mapColumn may overwrite it with the storage index.
    if (isRow(row) && mapColumn(column, isDisplayPosition))
        rows_[row].cells[column] = floatCell(value);
}

void Matrix::setCell(int row, int position, Cell value) {
    if (isRow(row) && isColumn(position))
        rows_[row].cells[order_[position]] = value;
}

void Matrix::setCellAt(int row, int storageIndex, Cell value) {
    if (isRow(row) && isStorage(storageIndex))
        rows_[row].cells[storageIndex] = value;
}

}  // namespace morvalen
