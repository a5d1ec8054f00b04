// The cell store behind every table: named rows of 32-bit cells, titled and typed columns shown in an
// order of their own, special lines of sums and averages, and a two-key sort.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/matrices/store/Cells.h"

namespace morvalen {

class ParameterBlock;

/// Where the texts of kind-6 cells come from: the model that owns them.
class CellTextSource {
public:
    virtual ~CellTextSource() = default;
    [[nodiscard]] virtual std::string sortText(int row, int position) const = 0;
};

struct MatrixRow {
    std::string name;
    std::string code;         ///< the item code of the row's instrument; empty when none
    std::vector<Cell> cells;  ///< by storage index
    std::array<Cell, 3> attributes{};
    RowKind kind = RowKind::Ordinary;
};

/// Columns are addressed by display position unless a name or argument says storage index. Every
/// accessor answers a neutral value (-1, -2, empty, `undefinedCell`) for a row or column out of range.
class Matrix {
public:
    Matrix() = default;
    /// All columns visible, in storage order, with the kind word `noColumnKind` and no title.
    Matrix(int rowCapacity, int columns, const CellTextSource* texts = nullptr);

    void setTextSource(const CellTextSource* texts) { texts_ = texts; }
    [[nodiscard]] const CellTextSource* textSource() const { return texts_; }

    // Rows

    [[nodiscard]] int rowCount() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] int specialRowCount() const { return specialRowCount_; }
    [[nodiscard]] int ordinaryRowCount() const { return rowCount() - specialRowCount_; }
    [[nodiscard]] bool isRow(int row) const { return row >= 0 && row < rowCount(); }

    /// A backslash-n or a line break in the name becomes a blank. Returns the new row's index.
    int appendRow(std::string_view name, std::string_view code = {}, RowKind kind = RowKind::Ordinary);
    /// False for a position outside 0..rowCount.
    bool insertRowAt(int position, std::string_view name, std::string_view code = {},
                     RowKind kind = RowKind::Ordinary);
    bool deleteRow(int row);
    /// Deletes the rows of a list in ascending order, in one pass; bad indices are skipped.
    void deleteRows(std::span<const int> ascendingRows);
    /// -2 when none: the first row of that name without regard to case, or of exactly that code.
    [[nodiscard]] int findRow(std::string_view name) const;
    [[nodiscard]] int findRowByCode(std::string_view code) const;

    [[nodiscard]] std::string_view getRowName(int row) const;
    [[nodiscard]] std::string_view getRowCode(int row) const;
    void setRowName(int row, std::string_view name);
    void setRowCode(int row, std::string_view code);
    /// `which` is 1, 2 or 3; 0 for a bad row.
    [[nodiscard]] Cell getRowAttribute(int row, int which) const;
    void setRowAttribute(int row, int which, Cell value);
    /// 2 for an average row, 1 for a sum row, else 0.
    [[nodiscard]] int specialLineFlag(int row) const;
    [[nodiscard]] const MatrixRow* rowAt(int row) const { return isRow(row) ? &rows_[row] : nullptr; }

    // Columns

    /// The column is visible when all are; its kind word is 0 and a backslash-n in its title a line
    /// break. Returns its storage index.
    int appendColumn(std::string_view title);
    /// A visible column titled with four blanks, moved to the position.
    void insertColumnAt(int position);
    void deleteColumn(int index, bool isDisplayPosition);
    void setColumnTitle(int position, std::string_view title, std::uint32_t kindWord);
    void setColumnTitleText(int position, std::string_view title);
    /// The numbered text of the application's table; empty when it has none.
    void setColumnTitleFromResource(int position, int textId, std::uint32_t kindWord);
    void setColumnKind(int position, std::uint32_t kindWord);
    /// The low 12 bits of the kind word, or -1.
    [[nodiscard]] int getColumnKind(int position) const;
    /// The kind word without its low 12 bits, or -1.
    [[nodiscard]] std::int64_t getColumnFlags(int position) const;
    [[nodiscard]] std::uint32_t getColumnKindWord(int position) const;
    [[nodiscard]] std::string_view getColumnTitle(int position) const;
    [[nodiscard]] bool isColumn(int position) const { return position >= 0 && position < columnCount(); }

