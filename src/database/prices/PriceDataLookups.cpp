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

/// The last trading day on or before `date` goes into `record` in the form of the date that the record held:
/// a moment keeps its time of day and takes the day's year, month and day.
bool lastDayInto(PriceFile& file, std::span<const SplitRec> splits, Time date, QXRec& record) {
    Time destination = record.date;
    if (readLastDays(file, splits, date, {&record, 1}) != 1)
        return false;
    if (destination.hasTimeOfDay()) {
        destination.setYear(record.date.getYear());
        destination.setMonth(record.date.getMonth());
        destination.setDay(record.date.getDay());
        record.date = destination;
    }
    return true;
}

/// Enough of a file's end for the lookups of a few years back.
constexpr std::size_t newestBytesKept = 16384;
/// A file no longer than that, with its header and a split area of the usual size, is read in one go.
constexpr std::size_t wholeFileBytes =
    newestBytesKept + (1 + PriceFile::splitSlotStep) * sizeof(db::DiskRecord);

}  // namespace

PriceDays::PriceDays(std::unique_ptr<PriceFile> file, std::vector<SplitRec> splits)
    : file_(std::move(file)), splits_(std::move(splits)) {}

PriceDays::PriceDays(PriceDays&&) noexcept = default;
PriceDays::~PriceDays() = default;

bool PriceDays::getRecord(Time date, QXRec& record) {
    return lastDayInto(*file_, splits_, date, record);
}

bool PriceDays::getLastRecord(QXRec& record) {
    record = undefinedRecord();
    return getRecord(Time::doomsTime(), record);
}

std::optional<PriceDays> PriceData::days(std::string_view code, bool raw) {
    auto file = std::make_unique<PriceFile>();
    if (!openFile(*file, code, wholeFileBytes))
        return std::nullopt;
    std::vector<SplitRec> splits = splitsToApply(*file, raw);
    file->keepNewest(newestBytesKept);
    return PriceDays(std::move(file), std::move(splits));
}

bool PriceData::getRecord(std::string_view code, Time date, QXRec& record, bool raw) {
    PriceFile file;
    return openFile(file, code) && lastDayInto(file, splitsToApply(file, raw), date, record);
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
