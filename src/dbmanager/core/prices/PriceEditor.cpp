/*
 * Holds one object's prices as editable grid rows and writes the changed days back to its price
 * file. Loading fills the rows; committing a cell, closing or deleting a day only changes the rows
 * and clears the saved mark. Saving gathers the dates with changes, merges their rows with the
 * records now stored, and replaces those dates in one write. Rows remember the date word of the
 * record they came from, and this links them to the stored records. The remaining methods move
 * between error lines, each of which stands above the row it concerns.
 */
#include "dbmanager/core/prices/PriceEditor.h"

#include <algorithm>

#include "database/prices/QXRec.h"
#include "database/prices/Splits.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/WriteFailure.h"
#include "dbmanager/core/checks/ErrList.h"
#include "dbmanager/core/prices/TradingDay.h"
#include "platform/Numbers.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;
using tools::UndefinedValue;

Time dayWord(const tools::TUpdDate& date, int kind) {
    return Time::date(date.Year, date.Month, date.Day, kind);
}

/// A row that stands for a day of the price file, as against a blank, split or error line.
bool isDayRow(const PriceRow& row) {
    return row.kind == RowKind::Open || row.kind == RowKind::Closed || row.kind == RowKind::Deleted;
}

/// How a zero price shows in the grid.
std::string zeroPrice(char separator) {
    return "0" + std::string(1, separator) + "00";
}

// Columns not named here fall to the second quantity, so callers must stay between the high and
// the last volume column.
float& field(QXRec& record, int column) {
    switch (column) {
    case HighColumn: return record.high;
    case LowColumn: return record.low;
    case OpenColumn: return record.open;
    case CloseColumn: return record.close;
    case VolumeColumn: return record.volume;
    default: return record.quantity2;
    }
}

}  // namespace

PriceEditor::PriceEditor(tools::TRawData& raw, const Settings& settings)
    : raw_(&raw), settings_(&settings), rows_(settings.DecimalSeparator) {}

// The splits are loaded with the code, before any prices, because both filling the rows and
// converting adjusted prices back need them.
void PriceEditor::clear(const std::string& code) {
    code_ = code;
    rows_.clear();
    splits_.clear();
    if (!code.empty() && raw_->LoadSplits(code))
        splits_ = raw_->Splits;
    saved_ = true;
}

bool PriceEditor::load(const std::string& code, bool adjusted, TErrList* errors) {
    // Built anew and not just emptied, so that the rows take up the decimal separator now set.
    rows_ = PriceRows(settings_->DecimalSeparator);
    adjusted_ = adjusted;
    clear(code);
    if (code.empty() || !raw_->LoadData(code, settings_->StartDate.AsQXTime(), settings_->StopDate.AsQXTime(),
                                        QXKindDay, !adjusted))
        return false;
    // Split lines are handed over only for unadjusted prices. An adjusted view still keeps the
    // splits, which saving needs.
    rows_.fill(*raw_, adjusted ? nullptr : &splits_, errors);
    return true;
}

// Takes the text typed in a cell, with the text it showed before. Invalid means the text was
// refused; Done also covers a cell outside the grid and a question the user declined, both of
// which change nothing.
PriceEditor::Commit PriceEditor::CommitValue(int index, int column, const std::string& text,
                                             const std::string& old) {
    if (index < 1 || index > rows_.lastRow() || column < HighColumn || column > EVolumeColumn)
        return Commit::Done;
    PriceRow& row = rows_.row(index);
    const std::string closed = GetDbText(Text::Closed);
    const char separator = rows_.separator();
    // The word for a closed day is accepted only where the row is closed already; a day is closed
    // through closeDay, which asks first.
    if ((text == closed && row.kind != RowKind::Closed) || (text != closed && IsBadNumber(text, separator))) {
        ShowMsg(GetDbText(Text::BadValue), GetDbText(Text::NewData), WarningOk);
        return Commit::Invalid;
    }
    const bool number = !text.empty() && text != "*" && text != closed;
    // A number opens a day that is not open, and so does a star typed over the closed text. A star
    // on any other cell only clears that cell.
    if (number || (text == "*" && old == closed)) {
        if (row.kind != RowKind::Open) {
            if (ShowMsg(GetDbText(Text::OpenDayQuestion), GetDbText(Text::OpenDayCaption), YesNo, true) !=
                ResultYes)
                return Commit::Done;
            row.kind = RowKind::Open;
            // Opening starts from undefined values and no edited marks. This has to come before
            // the cell is set, or it would wipe what was typed.
            row.values.fill(UndefinedValue);
            row.edited = 0;
            row.changed = true;
            saved_ = false;
        }
        rows_.SetCell(column, index, text);
    } else if (text == "*") {
        rows_.SetCell(column, index, text);
    }
    // Compares what the grid shows now with what it showed before, so typing the same value again
    // does not mark the row as changed.
    if (rows_.text(index, column) != old) {
        row.changed = true;
        saved_ = false;
    }
    return Commit::Done;
}

