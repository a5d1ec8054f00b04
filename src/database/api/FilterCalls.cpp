/*
 * Turns a session number and plain C arguments into calls on the filter object kept in that
 * session's slot. A start call puts a filter there, and the cursor, search and name calls reach it
 * through withFilter, which answers a default value when there is none. A start call must
 * therefore come first, and the end call empties the slot again. The current row and the criteria
 * live in the filter, not here.
 */
#include "database/api/FilterCalls.h"

#include "database/api/CallSupport.h"
#include "database/filters/InstrumentFilter.h"
#include "database/filters/SetFilter.h"

#include <functional>

using namespace morvalen;
using namespace morvalen::db;

namespace {

/// Without a filter the result is 0 or null.
template <class Result = int, class Body>
Result withFilter(int session, Body&& body) {
    return guarded(Result(), [&]() -> Result {
        const SessionSlot* slot = slotOf(session);
        // std::invoke accepts both lambdas and member pointers such as &QXFilter::first. Result()
        // is 0, null or an empty string, depending on the template argument.
        return slot && slot->filter ? std::invoke(body, *slot->filter) : Result();
    });
}

// The caller must supply at least names.size() buffers, since no other limit is applied here; the
// callers below bound the list by passing their count to the filter. Pointers beyond the list are
// left alone.
int copyNames(const std::vector<std::string>& names, char** buffers, int size) {
    if (!buffers)
        return 0;
    for (const std::string& name : names)
        copyText(name, *buffers++, size);
    return static_cast<int>(names.size());
}

}  // namespace

int KessaDBFilterStart(int session) {
    return withSession(session, [&](QXDatabase& database) {
        // The new filter is complete before the assignment destroys the old one, so an exception
        // while building it leaves the old filter in place.
        slotOf(session)->filter = std::make_unique<InstrumentFilter>(database);
        return true;
    });
}

int KessaDBFilterStartFile(int session, const char* setPath) {
    return withSession(session, [&](QXDatabase& database) {
        slotOf(session)->filter = std::make_unique<SetFilter>(database, std::string(viewOf(setPath)));
        return true;
    });
}

int KessaDBFilterEnd(int session) {
    SessionSlot* slot = slotOf(session);
    // Answers 1 only when there was a filter to remove, so a second call in a row answers 0.
    if (!slot || !slot->filter)
        return 0;
    slot->filter.reset();
    return 1;
}

int KessaDBFilterSet(int session, int type, int sector, int country, int market) {
    return withFilter(session, [&](QXFilter& filter) {
        // ItemAttributes::of takes the sector before the country, as this call does but
        // KessaDBSetObjData does not.
        const auto criteria = ItemAttributes::of(type, sector, country, market);
        if (criteria != ItemAttributes())
            filter.setCriteria(criteria);
        return true;
    });
}

int KessaDBFilterFirst(int session) {
    return withFilter(session, &QXFilter::first);
}

int KessaDBFilterNext(int session) {
    return withFilter(session, &QXFilter::next);
}

int KessaDBFilterLast(int session) {
    return withFilter(session, &QXFilter::last);
}

int KessaDBFilterPrev(int session) {
    return withFilter(session, &QXFilter::prev);
}

int KessaDBFilterGoto(int session, int row) {
    return withFilter(session, [&](QXFilter& filter) { return filter.gotoRow(row); });
}

int KessaDBFilterSize(int session) {
    return withFilter(session, &QXFilter::size);
}

int KessaDBFilterCurrent(int session) {
    return withFilter(session, &QXFilter::currentRow);
}

char* KessaDBFilterGet(int session, char* name, int size) {
    // Without a filter an empty string is copied, so the caller does not read a name left from an
    // earlier call.
    copyText(withFilter<std::string>(session, &QXFilter::getName), name, size);
    return name;
}

char* KessaDBFilterGetCode(int session, char* code, int size) {
    copyText(withFilter<std::string>(session, &QXFilter::getCode), code, size);
    return code;
}

int KessaDBFilterSort(int session) {
    return withFilter(session, &QXFilter::sort);
}

int KessaDBFilterSearch(int session, const char* prefix) {
    return withFilter(session, [&](QXFilter& filter) { return filter.search(viewOf(prefix)); });
}

QXTable* KessaDBFilterGetAllNames(int session) {
    // release hands the table to the caller, who then owns it.
    return withFilter<QXTable*>(session, [](QXFilter& filter) { return filter.allNames().release(); });
}

void KessaDBFilterGetNamesIndex(int session, int row, char** names, int size, int count, int* read) {
    const auto copy = [&](QXFilter& filter) {
        return copyNames(filter.namesFromRow(row, count), names, size);
    };
    // Set outside the lambda, so the count becomes 0 when there is no filter.
    setOutput(read, withFilter(session, copy));
}

void KessaDBFilterGetNamesSearchStart(int session, const char* prefix, char** names, int size, int count,
                                      int* read, int* firstRow) {
    const auto copy = [&](QXFilter& filter) {
        const QXFilter::NameList list = filter.namesFromPrefix(viewOf(prefix), count);
        // firstRow is written only for a positive row. Otherwise the caller's value stays, so it
        // should be initialised before the call.
        if (list.firstRow > 0)
            setOutput(firstRow, list.firstRow);
        return copyNames(list.names, names, size);
    };
    setOutput(read, withFilter(session, copy));
}
