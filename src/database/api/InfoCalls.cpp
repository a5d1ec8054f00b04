/*
 * Forwards C calls about information items to the session's QXDatabase by way of withSession. The
 * lambdas turn C strings into views and refuse null records before the database is called. The
 * cursor is kept by the database, so a call that positions it must come before those that step
 * from, read or change the current item. The table calls at the end pass ownership to the caller.
 */
#include "database/api/InfoCalls.h"

#include "database/api/CallSupport.h"

#include <functional>

using namespace morvalen;
using namespace morvalen::db;

int infoCount(int session) {
    // mem_fn makes the member pointer callable with the database as its argument, the same form as
    // the lambdas below.
    return withSession(session, std::mem_fn(&QXDatabase::infoCount));
}

int infoFirst(int session) {
    return withSession(session, std::mem_fn(&QXDatabase::infoFirst));
}

int infoNext(int session) {
    return withSession(session, std::mem_fn(&QXDatabase::infoNext));
}

// The second argument has no effect.
int infoPrev(int session, int) {
    return withSession(session, std::mem_fn(&QXDatabase::infoPrev));
}

int infoLocate(int session, const char* objectCode) {
    return withSession(session,
                       [&](QXDatabase& database) { return database.infoLocate(viewOf(objectCode)); });
}

// Takes no object code, so it depends on an earlier infoLocate to have chosen the object.
int infoLocateNext(int session) {
    return withSession(session, std::mem_fn(&QXDatabase::infoLocateNext));
}

int infoLocateLast(int session, const char* objectCode) {
    return withSession(session,
                       [&](QXDatabase& database) { return database.infoLocateLast(viewOf(objectCode)); });
}

int infoQuickLocate(int session, const char* objectCode, const char* date, const char* title) {
    return withSession(session, [&](QXDatabase& database) {
        return database.infoQuickLocate(viewOf(objectCode), viewOf(date), viewOf(title));
    });
}

int infoGet(int session, InfoDataRec* record) {
    return withSession(session, [&](QXDatabase& database) { return record && database.infoGet(*record); });
}

int infoGetMemoSize(int session) {
    return withSession(session, [](QXDatabase& database) {
        // Reads the whole text to measure it. An empty text gives 0, which differs from the -1 for
        // no text. The terminator is not counted, so a size of 5 needs a buffer of 6.
        const std::optional<std::string> memo = database.infoGetMemo();
        return memo ? static_cast<int>(memo->size()) : -1;
    });
}

int infoGetMemo(int session, char* buffer, int length) {
    if (!buffer || length < 0)
        return 0;
    return withSession(session, [&](QXDatabase& database) {
        const std::size_t copied =
            database.infoGetMemo().value_or("").copy(buffer, static_cast<std::size_t>(length));
        // The buffer must hold length + 1 characters: with length 10 and a text of 25, ten are
        // copied and the terminator goes into buffer[10]. A missing text counts as empty, so only
        // the terminator is written and the answer is 0.
        buffer[copied] = '\0';
        return static_cast<int>(copied);
    });
}

int infoAdd(int session, const InfoDataRec* record, const char* memo) {
    return withSession(session, [&](QXDatabase& database) {
        // A null memo is passed on as no value, while an empty one is passed as a text that
        // happens to be empty; the two must stay distinct.
        return record && database.infoAdd(*record, memo ? std::optional(viewOf(memo)) : std::nullopt);
    });
}

int infoUpdate(int session, const InfoDataRec* record) {
    return withSession(session, [&](QXDatabase& database) { return record && database.infoUpdate(*record); });
}

int infoUpdateMemo(int session, const char* memo) {
    return withSession(session, [&](QXDatabase& database) { return memo && database.infoUpdateMemo(memo); });
}

int infoDelete(int session) {
    // infoDelete is called both with and without a date, so a bare member pointer as in infoCount
    // would not fit.
    return withSession(session, [](QXDatabase& database) { return database.infoDelete(); });
}

int infoDeleteBeforeDate(int session, int year, int month, int day) {
    return withSession(
        session, [&](QXDatabase& database) { return database.infoDelete(Time::date(year, month, day)); });
}

// The title comes first here, while infoQuickLocate takes it last; all three are strings, so a
// mix-up still compiles.
int removeNote(int session, const char* title, const char* objectCode, const char* date) {
    return withSession(session, [&](QXDatabase& database) {
        return database.delInfoData(viewOf(title), viewOf(objectCode), viewOf(date));
    });
}

QXTable* infoGetAllNotes(int session) {
    // The template argument makes the answer a pointer in place of the usual int.
    return withSession<QXTable*>(session,
                                 [](QXDatabase& database) { return database.getAllNotes().release(); });
}

QXInfoTable* infoGetAll(int session) {
    return withSession<QXInfoTable*>(session,
                                     [](QXDatabase& database) { return database.infoGetAll().release(); });
}