// Answers the column the user has to correct, or nothing when the row may be left. Only open rows
// with changes are tested, so faulty prices that were loaded do not hold the user back.
std::optional<int> PriceEditor::checkRow(int index) const {
    if (index < 1 || index > rows_.lastRow())
        return std::nullopt;
    const PriceRow& row = rows_.row(index);
    if (row.kind != RowKind::Open || !row.changed)
        return std::nullopt;
    if (rows_.text(index, CloseColumn) == "*") {
        ShowMsg(GetDbText(Text::CloseNeeded), GetDbText(Text::ValueMissingCaption), WarningOk);
        return CloseColumn;
    }
    switch (CheckPrices(rows_.text(index, HighColumn), rows_.text(index, LowColumn),
                        rows_.text(index, OpenColumn), rows_.text(index, CloseColumn), rows_.separator(),
                        true)) {
    case HighBelowLowOrder: return HighColumn;
    case CloseAboveHighOrder:
    case CloseBelowLowOrder: return CloseColumn;
    case OpenAboveHighOrder:
    case OpenBelowLowOrder: return OpenColumn;
    default: return std::nullopt;
    }
}

// The row number must be a valid one, as it is not tested here. Without a yes the row stays as it
// was.
bool PriceEditor::closeDay(int index) {
    if (ShowMsg(GetDbText(Text::CloseDayQuestion), GetDbText(Text::CloseDayCaption), YesNo, true) !=
        ResultYes)
        return false;
    PriceRow& row = rows_.row(index);
    row.kind = RowKind::Closed;
    row.edited = 0;
    row.changed = true;
    saved_ = false;
    return true;
}

bool PriceEditor::deleteDay(int index) {
    if (ShowMsg(GetDbText(Text::DeleteDayQuestion), GetDbText(Text::DeleteDayCaption), YesNoDefaultNo,
                true) != ResultYes)
        return false;
    PriceRow& row = rows_.row(index);
    // The row stays in the grid as deleted, because saving still needs it to find the stored
    // record that has to go.
    row.kind = RowKind::Deleted;
    row.changed = true;
    saved_ = false;
    return true;
}

// Turns prices typed in the adjusted view into the terms of the price file, by applying the
// inverse of all splits from the record's day onwards.
void PriceEditor::toStored(QXRec& record) const {
    if (!adjusted_)
        return;
    SplitFactors factors;
    const int day = record.date.toYyyymmdd();
    // Runs from the last split backwards and stops at the first one before the day, which requires
    // splits in date order. For 20240510, splits of 20240801 and 20240510 are included and one of
    // 20230601 ends the loop.
    for (auto split = splits_.rbegin(); split != splits_.rend(); ++split) {
        if (split->year * 10000 + split->month * 100 + split->day < day)
            break;
        SplitRec rec{};
        rec.flags = splitFlags(split->type, split->done != 0);
        rec.priceRatio = split->priceRatio;
        rec.quantityRatio = split->quantityRatio;
        factors.include(rec);
    }
    applySplitFactors(record, factors.inverse());
}

// With the zero option on, a stored open day showing a zero price is saved again even if the user
// never touched it. A zero volume does not count.
bool PriceEditor::isZeroRow(int index) const {
    const PriceRow& row = rows_.row(index);
    if (!zeroToStar_ || row.kind != RowKind::Open || !row.stored)
        return false;
    const std::string zero = zeroPrice(rows_.separator());
    for (int column = HighColumn; column <= CloseColumn; ++column)
        if (rows_.text(index, column) == zero)
            return true;
    return false;
}

