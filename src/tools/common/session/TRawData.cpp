/*
 * Keeps one instrument's prices and splits in memory and passes the storage work on to the session
 * database. allocate() sizes the vectors for both the constructor and SetVecLen, and LoadData lets
 * the database write straight into them with vecLen_ as the limit. Edits such as CorrectRec and
 * AddSplit go to the database and leave the loaded vectors alone, so a change shows after the next
 * load.
 */
#include "tools/common/session/TRawData.h"

#include <bit>
#include <new>

#include "database/texts/ManagerTexts.h"
#include "platform/Numbers.h"
#include "tools/common/session/DbText.h"

namespace morvalen::tools {

// Check failed before calling LoadData: vecLen_ already holds the requested length even when the
// vectors stayed empty.
TRawData::TRawData(TKessaDB& db, int vecLen, int maxSplits, bool& failed)
    : db_(&db), vecLen_(vecLen), maxSplits_(maxSplits) {
    failed = !allocate(vecLen);
}

bool TRawData::allocate(int length) {
    if (length < 0)
        return false;
    try {
        const auto size = static_cast<std::size_t>(length);
        // Every new vector is built before the first swap, and swapping does not throw, so running
        // out of memory halfway leaves the members and vecLen_ as they were.
        std::vector<float> high(size), low(size), open(size), close(size), volume(size), eVolume(size);
        std::vector<QXTime> dates(size), closedDays(size);
        High.swap(high);
        Low.swap(low);
        Open.swap(open);
        Close.swap(close);
        Volume.swap(volume);
        EVolume.swap(eVolume);
        Dates.swap(dates);
        ClosedDays.swap(closedDays);
    } catch (const std::bad_alloc&) {
        return false;
    }
    vecLen_ = length;
    return true;
}

bool TRawData::SetVecLen(int newLen) {
    const bool done = allocate(newLen);
    if (done)
        Count = ClosedCount = 0;
    return done;
}

bool TRawData::LoadData(std::string_view code, QXTime from, QXTime to, int period, bool raw) {
    int closedCount = 0;
    Count = db_->LoadPriceData(code, period, High.data(), Low.data(), Open.data(), Close.data(),
                               Volume.data(), EVolume.data(), ClosedDays.data(), closedCount, Dates.data(),
                               from, to, vecLen_, raw);
    if (Count > 0)
        ClosedCount = closedCount;
    return Count > 0;
}

bool TRawData::CorrectRec(std::string_view code, QXTime date, float high, float low, float open, float close,
                          float volume, float eVolume, bool adjusted) {
    // The record takes volume and eVolume before open, unlike the parameters; all are floats, so a
    // wrong order would still compile.
    const QXRec record{date, high, low, close, volume, eVolume, open};
    return db_->CorrectRec(code, record, adjusted);
}

bool TRawData::DelRec(std::string_view code, QXTime date) {
    return db_->DelRec(code, date);
}

bool TRawData::GetClose(std::string_view code, QXTime date, float& value) {
    QXRec record{};
    record.date = date;
    const bool found = db_->GetRec(code, record, true);
    value = found ? record.close : UndefinedValue;
    return found;
}

bool TRawData::LoadSplits(std::string_view code) {
    Splits = db_->LoadSplits(code);
    SplitCount = static_cast<int>(Splits.size());
    return SplitCount > 0;
}

bool TRawData::AddSplit(std::string_view code, int year, int month, int day, int splitType, int active,
                        float priceFactor, float volumeFactor, float amount, int oldTerm, int newTerm) {
    const SplitEntry entry{year,        month,        day,    active,  splitType,
                           priceFactor, volumeFactor, amount, oldTerm, newTerm};
    return db_->AddSplit(code, entry);
}

bool TRawData::DelSplit(std::string_view code, int year, int month, int day, int splitType) {
    return db_->DelSplit(code, year, month, day, splitType);
}

bool TRawData::IsUndefined(float value) {
    // Comparing bits matches one exact pattern; a float comparison would never match a NaN and
    // would take 0 and -0 as equal.
    return std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(UndefinedValue);
}

std::optional<float> TRawData::StrToValue(std::string_view text, bool positiveOnly, char decimalSeparator) {
    if (text == "*" || text == GetDbText(Text::Closed))
        return UndefinedValue;
    const std::optional<double> number = parseDouble(text, decimalSeparator);
    if (!number)
        return std::nullopt;
    // With positiveOnly, -3 becomes UndefinedValue, while text that does not parse has already
    // given nullopt, so a caller can tell the two apart.
    if (positiveOnly && *number < 0.00001)
        return UndefinedValue;
    return static_cast<float>(*number);
}

}  // namespace morvalen::tools
