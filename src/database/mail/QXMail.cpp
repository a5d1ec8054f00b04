/*
 * Keeps mails in one SQLite table and offers them to C callers through an opaque handle. The
 * constructor creates or opens the file and records the outcome as a status; the calls that read
 * or change mails answer 0 unless that status is usable. Reading moves a cursor, the key of the
 * mail read last, from which the next read goes on. Every insert, update and delete passes through
 * one method that holds back changes to a store opened for reading only.
 */
#include "database/mail/QXMail.h"

#include <sqlite3.h>

#include "database/api/CallSupport.h"
#include "database/sql/Transaction.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"

using namespace morvalen;
using namespace morvalen::db;

namespace {

// Matches the column order of `selectMails`. The four key columns come first, so `Sender` is also
// the length of a key.
enum Column { Date, Minutes, Type, Subject, Sender, Body };

constexpr const char* schema[] = {
    "CREATE TABLE IF NOT EXISTS QXMAIL (Date INTEGER, Time INTEGER, Type INTEGER, Subject TEXT, "
    "[From] TEXT, Mail TEXT, UNIQUE (Date, Time, Type, Subject))",
    "CREATE INDEX IF NOT EXISTS BySubject ON QXMAIL (Subject)"};

const std::string keyColumns = "Date, Time, Type, Subject";
const std::string selectMails = "SELECT " + keyColumns + ", [From], Mail FROM QXMAIL ";
// The numbered parameters let the UPDATE in `set` bind the same six values as its INSERT: 1 to 4
// are the key, 5 the sender and 6 the body.
const std::string hasKey = "(" + keyColumns + ") = (?1, ?2, ?3, ?4)";

// Stores at most 127 characters, which leaves room for the terminating zero when the text goes
// back into a field of 128.
std::string_view storedText(const char (&field)[QXMailTextSize]) {
    return fieldText(field).substr(0, QXMailTextSize - 1);
}

// 5 March 2024, 14:30 becomes 20240305 and 870, numbers that sort in the order of time. The type
// is cut to 16 bits, so types 1 and 65537 give the same key.
Values keyOf(const QXMailRec& mail) {
    return {mail.year * 10000 + mail.month * 100 + mail.day, mail.hour * 60 + mail.minute,
            static_cast<std::int16_t>(mail.type), storedText(mail.subject)};
}

// Reverses `keyOf`: 20240305 / 10000 is the year 2024, 305 / 100 the month 3 and the remainder 5
// the day; 870 minutes give 14:30.
void unpack(const Values& row, QXMailRec& mail) {
    const int date = row[Date].integer();
    mail.year = static_cast<std::int16_t>(date / 10000);
    mail.month = static_cast<std::uint8_t>(date % 10000 / 100);
    mail.day = static_cast<std::uint8_t>(date % 100);
    mail.hour = static_cast<std::uint8_t>(row[Minutes].integer() / 60);
    mail.minute = static_cast<std::uint8_t>(row[Minutes].integer() % 60);
    mail.type = row[Type].smallInteger();
    copyText(row[Subject].text(), mail.subject);
    copyText(row[Sender].text(), mail.sender);
}

void complain(std::string_view text) {
    showMessage(text, "Morval", {MessageIcon::Information});
}

void showErrorReport(int error) {
    const LocalTime now = localNow();
    showMessage(formatText("%d-%02d-%02d %02d:%02d:%02d\n#%d: %s\n", now.year, now.month, now.day, now.hour,
                           now.minute, now.second, error, sqlite3_errstr(error)),
                "Mail Error", {MessageIcon::Error});
}

bool isUsable(const QXMail* store) {
    return store && store->status() == QXMailUsable;
}

}  // namespace

QXMail::QXMail(std::string_view folder, bool writable) {
    const std::string path = path::join(folder, "QXMAIL.DB");
    // An empty file is what a creation that was cut short leaves.
    if (files::info(path).value_or(files::Info()).size == 0) {
        // Creation leaves `writable_` at its initial true, so a new store takes changes whatever
        // the caller passed as `writable`.
        if (!create(path)) {
            complain("Error creating mail database");
            status_ = QXMailCannotCreate;
        }
    } else if (!open(path, writable)) {
        complain("Error opening mail database");
        status_ = QXMailCannotOpen;
    }
}

bool QXMail::create(const std::string& path) {
    database_.open(path);
    // Table and index share one transaction, so a creation interrupted before the commit leaves
    // neither.
    Transaction transaction(database_);
    for (const char* statement : schema)
        database_.run(statement);
    return transaction.commit();
}

bool QXMail::open(const std::string& path, bool writable) {
    // A read-only file overrides the caller's wish to write.
    writable_ = writable && !files::isReadOnly(path);
    // SQLite reads a file's content only with the first statement, so a small query has to show
    // that this is a database with the expected table.
    if (database_.open(path) && database_.run(selectMails + "LIMIT 1"))
        return true;
    showErrorReport(database_.isOpen() ? SQLITE_NOTADB : SQLITE_CANTOPEN);
    return false;
}

