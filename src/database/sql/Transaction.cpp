/*
 * Runs groups of statements as SQLite transactions that are kept or taken back whole. The
 * outermost Transaction uses BEGIN IMMEDIATE and COMMIT, and one opened inside it is a savepoint;
 * the session's count of open transactions tells them apart. Names of tables with gaps also
 * collect in the session, and are worked off just before the outermost COMMIT.
 */
#include "database/sql/Transaction.h"

#include <sqlite3.h>

namespace morvalen::db {
namespace {

// Ascending order matters: with distinct, positive RECIDs the wanted number is free by the time a
// row moves to it. RECIDs 1, 3, 4 become 1, 2, 3 with two updates, and row 1 is not written.
bool renumberRecIds(const Database& database, const std::string& table) {
    const QueryResult recIds = database.run("SELECT RECID FROM " + table + " ORDER BY RECID");
    const std::string renumber = "UPDATE " + table + " SET RECID = ? WHERE RECID = ?";
    std::int64_t wanted = 0;
    for (const Values& row : recIds.rows) {
        if (row[0].int64() != ++wanted && database.run(renumber, {wanted, row[0]}).outcome == Outcome::Failed)
            return false;
    }
    // A failed SELECT may give no rows and so pass the loop unnoticed, hence the test of the
    // result itself.
    return static_cast<bool>(recIds);
}

}  // namespace

Transaction::Transaction(const Database& database) : database_(database) {
    if (!database_.isOpen())
        return;
    MorDBSession& session = *database_.session();
    lock_ = std::unique_lock(session.mutex_);
    failuresAtStart_ = session.failures_;
    outermost_ = session.openTransactions_ == 0;
    // The write lock is taken at once: SQLite does not wait when a reader asks to become a writer. So a read
    // transaction gives up its shared lock first.
    if (outermost_ && !sqlite3_get_autocommit(session.connection_))
        sqlite3_exec(session.connection_, "COMMIT", nullptr, nullptr, nullptr);
    // A nested one needs a running transaction: a SAVEPOINT outside one would start its own, and
    // its RELEASE would commit it.
    if (outermost_)
        begun_ = static_cast<bool>(database_.run("BEGIN IMMEDIATE"));
    else
        begun_ = !sqlite3_get_autocommit(session.connection_) && database_.run("SAVEPOINT nested");
    // Counted even if the start failed, because end() takes one off in either case.
    ++session.openTransactions_;
}

Transaction::~Transaction() {
    // After commit() the lock is gone, so nothing is left to do here.
    if (lock_.owns_lock()) {
        rollBack();
        end();
    }
}

bool Transaction::failed() const {
    return !begun_ || database_.session()->failures_ != failuresAtStart_;
}

bool Transaction::commit() {
    if (!lock_.owns_lock())
        return false;
    const bool stored = !failed() && (outermost_ ? closeRecIdGaps() && database_.run("COMMIT")
                                                 : static_cast<bool>(database_.run("RELEASE nested")));
    if (!stored)
        rollBack();
    end();
    return stored;
}

void Transaction::noteRecIdGap(std::string table) {
    if (lock_.owns_lock())
        database_.session()->tablesWithGaps_.insert(std::move(table));
}

bool Transaction::closeRecIdGaps() {
    for (const std::string& table : database_.session()->tablesWithGaps_) {
        if (!renumberRecIds(database_, table))
            return false;
    }
    return true;
}

void Transaction::rollBack() {
    MorDBSession& session = *database_.session();
    // SQLite ends a transaction by itself after some errors, and then there is nothing to roll
    // back.
    if (!begun_ || sqlite3_get_autocommit(session.connection_))
        return;
    // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow. The name can
    // repeat at every depth, as SQLite takes the newest.
    sqlite3_exec(session.connection_, outermost_ ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr,
                 nullptr, nullptr);
    ++session.rollbacks_;
}

void Transaction::end() {
    MorDBSession& session = *database_.session();
    if (--session.openTransactions_ == 0)
        session.tablesWithGaps_.clear();
    lock_.unlock();
}

ReadTransaction::ReadTransaction(const Database& database) : database_(database) {
    if (!database_.isOpen())
        return;
    MorDBSession& session = *database_.session();
    // Held only while beginning, unlike in Transaction, so the session's state must be looked at
    // afresh when the stretch ends.
    const std::lock_guard lock(session.mutex_);
    if (session.openTransactions_ == 0 && sqlite3_get_autocommit(session.connection_))
        begun_ = sqlite3_exec(session.connection_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadTransaction::~ReadTransaction() {
    if (!begun_)
        return;
    MorDBSession& session = *database_.session();
    const std::lock_guard lock(session.mutex_);
    // Unless a transaction has ended it already.
    if (session.openTransactions_ == 0 && !sqlite3_get_autocommit(session.connection_) &&
        sqlite3_exec(session.connection_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(session.connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace morvalen::db
