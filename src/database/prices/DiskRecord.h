// The 28-byte records of a price file, and their conversion to and from the records in memory.
#pragma once

#include "database/prices/QXRec.h"
#include "platform/Bytes.h"

#include <array>
#include <cstdint>

namespace morvalen::db {

using DiskRecord = std::array<char, 28>;

template <ByteField T>
[[nodiscard]] T fieldAt(const DiskRecord& record, std::size_t offset) {
    T value;
    std::memcpy(&value, &record[offset], sizeof value);
    return value;
}

template <ByteField T>
void putField(DiskRecord& record, std::size_t offset, T value) {
    std::memcpy(&record[offset], &value, sizeof value);
}

/// Where a price record keeps its values. Unlike in memory, the low comes before the high.
enum PriceOffset { LowAt = 4, HighAt = 8, CloseAt = 12, VolumeAt = 16, Quantity2At = 20, OpenAt = 24 };

/// The three date bytes, most significant first, are bits 4 to 27 of the date word.
[[nodiscard]] inline Time decodeDiskDate(const DiskRecord& record) {
    const auto byte = [&](std::size_t index) -> std::uint32_t {
        return static_cast<unsigned char>(record[index]);
    };
    return Time(byte(0) << 20 | byte(1) << 12 | byte(2) << 4);
}

void encodeDiskDate(DiskRecord& record, Time date);

/// The values exactly as stored.
[[nodiscard]] inline QXRec fromDisk(const DiskRecord& record) {
    const auto at = [&](PriceOffset offset) { return fieldAt<float>(record, offset); };
    return {decodeDiskDate(record), at(HighAt),      at(LowAt), at(CloseAt),
            at(VolumeAt),           at(Quantity2At), at(OpenAt)};
}

[[nodiscard]] DiskRecord toDisk(const QXRec& record);

/// Sources that lack the open give 0.
[[nodiscard]] constexpr float decodeOpen(float stored) {
    return stored == 0 ? undefinedFloat : stored;
}

/// The record as readers get it: no NaN, and on a plain day the close in place of a missing high or low.
[[nodiscard]] inline QXRec decodeDiskRecord(const DiskRecord& stored) {
    const auto clean = [](float value) { return std::isnan(value) ? undefinedFloat : value; };
    const QXRec raw = fromDisk(stored);
    QXRec record{raw.date,          clean(raw.high),      clean(raw.low), clean(raw.close),
                 clean(raw.volume), clean(raw.quantity2), clean(raw.open)};
    if (record.date.getTag() == QXKindDay) {
        record.high = isUsable(raw.high) ? raw.high : record.close;
        record.low = isUsable(raw.low) ? raw.low : record.close;
        record.open = decodeOpen(record.open);
    }
    return record;
}

[[nodiscard]] DiskRecord encodeSplit(const SplitRec& split);
/// Unusable ratios read as 1; a plain split or bonus issue gets the inverse price ratio for its quantities.
[[nodiscard]] SplitRec decodeSplit(const DiskRecord& record);
void setSplitDone(DiskRecord& record, bool done);

}  // namespace morvalen::db
