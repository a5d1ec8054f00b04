// One open price file: a header, the split area, and the price records in date order.
#pragma once

#include "database/files/JRecFile.h"
#include "database/prices/DiskRecord.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvalen::db {

struct PriceFileContents {
    std::size_t splitSlots = 0;
    std::vector<DiskRecord> splits;
    std::vector<DiskRecord> prices;

    bool operator==(const PriceFileContents&) const = default;
};

/// Records are only ever appended or overwritten in place. A change that would move any of them replaces the
/// whole file, so neither a crash nor a reader in another program meets a half-moved history.
class PriceFile {
public:
    /// The split area starts with this many slots and grows by as many.
    static constexpr std::size_t splitSlotStep = 10;
    static constexpr std::size_t maxSplitSlots = 0xFFFF;

    /// Fails for a header that does not fit the file. An empty file gets `newSplitSlots` when first written.
    /// A reader may have a file of at most `wholeUpTo` bytes read in one go.
    [[nodiscard]] OpenResult open(const std::string& path, FileAccess access, std::size_t newSplitSlots = 0,
                                  std::size_t wholeUpTo = 0);

    [[nodiscard]] bool isNew() const { return file_.count() == 0; }
    [[nodiscard]] std::size_t priceCount() const;
    [[nodiscard]] std::optional<std::vector<SplitRec>> loadSplits();
    [[nodiscard]] std::optional<PriceFileContents> readAll();
    [[nodiscard]] bool replaceAll(const PriceFileContents& contents);
    /// Writes another file, with this one's header.
    [[nodiscard]] bool saveAs(const std::string& path, const PriceFileContents& contents) const;

    /// Stores records that are in date order; several of one date apply one after the other.
    [[nodiscard]] bool addRecords(std::span<const QXRec> records);

    /// Makes `records`, which are in date order and dated `from` or later, the file's only records from that
    /// date on. When the stored days from `from` on all come back in the same places, nothing moves and only
    /// what differs is written.
    [[nodiscard]] bool replaceFrom(Time from, std::span<const QXRec> records);

    /// Reads the newest price records, up to `bytes` of them, at once and serves the reads and searches that
    /// stay among them from memory: for several lookups of a file opened to be read, most of them near its
    /// end. A file that was read whole needs none of this.
    void keepNewest(std::size_t bytes);

    /// The number of price records dated on or before `date`.
    [[nodiscard]] std::size_t countUntil(Time date) { return countBefore(date.dayKey() + 1); }

    /// Hands the first `count` price records, newest first, to `visit` until it answers false.
    /// `expected` is a guess at how many it will want.
    template <class Visitor>
    void visitBackwards(std::size_t count, std::size_t expected, Visitor visit) {
        // What is expected comes in one read, up to a limit; what goes beyond it, in blocks. Every read
        // fills its part of the buffer, which is therefore not cleared first.
        std::unique_ptr<DiskRecord[]> buffer;
        std::size_t room = 0;
        for (std::size_t wanted = std::min(expected, firstReadRecords); count > 0; wanted = blockRecords) {
            const std::size_t size = std::min(count, wanted);
            if (size > room) {
                buffer = std::make_unique_for_overwrite<DiskRecord[]>(size);
                room = size;
            }
            count -= size;
            const std::span<DiskRecord> block(buffer.get(), size);
            if (!readPrices(count, block))
                return;
            for (auto record = block.rbegin(); record != block.rend(); ++record) {
                if (!visit(*record))
                    return;
            }
        }
    }

private:
    static constexpr std::size_t blockRecords = 65536 / sizeof(DiskRecord);
    /// As many records as a load of a few years' days into its vectors, which take as much room again.
    static constexpr std::size_t firstReadRecords = (1 << 20) / sizeof(DiskRecord);

    [[nodiscard]] std::size_t firstPrice() const { return 1 + splitSlots_; }
    bool readHeader();
    bool readPrices(std::size_t first, std::span<DiskRecord> records);
    std::size_t countBefore(std::uint32_t dayKey);
    [[nodiscard]] std::vector<DiskRecord> layOut(const PriceFileContents& contents) const;

    JRecFile<DiskRecord> file_;
    std::vector<DiskRecord> newest_;  ///< the last price records, when kept
    std::size_t newestFirst_ = 0;     ///< the number of price records before them
    DiskRecord header_{};
    std::size_t splitSlots_ = 0;
    std::size_t splitCount_ = 0;
};

}  // namespace morvalen::db
