// The price store's loads of whole series.
#include "database/prices/PriceData.h"
#include "database/prices/PriceFile.h"

#include <algorithm>

namespace morvalen {

namespace {

/// A high or low outside these limits is replaced by the close.
constexpr float lowestExtreme = 0.001F;
constexpr float highestExtreme = 1e31F;
/// A month's low at or below this does not lower its year's.
constexpr float lowestYearlyLow = 0.01F;

// A date with a time of day keeps its own tag. Any other is rebuilt from year, month and day so
// that its tag names the period; Stored gives the plain day tag.
Time tagged(Time date, PeriodKind kind) {
    if (date.hasTimeOfDay())
        return date;
    return Time::date(date.getYear(), date.getMonth(), date.getDay(), static_cast<int>(kind));
}

// An invalid date is not moved, since the calendar steps need a real day; it only passes through
// the tagging.
Time startOfPeriod(Time date, PeriodKind kind) {
    if (kind == PeriodKind::Weekly && date.isValid())
        date = date.startOfWeek();
    else if (kind == PeriodKind::Monthly && date.isValid())
        date.setDay(1);
    return tagged(date, kind);
}

// For Monthly, 10 February 2024 becomes 29 February 2024, tagged as a month.
Time endOfPeriod(Time date, PeriodKind kind) {
    if (kind == PeriodKind::Weekly && date.isValid())
        date = date.startOfWeek().add(TimeUnit::Days, 6);
    else if (kind == PeriodKind::Monthly && date.isValid())
        date.setDay(date.daysInMonth());
    return tagged(date, kind);
}

/// Fills a load's vectors from the back, since records arrive newest first.
class SeriesWriter {
public:
    // Both free counters start at the end of their vectors and count down. Without an event vector
    // the event capacity is 0, so addEvent never touches the null pointer.
    explicit SeriesWriter(const PriceLoad& load)
        : vectors_(load.vectors),
          capacity_(load.count),
          free_(capacity_),
          eventCapacity_(load.vectors.events != nullptr ? load.eventCount : 0),
          freeEvents_(eventCapacity_) {}

    [[nodiscard]] bool isFull() const { return free_ == 0; }

    // Needs a free slot: the index is lowered before writing, so a call on a full writer would
    // write in front of the vectors. The callers test isFull.
    void add(const QXRec& record) {
        // A NaN fails both comparisons and so becomes the close as well.
        const auto extreme = [&](float value) {
            return value > lowestExtreme && value < highestExtreme ? value : record.close;
        };
        --free_;
        put(vectors_.high, extreme(record.high));
        put(vectors_.low, extreme(record.low));
        put(vectors_.open, record.open);
        put(vectors_.close, record.close);
        put(vectors_.volume, record.volume);
        put(vectors_.quantity2, record.quantity2);
        put(vectors_.dates, record.date);
    }

    void addEvent(Time date) {
        // Events beyond the room are dropped. As they arrive newest first, the oldest are the ones
        // lost.
        if (freeEvents_ > 0)
            vectors_.events[--freeEvents_] = date;
    }

    /// Moves what was written to the front of the vectors.
    void finish(PriceLoad& load) const {
        // With a capacity of 10 and 7 records, free_ is 3: slots 3 to 9 move to 0 to 6 and count
        // becomes 7. The order is then oldest first.
        for (float* column : {vectors_.high, vectors_.low, vectors_.open, vectors_.close, vectors_.volume,
                              vectors_.quantity2})
            moveToFront(column, free_, capacity_);
        moveToFront(vectors_.dates, free_, capacity_);
        moveToFront(vectors_.events, freeEvents_, eventCapacity_);
        load.count = capacity_ - free_;
        // Events may have been gathered although no day had a usable close; without records they
        // are not reported.
        load.eventCount = load.count > 0 ? eventCapacity_ - freeEvents_ : 0;
    }

private:
    template <class Value>
    void put(Value* column, Value value) const {
        if (column != nullptr)
            column[free_] = value;
    }

    template <class Value>
    static void moveToFront(Value* column, int first, int end) {
        // The ranges may overlap, which std::copy allows here because the target begins before the
        // source.
        if (column != nullptr && first > 0)
            std::copy(column + first, column + end, column);
    }

