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

// `store` checks the code but not the dates, so records are tested here before they are stored or
// queued.
bool isStorable(std::string_view code, const QXRec& record) {
    return isFileCode(code) && isPriceDate(record.date);
}

}  // namespace

PriceData::PriceData(std::string_view folder, bool oldStyleSplits, FetchCallback fetchCallback)
    : folder_(folder), oldStyleSplits_(oldStyleSplits), fetchCallback_(fetchCallback) {
    // Files left over from an earlier run are dropped, so a fetched file is one that the callback
    // put there for this object.
    emptyCache();
}

PriceData::~PriceData() {
    // Records still queued are written now. A caller that needs to know whether this works calls
    // `closeFile` first, as a destructor can't report it.
    storeAllQueued();
    emptyCache();
}

void PriceData::emptyCache() const {
    if (fetchCallback_ == nullptr)
        return;
    for (const std::string& name : files::list(folder_.cacheFolder()))
        files::remove(folder_.cacheFolder() + '/' + name);
}

// The store's own file comes first. When it can't be opened, the callback is asked, and its answer
// 0 means that a file named as the code now waits in the cache folder.
bool PriceData::openFile(PriceFile& file, std::string_view code, std::size_t wholeUpTo) {
    if (!isFileCode(code))
        return false;
    // Queued records go to the file first, or the reader would miss records that `queueRecord` has
    // already accepted.
    storeQueued(code);
    if (file.open(folder_.filePath(code), FileAccess::Read, 0, wholeUpTo) == OpenResult::Opened)
        return true;
    // The callback takes a C string, and a `string_view` need not end in a null character.
    const std::string name(code);
    return fetchCallback_ != nullptr && fetchCallback_(name.c_str()) == 0 &&
           file.open(folder_.cacheFolder() + '/' + name, FileAccess::Read, 0, wholeUpTo) ==
               OpenResult::Opened;
}

bool PriceData::openForUpdate(PriceFile& file, std::string_view code, WhenMissing whenMissing) {
    if (fetchCallback_ != nullptr || !isFileCode(code))
        return false;
    // Queued records are older than the change to come, so they must be in the file before it. A
    // record queued and then deleted would otherwise come back at the next `closeFile`.
    storeQueued(code);
    const bool create = whenMissing == WhenMissing::Create;
    // The split slots given here count for a new file alone; an existing file's header replaces
    // the number.
    const OpenResult result =
        file.open(folder_.filePath(code), create ? FileAccess::Create : FileAccess::Update,
                  oldStyleSplits_ ? 0 : PriceFile::splitSlotStep);
    // A missing file that the caller did not want created is a plain refusal, so it leaves the
    // write failure flag alone.
    if (result == OpenResult::Missing && !create)
        return false;
    return noteWrite(result == OpenResult::Opened);
}

// Passes its argument through, so that it can wrap the result of a write. It has to come right
// after the failed call, before another one changes `errno`. A later success does not clear the
// flag; `takeWriteFailure` does.
bool PriceData::noteWrite(bool succeeded) {
    if (!succeeded)
        writeError_ = errno;
    writeFailed_ = writeFailed_ || !succeeded;
    return succeeded;
}

bool PriceData::takeWriteFailure() {
    return std::exchange(writeFailed_, false);
}

// Reads the whole file, lets `change` work on a copy and writes that back in one go. When `change`
// answers false the copy is dropped, so it may give up halfway through its work.
bool PriceData::edit(std::string_view code, WhenMissing whenMissing, const Edit& change) {
    PriceFile file;
    if (!openForUpdate(file, code, whenMissing))
        return false;
    const std::optional<PriceFileContents> before = file.readAll();
    if (!noteWrite(before.has_value()))
        return false;
    PriceFileContents after = *before;
    // Unchanged contents count as success without a write, except for a new file, which must be
    // written even then to get its header.
    return change(after) && ((after == *before && !file.isNew()) || noteWrite(file.replaceAll(after)));
}

// May reorder the caller's records, as `PriceFile::addRecords` needs them in day order. The sort
// is stable because the later of two records of one day wins: a value given as 10 and then as 11
// is stored as 11.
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
    // `store` comes back here through `openForUpdate`. The records were taken out of the queue
    // before, so the inner call finds none and the recursion ends.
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
    // `store` wants records that it may reorder, hence the copy of the constant one.
    const PriceError error = isStorable(code, record) ? store(code, {&copy, 1}) : PriceError::BadRecord;
    if (reason != nullptr)
        *reason = error;
    return error == PriceError::None;
}

