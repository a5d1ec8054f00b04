// One run of one SQL statement, row by row.
#pragma once

#include "database/sql/Database.h"

namespace morvalen::db {

/// Lives on the stack, and keeps other threads off the connection meanwhile. The prepared form is kept by
/// the session for the next run of the same SQL.
class SQLStatement {
public:
    SQLStatement(const Database& database, std::string sql, const Values& parameters = {});
    SQLStatement(const SQLStatement&) = delete;
    SQLStatement& operator=(const SQLStatement&) = delete;
    ~SQLStatement();

    /// Moves to the next row. After false, `outcome` tells the end from an error.
    bool step();
    Outcome outcome() const { return outcome_; }
    int changes() const;

    /// Columns count from 0.
    Value column(int index) const;
    Values row() const;

private:
    bool prepare();
    bool bind(const Values& parameters);
    bool wouldEscapeTransaction() const;
    void fail();

    std::shared_ptr<MorDBSession> session_;
    std::unique_lock<std::recursive_mutex> lock_;
    std::string sql_;
    sqlite3_stmt* statement_ = nullptr;
    bool running_ = false;
    Outcome outcome_ = Outcome::Failed;
};

}  // namespace morvalen::db
