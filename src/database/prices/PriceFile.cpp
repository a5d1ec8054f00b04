/*
 * Reads and writes an instrument's file as a row of equally sized records: a header, the split
 * slots, then the prices in day order. `open` comes before everything else, because the header
 * tells how many slots there are and so where the prices begin. Added records are merged with the
 * stored ones from their first day on. If no stored record has to move, the file is written in
 * place from the first difference; otherwise it is laid out anew and replaced as a whole. For
 * repeated lookups, `keepNewest` holds the end of the prices in memory, and reads that fit there
 * need no file access.
 */
#include "database/prices/PriceFile.h"

#include <iterator>

namespace morvalen::db {

namespace {

// Byte offsets of two 16-bit numbers in the header record.
enum HeaderOffset { SplitSlotsAt = 0, SplitCountAt = 2 };

std::uint32_t dayOf(const DiskRecord& record) {
    return decodeDiskDate(record).dayKey();
}

// Both inputs must be in day order. Stored days 1, 2, 4 and added days 2, 3 give 1, 2, 3, 4, with
// day 2 combined from both.
std::vector<DiskRecord> mergeRecords(std::span<const DiskRecord> stored, std::span<const QXRec> added) {
    std::vector<DiskRecord> merged;
    merged.reserve(stored.size() + added.size());
    auto next = stored.begin();
    for (QXRec record : added) {
        const std::uint32_t day = record.date.dayKey();
        // Stored records of the same day are copied too, so that the last of them is at the end of
        // `merged`, where the next step looks for it.
        while (next != stored.end() && dayOf(*next) <= day)
            merged.push_back(*next++);
        if (!merged.empty() && dayOf(merged.back()) == day) {
            // Values that the new record leaves undefined come from the one already there, which
            // may also be an earlier added record of that day.
            fillUndefined(record, fromDisk(merged.back()));
            merged.back() = toDisk(record);
        } else {
            orderPrices(record);
            merged.push_back(toDisk(record));
        }
    }
    merged.insert(merged.end(), next, stored.end());
    return merged;
}

}  // namespace

OpenResult PriceFile::open(const std::string& path, FileAccess access, std::size_t newSplitSlots,
                           std::size_t wholeUpTo) {
    const OpenResult result = file_.open(path, access, wholeUpTo);
    if (result != OpenResult::Opened)
        return result;
    splitSlots_ = newSplitSlots;
    // A new file has no header yet and keeps `newSplitSlots`. A header that can't be read or makes
    // no sense counts as a failure, not as a missing file.
    return isNew() || readHeader() ? OpenResult::Opened : OpenResult::Failed;
}

bool PriceFile::readHeader() {
    if (!file_.readRecords(0, {&header_, 1}))
        return false;
    splitSlots_ = fieldAt<std::uint16_t>(header_, SplitSlotsAt);
    splitCount_ = fieldAt<std::uint16_t>(header_, SplitCountAt);
    // `priceCount` relies on this: if the prices began beyond the end of the file, its unsigned
    // subtraction would wrap round to a huge number.
    return splitCount_ <= splitSlots_ && firstPrice() <= file_.count();
}

std::size_t PriceFile::priceCount() const {
    return isNew() ? 0 : file_.count() - firstPrice();
}

void PriceFile::keepNewest(std::size_t bytes) {
    if (file_.isInMemory())
        return;
    const std::size_t count = std::min(priceCount(), bytes / sizeof(DiskRecord));
    newest_.resize(count);
    // Position of the first kept price among all prices: with 1000 prices and room for 600 it is
    // 400.
    newestFirst_ = priceCount() - count;
    if (!file_.readRecords(firstPrice() + newestFirst_, newest_))
        newest_.clear();
}

bool PriceFile::readPrices(std::size_t first, std::span<DiskRecord> records) {
    // The whole range must lie in the kept end. If that starts at 400, a request for 50 prices
    // from 390 goes to the file, although 40 of them are in memory.
    if (!newest_.empty() && first >= newestFirst_ &&
        first + records.size() <= newestFirst_ + newest_.size()) {
        std::ranges::copy(std::span(newest_).subspan(first - newestFirst_, records.size()), records.begin());
        return true;
    }
    return file_.readRecords(firstPrice() + first, records);
}

std::size_t PriceFile::countBefore(std::uint32_t dayKey) {
    if (priceCount() == 0)
        return 0;
    const auto isEarlier = [dayKey](const DiskRecord& record) { return dayOf(record) < dayKey; };
    // If the first kept price is earlier than the day, the boundary must lie in the kept end. If
    // it is not, earlier prices may belong to the day as well, and the file has to be searched.
    if (!newest_.empty() && isEarlier(newest_.front()))
        return newestFirst_ +
               static_cast<std::size_t>(std::ranges::partition_point(newest_, isEarlier) - newest_.begin());
    return file_.search(firstPrice(), isEarlier) - firstPrice();
}

std::optional<std::vector<SplitRec>> PriceFile::loadSplits() {
    std::vector<DiskRecord> stored(splitCount_);
    // Record 0 is the header. The slots in use come first, so the free ones behind them need not
    // be read.
    if (!file_.readRecords(1, stored))
        return std::nullopt;
    std::vector<SplitRec> splits;
    std::ranges::transform(stored, std::back_inserter(splits), decodeSplit);
    return splits;
}

std::optional<PriceFileContents> PriceFile::readAll() {
    PriceFileContents contents{splitSlots_, std::vector<DiskRecord>(splitCount_),
                               std::vector<DiskRecord>(priceCount())};
    if (!file_.readRecords(1, contents.splits) || !readPrices(0, contents.prices))
        return std::nullopt;
    return contents;
}

// Needs no more splits than `splitSlots`, since they are copied into that space. Apart from the
// two counts, the header keeps what it held when it was read.
std::vector<DiskRecord> PriceFile::layOut(const PriceFileContents& contents) const {
    std::vector<DiskRecord> records(1 + contents.splitSlots);
    records[0] = header_;
    putField(records[0], SplitSlotsAt, static_cast<std::uint16_t>(contents.splitSlots));
    putField(records[0], SplitCountAt, static_cast<std::uint16_t>(contents.splits.size()));
    std::ranges::copy(contents.splits, records.begin() + 1);
    records.insert(records.end(), contents.prices.begin(), contents.prices.end());
    return records;
}

bool PriceFile::replaceAll(const PriceFileContents& contents) {
    return file_.replaceAll(layOut(contents));
}

bool PriceFile::saveAs(const std::string& path, const PriceFileContents& contents) const {
    return files::save(path, JRecFile<DiskRecord>::bytesOf(layOut(contents)));
}

// The records must be in day order: the first one decides how much of the file is read and merged.
bool PriceFile::addRecords(std::span<const QXRec> records) {
    if (records.empty())
        return true;
    if (isNew())
        return file_.writeRecords(0, layOut({splitSlots_, {}, mergeRecords({}, records)}));

    const std::size_t untouched = countBefore(records.front().date.dayKey());
    std::vector<DiskRecord> tail(priceCount() - untouched);
    if (!readPrices(untouched, tail))
        return false;
    const std::vector<DiskRecord> merged = mergeRecords(tail, records);

    // The stored records keep their places if the merged days begin with the same days. Adding
    // days 6 and 7 to 5 and 6 passes; adding day 5 to 4 and 6 would push 6 along. `merged` is at
    // least as long as `tail`, so `first` stays within it.
    const bool nothingMoves =
        std::ranges::equal(tail, std::span(merged).first(tail.size()), {}, dayOf, dayOf);
    if (nothingMoves) {
        // Writing starts at the first record that differs, which for a plain append is the first
        // new one.
        const auto unchanged =
            static_cast<std::size_t>(std::ranges::mismatch(tail, merged).in1 - tail.begin());
        return file_.writeRecords(firstPrice() + untouched + unchanged, std::span(merged).subspan(unchanged));
    }

    std::optional<PriceFileContents> contents = readAll();
    if (!contents)
        return false;
    // Prices before the first added day stay; the merged ones replace the rest.
    contents->prices.resize(untouched);
    contents->prices.insert(contents->prices.end(), merged.begin(), merged.end());
    return replaceAll(*contents);
}

// Unlike `addRecords`, nothing is merged: stored values from `from` on do not fill gaps in the new
// records.
bool PriceFile::replaceFrom(Time from, std::span<const QXRec> records) {
    std::vector<DiskRecord> fresh;
    fresh.reserve(records.size());
    for (QXRec record : records) {
        orderPrices(record);
        fresh.push_back(toDisk(record));
    }
    if (isNew())
        return fresh.empty() || file_.writeRecords(0, layOut({splitSlots_, {}, fresh}));

    const std::size_t untouched = countBefore(from.dayKey());
    std::vector<DiskRecord> tail(priceCount() - untouched);
    if (!readPrices(untouched, tail))
        return false;
    // A longer stored tail means that records have to go, which writing in place can't do, so the
    // whole file is replaced.
    const bool nothingMoves = tail.size() <= fresh.size() &&
                              std::ranges::equal(tail, std::span(fresh).first(tail.size()), {}, dayOf, dayOf);
    if (nothingMoves) {
        const auto unchanged =
            static_cast<std::size_t>(std::ranges::mismatch(tail, fresh).in1 - tail.begin());
        // Records equal to the stored ones need no write at all.
        return unchanged == fresh.size() ||
               file_.writeRecords(firstPrice() + untouched + unchanged, std::span(fresh).subspan(unchanged));
    }
    std::optional<PriceFileContents> contents = readAll();
    if (!contents)
        return false;
    contents->prices.resize(untouched);
    contents->prices.insert(contents->prices.end(), fresh.begin(), fresh.end());
    return replaceAll(*contents);
}

}  // namespace morvalen::db
