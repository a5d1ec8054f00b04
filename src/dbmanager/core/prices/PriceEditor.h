// The price-data editor without its window: loads one object's rows, takes the user's changes to them, and
// writes what changed when the user saves. Questions and warnings go through the manager's message box.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dbmanager/core/Settings.h"
#include "dbmanager/core/prices/PriceRows.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::kasdb {

class TErrList;

class PriceEditor {
public:
    PriceEditor(tools::TRawData& raw, const Settings& settings);

    [[nodiscard]] PriceRows& rows() { return rows_; }
    [[nodiscard]] const PriceRows& rows() const { return rows_; }
    [[nodiscard]] const std::string& code() const { return code_; }

    /// Loads the object's days in the range of the settings; false, with the blank row, when it has none.
    /// The unadjusted view shows the splits that are on; `errors` puts a check's findings among the days.
    bool load(const std::string& code, bool adjusted, TErrList* errors);
    /// No object, or no days: only a new day and the splits can be asked for.
    void clear(const std::string& code);
    [[nodiscard]] bool adjustedView() const { return adjusted_; }

    /// Nothing unsaved.
    [[nodiscard]] bool saved() const { return saved_; }
    void setSaved(bool saved) { saved_ = saved; }
    /// "&Ersätt 0,00 med *": stored zero prices are cleared on saving.
    void setZeroToStar(bool on) { zeroToStar_ = on; }
    [[nodiscard]] bool zeroToStar() const { return zeroToStar_; }

    enum class Commit { Done, Invalid };
    /// Commits the value box's text into a cell whose text was `old` when it became current.
    Commit CommitValue(int row, int column, const std::string& text, const std::string& old);
    /// The column that keeps a changed open day from being left, after its warning; nothing when it may be.
    [[nodiscard]] std::optional<int> checkRow(int row) const;
    /// Asks, then marks the day closed or deleted; false when the user said no.
    bool closeDay(int row);
    bool deleteDay(int row);
    /// After the trading-day dialog wrote a row.
    void dayWritten() { saved_ = false; }

    /// Writes every changed row, and with zero replacement every stored day showing a zero price, in one
    /// change of the price file. False, after telling the user why, when it could not be written: nothing
    /// was stored, and the changes stay, so that saving again stores them.
    bool writeChanges();

    // Moving between the findings of a check.
    [[nodiscard]] int NextErrorRow(int row) const;
    [[nodiscard]] int PrevErrorRow(int row) const;
    [[nodiscard]] int ErrorColumn(int row) const;
    [[nodiscard]] bool AtLastError(int row) const;
    [[nodiscard]] bool AtFirstError(int row) const;
    /// The top row that shows `row` near the top of a grid of `visible` rows.
    [[nodiscard]] int ScrollTop(int row, int visible) const;
    /// The first editable row under the first error line; row 1 without one.
    [[nodiscard]] int FirstErrorRow() const;
    [[nodiscard]] bool hasErrors() const;

private:
    /// Rows and the stored day that each stands for after a save; none for a deleted day.
    using RowsStored = std::vector<std::pair<int, std::optional<QXTime>>>;

    /// The dates, as yyyymmdd, of every changed day row, and with zero replacement of every stored zero
    /// price.
    [[nodiscard]] std::vector<int> datesToSave() const;
    /// Adds to `records` what the date holds after the save, from its rows and its `stored` records, and to
    /// `nowStored` what each of its rows then stands for.
    void recordsOfDate(int date, const std::vector<QXRec>& stored, std::vector<QXRec>& records,
                       RowsStored& nowStored) const;
    /// A stored day that shows "0,00" while zeros are replaced.
    [[nodiscard]] bool isZeroRow(int index) const;
    /// The trading day that a row becomes: the stored record with the values that the user typed.
    [[nodiscard]] QXRec tradingDay(int index, bool zeroRow, const std::optional<QXRec>& stored) const;
    /// What the loaded view's splits make of a typed price of that date.
    void toStored(QXRec& record) const;

    tools::TRawData* raw_;
    const Settings* settings_;
    PriceRows rows_;
    std::string code_;
    /// The splits as they were when the rows were loaded; a save converts by them.
    std::vector<SplitEntry> splits_;
    bool adjusted_ = true;
    bool saved_ = true;
    bool zeroToStar_ = false;
};

}  // namespace morvalen::kasdb