// SQL compares the four key columns from left to right, so after type 1, subject "B" comes type 2,
// subject "A" of the same minute. Only the key is remembered, so the walk goes on even if the
// current mail has been deleted. `QXMailNext` starts at the first mail when nothing has been read
// yet. At the end the cursor stays where it is, and only a failed search by key shows a message.
bool QXMail::get(QXMailRec& mail, char* body, QXMailMode mode) {
    const std::string firstInOrder = " ORDER BY " + keyColumns + " LIMIT 1";
    QueryResult found;
    if (mode == QXMailByKey)
        found = database_.run(selectMails + "WHERE " + hasKey, keyOf(mail));
    else if (mode == QXMailFirst || currentKey_.empty())
        found = database_.run(selectMails + firstInOrder);
    else
        found = database_.run(selectMails + "WHERE (" + keyColumns + ") > (?, ?, ?, ?)" + firstInOrder,
                              currentKey_);

    if (found.rows.empty()) {
        if (mode == QXMailByKey)
            complain("Error searching mail");
        return false;
    }
    const Values& row = found.rows.front();
    // Copies the first four columns of the row. A search by key moves the cursor too, so
    // `QXMailNext` then continues from the mail it found.
    currentKey_.assign(row.begin(), row.begin() + Sender);
    unpack(row, mail);
    copyText(row[Body].text(), body, QXMailBodySize);
    return true;
}

QueryResult QXMail::change(const std::string& sql, const Values& parameters) {
    return writable_ ? database_.run(sql, parameters) : QueryResult();
}

// The UNIQUE constraint makes the INSERT fail for a key that exists, and the UPDATE then replaces
// sender and body. Both a replacement and a failure return false; only the failure shows a
// message.
bool QXMail::set(const QXMailRec& mail, std::string_view body) {
    Values row = keyOf(mail);
    row.emplace_back(storedText(mail.sender));
    row.emplace_back(body);
    if (change("INSERT INTO QXMAIL VALUES (?, ?, ?, ?, ?, ?)", row))
        return true;
    if (change("UPDATE QXMAIL SET [From] = ?5, Mail = ?6 WHERE " + hasKey, row).changes != 1)
        complain("Unable to add/update mail");
    return false;
}

// Deleting no mail counts as a success with the number 0, which `remove` reports as true and
// `removeBySubject` as false.
std::optional<int> QXMail::removeWhere(const std::string& condition, const Values& parameters) {
    const QueryResult result = change("DELETE FROM QXMAIL WHERE " + condition, parameters);
    if (result)
        return result.changes;
    complain("Error deleting mail");
    return std::nullopt;
}

bool QXMail::remove(const QXMailRec& mail) {
    return removeWhere(hasKey, keyOf(mail)).has_value();
}

// "First" is the lowest rowid, not the earliest date. Without a match MIN gives NULL, which equals
// no rowid, so nothing is deleted.
bool QXMail::removeBySubject(std::string_view subject) {
    return removeWhere("rowid = (SELECT MIN(rowid) FROM QXMAIL WHERE Subject = ?)", {subject}) == 1;
}

// A store that could not be opened still yields a handle, so the caller has to ask `QXMailStatus`
// and release it with `QXMailExit`.
QXMail* QXMailInit(const char* folder, int writable) {
    return guarded<QXMail*>(nullptr, [&] { return new QXMail(viewOf(folder), writable != 0); });
}

int QXMailStatus(const QXMail* store) {
    return store ? store->status() : QXMailCannotOpen;
}

int QXMailGet(QXMail* store, QXMailRec* mail, char* body, int mode) {
    const bool valid = isUsable(store) && mail && mode >= QXMailFirst && mode <= QXMailByKey;
    return guarded(0, [&] { return valid && store->get(*mail, body, QXMailMode(mode)); });
}

// Reads no more than 10239 bytes, so a longer body is cut to what fits the buffer of `QXMailGet`
// with its terminating zero. A null body is stored as empty text.
int QXMailSet(QXMail* store, const QXMailRec* mail, const char* body) {
    const std::string_view text(body, body ? strnlen(body, QXMailBodySize - 1) : 0);
    return guarded(0, [&] { return isUsable(store) && mail && store->set(*mail, text); });
}

int QXMailDel(QXMail* store, const QXMailRec* mail) {
    return guarded(0, [&] { return isUsable(store) && mail && store->remove(*mail); });
}

int QXMailDelTitle(QXMail* store, const char* subject) {
    return guarded(0, [&] { return isUsable(store) && store->removeBySubject(viewOf(subject)); });
}

int QXMailExit(QXMail* store) {
    delete store;
    return 1;
}
