/*
 * Converts price and split records to the 28 bytes of a price file, and splits back again. Both
 * kinds begin with the same three date bytes, and the date's tag marks a split. Byte 3 stays zero
 * and the values follow from byte 4.
 */
#include "database/prices/DiskRecord.h"

namespace morvalen::db {

namespace {

enum SplitOffset {
    ExtraValueAt = 4,
    FlagsAt = 8,
    PriceRatioAt = 12,
    QuantityRatioAt = 16,
    UnusedAt = 20,
    ExtraAAt = 24
};

// Replacing 0 as well as unusable values lets `decodeSplit` divide by the price ratio.
float ratioAt(const DiskRecord& record, SplitOffset offset) {
    const auto ratio = fieldAt<float>(record, offset);
    return isUsable(ratio) && ratio != 0 ? ratio : 1;
}

}  // namespace

// Drops the time of day and the lowest four bits: the word 0x01234560 is stored as 0x12, 0x34,
// 0x56.
void encodeDiskDate(DiskRecord& record, Time date) {
    const std::uint32_t word = date.dateOnly().word();
    record[0] = static_cast<char>(word >> 20);
    record[1] = static_cast<char>(word >> 12);
    record[2] = static_cast<char>(word >> 4);
}

DiskRecord toDisk(const QXRec& record) {
    DiskRecord stored{};
    encodeDiskDate(stored, record.date);
    putField(stored, LowAt, record.low);
    putField(stored, HighAt, record.high);
    putField(stored, CloseAt, record.close);
    putField(stored, VolumeAt, record.volume);
    putField(stored, Quantity2At, record.quantity2);
    putField(stored, OpenAt, record.open);
    return stored;
}

DiskRecord encodeSplit(const SplitRec& split) {
    const Time date = split.date;
    DiskRecord stored{};
    // Rebuilds the date with the split tag, whatever tag the caller's date carries.
    encodeDiskDate(stored, Time::date(date.getYear(), date.getMonth(), date.getDay(), QXKindSplit));
    putField(stored, ExtraValueAt, split.extraValue);
    putField(stored, FlagsAt, split.flags);
    putField(stored, PriceRatioAt, split.priceRatio);
    putField(stored, QuantityRatioAt, split.quantityRatio);
    putField(stored, UnusedAt, undefinedFloat);
    putField(stored, ExtraAAt, split.extraA);
    return stored;
}

// `extraB` has no place in the stored record and comes back as 0.
SplitRec decodeSplit(const DiskRecord& record) {
    SplitRec split{.date = decodeDiskDate(record),
                   .flags = fieldAt<std::uint32_t>(record, FlagsAt),
                   .priceRatio = ratioAt(record, PriceRatioAt),
                   .quantityRatio = ratioAt(record, QuantityRatioAt),
                   .extraValue = fieldAt<float>(record, ExtraValueAt),
                   .extraA = fieldAt<std::int32_t>(record, ExtraAAt),
                   .extraB = 0};
    // The stored quantity ratio is ignored for these two types: a price ratio of 0.5 gives 2.
    if (splitType(split) == QXSplitPlain || splitType(split) == QXSplitBonusIssue)
        split.quantityRatio = 1 / split.priceRatio;
    return split;
}

// Clears the done bit and sets it again if asked, so the split's type and the other flags survive.
void setSplitDone(DiskRecord& record, bool done) {
    const auto flags = fieldAt<std::uint32_t>(record, FlagsAt);
    putField(record, FlagsAt, (flags & ~splitFlags(0, true)) | splitFlags(0, done));
}

}  // namespace morvalen::db
