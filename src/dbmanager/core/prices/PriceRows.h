// The rows of the price-data editor: stored trading days, closed days, splits and the findings of a check,
// merged by date, with what the user changed in them. A row becomes texts only when it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/prices/PriceTypes.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::tools {
class TRawData;
}

namespace morvalen::kasdb {

class TErrList;

/// The columns of the grid.
enum PriceColumn {
    DateColumn = 0,
    HighColumn,
    LowColumn,
    OpenColumn,
    CloseColumn,
    VolumeColumn,
    EVolumeColumn
};
inline constexpr int priceColumns = 7;

enum class RowKind : std::uint8_t {
    Blank,    ///< the one row of an object without prices
    Open,     ///< "O": a trading day, stored or not
    Closed,   ///< "C"
    Deleted,  ///< "D"
    Split,    ///< "S"
    Error,    ///< "E": a finding of the check, before the days it concerns
};

struct PriceRow {
    RowKind kind = RowKind::Blank;
    /// The "N" of a status: changed in this session.
    bool changed = false;
    tools::TUpdDate date;
    /// The stored record of the row's date, which saving replaces or deletes.
    std::optional<QXTime> stored;
    /// The stored values as the grid was loaded, in columns 1 to 6.
    std::array<float, 6> values{};
    /// Texts that replaced the stored values; a bit per column of `edited` tells which.
    std::array<std::string, 6> edits;
    std::uint8_t edited = 0;
    /// A split line: its type and whether it is on.
    int splitType = 0;
    /// An error line: its kind and count.
    int errorKind = 0;
    std::int32_t errorCount = 0;

    [[nodiscard]] bool isEdited(int column) const { return (edited >> column & 1) != 0; }
    /// "O", "ON", "C", "CN", "DN", "S", "E", or " " for the blank row.
    [[nodiscard]] std::string status() const;
    /// The rows that a user may edit, whose status begins with "O" or "C".
    [[nodiscard]] bool editable() const { return kind == RowKind::Open || kind == RowKind::Closed; }
};

/// A row of the grid, built from the texts of the editor's settings.
class PriceRows {
public:
    explicit PriceRows(char decimalSeparator);

    [[nodiscard]] char separator() const { return separator_; }
    /// Row 0 is the headings.
    [[nodiscard]] int rowCount() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] int lastRow() const { return rowCount() - 1; }
    [[nodiscard]] PriceRow& row(int index) { return rows_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const PriceRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] std::string text(int row, int column) const;
    [[nodiscard]] std::string status(int row) const { return row > 0 ? rows_[row].status() : std::string(); }
    [[nodiscard]] std::string dateText(int row) const;

    /// The empty state: the headings and one blank row.
    void clear();
    /// Merges the loaded days, the closed days, the splits that are on (when `splitLines`) and the check's
    /// findings, with a placeholder row for each missing day.
    void fill(const tools::TRawData& raw, const std::vector<SplitEntry>* splitLines, TErrList* errors);

    /// Writes a typed value as the grid shows it: "*" for an empty text or "*", prices with two decimals,
    /// quantities without. A text equal to the one shown changes nothing, so the stored value stays.
    void SetCell(int column, int row, std::string_view text);
    /// Adds a row at the end and moves the rows from `from` one down; `from` becomes a fresh row.
    void ShiftRowsDown(int from);
    int appendRow();

    /// The first editable row from `row` in the direction, or the edge of the grid.
    [[nodiscard]] int NearestEditableRow(int row, int direction) const;
    [[nodiscard]] bool isErrorLine(int row) const {
        return row > 0 && row < rowCount() && rows_[row].kind == RowKind::Error;
    }

private:
    [[nodiscard]] std::string valueText(float value, int column) const;

    char separator_;
    std::vector<PriceRow> rows_;
    std::array<std::string, priceColumns> headings_;
};

/// A price or quantity as a cell shows it.
[[nodiscard]] std::string cellText(float value, int column, char separator);

}  // namespace morvalen::kasdb
