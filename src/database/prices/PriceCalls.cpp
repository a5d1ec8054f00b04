/*
 * Translates C calls into operations on a session's price data. A call checks its pointers and
 * counts, resolves the session to its `PriceData`, converts texts, dates and split entries, and
 * copies results into the caller's buffers. The adjusted and raw forms share one helper and differ
 * in a single flag. Reading the date of the index is the exception: it needs no session and opens
 * the price folder itself.
 */
#include "database/prices/PriceCalls.h"

#include <algorithm>
#include <limits>
#include <span>

#include "database/api/CallSupport.h"
#include "database/session/Configuration.h"
#include "platform/Strings.h"

using namespace morvalen;
using namespace morvalen::db;

namespace {

template <class Body>
int withPrices(int session, Body body) {
    return withSession(session, [&](QXDatabase& database) { return body(database.getPDBA()); });
}

void unpackDate(Time date, int* year, int* month, int* day) {
    setOutput(year, date.getYear());
    setOutput(month, date.getMonth());
    setOutput(day, date.getDay());
}

// `record` is input and output: its date says which day is wanted and is then replaced by the day
// found. Asked for Sunday, 10 March 2024, with the last prices from Friday, both `record->date`
// and `found` hold 8 March. On failure `found` is not written.
int getRecord(int session, const char* code, QXRec* record, Time* found, bool raw) {
    return withPrices(session, [&](PriceData& prices) {
        if (!record || !prices.getRecord(viewOf(code), record->date, *record, raw))
            return false;
        setOutput(found, record->date);
        return true;
    });
}

// `first` and `last` carry the wanted range in and the widened one out, so they are required even
// though the vectors may be null. The period is checked before its conversion to `PeriodKind`, so
// only day, week and month get through. An early return leaves `eventCount` unwritten.
int loadPrices(int session, int periodKind, const char* code, const PriceVectors& vectors, int* eventCount,
               Time* first, Time* last, int capacity, bool raw) {
    if (!first || !last || periodKind < QXKindDay || periodKind > QXKindMonth)
        return 0;
    return withPrices(session, [&](PriceData& prices) {
        int events = 0;
        const int count = prices.loadInto(PeriodKind(periodKind), viewOf(code), vectors, events, *first,
                                          *last, capacity, raw);
        setOutput(eventCount, events);
        return count;
    });
}

// Unpacks the flags word into separate done and type values, the form that `splitOf` takes back.
SplitEntry entryOf(const SplitRec& split) {
    return {split.date.getYear(), split.date.getMonth(), split.date.getDay(), isDone(split), splitType(split),
            split.priceRatio,     split.quantityRatio,   split.extraValue,    split.extraA,  split.extraB};
}

// Only the lowest bit of `done` counts, so 3 means done and 2 does not. The date always gets the
// split tag.
SplitRec splitOf(const SplitEntry& entry) {
    return {Time::date(entry.year, entry.month, entry.day, QXKindSplit),
            splitFlags(entry.type, (entry.done & 1) != 0),
            entry.priceRatio,
            entry.quantityRatio,
            entry.extraValue,
            entry.extraA,
            entry.extraB};
}

}  // namespace

int KessaDBGetRec(int session, const char* code, QXRec* record, QXTime* found) {
    return getRecord(session, code, record, found, false);
}

int KessaDBGetRecRaw(int session, const char* code, QXRec* record, QXTime* found) {
    return getRecord(session, code, record, found, true);
}

int KessaDBGetLastRec(int session, const char* code, QXRec* record) {
    return withPrices(
        session, [&](PriceData& prices) { return record && prices.getLastRecord(viewOf(code), *record); });
}

int KessaDBGetLastDiff(int session, const char* code, QXRec* difference, QXRec* last) {
    return withPrices(session, [&](PriceData& prices) {
        return difference && prices.lastDiff(viewOf(code), *difference, last);
    });
}

