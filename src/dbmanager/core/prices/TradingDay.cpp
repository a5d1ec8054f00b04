/*
 * Checks typed prices against each other and puts a day's entry into the date-ordered rows.
 * InsertDay settles which row takes the entry, making one if needed, and only then lets writeRow
 * fill it through SetCell.
 */
#include "dbmanager/core/prices/TradingDay.h"

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "platform/Numbers.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

std::optional<double> given(std::string_view text, char separator) {
    if (text.empty() || text == "*")
        return std::nullopt;
    return parseDouble(text, separator);
}

void writeRow(PriceRows& rows, int index, const DayEntry& day) {
    PriceRow& row = rows.row(index);
    row.date = tools::TUpdDate(day.date);
    row.changed = true;
    // Only the edit marks are dropped; the row keeps its stored record.
    if (day.closedDay) {
        row.kind = RowKind::Closed;
        row.edited = 0;
        return;
    }
    if (row.kind != RowKind::Open) {
        // A row that held no trading day shows nothing of its own.
        row.kind = RowKind::Open;
        row.values.fill(tools::UndefinedValue);
        row.edited = 0;
    }
    // The kind must be Open by now, as SetCell drops unchanged texts only for such rows. On a
    // reopened row, "*" then matches the undefined value and leaves no edit.
    for (int column = HighColumn; column <= EVolumeColumn; ++column)
        rows.SetCell(column, index, day.values[column - 1]);
}

}  // namespace

// A price that is empty, "*" or unreadable takes part in no comparison, and equal prices pass. The
// first broken rule wins: a high of 10 with a low of 12 is reported as HighBelowLowOrder whatever
// the close is.
int CheckPrices(std::string_view high, std::string_view low, std::string_view open, std::string_view close,
                char separator, bool show) {
    const auto h = given(high, separator);
    const auto l = given(low, separator);
    const auto o = given(open, separator);
    const auto c = given(close, separator);
    int result = PricesInOrder;
    if (h && l && *h < *l)
        result = HighBelowLowOrder;
    else if (h && c && *c > *h)
        result = CloseAboveHighOrder;
    else if (l && c && *c < *l)
        result = CloseBelowLowOrder;
    else if (o && h && *o > *h)
        result = OpenAboveHighOrder;
    else if (o && l && *o < *l)
        result = OpenBelowLowOrder;
    if (show && result != PricesInOrder) {
        // Indexed by the result minus one, so the order must follow the result codes.
        const TextId* warnings[] = {&Text::HighBelowLow, &Text::CloseAboveHigh, &Text::CloseBelowLow,
                                    &Text::OpenAboveHigh, &Text::OpenBelowLow};
        ShowMsg(tools::GetDbText(*warnings[result - 1]), tools::GetDbText(Text::BadPrices), WarningOk);
    }
    return result;
}

std::optional<int> InsertDay(PriceRows& rows, bool gridEnabled, const DayEntry& day, bool editing,
                             std::string_view caption) {
    int found = 0;
    for (int index = 1; index <= rows.lastRow(); ++index) {
        // Dates are compared as texts, so day.date must be written in the same form as dateText,
        // and that form must sort by time.
        if (rows.row(index).kind != RowKind::Blank && rows.dateText(index) >= day.date) {
            found = index;
            break;
        }
    }
    int target = found;
    if (found == 0) {
        // The blank row is reused only while the grid is disabled; otherwise the day goes to the
        // end.
        target = gridEnabled || rows.row(1).kind != RowKind::Blank ? rows.appendRow() : 1;
    } else if (rows.dateText(found) > day.date || rows.row(found).kind == RowKind::Split) {
        // A split stays below the trading day of its date, the order that fill also gives.
        rows.ShiftRowsDown(found);
    } else if (!editing && rows.row(found).kind == RowKind::Open) {
        // A refusal returns before any row has been touched.
        if (ShowMsg(tools::GetDbText(Text::DayExists), caption, YesNo) != ResultYes)
            return std::nullopt;
    }
    writeRow(rows, target, day);
    return target;
}

}  // namespace morvalen::kasdb
