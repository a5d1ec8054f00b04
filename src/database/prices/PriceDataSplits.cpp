// The price store's splits.
#include "database/prices/PriceData.h"
#include "database/prices/PriceFile.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

#include <algorithm>

namespace morvalen {

using namespace db;

namespace {

// Date and type together identify a split, so two splits of one day can stand side by side if
// their types differ. Answers the end of `splits` when there is none.
auto findSplit(std::vector<DiskRecord>& splits, Time date, int type) {
    return std::ranges::find_if(splits, [&](const DiskRecord& stored) {
        return decodeDiskDate(stored) == date && splitType(decodeSplit(stored)) == type;
    });
}

// Converts the prices up to and including the split's own date. For a split of 10 June the record
// of 10 June changes and that of 11 June does not.
void rewritePrices(std::vector<DiskRecord>& prices, const SplitRec& split) {
    const SplitFactors factors = rewriteFactors(split);
    for (DiskRecord& stored : prices) {
        QXRec record = fromDisk(stored);
        // The prices are in date order, so the first later one ends the work.
        if (record.date > split.date)
            break;
        if (record.date.getTag() == QXKindEvent)
            continue;
        applySplitFactors(record, factors);
        stored = toDisk(record);
    }
}

/// Where rewritten prices wait. One rename both puts them in place and removes this sign of unfinished work.
std::string draftPath(std::string_view priceFile, const SplitRec& split) {
    // The draft lies in the price file's folder, so the rename stays within one folder. Date and
    // type make the name findable again: type 1 on 15 January 2024 ends in `-split-20240115-1`.
    return formatText("%s.%s-split-%d-%d", path::folderOf(priceFile), path::fileName(priceFile),
                      split.date.toYyyymmdd(), splitType(split));
}

}  // namespace

bool PriceData::addSplit(std::string_view code, const SplitRec& split) {
    return isStorable(split) && edit(code, WhenMissing::Create, [&](PriceFileContents& contents) {
               auto& splits = contents.splits;
               // The date stays the same, so the new split can take the old one's place without
               // disturbing the order or needing a slot.
               if (const auto same = findSplit(splits, split.date, splitType(split)); same != splits.end()) {
                   *same = encodeSplit(split);
                   return true;
               }
               // A full split area grows by a whole step, so that the next few splits fit without
               // another change of its size. A file without any slots gets its first ones here.
               if (splits.size() == contents.splitSlots)
                   contents.splitSlots += PriceFile::splitSlotStep;
               const auto isLater = [&](const DiskRecord& stored) {
                   return decodeDiskDate(stored) > split.date;
               };
               splits.insert(std::ranges::find_if(splits, isLater), encodeSplit(split));
               // Checked after the change, which does no harm: on false, `edit` throws the copy
               // away. The header has 16 bits for the number of slots.
               return contents.splitSlots <= PriceFile::maxSplitSlots;
           });
}

bool PriceData::deleteSplit(std::string_view code, Time date, int type) {
    return edit(code, WhenMissing::Fail, [&](PriceFileContents& contents) {
        const auto split = findSplit(contents.splits, date, type);
        if (split == contents.splits.end())
            return false;
        contents.splits.erase(split);
        // The slot goes along with its split: 3 splits in 5 slots become 2 in 4. At least one slot
        // exists, as a split was found.
        --contents.splitSlots;
        return true;
    });
}

bool PriceData::moveSplit(std::string_view code, Time date, int type, const SplitRec& split) {
    return isStorable(split) && edit(code, WhenMissing::Fail, [&](PriceFileContents& contents) {
               auto& splits = contents.splits;
               const auto old = findSplit(splits, date, type);
               if (old == splits.end())
                   return false;
               // The old split goes first, so that the search for one of the new date and type
               // can't find it when just the ratio changes. Its slot is free for the new split,
               // and the area need not grow.
               splits.erase(old);
               if (const auto same = findSplit(splits, split.date, splitType(split)); same != splits.end()) {
                   // The split that it replaces gives its slot back.
                   splits.erase(same);
                   // With 3 splits in 4 slots, a move onto another split leaves 2 in 3.
                   --contents.splitSlots;
               }
               const auto isLater = [&](const DiskRecord& stored) {
                   return decodeDiskDate(stored) > split.date;
               };
               splits.insert(std::ranges::find_if(splits, isLater), encodeSplit(split));
               return true;
           });
}

bool PriceData::setSplitsDone(std::string_view code, bool done, std::optional<Time> date) {
    return edit(code, WhenMissing::Fail, [&](PriceFileContents& contents) {
        for (DiskRecord& split : contents.splits) {
            if (!date || decodeDiskDate(split) == *date)
                setSplitDone(split, done);
        }
        // The answer depends on the file having splits, not on one of them matching `date`.
        return !contents.splits.empty();
    });
}

// The order of the last steps matters: the draft is saved in full, then `note` runs, then the
// rename puts the new prices in place. A stop before the rename leaves the old prices and the
// draft, which `isSplitUnfinished` finds. When `note` answers false, the rename does not happen.
bool PriceData::applySplit(std::string_view code, const SplitRec& split, const std::function<bool()>& note) {
    PriceFile file;
    if (!isRewritable(split) || !openForUpdate(file, code, WhenMissing::Create))
        return false;
    std::optional<PriceFileContents> contents = file.readAll();
    if (!noteWrite(contents.has_value()))
        return false;
    rewritePrices(contents->prices, split);
    const std::string path = folder_.filePath(code);
    const std::string draft = draftPath(path, split);
    return noteWrite(file.saveAs(draft, *contents) && (!note || note()) && files::rename(draft, path));
}

bool PriceData::isSplitUnfinished(std::string_view code, const SplitRec& split) const {
    // The draft's presence is the whole answer; the price file itself is not opened.
    return isFileCode(code) && files::exists(draftPath(folder_.filePath(code), split));
}

std::optional<std::vector<SplitRec>> PriceData::loadSplits(std::string_view code) {
    PriceFile file;
    return openFile(file, code) ? file.loadSplits() : std::nullopt;
}

std::vector<SplitRec> PriceData::splitsToApply(PriceFile& file, bool raw) const {
    // An empty list makes the callers' adjustment leave the records as stored.
    if (raw || oldStyleSplits_)
        return {};
    return file.loadSplits().value_or(std::vector<SplitRec>());
}

bool PriceData::splitsOn(std::string_view code, Time date, float& priceFactor, float& quantityFactor) {
    SplitFactors factors;
    bool found = false;
    for (const SplitRec& split : loadSplits(code).value_or(std::vector<SplitRec>())) {
        // Splits switched off are passed over, and without a match both factors keep their
        // starting value of 1.
        if (isDone(split) && split.date == date) {
            factors.include(split);
            found = true;
        }
    }
    priceFactor = factors.price;
    quantityFactor = factors.quantity;
    return found;
}

}  // namespace morvalen