int KessaDBGetPriceInfo(int session, const char* code, char* path, int32_t* size, QXTime* date) {
    return withPrices(session, [&](PriceData& prices) {
        std::string file;
        std::int64_t bytes = 0;
        Time changed;
        // The outputs are also filled when there is no price file; only the returned 0 tells that
        // it is missing.
        const bool exists = prices.fileInfo(viewOf(code), file, bytes, changed);
        copyText(file, path, QXPricePathSize);
        // The size is limited because the output has 32 bits: a file of 3,000,000,000 bytes is
        // reported as 2,147,483,647 rather than as a negative number.
        setOutput(size, std::min<std::int64_t>(bytes, std::numeric_limits<std::int32_t>::max()));
        setOutput(date, changed);
        return exists;
    });
}

int KessaDBAddRec(int session, const char* code, const QXRec* record) {
    return withSession(session, [&](QXDatabase& database) {
        // This starting value becomes the session's status when `record` is null, because
        // `addRecord` is then not called. The status is set after every attempt, not only after a
        // failure.
        PriceError reason = PriceError::BadRecord;
        const bool added = record && database.getPDBA().addRecord(viewOf(code), *record, &reason);
        database.setStatus(static_cast<int>(reason));
        return added;
    });
}

int KessaDBCorrectRec(int session, const char* code, const QXRec* record, int adjusted) {
    return withPrices(session, [&](PriceData& prices) {
        return record && prices.correctRecord(viewOf(code), *record, adjusted != 0);
    });
}

int KessaDBDelRec(int session, const char* code, const QXTime* date) {
    return withPrices(session,
                      [&](PriceData& prices) { return date && prices.deleteRecord(viewOf(code), *date); });
}

int KessaDBReplaceDays(int session, const char* code, const QXTime* days, int dayCount, const QXRec* records,
                       int recordCount) {
    // Negative counts have to be refused before the conversion to `size_t`, which would turn -1
    // into an enormous span. A null pointer is fine with a count of 0, so days can be deleted by
    // passing no records.
    if (dayCount < 0 || recordCount < 0 || (dayCount > 0 && !days) || (recordCount > 0 && !records))
        return 0;
    return withPrices(session, [&](PriceData& prices) {
        return prices.replaceDays(viewOf(code),
                                  std::span<const Time>(days, static_cast<std::size_t>(dayCount)),
                                  std::span<const QXRec>(records, static_cast<std::size_t>(recordCount)));
    });
}

int KessaDBLoadDays(int session, const char* code, const QXTime* from, const QXTime* to, QXRec* records,
                    int capacity) {
    if (!from || !to)
        return -1;
    // The answer travels in this variable because `withPrices` gives 0 for an invalid session. It
    // stays -1 for such a session and for an unreadable price file, while 0 means that the file
    // holds no records in the range.
    int found = -1;
    withPrices(session, [&](PriceData& prices) {
        const auto stored = prices.storedDays(viewOf(code), *from, *to);
        if (!stored)
            return false;
        found = static_cast<int>(std::min<std::size_t>(stored->size(), std::numeric_limits<int>::max()));
        // Copies what fits but still reports the full number: with 25 records and room for 10, it
        // copies 10 and answers 25, so the caller can return with a larger buffer. A negative
        // capacity copies nothing.
        if (records)
            std::copy_n(stored->begin(), std::clamp(capacity, 0, found), records);
        return true;
    });
    return found;
}

// The error belongs to the session, but the path is worked out from `code`, so the caller has to
// name the instrument whose write failed. Asking takes the error away, and a second call answers 0
// unless another write has failed.
int KessaDBGetWriteError(int session, const char* code, char* path) {
    return withPrices(session, [&](PriceData& prices) {
        const int error = prices.takeWriteError();
        std::string file;
        std::int64_t size = 0;
        Time changed;
        static_cast<void>(prices.fileInfo(viewOf(code), file, size, changed));
        copyText(file, path, QXPricePathSize);
        return error;
    });
}

int KessaDBAddSplit(int session, const char* code, const SplitRec* split) {
    return withPrices(session,
                      [&](PriceData& prices) { return split && prices.addSplit(viewOf(code), *split); });
}

