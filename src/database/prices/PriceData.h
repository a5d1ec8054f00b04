// The price store: one file of daily records and splits for each instrument.
#pragma once

#include "database/files/HashDir.h"
#include "database/prices/PriceLoad.h"
#include "database/prices/PriceQueue.h"
#include "database/prices/Splits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvalen {

namespace db {
class PriceFile;
struct PriceFileContents;
}  // namespace db

/// Why a record was not written. The numbers are session status codes.
enum class PriceError { None = 0, BadRecord = 1, CannotOpen = 2, CannotWrite = 4 };

/// The trading days of one instrument for several lookups, from one opening of its file: the newest days are
/// read at once, older ones only when a lookup reaches them. It holds the file open, so it is kept no longer
/// than the lookups of one computation take.
class PriceDays {
public:
    PriceDays(PriceDays&&) noexcept;
    ~PriceDays();

    /// As `PriceData::getRecord`.
    bool getRecord(Time date, QXRec& record);
    /// As `PriceData::getLastRecord`.
    bool getLastRecord(QXRec& record);

private:
    friend class PriceData;
    PriceDays(std::unique_ptr<db::PriceFile> file, std::vector<SplitRec> splits);

    std::unique_ptr<db::PriceFile> file_;
    std::vector<SplitRec> splits_;
};

/// Every call names its instrument and leaves no file open, so several programs can share the store.
/// One object is used by one thread at a time.
class PriceData {
public:
    /// Asked for a missing file; answers 0 once it has put one, named as the code, into the cache folder.
    using FetchCallback = int (*)(const char* code);

    /// With `oldStyleSplits` new files get no split area and loads adjust nothing. With a callback the store
    /// is read-only.
    explicit PriceData(std::string_view folder, bool oldStyleSplits = false,
                       FetchCallback fetchCallback = nullptr);
    PriceData(const PriceData&) = delete;
    PriceData& operator=(const PriceData&) = delete;
    ~PriceData();

    // Writing records

    /// Stores the record at its date. Its undefined values keep what is stored for that date.
    bool addRecord(std::string_view code, const QXRec& record, PriceError* reason = nullptr);
    /// As `addRecord`, for bulk input: the record waits in memory until `closeFile`, until too many wait, or
    /// until another call needs its instrument. False for a record that `addRecord` would refuse outright.
    bool queueRecord(std::string_view code, const QXRec& record);
    /// Writes all queued records. False when any record queued since the last call could not be written.
    bool closeFile();
    /// As `addRecord`; with `adjusted` the record is in split-adjusted terms and is converted back.
    bool correctRecord(std::string_view code, QXRec record, bool adjusted);
    /// True when there was a record of that date.
    bool deleteRecord(std::string_view code, Time date);
    /// Makes `records`, each dated one of `days` (of any day kind), the only records of those days, by one
    /// change of the file: a reader or a crash sees the old days or the new ones. A day without records
    /// goes. The records are stored as they are, neither adjusted nor merged; those of one day keep their
    /// order. False, writing nothing, when a record is of another day or cannot be stored, and when there is
    /// neither a stored record of those days nor a record to write.
    bool replaceDays(std::string_view code, std::span<const Time> days, std::span<const QXRec> records);
    /// Every stored record from `from` to `to`, of any day kind, exactly as stored and in the file's order;
    /// nothing when there is no readable file.
    [[nodiscard]] std::optional<std::vector<QXRec>> storedDays(std::string_view code, Time from, Time to);
    /// Makes `records`, in date order and dated `from` or later, the only ones from that date on: later
    /// stored records that they lack are deleted. Creates a missing file. False for a record that `addRecord`
    /// would refuse, which writes nothing.
    bool replaceRecordsFrom(std::string_view code, Time from, std::span<const QXRec> records);
    /// True when there was a file.
    bool removeFile(std::string_view code);

    /// Whether a file could not be written since the last call. Tells a failing disk or a damaged file from
    /// a refusal, for the calls that answer false to both.
    [[nodiscard]] bool takeWriteFailure();
    /// The system's error number of the last write that failed, 0 when none did or its reason was not the
    /// system's; asking clears it.
    [[nodiscard]] int takeWriteError() { return std::exchange(writeError_, 0); }

