// The pool of SQLite connections: one for each database file in a process.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace morvalen::db {

/// One connection and what its users share. Reach it through `Database`.
class MorDBSession {
public:
    /// The session of that file, opened when nobody holds it yet; null when the file cannot be opened.
    static std::shared_ptr<MorDBSession> acquire(const std::string& path);

    MorDBSession(const MorDBSession&) = delete;
    MorDBSession& operator=(const MorDBSession&) = delete;
    ~MorDBSession();

    sqlite3* connection() const { return connection_; }

    /// Grows whenever this process changes a row of the table, or takes changes back.
    std::uint64_t ownChanges(std::string_view table);

    /// Set once SQLite has found the file damaged: from then on no statement writes to it.
    bool isDamaged() const { return damaged_; }
    /// Whether the last statement that failed gave up waiting for another program.
    bool wasBusy() const { return busy_; }
    /// Whether the last `acquire` of this thread that failed gave up waiting for another program.
    static bool lastAcquireWasBusy();

private:
    friend class SQLStatement;
    friend class Transaction;
    friend class ReadTransaction;

    MorDBSession() = default;
    bool OpenSession(const std::string& path);
    /// Looks at the code of a statement that failed. The first sign of damage is reported, with the path.
    void noteFailure(int result);

    /// Held by every statement and transaction, so that threads never meet inside each other's work.
    std::recursive_mutex mutex_;
    sqlite3* connection_ = nullptr;
    /// Prepared statements that nobody runs at the moment, by their SQL.
    std::unordered_map<std::string, sqlite3_stmt*> idleStatements_;

    std::map<std::string, std::uint64_t, std::less<>> rowChanges_;
    std::uint64_t rollbacks_ = 0;
    /// Statements that failed for another reason than a constraint.
    std::uint64_t failures_ = 0;
    int openTransactions_ = 0;
    std::set<std::string> tablesWithGaps_;
    std::string path_;
    bool damaged_ = false;
    bool busy_ = false;
    std::chrono::steady_clock::time_point busySince_;
};

}  // namespace morvalen::db