    [[nodiscard]] int storageIndex(int position) const;
    [[nodiscard]] int displayPosition(int storageIndex) const;
    /// With `map`, a valid position becomes its storage index. Whether the result is a storage index.
    bool mapColumn(int& index, bool map) const;

    [[nodiscard]] int columnCount() const { return static_cast<int>(kinds_.size()); }
    [[nodiscard]] int getColumnCount(bool visibleOnly) const {
        return visibleOnly ? visibleColumnCount_ : columnCount();
    }
    [[nodiscard]] int visibleColumnCount() const { return visibleColumnCount_; }
    [[nodiscard]] bool isVisible(int position) const {
        return position >= 0 && position < visibleColumnCount_;
    }
    /// The first `count` positions become visible. Returns the number of columns.
    int setVisibleColumnCount(int count);
    /// Moves the column at one display position to another, shifting those between by one.
    void moveColumn(int from, int to);
    /// 8 for the average column, 4 for the sum column, else 0.
    [[nodiscard]] int specialColumnFlag(int index, bool isDisplayPosition) const;
    [[nodiscard]] int countSpecialColumns() const;
    [[nodiscard]] std::span<const int> columnOrder() const { return order_; }

    // Cells

    [[nodiscard]] Cell getValue(int row, int position) const;
    [[nodiscard]] Cell cellAt(int row, int storageIndex) const;
    [[nodiscard]] float getValueAt(int row, int storageIndex) const {
        return cellFloat(cellAt(row, storageIndex));
    }
    void setValue(int row, int column, bool isDisplayPosition, float value);
    /// Stores a word of any kind; ignored out of range.
    void setCell(int row, int position, Cell value);
    void setCellAt(int row, int storageIndex, Cell value);

    // Special lines

    [[nodiscard]] int specials() const { return specials_; }
    [[nodiscard]] int sumColumn() const { return sumColumn_; }
    [[nodiscard]] int averageColumn() const { return averageColumn_; }
    /// -1 when the line is present or the type unknown; else the new row's or column's index.
    int addSpecial(int type, bool& isRow);
    /// -1 when the line is absent; the former row index of a row, 0 for a column.
    int removeSpecial(int type, bool& isRow);
    void computeSpecial(int index, bool isRow, bool average);
    void recomputeSpecials();

    // Sorting and layout

    /// Keys are display positions, `nameColumn` the row names; the special rows stay last.
    void sort(int primary, bool primaryDescending, int secondary, bool secondaryDescending);
    void saveLayout(ParameterBlock& block) const;
    /// For a matrix without special lines, as the model's createMatrix leaves it.
    void loadLayout(const ParameterBlock& block);

private:
    [[nodiscard]] bool isStorage(int index) const { return index >= 0 && index < columnCount(); }
    [[nodiscard]] bool isSpecialStorage(int index) const {
        return index == sumColumn_ || index == averageColumn_;
    }
    void appendSpecialColumn(int type);

    std::vector<MatrixRow> rows_;
    std::vector<std::uint32_t> kinds_;  ///< by storage index
    std::vector<std::string> titles_;   ///< by storage index
    std::vector<int> order_;            ///< storage indices by display position
    int visibleColumnCount_ = 0;
    int specials_ = 0;
    int specialRowCount_ = 0;
    int sumColumn_ = -1;
    int averageColumn_ = -1;
    const CellTextSource* texts_ = nullptr;
};

/// Replaces every occurrence of `search`.
void replaceAllText(std::string& text, std::string_view search, std::string_view replacement);

}  // namespace morvalen
