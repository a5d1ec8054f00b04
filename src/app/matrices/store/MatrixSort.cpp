// Sorting the rows of a matrix on one or two keys. Each row's key is taken once, a text's as its collation
// key; the quicksort then moves row indices, and the rows are put in their new order at the end. The sort is
// not stable: rows that are equal on every key may change places, as they always have.
#include <algorithm>
#include <limits>

#include "app/matrices/store/Matrix.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

/// The largest float stands for "more than 99" in key figures, and sorts as 99.01.
constexpr float largestFloat = std::numeric_limits<float>::max();
constexpr float hugeValue = 3.4028236e36f;

/// How the keys of one column compare.
enum class KeyRule { Ranked, Float, Integer, Time, Text, None };

KeyRule ruleOf(int kind) {
    switch (kind) {
    case NumberColumn:
    case StringIdColumn:
    case PictureColumn: return KeyRule::Ranked;
    case FixedNumberColumn: return KeyRule::Float;
    case IntegerColumn: return KeyRule::Integer;
    case AttributeTimeColumn:
    case AttributeDateColumn:
    case SecondDateColumn:
    case ThirdDateColumn:
    case AttributeStampColumn:
    case TimeOfDayColumn:
    case DateColumn:
    case TodayTimeColumn: return KeyRule::Time;
    case TextColumn: return KeyRule::Text;
    default: return KeyRule::None;
    }
}

struct Key {
    int rank = 0;       ///< Ranked and Float: 0 undefined, 1 huge, 2 ordinary; Integer and Time: 0 undefined
    double number = 0;  ///< the value of a number or an integer
    Time time;
    Cell cell = 0;     ///< the word itself, for equality
    std::string text;  ///< the collation key of a text
};

/// The keys of one column for every row to be sorted.
class KeyColumn {
public:
    KeyColumn(const Matrix& matrix, int position, int rows) {
        const int kind = position == nameColumn ? TextColumn : matrix.getColumnKind(position);
        rule_ = ruleOf(kind);
        keys_.resize(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            keys_[row] = keyOf(matrix, position, kind, row);
    }

    /// Whether row a comes strictly before row b.
    [[nodiscard]] bool precedes(int a, int b, bool descending) const {
        return descending ? less(keys_[b], keys_[a]) : less(keys_[a], keys_[b]);
    }
    /// Columns of nothing keep the rows as they are, which a partition would swap.
    [[nodiscard]] bool orders() const { return rule_ != KeyRule::None; }
    [[nodiscard]] bool sameKey(int a, int b) const {
        const Key& x = keys_[a];
        const Key& y = keys_[b];
        switch (rule_) {
        case KeyRule::Text: return x.text == y.text;
        case KeyRule::Time: return x.time == y.time;
        case KeyRule::None: return false;
        default: return x.cell == y.cell;
        }
    }

private:
    static Key keyOf(const Matrix& matrix, int position, int kind, int row) {
        Key key;
        if (position == nameColumn) {
            key.text = collationKey(matrix.getRowName(row));
            return key;
        }
        const Cell cell = matrix.getValue(row, position);
        key.cell = cell;
        switch (kind) {
        case NumberColumn:
        case StringIdColumn:
        case PictureColumn: {
            const float value = cellFloat(cell);
            key.rank = cell == undefinedCell ? 0 : value == largestFloat ? 2 : value >= hugeValue ? 1 : 2;
            key.number = value == largestFloat ? 99.01 : value;
            break;
        }
        case FixedNumberColumn:
            key.rank = cell == undefinedCell ? 0 : 2;
            key.number = cellFloat(cell);
            break;
        case IntegerColumn:
            key.rank = cell == undefinedIntCell ? 0 : 2;
            key.number = cellInt(cell);
            break;
        case AttributeTimeColumn:
        case AttributeDateColumn:
        case AttributeStampColumn: key.time = Time(matrix.getRowAttribute(row, 1)); break;
        case SecondDateColumn: key.time = Time(matrix.getRowAttribute(row, 2)); break;
        case ThirdDateColumn: key.time = Time(matrix.getRowAttribute(row, 3)); break;
        case TimeOfDayColumn:
        case DateColumn:
        case TodayTimeColumn:
            key.time = Time(cell);
            key.rank = cell == 0 ? 0 : 2;
            break;
        case TextColumn: key.text = collationKey(sortText(matrix, row, position)); break;
        default: break;
        }
        return key;
    }

    static std::string sortText(const Matrix& matrix, int row, int position);

    [[nodiscard]] bool less(const Key& a, const Key& b) const {
        switch (rule_) {
        case KeyRule::Ranked:
        case KeyRule::Float:
        case KeyRule::Integer:
            if (a.rank != b.rank)
                return a.rank < b.rank;
            return a.number < b.number;
        case KeyRule::Time:
            if (a.rank != b.rank)
                return a.rank < b.rank;
            return a.time < b.time;
        case KeyRule::Text: return a.text < b.text;
        case KeyRule::None: return false;
        }
        return false;
    }

    KeyRule rule_ = KeyRule::None;
    std::vector<Key> keys_;
};

/// The quicksort of the rows `order[first..last]`: middle pivot, Hoare partition, an explicit stack.
void quickSort(const KeyColumn& keys, bool descending, std::vector<int>& order, int first, int last) {
    if (last <= first)
        return;
    std::vector<std::pair<int, int>> stack{{first, last}};
    while (!stack.empty()) {
        const auto [low, high] = stack.back();
        const int pivot = order[(low + high) / 2];
        int left = low;
        int right = high;
        while (left <= right) {
            while (left < high && keys.precedes(order[left], pivot, descending))
                ++left;
            while (right > low && keys.precedes(pivot, order[right], descending))
                --right;
            if (left <= right) {
                std::swap(order[left], order[right]);
                ++left;
                --right;
            }
        }
        if (right - low >= 1)
            stack.back() = {low, right};
        else
            stack.pop_back();
        if (high - left >= 1)
            stack.emplace_back(left, high);
    }
}

}  // namespace

std::string KeyColumn::sortText(const Matrix& matrix, int row, int position) {
    const CellTextSource* texts = matrix.textSource();
    return texts ? texts->sortText(row, position) : std::string();
}

void Matrix::sort(int primary, bool primaryDescending, int secondary, bool secondaryDescending) {
    if (primary < nameColumn || primary >= columnCount())
        return;
    const int rows = ordinaryRowCount();
    if (rows < 2)
        return;
    std::vector<int> order(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        order[i] = i;
    const KeyColumn first(*this, primary, rows);
    if (!first.orders())
        return;
    quickSort(first, primaryDescending, order, 0, rows - 1);
    if (secondary != primary && secondary >= nameColumn && secondary < columnCount()) {
        const KeyColumn second(*this, secondary, rows);
        if (!second.orders())
            secondary = noColumn;
        for (int start = 0; start < rows && secondary != noColumn;) {
            int end = start + 1;
            while (end < rows && first.sameKey(order[start], order[end]))
                ++end;
            if (end - start >= 2)
                quickSort(second, secondaryDescending, order, start, end - 1);
            start = end;
        }
    }
    std::vector<MatrixRow> sorted;
    sorted.reserve(rows_.size());
    for (int row : order)
        sorted.push_back(std::move(rows_[row]));
    for (std::size_t row = static_cast<std::size_t>(rows); row < rows_.size(); ++row)
        sorted.push_back(std::move(rows_[row]));
    rows_ = std::move(sorted);
}

}  // namespace morvalen
