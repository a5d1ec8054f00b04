/*
 * Builds one date-ordered list from several sources and turns its entries into cell texts on
 * demand. fill merges trading days, closed days, splits and findings; SetCell then lays typed
 * texts over the loaded values, and text picks between the two. Index 0 of the list is a
 * placeholder for the headings, so row numbers equal vector indexes, and at least one row follows
 * it after construction, clear or fill. Adding or inserting rows can invalidate references
 * obtained from row().
 */
#include "dbmanager/core/prices/PriceRows.h"

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/checks/ErrList.h"
#include "platform/Numbers.h"
#include "tools/common/session/DbText.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

const std::string star = "*";

tools::TUpdDate calendarDate(QXTime word) {
    return {word.getYear(), word.getMonth(), word.getDay()};
}

PriceRow errorRow(const TErrList::Finding& finding) {
    PriceRow row;
    row.kind = RowKind::Error;
    row.date = calendarDate(finding.date);
    row.errorKind = finding.kind;
    row.errorCount = finding.count;
    return row;
}

// The row has no stored record, and its undefined values make each value cell show "*" until
// something is typed.
PriceRow blankDay(const tools::TUpdDate& date) {
    PriceRow row;
    row.kind = RowKind::Open;
    row.date = date;
    row.values.fill(tools::UndefinedValue);
    return row;
}

}  // namespace

std::string PriceRow::status() const {
    const char* letter = " ";
    switch (kind) {
    case RowKind::Blank: return " ";
    case RowKind::Open: letter = "O"; break;
    case RowKind::Closed: letter = "C"; break;
    case RowKind::Deleted: letter = "D"; break;
    case RowKind::Split: return "S";
    case RowKind::Error: return "E";
    }
    return std::string(letter) + (changed ? "N" : "");
}

// Columns up to CloseColumn are prices with two decimals, the later ones whole quantities. The
// undefined marker must be tested first, or it would be formatted as a number.
std::string cellText(float value, int column, char separator) {
    if (tools::TRawData::IsUndefined(value))
        return star;
    return formatFixed(value, column <= CloseColumn ? 2 : 0, separator);
}

PriceRows::PriceRows(char decimalSeparator) : separator_(decimalSeparator) {
    // The order must follow PriceColumn, because the loop uses the column number as the index.
    const TextId* headings[] = {&Text::HeadDate,  &Text::HeadHigh,   &Text::HeadLow,    &Text::HeadOpen,
                                &Text::HeadClose, &Text::HeadVolume, &Text::HeadEVolume};
    for (int column = 0; column < priceColumns; ++column)
        headings_[column] = GetDbText(*headings[column]);
    clear();
}

void PriceRows::clear() {
    rows_.assign(2, PriceRow());
}

std::string PriceRows::dateText(int row) const {
    if (row <= 0 || row >= rowCount() || rows_[row].kind == RowKind::Blank)
        return row == 0 ? headings_[0] : " ";
    return rows_[row].date.AsText();
}

std::string PriceRows::valueText(float value, int column) const {
    return cellText(value, column, separator_);
}

std::string PriceRows::text(int rowIndex, int column) const {
    if (rowIndex == 0)
        return column >= 0 && column < priceColumns ? headings_[column] : std::string();
    if (rowIndex < 0 || rowIndex >= rowCount() || column < 0 || column >= priceColumns)
        return {};
    const PriceRow& row = rows_[rowIndex];
    if (column == DateColumn)
        return dateText(rowIndex);
    switch (row.kind) {
    case RowKind::Blank: return " ";
    case RowKind::Open:
        // Column 0 is the date and has no value, so values and edits are indexed by column minus
        // one, while isEdited takes the column itself.
        return row.isEdited(column) ? row.edits[column - 1] : valueText(row.values[column - 1], column);
    case RowKind::Closed: return column == HighColumn ? GetDbText(Text::Closed) : star;
    case RowKind::Deleted: return column == HighColumn ? GetDbText(Text::Deleted) : "**********";
    case RowKind::Split: return column == HighColumn ? SplitTypeText(row.splitType) : "-------------";
    case RowKind::Error:
        if (column >= OpenColumn)
            return "========";
        switch (row.errorKind) {
        case PriceChangeFinding:
            return column == HighColumn ? GetDbText(Text::ErrChange) : std::to_string(row.errorCount) + " %";
        case WrongRelationFinding:
            return GetDbText(column == HighColumn ? Text::ErrInvalid : Text::ErrRelation);
        default:
            if (column == LowColumn)
                return GetDbText(Text::ErrMissing);
            return row.errorCount < 2 ? GetDbText(Text::ErrOneDay)
                                      : formatText(GetDbText(Text::ErrDays), row.errorCount);
        }
    }
    return {};
}

