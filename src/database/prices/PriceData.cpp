// The price store's files, and the writing of records.
#include "database/prices/PriceData.h"

#include "database/prices/PriceFile.h"
#include "platform/File.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace morvalen {

using namespace db;

namespace {

/// 28 MB of records: few enough for any machine, and enough for long appends to thousands of files.
constexpr std::size_t maxQueuedRecords = 1'000'000;

bool isStorable(std::string_view code, const QXRec& record) {
    return isFileCode(code) && isPriceDate(record.date);
}

}  // namespace

PriceData::PriceData(std::string_view folder, bool oldStyleSplits, FetchCallback fetchCallback)
    : folder_(folder), oldStyleSplits_(oldStyleSplits), fetchCallback_(fetchCallback) {
    emptyCache();
}

PriceData::~PriceData() {
    storeAllQueued();
    emptyCache();
}

void PriceData::emptyCache() const {
    if (fetchCallback_ == nullptr)
        return;
    for (const std::string& name : files::list(folder_.cacheFolder()))
        files::remove(folder_.cacheFolder() + '/' + name);
}

bool PriceData::openFile(PriceFile& file, std::string_view code) {
    if (!isFileCode(code))
        return false;
    storeQueued(code);
    if (file.open(folder_.filePath(code), FileAccess::Read) == OpenResult::Opened)
        return true;
    const std::string name(code);
    return fetchCallback_ != nullptr && fetchCallback_(name.c_str()) == 0 &&
           file.open(folder_.cacheFolder() + '/' + name, FileAccess::Read) == OpenResult::Opened;
}

bool PriceData::openForUpdate(PriceFile& file, std::string_view code, WhenMissing whenMissing) {
    if (fetchCallback_ != nullptr || !isFileCode(code))
        return false;
    storeQueued(code);
    const bool create = whenMissing == WhenMissing::Create;
    const OpenResult result =
        file.open(folder_.filePath(code), create ? FileAccess::Create : FileAccess::Update,
                  oldStyleSplits_ ? 0 : PriceFile::splitSlotStep);
    if (result == OpenResult::Missing && !create)
        return false;
    return noteWrite(result == OpenResult::Opened);
}

bool PriceData::noteWrite(bool succeeded) {
    if (!succeeded)
        writeError_ = errno;
    writeFailed_ = writeFailed_ || !succeeded;
    return succeeded;
}

bool PriceData::takeWriteFailure() {
    return std::exchange(writeFailed_, false);
}

bool PriceData::edit(std::string_view code, WhenMissing whenMissing, const Edit& change) {
    PriceFile file;
    if (!openForUpdate(file, code, whenMissing))
        return false;
    const std::optional<PriceFileContents> before = file.readAll();
    if (!noteWrite(before.has_value()))
        return false;
    PriceFileContents after = *before;
    return change(after) && ((after == *before && !file.isNew()) || noteWrite(file.replaceAll(after)));
}

PriceError PriceData::store(std::string_view code, std::span<QXRec> records) {
    const auto day = [](const QXRec& record) { return record.date.dayKey(); };
    if (!std::ranges::is_sorted(records, {}, day))
        std::ranges::stable_sort(records, {}, day);
    PriceFile file;
    if (!openForUpdate(file, code, WhenMissing::Create))
        return PriceError::CannotOpen;
    return noteWrite(file.addRecords(records)) ? PriceError::None : PriceError::CannotWrite;
}

void PriceData::storeQueued(std::string_view code) {
    std::vector<QXRec> records = queue_.take(code);
    if (!records.empty() && store(code, records) != PriceError::None)
        queuedRecordsLost_ = true;
}

void PriceData::storeAllQueued() {
    for (auto& [code, records] : queue_.takeAll()) {
        if (!records.empty() && store(code, records) != PriceError::None)
            queuedRecordsLost_ = true;
    }
}

bool PriceData::addRecord(std::string_view code, const QXRec& record, PriceError* reason) {
    QXRec copy = record;
    const PriceError error = isStorable(code, record) ? store(code, {&copy, 1}) : PriceError::BadRecord;
    if (reason != nullptr)
        *reason = error;
    return error == PriceError::None;
}

bool PriceData::queueRecord(std::string_view code, const QXRec& record) {
    if (fetchCallback_ != nullptr || !isStorable(code, record))
        return false;
    queue_.add(code, record);
    if (queue_.size() >= maxQueuedRecords)
        storeAllQueued();
    return true;
}

bool PriceData::closeFile() {
    storeAllQueued();
    return !std::exchange(queuedRecordsLost_, false);
}

bool PriceData::correctRecord(std::string_view code, QXRec record, bool adjusted) {
    if (PriceFile file; adjusted && record.date.getTag() != QXKindEvent && openFile(file, code))
        applySplitFactors(record, splitsBefore(splitsToApply(file, false), record.date).inverse());
    return addRecord(code, record);
}

bool PriceData::deleteRecord(std::string_view code, Time date) {
    return edit(code, WhenMissing::Fail, [date](PriceFileContents& contents) {
        const auto hasDate = [date](const DiskRecord& record) { return decodeDiskDate(record) == date; };
        return std::erase_if(contents.prices, hasDate) > 0;
    });
}

bool PriceData::replaceDay(std::string_view code, Time date, std::span<const QXRec> records) {
    const auto sameDay = [&](const QXRec& record) {
        return record.date.dayKey() == date.dayKey() && isStorable(code, record);
    };
    if (!isPriceDate(date) || !std::ranges::all_of(records, sameDay))
        return false;
    const WhenMissing whenMissing = records.empty() ? WhenMissing::Fail : WhenMissing::Create;
    return edit(code, whenMissing, [&](PriceFileContents& contents) {
        auto& prices = contents.prices;
        const auto before = [&](const DiskRecord& stored) { return decodeDiskDate(stored) < date; };
        const auto first = std::ranges::find_if_not(prices, before);
        const auto last = std::find_if(
            first, prices.end(), [&](const DiskRecord& stored) { return decodeDiskDate(stored) != date; });
        if (first == last && records.empty())
            return false;
        std::vector<DiskRecord> day;
        std::ranges::transform(records, std::back_inserter(day),
                               [](const QXRec& record) { return toDisk(record); });
        prices.insert(prices.erase(first, last), day.begin(), day.end());
        return true;
    });
}

bool PriceData::replaceRecordsFrom(std::string_view code, Time from, std::span<const QXRec> records) {
    const auto isLater = [from](const QXRec& record) { return record.date.dayKey() >= from.dayKey(); };
    const auto day = [](const QXRec& record) { return record.date.dayKey(); };
    if (!std::ranges::all_of(
            records, [&](const QXRec& record) { return isStorable(code, record) && isLater(record); }) ||
        !std::ranges::is_sorted(records, {}, day))
        return false;
    PriceFile file;
    if (!openForUpdate(file, code, records.empty() ? WhenMissing::Fail : WhenMissing::Create))
        return records.empty() && !takeWriteFailure();
    return noteWrite(file.replaceFrom(from, records));
}

bool PriceData::removeFile(std::string_view code) {
    if (!isFileCode(code))
        return false;
    storeQueued(code);
    return files::remove(folder_.filePath(code));
}

}  // namespace morvalen
