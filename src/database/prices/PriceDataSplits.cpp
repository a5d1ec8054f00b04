// The price store's splits.
#include "database/prices/PriceData.h"
#include "database/prices/PriceFile.h"

#include <algorithm>

namespace morvalen {

using namespace db;

namespace {

bool isRatio(float ratio) {
    return std::isfinite(ratio) && ratio >= smallestSplitRatio;
}

bool isStorable(const SplitRec& split) {
    return split.date.isValid() && isRatio(split.priceRatio) && isRatio(split.quantityRatio);
}

auto findSplit(std::vector<DiskRecord>& splits, Time date, int type) {
    return std::ranges::find_if(splits, [&](const DiskRecord& stored) {
        return decodeDiskDate(stored) == date && splitType(decodeSplit(stored)) == type;
    });
}

}  // namespace

bool PriceData::addSplit(std::string_view code, const SplitRec& split) {
    return isStorable(split) && edit(code, WhenMissing::Create, [&](PriceFileContents& contents) {
               auto& splits = contents.splits;
               if (const auto same = findSplit(splits, split.date, splitType(split)); same != splits.end()) {
                   *same = encodeSplit(split);
                   return true;
               }
               if (splits.size() == contents.splitSlots)
                   contents.splitSlots += PriceFile::splitSlotStep;
               const auto isLater = [&](const DiskRecord& stored) {
                   return decodeDiskDate(stored) > split.date;
               };
               splits.insert(std::ranges::find_if(splits, isLater), encodeSplit(split));
               return contents.splitSlots <= PriceFile::maxSplitSlots;
           });
}

bool PriceData::deleteSplit(std::string_view code, Time date, int type) {
    return edit(code, WhenMissing::Fail, [&](PriceFileContents& contents) {
        const auto split = findSplit(contents.splits, date, type);
        if (split == contents.splits.end())
            return false;
        contents.splits.erase(split);
        --contents.splitSlots;
        return true;
    });
}

bool PriceData::setSplitsDone(std::string_view code, bool done, std::optional<Time> date) {
    return edit(code, WhenMissing::Fail, [&](PriceFileContents& contents) {
        for (DiskRecord& split : contents.splits) {
            if (!date || decodeDiskDate(split) == *date)
                setSplitDone(split, done);
        }
        return !contents.splits.empty();
    });
}

bool PriceData::applySplit(std::string_view code, const SplitRec& split) {
    if (!isStorable(split))
        return false;
    const bool ownQuantityRatio = splitType(split) == QXSplitNewIssue || splitType(split) == QXSplitDividend;
    const SplitFactors factors{split.priceRatio,
                               ownQuantityRatio ? split.quantityRatio : 1 / split.priceRatio};
    return edit(code, WhenMissing::Create, [&](PriceFileContents& contents) {
        for (DiskRecord& stored : contents.prices) {
            QXRec record = fromDisk(stored);
            if (record.date > split.date)
                break;
            if (record.date.getTag() == QXKindEvent)
                continue;
            applySplitFactors(record, factors);
            stored = toDisk(record);
        }
        return true;
    });
}

std::optional<std::vector<SplitRec>> PriceData::loadSplits(std::string_view code) {
    PriceFile file;
    return openFile(file, code) ? file.loadSplits() : std::nullopt;
}

std::vector<SplitRec> PriceData::splitsToApply(PriceFile& file, bool raw) const {
    if (raw || oldStyleSplits_)
        return {};
    return file.loadSplits().value_or(std::vector<SplitRec>());
}

bool PriceData::splitsOn(std::string_view code, Time date, float& priceFactor, float& quantityFactor) {
    SplitFactors factors;
    bool found = false;
    for (const SplitRec& split : loadSplits(code).value_or(std::vector<SplitRec>())) {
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