// A merge of four lists that looks only at the head of each, so each list must already be in
// ascending date order. The rows from before are discarded together with their edits.
void PriceRows::fill(const tools::TRawData& raw, const std::vector<SplitEntry>* splitLines,
                     TErrList* errors) {
    rows_.clear();
    const std::vector<TErrList::Finding> none;
    const std::vector<TErrList::Finding>& findings = errors ? errors->findings() : none;
    const std::size_t splitCount = splitLines ? splitLines->size() : 0;
    rows_.reserve(static_cast<std::size_t>(raw.Count + raw.ClosedCount) + splitCount + findings.size() + 1);
    rows_.emplace_back();
    std::size_t error = 0;
    int record = 0;
    int closed = 0;
    std::size_t split = 0;
    const auto key = [](int year, int month, int day) { return year * 10000 + month * 100 + day; };
    // An exhausted list reports this key, which is above any real yyyymmdd date, so it cannot win
    // while another list has entries; when all four report it, the merge is done.
    constexpr int never = 99999999;
    for (;;) {
        const int errorDay = error < findings.size() ? findings[error].date.toYyyymmdd() : never;
        const int recordDay = record < raw.Count ? raw.Dates[record].toYyyymmdd() : never;
        const int closedDay = closed < raw.ClosedCount ? raw.ClosedDays[closed].toYyyymmdd() : never;
        int splitDay = never;
        if (split < splitCount) {
            const SplitEntry& entry = (*splitLines)[split];
            splitDay = key(entry.year, entry.month, entry.day);
        }
        const int first = std::min({errorDay, recordDay, closedDay, splitDay});
        if (first == never)
            break;
        // The order of these branches settles equal dates: finding, trading day, closed day,
        // split. A finding and a trading day both dated 20240105 give the "E" row and then the "O"
        // row.
        if (errorDay == first) {
            const TErrList::Finding& finding = findings[error++];
            rows_.push_back(errorRow(finding));
            if (finding.kind == VoidDaysFinding) {
                tools::TUpdDate day = calendarDate(finding.date);
                // The finding's own date is the first missing day. A count of 3 from a Thursday
                // gives Thursday, Friday and Monday, as weekends are stepped over without using up
                // the count.
                for (int count = 0; count < finding.count; ++count) {
                    if (count > 0)
                        day.NextDay();
                    if (day.DayOfWeek() == 5) {
                        day.NextDay();
                        day.NextDay();
                    }
                    rows_.push_back(blankDay(day));
                }
            }
        } else if (recordDay == first) {
            PriceRow row;
            row.kind = RowKind::Open;
            row.date = calendarDate(raw.Dates[record]);
            row.stored = raw.Dates[record];
            // The order must match columns 1 to 6, since text reads values by column minus one.
            row.values = {raw.High[record],  raw.Low[record],    raw.Open[record],
                          raw.Close[record], raw.Volume[record], raw.EVolume[record]};
            rows_.push_back(row);
            ++record;
        } else if (closedDay == first) {
            PriceRow row;
            row.kind = RowKind::Closed;
            row.date = calendarDate(raw.ClosedDays[closed]);
            row.stored = raw.ClosedDays[closed];
            row.values.fill(tools::UndefinedValue);
            rows_.push_back(row);
            ++closed;
        } else {
            const SplitEntry& entry = (*splitLines)[split++];
            // The entry was already passed by the increment above, so skipping it here cannot
            // stall the merge.
            if (entry.done == 0)
                continue;
            PriceRow row;
            row.kind = RowKind::Split;
            row.date = tools::TUpdDate(entry.year, entry.month, entry.day);
            row.splitType = entry.type;
            rows_.push_back(row);
        }
    }
    // Only the heading placeholder was added, so the blank row is put in for callers that read row
    // 1.
    if (rows_.size() < 2)
        clear();
}

void PriceRows::SetCell(int column, int rowIndex, std::string_view text) {
    if (rowIndex <= 0 || rowIndex >= rowCount() || column < 0 || column >= priceColumns)
        return;
    PriceRow& row = rows_[rowIndex];
    if (column == DateColumn) {
        row.date = tools::TUpdDate(text);
        return;
    }
    // Text that is no number is kept as typed. A number is brought to the grid's form first, so
    // that "12,5" and a shown "12,50" compare as equal.
    std::string shown(text);
    if (text.empty() || text == star) {
        shown = star;
    } else if (const std::optional<double> number = parseDouble(text, separator_)) {
        shown = formatFixed(*number, column <= CloseColumn ? 2 : 0, separator_);
    }
    // Keeps the precision of the stored value: 12.344 is shown as "12,34", and entering that text
    // again must not replace it. Other kinds show labels or stars in place of their values, so the
    // comparison would mean nothing for them.
    if (row.kind == RowKind::Open && shown == this->text(rowIndex, column))
        return;
    row.edits[column - 1] = shown;
    // The bit is set even when the text returns to what was first loaded; nothing in this method
    // clears it. The row's changed flag is left to the caller.
    row.edited = static_cast<std::uint8_t>(row.edited | 1U << column);
}

int PriceRows::appendRow() {
    rows_.emplace_back();
    return lastRow();
}

void PriceRows::ShiftRowsDown(int from) {
    rows_.insert(rows_.begin() + from, PriceRow());
}

// The direction must not be 0, or the search would stay on a row that is not editable.
int PriceRows::NearestEditableRow(int row, int direction) const {
    const int last = lastRow();
    if (last < 1)
        return 1;
    // At either edge the given direction is overridden so that the search runs into the grid.
    if (row < 2) {
        row = 1;
        direction = 1;
    } else if (row >= last) {
        row = last;
        direction = -1;
    }
    while (row >= 1 && row <= last && !rows_[row].editable())
        row += direction;
    // A search that finds nothing runs one past the edge and is brought back, so the result may be
    // a row that is not editable.
    return std::clamp(row, 1, last);
}

}  // namespace morvalen::kasdb
