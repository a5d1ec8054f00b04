// The sum and average lines of a matrix.
#include <algorithm>
#include <limits>

#include "app/matrices/MatrixTexts.h"
#include "app/matrices/store/Matrix.h"
#include "base/Texts.h"

namespace morvalen {

namespace {

/// Values at or above this are markers of key figures, which no sum counts.
constexpr float hugeValue = 3.4028236e36f;

// The undefined cell is recognised by its word, before the word is read as a float. Integer cells
// have an undefined word of their own and are not tested here.
bool countsInSum(Cell cell) {
    return cell != undefinedCell && cellFloat(cell) < hugeValue;
}

std::string specialName(int type) {
    return type == SumRow || type == SumColumn ? text(Text::Sum) : text(Text::Average);
}

/// The sum is formed in double and rounded once, so that a long column of large numbers keeps the digits
/// that its cells hold.
Cell specialCell(double sum, int count, bool average) {
    // An average needs a count above zero; computeSpecial calls this only then.
    return floatCell(static_cast<float>(average ? sum / count : sum));
}

bool isNumberKind(int kind) {
    return kind == NumberColumn || kind == FixedNumberColumn;
}

}  // namespace

void Matrix::appendSpecialColumn(int type) {
    // The new column has kind word 0 from appendColumn. Its index is recorded at once, since
    // computeSpecial recognises special columns by index and must not add the line to itself.
    const int index = appendColumn(specialName(type));
    (type == SumColumn ? sumColumn_ : averageColumn_) = index;
    const int at = displayPosition(index);
    // With hidden columns the new one starts hidden at the end. Given 5 columns and 3 visible, it
    // moves from position 5 to 3 and the visible count rises to 4.
    if (!isVisible(at)) {
        moveColumn(at, visibleColumnCount_);
        ++visibleColumnCount_;
    } else {
        moveColumn(at, visibleColumnCount_ - 1);
    }
    computeSpecial(index, false, type == AverageColumn);
}

int Matrix::addSpecial(int type, bool& isRow) {
    // The type must be exactly one flag, not a combination, and its line must be absent. A refusal
    // leaves isRow untouched.
    if ((type != SumRow && type != AverageRow && type != SumColumn && type != AverageColumn) ||
        (specials_ & type) != 0)
        return -1;
    int index = -1;
    isRow = type == SumRow || type == AverageRow;
    if (isRow) {
        index = appendRow(specialName(type), {}, type == SumRow ? RowKind::Sum : RowKind::Average);
        computeSpecial(index, true, type == AverageRow);
    } else {
        appendSpecialColumn(type);
        index = type == SumColumn ? sumColumn_ : averageColumn_;
    }
    // For a column, the index returned is the storage index, not the display position.
    specials_ |= type;
    return index;
}

int Matrix::removeSpecial(int type, bool& isRow) {
    if ((type != SumRow && type != AverageRow && type != SumColumn && type != AverageColumn) ||
        (specials_ & type) == 0)
        return -1;
    if (type == SumColumn || type == AverageColumn) {
        // The index is a storage index, hence false. deleteColumn also sets the remembered index
        // back to -1 and shifts that of the other special column if it lies behind.
        deleteColumn(type == SumColumn ? sumColumn_ : averageColumn_, false);
        specials_ &= ~type;
        isRow = false;
        return 0;
    }
    isRow = true;
    const RowKind kind = type == SumRow ? RowKind::Sum : RowKind::Average;
    for (int row = 0; row < rowCount(); ++row)
        if (rows_[row].kind == kind) {
            // deleteRow clears the flag in specials_ and lowers the special-row count, so neither
            // is done here. The loop ends at once, as the rows behind have moved up.
            deleteRow(row);
            return row;
        }
    return -1;
}

// Fills an existing line and leaves specials_ alone. A row line covers all columns, hidden ones
// too, but a column line adds up only the visible ones. Both read ordinary rows only and skip
// special columns, so sums never feed into other sums.
void Matrix::computeSpecial(int index, bool isRow, bool average) {
    if (isRow) {
        if (!this->isRow(index))
            return;
        for (int column = 0; column < columnCount(); ++column) {
            // The cell where a special row and a special column cross is left as it is.
            if (isSpecialStorage(column))
                continue;
            const int kind = static_cast<int>(kinds_[column] & columnKindMask);
            Cell result = undefinedCell;
            if (isNumberKind(kind)) {
                double sum = 0;
                int count = 0;
                for (const MatrixRow& row : rows_)
                    if (row.kind == RowKind::Ordinary && countsInSum(row.cells[column])) {
                        sum += cellFloat(row.cells[column]);
                        ++count;
                    }
                if (count > 0)
                    result = specialCell(sum, count, average);
            } else if (kind == IntegerColumn) {
                // Integers are added in 64 bits, so the total can pass the 32-bit range before it
                // is clamped. The average drops its fraction: 3 and 4 give 7 / 2 = 3.
                std::int64_t sum = 0;
                std::int64_t count = 0;
                for (const MatrixRow& row : rows_)
                    if (row.kind == RowKind::Ordinary && row.cells[column] != undefinedIntCell) {
                        sum += cellInt(row.cells[column]);
                        ++count;
                    }
                if (count > 0) {
                    // A total beyond the range saturates short of the undefined integer.
                    const std::int64_t value = average ? sum / count : sum;
                    result = intCell(static_cast<std::int32_t>(
                        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min() + 1,
                                                 std::numeric_limits<std::int32_t>::max())));
                } else {
                    result = undefinedIntCell;
                }
            } else if (kind == TimeOfDayColumn || kind == DateColumn || kind == TodayTimeColumn ||
                       kind == BlankTimeColumn) {
                // Times and dates are not added up; their cell in the line is 0, not the undefined
                // cell.
                result = 0;
            }
            rows_[index].cells[column] = result;
        }
        return;
    }
    if (!isStorage(index))
        return;
    for (MatrixRow& row : rows_) {
        if (row.kind != RowKind::Ordinary)
            continue;
        double sum = 0;
        int count = 0;
        // The result depends on which columns are visible, so it must be computed again after that
        // changes. The order of the columns matters only for rounding.
        for (int position = 0; position < visibleColumnCount_; ++position) {
            const int column = order_[position];
            if (isSpecialStorage(column))
                continue;
            const int kind = static_cast<int>(kinds_[column] & columnKindMask);
            const Cell cell = row.cells[column];
            if (isNumberKind(kind) && countsInSum(cell)) {
                sum += cellFloat(cell);
                ++count;
            } else if (kind == IntegerColumn && cell != undefinedIntCell) {
                // Integer and number cells go into one total, and the result is stored as a float
                // even if all of them were integers.
                sum += cellInt(cell);
                ++count;
            }
        }
        // Cells of 2.5 and 4 give a sum of 6.5 and an average of 3.25. Undefined cells do not
        // count towards the divisor, and a row with nothing to count gets the undefined cell.
        row.cells[index] = count > 0 ? specialCell(sum, count, average) : undefinedCell;
    }
}

// Refreshes the lines already present after cells have changed and adds none. Columns and rows may
// be computed in either order, since neither reads the other's results.
void Matrix::recomputeSpecials() {
    if (sumColumn_ >= 0)
        computeSpecial(sumColumn_, false, false);
    if (averageColumn_ >= 0)
        computeSpecial(averageColumn_, false, true);
    // The special rows stand below the ordinary ones.
    for (const RowKind kind : {RowKind::Sum, RowKind::Average})
        for (int row = ordinaryRowCount(); row < rowCount(); ++row)
            if (rows_[row].kind == kind) {
                computeSpecial(row, true, kind == RowKind::Average);
                // addSpecial allows one row of each kind, so the search ends at the first.
                break;
            }
}

}  // namespace morvalen