QXRec PriceEditor::tradingDay(int index, bool zeroRow, const std::optional<QXRec>& stored) const {
    const PriceRow& row = rows_.row(index);
    const Time date = dayWord(row.date, QXKindDay);
    const std::string zero = zeroPrice(rows_.separator());
    QXRec typed = undefinedRecord(date);
    // One bit per column, so column 3 sets the value 8. The merge below needs it to tell a cleared
    // cell from an untouched one, as both are undefined in the typed record.
    std::uint8_t touched = 0;
    for (int column = HighColumn; column <= EVolumeColumn; ++column) {
        const std::string text = rows_.text(index, column);
        const bool zeroCell = zeroRow && column <= CloseColumn && text == zero;
        if (!row.isEdited(column) && !zeroCell)
            continue;
        touched = static_cast<std::uint8_t>(touched | 1U << column);
        field(typed, column) = tools::TRawData::StrToValue(text, column <= CloseColumn, rows_.separator())
                                   .value_or(UndefinedValue);
    }
    // Converted before the merge, because the stored values are already in the file's terms and
    // would otherwise be converted a second time.
    toStored(typed);
    // What the user did not touch stays as stored; what was cleared is cleared, not taken from the store.
    QXRec day = stored ? *stored : undefinedRecord(date);
    day.date = date;
    for (int column = HighColumn; column <= EVolumeColumn; ++column)
        if ((touched >> column & 1) != 0)
            field(day, column) = field(typed, column);
    // Comes last, since only the merged record has typed and stored prices side by side.
    orderPrices(day);
    return day;
}

