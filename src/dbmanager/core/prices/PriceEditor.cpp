#include "dbmanager/core/prices/PriceEditor.h"

#include "database/prices/QXRec.h"
#include "database/prices/Splits.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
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

void PriceEditor::clear(const std::string& code) {
    code_ = code;
    rows_.clear();
    splits_.clear();
    if (!code.empty() && raw_->LoadSplits(code))
        splits_ = raw_->Splits;
    saved_ = true;
}

bool PriceEditor::load(const std::string& code, bool adjusted, TErrList* errors) {
    rows_ = PriceRows(settings_->DecimalSeparator);
    adjusted_ = adjusted;
    clear(code);
    if (code.empty() || !raw_->LoadData(code, settings_->StartDate.AsQXTime(), settings_->StopDate.AsQXTime(),
                                        QXKindDay, !adjusted))
        return false;
    rows_.fill(*raw_, adjusted ? nullptr : &splits_, errors);
    return true;
}

PriceEditor::Commit PriceEditor::CommitValue(int index, int column, const std::string& text,
                                             const std::string& old) {
    if (index < 1 || index > rows_.lastRow() || column < HighColumn || column > EVolumeColumn)
        return Commit::Done;
    PriceRow& row = rows_.row(index);
    const std::string closed = GetDbText(Text::Closed);
    const char separator = rows_.separator();
    if ((text == closed && row.kind != RowKind::Closed) || (text != closed && IsBadNumber(text, separator))) {
        ShowMsg(GetDbText(Text::BadValue), GetDbText(Text::NewData), WarningOk);
        return Commit::Invalid;
    }
    const bool number = !text.empty() && text != "*" && text != closed;
    if (number || (text == "*" && old == closed)) {
        if (row.kind != RowKind::Open) {
            if (ShowMsg(GetDbText(Text::OpenDayQuestion), GetDbText(Text::OpenDayCaption), YesNo, true) !=
                ResultYes)
                return Commit::Done;
            row.kind = RowKind::Open;
            row.values.fill(UndefinedValue);
            row.edited = 0;
            row.changed = true;
            saved_ = false;
        }
        rows_.SetCell(column, index, text);
    } else if (text == "*") {
        rows_.SetCell(column, index, text);
    }
    if (rows_.text(index, column) != old) {
        row.changed = true;
        saved_ = false;
    }
    return Commit::Done;
}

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
    row.kind = RowKind::Deleted;
    row.changed = true;
    saved_ = false;
    return true;
}

void PriceEditor::toStored(QXRec& record) const {
    if (!adjusted_)
        return;
    SplitFactors factors;
    const int day = record.date.toYyyymmdd();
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

bool PriceEditor::writeTradingDay(PriceRow& row, int index, bool zeroRow) {
    tools::TKessaDB& db = raw_->DB();
    const Time date = dayWord(row.date, QXKindDay);
    const std::string zero = "0" + std::string(1, rows_.separator()) + "00";
    QXRec typed = undefinedRecord(date);
    bool clears = false;
    std::uint8_t touched = 0;
    for (int column = HighColumn; column <= EVolumeColumn; ++column) {
        const std::string text = rows_.text(index, column);
        const bool zeroCell = zeroRow && column <= CloseColumn && text == zero;
        if (!row.isEdited(column) && !zeroCell)
            continue;
        touched = static_cast<std::uint8_t>(touched | 1U << column);
        const float value = tools::TRawData::StrToValue(text, column <= CloseColumn, rows_.separator())
                                .value_or(UndefinedValue);
        field(typed, column) = value;
        if (tools::TRawData::IsUndefined(value))
            clears = true;
    }
    toStored(typed);
    const bool storedTradingDay = row.stored && row.stored->getTag() != QXKindEvent;
    if (row.stored && !storedTradingDay) {
        // A reopened closed day: its closed-day record gives way to the trading day.
        if (!db.DelRec(code_, *row.stored))
            return false;
        row.stored.reset();
    }
    if (!clears || !storedTradingDay) {
        if (!db.CorrectRec(code_, typed, false))
            return false;
        row.stored = date;
        return true;
    }
    // A cleared value must not come back from the stored record, so the record is replaced whole.
    QXRec old = undefinedRecord(date);
    if (!db.GetRec(code_, old, true) || old.date.toYyyymmdd() != date.toYyyymmdd())
        old = undefinedRecord(date);
    QXRec replaced = old;
    replaced.date = date;
    for (int column = HighColumn; column <= EVolumeColumn; ++column)
        if ((touched >> column & 1) != 0)
            field(replaced, column) = field(typed, column);
    if (!db.DelRec(code_, *row.stored))
        return false;
    if (!db.CorrectRec(code_, replaced, false)) {
        db.CorrectRec(code_, old, false);
        return false;
    }
    return true;
}

bool PriceEditor::writeClosedDay(PriceRow& row) {
    tools::TKessaDB& db = raw_->DB();
    if (row.stored && row.stored->getTag() != QXKindEvent) {
        if (!db.DelRec(code_, *row.stored))
            return false;
        row.stored.reset();
    }
    const Time date = dayWord(row.date, QXKindEvent);
    if (!db.CorrectRec(code_, undefinedRecord(date), false))
        return false;
    row.stored = date;
    return true;
}

bool PriceEditor::writeChanges() {
    const std::string zero = "0" + std::string(1, rows_.separator()) + "00";
    bool failed = false;
    for (int index = 1; index <= rows_.lastRow(); ++index) {
        PriceRow& row = rows_.row(index);
        bool zeroRow = false;
        if (zeroToStar_ && row.kind == RowKind::Open && row.stored)
            for (int column = HighColumn; column <= CloseColumn; ++column)
                zeroRow = zeroRow || rows_.text(index, column) == zero;
        if (!row.changed && !zeroRow)
            continue;
        bool written = true;
        switch (row.kind) {
        case RowKind::Deleted:
            // A day that is not stored has nothing to delete.
            if (row.stored) {
                written = raw_->DelRec(code_, *row.stored);
                if (written)
                    row.stored.reset();
            }
            break;
        case RowKind::Open: written = writeTradingDay(row, index, zeroRow); break;
        case RowKind::Closed: written = writeClosedDay(row); break;
        default: break;
        }
        failed = failed || !written;
    }
    if (failed) {
        std::string name;
        if (!raw_->DB().GetObjName(code_, name) || name.empty())
            name = code_;
        ShowMsg(formatText(GetDbText(Text::PricesNotSaved), name), GetDbText(Text::SavePrices), WarningOk);
        saved_ = false;
        return false;
    }
    saved_ = true;
    return true;
}

bool PriceEditor::hasErrors() const {
    for (int index = 1; index <= rows_.lastRow(); ++index)
        if (rows_.isErrorLine(index))
            return true;
    return false;
}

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
    const int top = row <= 2 ? row - 1 : row - 2;
    return std::max(1, std::min(top, rows_.rowCount() - visible));
}

}  // namespace morvalen::kasdb