    PriceVectors vectors_;
    int capacity_;
    int free_;
    int eventCapacity_;
    int freeEvents_;
};

/// Gathers days, newest first, into weeks or months.
class PeriodSummary {
public:
    explicit PeriodSummary(PeriodKind kind) : kind_(kind) {}

    // Relies on days coming newest first: one that is not before start_ belongs to the open
    // period, and the first older one closes it.
    void add(const QXRec& day, SeriesWriter& writer) {
        if (isOpen_ && day.date >= start_) {
            merge(summary_, day);
            return;
        }
        flush(writer);
        // Infinities and NaNs must become undefined here, so that merge can replace them with
        // values from older days.
        summary_ = assignDefined(day);
        // The summary bears the period's last calendar day, not that of its newest trading day: a
        // month whose newest day is 28 March is dated 31 March.
        summary_.date = endOfPeriod(day.date, kind_);
        start_ = startOfPeriod(day.date, kind_);
        isOpen_ = true;
    }

    // Runs once more after the last day, because no older day comes to close the oldest period.
    // When the writer is already full, the period just begun is discarded.
    void flush(SeriesWriter& writer) {
        if (isOpen_ && !writer.isFull())
            writer.add(summary_);
        isOpen_ = false;
    }

private:
    PeriodKind kind_;
    QXRec summary_{};
    Time start_;
    bool isOpen_ = false;
};

/// Hands the range's trading days to `addDay`, newest first and with their split factors, until the writer is
/// full. Loads spend their time here, so the usual record meets as few tests as can be.
template <class AddDay>
void readDays(db::PriceFile& file, std::span<const SplitRec> splits, const PriceLoad& load,
              SeriesWriter& writer, AddDay addDay) {
    constexpr std::size_t daysPerMonth = 23;
    const bool asStored = load.periodKind == PeriodKind::Stored;
    // The extra one is for summaries: a period is written only when a day of the next older one
    // arrives. Twelve months ask for 13 * 23 = 299 records. This is only a guess at the read size
    // and does not limit the result.
    const std::size_t expected = (static_cast<std::size_t>(load.count) + 1) * (asStored ? 1 : daysPerMonth);
    const std::uint32_t from = std::max(load.from, Time::date(firstPriceYear, 1, 1)).dayKey();
    const std::uint32_t to = std::min(load.to, Time::date(lastPriceYear, 12, 31)).dayKey();

    // The walk drops splits as it passes them and cannot go back, which suits the newest-first
    // order of the visit.
    SplitWalk walk(splits);
    bool started = false;  // a series ends with a plain day; events after that are not part of it
    file.visitBackwards(file.countUntil(load.to), expected, [&](const db::DiskRecord& stored) {
        const Time date = db::decodeDiskDate(stored);
        // A real date before the range ends the visit, as what follows is older still. One that is
        // no price date proves nothing about its neighbours, so it is skipped and reading goes on.
        if (date.dayKey() < from)
            return !isPriceDate(date);
        if (date.dayKey() > to || !date.isValid())
            return true;
        if (date.getTag() == QXKindDay) [[likely]] {
            started = true;
            // A day without a usable close is left out and does not advance the walk; the next day
            // given to it takes in the splits of both.
            if (isUsable(db::fieldAt<float>(stored, db::CloseAt)))
                addDay(stored, walk.advanceSplits(date));
        } else if (date.getTag() == QXKindEvent && asStored && started) {
            // Summaries carry no events, hence the test for a stored load.
            writer.addEvent(date);
        }
        return !writer.isFull();
    });
}

void readAsStored(db::PriceFile& file, std::span<const SplitRec> splits, PriceLoad& load) {
    SeriesWriter writer(load);
    readDays(file, splits, load, writer, [&](const db::DiskRecord& stored, SplitFactors factors) {
        // Of what decoding does, the factors and the writer see to all but the open.
        QXRec day = db::fromDisk(stored);
        day.open = db::decodeOpen(day.open);
        // The factors go in before the writer checks the extremes, so its limits and the close it
        // falls back on are in adjusted prices.
        applySplitFactors(day, factors);
        writer.add(day);
    });
    writer.finish(load);
}

void readSummaries(db::PriceFile& file, std::span<const SplitRec> splits, PriceLoad& load) {
    SeriesWriter writer(load);
    PeriodSummary summary(load.periodKind);
    readDays(file, splits, load, writer, [&](const db::DiskRecord& stored, SplitFactors factors) {
        // Full decoding is needed here, since merge compares highs and lows before the writer can
        // replace any.
        QXRec day = db::decodeDiskRecord(stored);
        // Each day is adjusted before it is merged, because a split inside the period gives its
        // days different factors.
        applySplitFactors(day, factors);
        summary.add(day, writer);
    });
    // Must come before finish, which counts the records and moves them to the front.
    summary.flush(writer);
    writer.finish(load);
}

}  // namespace

// Event room follows the capacity: 300 records leave room for 100 events, which the caller's
// vector must hold.
PriceLoad::PriceLoad(std::string_view itemCode, Time first, Time last, int capacity, PeriodKind kind)
    : code(itemCode),
      from(startOfPeriod(first, kind)),
      to(endOfPeriod(last, kind)),
      periodKind(kind),
      count(capacity),
      eventCount(capacity / 3) {}

// `count` goes in as the capacity and comes out as the number loaded, so a request must be given
// its capacity again before reuse. When nothing can be loaded both counts become 0 and splitCopy
// keeps its old contents.
int PriceData::load(PriceLoad& load, bool raw) {
    db::PriceFile file;
    if (load.count <= 0 || !openFile(file, load.code)) {
        load.count = 0;
        load.eventCount = 0;
        return 0;
    }
    // The walk only views these splits, so they have to live until the reading is over.
    const std::vector<SplitRec> splits = splitsToApply(file, raw);
    if (load.periodKind == PeriodKind::Stored)
        readAsStored(file, splits, load);
    else
        readSummaries(file, splits, load);
    // In these two cases the copy is read from the file instead of taken from the applied splits;
    // a failed read gives an empty list.
    if (load.splitCopy != nullptr)
        *load.splitCopy =
            raw || oldStyleSplits_ ? file.loadSplits().value_or(std::vector<SplitRec>()) : splits;
    return load.count;
}

int PriceData::loadInto(PeriodKind periodKind, std::string_view code, const PriceVectors& vectors,
                        int& eventCount, Time& from, Time& to, int capacity, bool raw) {
    PriceLoad request(code, from, to, capacity, periodKind);
    request.vectors = vectors;
    load(request, raw);
    // The caller gets the widened range back: a monthly load from 15 March to 10 May returns 1
    // March and 31 May.
    from = request.from;
    to = request.to;
    eventCount = request.eventCount;
    return request.count;
}

std::vector<YearlyRange> PriceData::yearlyRange(std::string_view code, int firstYear, int lastYear,
                                                float& lastClose) {
    QXRec last;
    getLastRecord(code, last);
    lastClose = last.close;

    // Limiting the years first also bounds the vectors: 1900 to 1935 becomes 1930 to 1935, or 72
    // months. An empty range returns before a size is computed from it.
    firstYear = std::max(firstYear, firstPriceYear);
    lastYear = std::min(lastYear, lastPriceYear);
    if (lastYear < firstYear)
        return {};
    const int capacity = 12 * (lastYear - firstYear + 1);
    std::vector<float> highs(static_cast<std::size_t>(capacity));
    std::vector<float> lows(highs.size());
    std::vector<Time> dates(highs.size());
    PriceLoad months(code, Time::date(firstYear, 1, 1), Time::date(lastYear, 12, 31), capacity,
                     PeriodKind::Monthly);
    months.vectors = {.high = highs.data(), .low = lows.data(), .dates = dates.data()};
    // Only `dates` shrinks to the number loaded and so bounds the loop below; the highs and lows
    // keep unused slots at their end.
    dates.resize(static_cast<std::size_t>(load(months)));

    std::vector<YearlyRange> years;
    for (std::size_t month = 0; month < dates.size(); ++month) {
        // Months come oldest first, so a change of year starts a new entry. Years without records
        // get none.
        if (years.empty() || years.back().year != dates[month].getYear())
            years.push_back({dates[month].getYear(), highs[month], lows[month]});
        YearlyRange& year = years.back();
        year.high = std::max(year.high, highs[month]);
        // Monthly lows of 4, 0.01 and 3.5 give a yearly low of 3.5.
        if (lows[month] > lowestYearlyLow)
            year.low = std::min(year.low, lows[month]);
    }
    return years;
}

}  // namespace morvalen