std::vector<int> PriceEditor::datesToSave() const {
    std::vector<int> dates;
    for (int index = 1; index <= rows_.lastRow(); ++index) {
        const PriceRow& row = rows_.row(index);
        // A deleted row that was never stored has nothing to remove from the file and needs no
        // write.
        if (isDayRow(row) && (row.changed || isZeroRow(index)) &&
            (row.kind != RowKind::Deleted || row.stored))
            dates.push_back(row.date.AsNumber());
    }
    // Several rows can share a date, and unique drops only neighbours, so sorting comes first. The
    // caller also takes the first and last entry as the range to load.
    std::ranges::sort(dates);
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

// Appends everything the date shall hold after the save. The write replaces whole days, so a
// record left out here is lost from the file.
void PriceEditor::recordsOfDate(int date, const std::vector<QXRec>& stored, std::vector<QXRec>& records,
                                RowsStored& nowStored) const {
    // The stored records of the date, matched to its rows in order: a row loaded from a trading day
    // takes the next trading day, one loaded from a closed day the next closed day.
    std::vector<QXRec> trading, closed, unseen;
    // The loaded range runs from the first to the last changed date and can include days in
    // between that are not being saved.
    for (const QXRec& record : stored) {
        if (record.date.toYyyymmdd() != date)
            continue;
        if (record.date.getTag() == QXKindDay && isUsable(record.close))
            trading.push_back(record);
        else if (record.date.getTag() == QXKindEvent)
            closed.push_back(record);
        else
            unseen.push_back(record);
    }
    std::size_t nextTrading = 0;
    std::size_t nextClosed = 0;
    for (int index = 1; index <= rows_.lastRow(); ++index) {
        const PriceRow& row = rows_.row(index);
        if (row.date.AsNumber() != date || !isDayRow(row))
            continue;
        std::optional<QXRec> before;
        if (row.stored && row.stored->getTag() == QXKindEvent) {
            if (nextClosed < closed.size())
                before = closed[nextClosed++];
        } else if (row.stored && nextTrading < trading.size()) {
            // With two rows from trading days and three such records, the rows take the first two
            // and the third is added unchanged at the end.
            before = trading[nextTrading++];
        }
        const bool zeroRow = isZeroRow(index);
        switch (row.kind) {
        // The matching above has already used up the row's record, so adding none is what deletes
        // it.
        case RowKind::Deleted: nowStored.emplace_back(index, std::nullopt); break;
        case RowKind::Closed:
            // An untouched closed day goes back exactly as it was stored; a newly closed one gets
            // a record without prices.
            if (!row.changed && before)
                records.push_back(*before);
            else
                records.push_back(undefinedRecord(dayWord(row.date, QXKindEvent)));
            nowStored.emplace_back(index, records.back().date);
            break;
        default:
            if (row.changed || zeroRow) {
                // A closed day that was opened has no trading record behind it, so its untouched
                // columns stay undefined.
                const bool wasTrading = before && before->date.getTag() == QXKindDay;
                records.push_back(tradingDay(index, zeroRow, wasTrading ? before : std::nullopt));
            } else if (before) {
                records.push_back(*before);
            } else {
                break;  // a placeholder for a missing day, left empty
            }
            nowStored.emplace_back(index, records.back().date);
            break;
        }
    }
    // Records that no row shows stay as they are.
    records.insert(records.end(), trading.begin() + static_cast<std::ptrdiff_t>(nextTrading), trading.end());
    records.insert(records.end(), closed.begin() + static_cast<std::ptrdiff_t>(nextClosed), closed.end());
    records.insert(records.end(), unseen.begin(), unseen.end());
}

bool PriceEditor::writeChanges() {
    const std::vector<int> dates = datesToSave();
    if (dates.empty()) {
        saved_ = true;
        return true;
    }
    tools::TKessaDB& db = raw_->DB();
    // A price file not yet made has no days, and leaves `stored` empty.
    std::vector<QXRec> stored;
    static_cast<void>(
        db.LoadDays(code_, Time::fromYyyymmdd(dates.front()), Time::fromYyyymmdd(dates.back()), stored));

    std::vector<QXTime> days;
    std::vector<QXRec> records;
    // After the one write, the rows of these dates stand for what it stored.
    RowsStored nowStored;
    for (const int date : dates) {
        // A date is listed even when no record follows for it, as happens when its only day was
        // deleted.
        days.push_back(Time::fromYyyymmdd(date));
        recordsOfDate(date, stored, records, nowStored);
    }
    // One change of the file for the whole save: a crash or a full disk leaves the old days or the new ones.
    forgetWriteFailure(db);
    if (!db.ReplaceDays(code_, days, records)) {
        std::string name;
        if (!db.GetObjName(code_, name) || name.empty())
            name = code_;
        ShowMsg(formatText(GetDbText(Text::PricesNotStored), name, static_cast<int>(days.size())) +
                    takeWriteFailure(db, code_),
                GetDbText(Text::SavePrices), WarningOk);
        // The rows keep their old stored words and changes, so the same save can be tried again.
        saved_ = false;
        return false;
    }
    // Done only after the write succeeded. Closed and open rows will match their new records next
    // time, and a deleted row becomes unstored, so it no longer calls for a save.
    for (const auto& [index, date] : nowStored)
        rows_.row(index).stored = date;
    saved_ = true;
    return true;
}

bool PriceEditor::hasErrors() const {
    for (int index = 1; index <= rows_.lastRow(); ++index)
        if (rows_.isErrorLine(index))
            return true;
    return false;
}

// The error line itself cannot be edited, so the search goes on downwards from the line below it.
// Without errors the answer is row 1.
int PriceEditor::FirstErrorRow() const {
    for (int index = 1; index <= rows_.lastRow(); ++index)
        if (rows_.isErrorLine(index))
            return rows_.NearestEditableRow(index + 1, 1);
    return 1;
}

int PriceEditor::NextErrorRow(int row) const {
    for (int index = row + 1; index <= rows_.lastRow(); ++index)
        if (rows_.isErrorLine(index))
            return rows_.NearestEditableRow(index + 1, 1);
    return row;
}

int PriceEditor::PrevErrorRow(int row) const {
    const int from = rows_.NearestEditableRow(row - 1, -1);
    for (int index = from - 1; index >= 1; --index)
        if (rows_.isErrorLine(index))
            return rows_.NearestEditableRow(index + 1, 1);
    return row;
}

int PriceEditor::ErrorColumn(int row) const {
    // Only an invalid relation points to a certain column, and its text stands in the line above.
    // Other errors, and the first row, which has no line above, lead to the high.
    if (row < 2 || rows_.text(row - 1, HighColumn) != GetDbText(Text::ErrInvalid))
        return HighColumn;
    switch (CheckPrices(rows_.text(row, HighColumn), rows_.text(row, LowColumn), rows_.text(row, OpenColumn),
                        rows_.text(row, CloseColumn), rows_.separator(), false)) {
    case CloseAboveHighOrder:
    case CloseBelowLowOrder: return CloseColumn;
    case OpenAboveHighOrder:
    case OpenBelowLowOrder: return OpenColumn;
    default: return HighColumn;
    }
}

bool PriceEditor::AtLastError(int row) const {
    for (int index = row + 1; index <= rows_.lastRow(); ++index) {
        if (!rows_.isErrorLine(index))
            continue;
        // An error below counts only if some row after it is neither deleted nor an error line;
        // otherwise there is no row to move to.
        for (int after = index + 1; after <= rows_.lastRow(); ++after)
            if (rows_.row(after).kind != RowKind::Deleted && rows_.row(after).kind != RowKind::Error)
                return false;
        return true;
    }
    return true;
}

bool PriceEditor::AtFirstError(int row) const {
    int block = 0;
    for (int index = std::min(row, rows_.lastRow()); index >= 1 && block == 0; --index)
        if (rows_.isErrorLine(index))
            block = index;
    for (int index = block - 1; index >= 1; --index)
        if (rows_.isErrorLine(index))
            return false;
    return true;
}

int PriceEditor::ScrollTop(int row, int visible) const {
    // Leaves a row visible above the current one where possible, without scrolling past the end.
    // For row 10 and 20 visible rows the top is 8 in a grid of 100 rows, but 5 in one of 25.
    const int top = row <= 2 ? row - 1 : row - 2;
    return std::max(1, std::min(top, rows_.rowCount() - visible));
}

}  // namespace morvalen::kasdb