// Takes the split with its date, done mark and type as separate values and converts it before
// adding it like `KessaDBAddSplit`.
int KessaDBAddSplitPas(int session, const char* code, const SplitEntry* split) {
    return withPrices(
        session, [&](PriceData& prices) { return split && prices.addSplit(viewOf(code), splitOf(*split)); });
}

int KessaDBDelSplit(int session, const char* code, int year, int month, int day, int type) {
    return withPrices(session, [&](PriceData& prices) {
        return prices.deleteSplit(viewOf(code), Time::date(year, month, day), type);
    });
}

// Year, month, day and type name the split to be replaced; the new date and type come from
// `split`. A null `split` answers 0 before anything is looked up.
int KessaDBMoveSplit(int session, const char* code, int year, int month, int day, int type,
                     const SplitEntry* split) {
    return withPrices(session, [&](PriceData& prices) {
        return split && prices.moveSplit(viewOf(code), Time::date(year, month, day), type, splitOf(*split));
    });
}

// Unlike `KessaDBLoadDays`, the answer is the number copied: of 5 splits with room for 2, the
// first 2 are copied and 2 is returned. Calling first with null `entries` gives the 5 needed to
// size the buffer. A list that cannot be loaded counts as empty.
int KessaDBLoadSplits(int session, const char* code, SplitEntry* entries, int capacity) {
    return withPrices(session, [&](PriceData& prices) {
        const auto splits = prices.loadSplits(viewOf(code)).value_or(std::vector<SplitRec>());
        const int held = static_cast<int>(splits.size());
        if (!entries)
            return held;
        const int count = std::clamp(capacity, 0, held);
        std::transform(splits.begin(), splits.begin() + count, entries, entryOf);
        return count;
    });
}

int KessaDBLoadPriceData(int session, int periodKind, const char* code, float* high, float* low, float* open,
                         float* close, float* volume, float* quantity2, QXTime* events, int* eventCount,
                         QXTime* dates, QXTime* first, QXTime* last, int capacity) {
    // The list is matched by position, and `dates` comes before `events` here, the reverse of this
    // function's own parameters. Swapping them would still compile, as both have the same type.
    return loadPrices(session, periodKind, code, {high, low, open, close, volume, quantity2, dates, events},
                      eventCount, first, last, capacity, false);
}

int KessaDBLoadPriceDataRaw(int session, int periodKind, const char* code, float* high, float* low,
                            float* open, float* close, float* volume, float* quantity2, QXTime* events,
                            int* eventCount, QXTime* dates, QXTime* first, QXTime* last, int capacity) {
    return loadPrices(session, periodKind, code, {high, low, open, close, volume, quantity2, dates, events},
                      eventCount, first, last, capacity, true);
}

// `time` is read before it is written, so the caller has to initialise it. A word at 14:30:00
// keeps that time on the new date and ignores `tag`; a plain date takes the tag. The word is
// changed even when the result is invalid and the answer is 0.
int KessaDBDateToQXTime(int year, int month, int day, int tag, QXTime* time) {
    if (!time)
        return 0;
    if (time->hasTimeOfDay())
        time->setDateTime(year, month, day, time->getHour(), time->getMinute(), time->getSecond());
    else
        time->setDate(year, month, day, tag);
    return time->isValid();
}

// The parts are written before the validity is known, so they change even when the answer is 0 for
// an invalid word.
int KessaDBQXTimeToDate(const QXTime* time, int* year, int* month, int* day, int* tag) {
    if (!time)
        return 0;
    unpackDate(*time, year, month, day);
    setOutput(tag, time->getTag());
    return time->isValid();
}

// Works on a temporary `PriceData` that lives only for this call. Without a last record for the
// index it answers 0 and leaves the three outputs unwritten.
int QuofeedGetDate(int* year, int* month, int* day) {
    return guarded(0, [&] {
        QXRec last{};
        if (!PriceData(inDataFolder("PDBA")).getLastRecord("$INDU", last))
            return false;
        unpackDate(last.date, year, month, day);
        return true;
    });
}
