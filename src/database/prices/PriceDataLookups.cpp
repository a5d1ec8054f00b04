// The price store's lookups of single days.
#include "database/prices/PriceData.h"
#include "database/prices/PriceFile.h"
#include "platform/Clock.h"
#include "platform/File.h"

namespace morvalen {

using db::PriceFile;

namespace {

/// Fills `days` with the last trading days on or before `date`, newest first; answers how many there were.
std::size_t readLastDays(PriceFile& file, std::span<const SplitRec> splits, Time date,
                         std::span<QXRec> days) {
    constexpr std::size_t roomForClosedDays = 8;
    SplitWalk walk(splits);
    std::size_t found = 0;
    file.visitBackwards(file.countUntil(date), days.size() + roomForClosedDays,
                        [&](const db::DiskRecord& stored) {
                            QXRec record = db::decodeDiskRecord(stored);
                            if (isTradingDay(record) && record.date <= date) {
                                applySplitFactors(record, walk.advanceSplits(record.date));
                                days[found++] = record;
                            }
                            return found < days.size();
                        });
    return found;
}

}  // namespace

bool PriceData::getRecord(std::string_view code, Time date, QXRec& record, bool raw) {
    PriceFile file;
    return openFile(file, code) && readLastDays(file, splitsToApply(file, raw), date, {&record, 1}) == 1;
}

bool PriceData::getRecordAt(std::string_view code, Time date, QXRec& record) {
    QXRec found;
    if (!getRecord(code, date, found) || found.date != date)
        return false;
    record = found;
    return true;
}

bool PriceData::getLastRecord(std::string_view code, QXRec& record) {
    record = undefinedRecord();
    return getRecord(code, Time::doomsTime(), record);
}

bool PriceData::lastDiff(std::string_view code, QXRec& difference, QXRec* last) {
    std::array days{undefinedRecord(), undefinedRecord()};
    PriceFile file;
    const bool found =
        openFile(file, code) && readLastDays(file, splitsToApply(file, false), Time::doomsTime(), days) > 0;
    const auto& [latest, previous] = days;
    difference = undefinedRecord(latest.date);
    for (const auto value : recordValues) {
        if (isUsable(latest.*value) && isUsable(previous.*value))
            difference.*value = latest.*value - previous.*value;
    }
    if (last != nullptr)
        *last = latest;
    return found;
}

bool PriceData::fileInfo(std::string_view code, std::string& path, std::int64_t& size, Time& date) {
    storeQueued(code);
    path = folder_.filePath(code);
    const auto info = path.empty() ? std::nullopt : files::info(path);
    size = 0;
    date = Time();
    if (!info)
        return false;
    const LocalTime changed = toLocalTime(info->modifiedSeconds());
    size = info->size;
    date = Time::date(changed.year, changed.month, changed.day);
    return true;
}

}  // namespace morvalen
