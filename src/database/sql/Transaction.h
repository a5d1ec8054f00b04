// A change of the database file that is stored whole or not at all.
#pragma once

#include "database/sql/Database.h"

namespace morvalen::db {

/// Rolls back unless committed. Transactions nest, so one around many operations makes them one write to the
/// disk. Other writers wait while it is open: keep it short, and end it on the thread that began it.
class Transaction {
public:
    explicit Transaction(const Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// True when it could not begin, or a statement inside it failed (a full disk, a locked or damaged
    /// file). A row that a unique index refuses is no failure.
    bool failed() const;

    /// False, with everything taken back, after a failure.
    [[nodiscard]] bool commit();

    /// Has the table's RECIDs made 1 to n again. That is done once, when the outermost transaction commits,
    /// because it rewrites every row behind the gap.
    void noteRecIdGap(std::string table);

private:
    bool closeRecIdGaps();
    void rollBack();
    void end();

    Database database_;
    std::unique_lock<std::recursive_mutex> lock_;
    std::uint64_t failuresAtStart_ = 0;
    bool outermost_ = false;
    bool begun_ = false;
};

/// A stretch of reads that takes the file's shared lock once, not once for every statement, and sees one
/// state of the file throughout. Other programs' writers wait until it ends, so it lasts one pass of work,
/// such as filling a table. A `Transaction` that begins inside it ends it first, and the reads after that
/// take the lock each time again. Inside a transaction it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(const Database& database);
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction();

private:
    Database database_;
    bool begun_ = false;
};

}  // namespace morvalen::db
