// A handle on a database file, through which statements are run. Values are always bound, never pasted.
#pragma once

#include "database/sql/DBTable.h"
#include "database/sql/MorDBSession.h"

namespace morvalen::db {

enum class Outcome {
    Done,
    Refused,  ///< a constraint, such as a unique index, forbids the change
    Failed,
};

struct QueryResult {
    Outcome outcome = Outcome::Failed;
    std::vector<Values> rows;
    /// Rows that an INSERT, UPDATE or DELETE changed.
    int changes = 0;

    explicit operator bool() const { return outcome == Outcome::Done; }
};

/// Two versions of a table are equal only while its rows are unchanged.
struct TableVersion {
    std::int64_t otherPrograms = -1;
    std::uint64_t own = 0;

    bool operator==(const TableVersion&) const = default;
};

/// All handles on one file share a connection. Every statement fails on a handle that is not open.
class Database {
public:
    /// Creates the file when it is missing.
    bool open(const std::string& path);
    void close() { session_.reset(); }
    bool isOpen() const { return session_ != nullptr; }
    const std::shared_ptr<MorDBSession>& session() const { return session_; }

    /// Runs one statement to its end.
    QueryResult run(const std::string& sql, const Values& parameters = {}) const;
    /// The first column of the first row; nothing without a row, and for NULL.
    std::optional<Value> value(const std::string& sql, const Values& parameters = {}) const;
    std::optional<std::string> text(const std::string& sql, const Values& parameters = {}) const;
    /// Appends the statement's rows to `table`.
    bool fillDBTable(DB::DBTable& table, const std::string& sql, const Values& parameters = {}) const;
    /// The statement's rows as a new table; null when it fails.
    std::unique_ptr<DB::DBTable> table(std::vector<DB::DB_CELL_TYPE> columnTypes, const std::string& sql,
                                       const Values& parameters = {}) const;

    TableVersion versionOf(std::string_view table) const;

private:
    std::shared_ptr<MorDBSession> session_;
};

}  // namespace morvalen::db