bool PriceData::queueRecord(std::string_view code, const QXRec& record) {
    // A read-only store refuses at once; otherwise the loss would show no earlier than at
    // `closeFile`.
    if (fetchCallback_ != nullptr || !isStorable(code, record))
        return false;
    queue_.add(code, record);
    // At the limit the whole queue is written, not just this instrument. A failure then does not
    // change the answer here, but `closeFile` reports it.
    if (queue_.size() >= maxQueuedRecords)
        storeAllQueued();
    return true;
}

bool PriceData::closeFile() {
    storeAllQueued();
    // The flag also covers records written early, by a full queue or by a call that needed their
    // instrument.
    return !std::exchange(queuedRecordsLost_, false);
}

bool PriceData::correctRecord(std::string_view code, QXRec record, bool adjusted) {
    // Undoes what reading would do: with a combined price factor of 0.5, an adjusted 50 is stored
    // as 100. Events are stored as given. The file is closed again before `addRecord` opens it for
    // writing.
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

bool PriceData::replaceDays(std::string_view code, std::span<const Time> days,
                            std::span<const QXRec> records) {
    std::vector<std::uint32_t> keys;
    for (const Time date : days) {
        if (!isPriceDate(date))
            return false;
        keys.push_back(date.dayKey());
    }
    // `isGiven` looks days up by binary search, which needs sorted keys.
    std::ranges::sort(keys);
    const auto isGiven = [&](std::uint32_t key) { return std::ranges::binary_search(keys, key); };
    if (!std::ranges::all_of(records, [&](const QXRec& record) {
            return isStorable(code, record) && isGiven(record.date.dayKey());
        }))
        return false;
    std::vector<QXRec> added(records.begin(), records.end());
    std::ranges::stable_sort(added, {}, [](const QXRec& record) { return record.date.dayKey(); });
    // Without records the call can only remove days, and for that no file needs creating.
    const WhenMissing whenMissing = records.empty() ? WhenMissing::Fail : WhenMissing::Create;
    return edit(code, whenMissing, [&](PriceFileContents& contents) {
        std::vector<DiskRecord> kept;
        kept.reserve(contents.prices.size() + added.size());
        const std::size_t before = contents.prices.size();
        auto next = added.begin();
        for (const DiskRecord& stored : contents.prices) {
            const std::uint32_t key = decodeDiskDate(stored).dayKey();
            // New records go in before the first stored one of the same or a later day, which
            // keeps the file in day order. Stored records of the given days are then left out.
            for (; next != added.end() && next->date.dayKey() <= key; ++next)
                kept.push_back(toDisk(*next));
            if (!isGiven(key))
                kept.push_back(stored);
        }
        for (; next != added.end(); ++next)
            kept.push_back(toDisk(*next));
        // What was there plus what was added, less what is left: 5 stored and 2 added records with
        // 4 kept mean that 3 were removed.
        const std::size_t removed = before + added.size() - kept.size();
        if (removed == 0 && added.empty())
            return false;
        contents.prices = std::move(kept);
        return true;
    });
}

std::optional<std::vector<QXRec>> PriceData::storedDays(std::string_view code, Time from, Time to) {
    PriceFile file;
    if (!openFile(file, code))
        return std::nullopt;
    const std::optional<PriceFileContents> contents = file.readAll();
    if (!contents)
        return std::nullopt;
    std::vector<QXRec> found;
    for (const DiskRecord& stored : contents->prices) {
        const Time date = decodeDiskDate(stored);
        // Day keys are compared, so both end days are included.
        if (date.dayKey() >= from.dayKey() && date.dayKey() <= to.dayKey())
            found.push_back(fromDisk(stored));
    }
    return found;
}

bool PriceData::replaceRecordsFrom(std::string_view code, Time from, std::span<const QXRec> records) {
    const auto isLater = [from](const QXRec& record) { return record.date.dayKey() >= from.dayKey(); };
    const auto day = [](const QXRec& record) { return record.date.dayKey(); };
    if (!std::ranges::all_of(
            records, [&](const QXRec& record) { return isStorable(code, record) && isLater(record); }) ||
        !std::ranges::is_sorted(records, {}, day))
        return false;
    PriceFile file;
    // With no records, a missing file already is the wanted state and the answer is true. A noted
    // write failure turns it into false.
    if (!openForUpdate(file, code, records.empty() ? WhenMissing::Fail : WhenMissing::Create))
        return records.empty() && !takeWriteFailure();
    return noteWrite(file.replaceFrom(from, records));
}

bool PriceData::removeFile(std::string_view code) {
    if (!isFileCode(code))
        return false;
    // Records still queued would create the file anew after its removal.
    storeQueued(code);
    return files::remove(folder_.filePath(code));
}

}  // namespace morvalen