    // Splits

    /// Replaces a split of the same date and type. Creates a missing file.
    bool addSplit(std::string_view code, const SplitRec& split);
    bool deleteSplit(std::string_view code, Time date, int type);
    /// Puts `split` in the place of the split of `date` and `type` by one change of the file, replacing one
    /// of the new date and type as `addSplit` does. False, writing nothing, when there is no such split.
    bool moveSplit(std::string_view code, Time date, int type, const SplitRec& split);
    /// Switches the splits of `date`, or all of them, on or off. False when the file has no split.
    bool setSplitsDone(std::string_view code, bool done, std::optional<Time> date = std::nullopt);
    /// Rewrites the stored prices for a split instead of keeping it. Creates a missing file.
    /// `note` lets the caller record that, for good, just before the new prices take the place of the old.
    bool applySplit(std::string_view code, const SplitRec& split, const std::function<bool()>& note = {});
    /// Whether an `applySplit` was cut short, so that it may have been noted but has changed no price.
    [[nodiscard]] bool isSplitUnfinished(std::string_view code, const SplitRec& split) const;
    /// The splits in date order; nothing when there is no readable file.
    [[nodiscard]] std::optional<std::vector<SplitRec>> loadSplits(std::string_view code);
    /// The combined ratios of the done splits dated exactly `date`; false, and both 1, without any.
    bool splitsOn(std::string_view code, Time date, float& priceFactor, float& quantityFactor);

    // Reading. Records are adjusted for splits unless `raw`.

    /// Fills the load's vectors, oldest first, with the newest records of its range that fit.
    int load(PriceLoad& load, bool raw = false);
    /// `load` without a `PriceLoad`; `from` and `to` come back widened to whole periods.
    int loadInto(PeriodKind periodKind, std::string_view code, const PriceVectors& vectors, int& eventCount,
                 Time& from, Time& to, int capacity, bool raw = false);
    /// The last trading day on or before `date`. When `record` holds a moment, its time of day stays.
    bool getRecord(std::string_view code, Time date, QXRec& record, bool raw = false);
    /// For several of the lookups above on one instrument; nothing without a readable file.
    [[nodiscard]] std::optional<PriceDays> days(std::string_view code, bool raw = false);
    /// The trading day of exactly that date.
    bool getRecordAt(std::string_view code, Time date, QXRec& record);
    /// The last trading day; without one, every value of `record` is undefined.
    bool getLastRecord(std::string_view code, QXRec& record);
    /// The last trading day less the one before it; undefined where either lacks the value.
    bool lastDiff(std::string_view code, QXRec& difference, QXRec* last = nullptr);
    /// One entry for each of the years that has prices, in ascending order.
    [[nodiscard]] std::vector<YearlyRange> yearlyRange(std::string_view code, int firstYear, int lastYear,
                                                       float& lastClose);
    /// The path is given in any case; size and date of last change are 0 when there is no file.
    bool fileInfo(std::string_view code, std::string& path, std::int64_t& size, Time& date);

private:
    enum class WhenMissing { Fail, Create };
    /// Changes a whole file; false leaves it as it is.
    using Edit = std::function<bool(db::PriceFileContents&)>;

    bool openFile(db::PriceFile& file, std::string_view code, std::size_t wholeUpTo = 0);
    bool openForUpdate(db::PriceFile& file, std::string_view code, WhenMissing whenMissing);
    bool edit(std::string_view code, WhenMissing whenMissing, const Edit& change);
    std::vector<SplitRec> splitsToApply(db::PriceFile& file, bool raw) const;
    PriceError store(std::string_view code, std::span<QXRec> records);
    void storeQueued(std::string_view code);
    void storeAllQueued();
    bool noteWrite(bool succeeded);
    void emptyCache() const;

    HashDir folder_;
    bool oldStyleSplits_;
    FetchCallback fetchCallback_;
    db::PriceQueue queue_;
    bool queuedRecordsLost_ = false;
    bool writeFailed_ = false;
    int writeError_ = 0;
};

}  // namespace morvalen
