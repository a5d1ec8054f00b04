#include "database/sql/Database.h"

#include "database/sql/SQLStatement.h"

namespace morvalen::db {

bool Database::open(const std::string& path) {
    session_ = MorDBSession::acquire(path);
    return isOpen();
}

QueryResult Database::run(const std::string& sql, const Values& parameters) const {
    SQLStatement statement(*this, sql, parameters);
    QueryResult result;
    while (statement.step())
        result.rows.push_back(statement.row());
    result.outcome = statement.outcome();
    if (result)
        result.changes = statement.changes();
    else
        result.rows.clear();
    return result;
}

std::optional<Value> Database::value(const std::string& sql, const Values& parameters) const {
    SQLStatement statement(*this, sql, parameters);
    if (!statement.step())
        return std::nullopt;
    Value first = statement.column(0);
    if (first.isNull())
        return std::nullopt;
    return first;
}

std::optional<std::string> Database::text(const std::string& sql, const Values& parameters) const {
    const auto found = value(sql, parameters);
    return found ? std::optional(found->text()) : std::nullopt;
}

bool Database::fillDBTable(DB::DBTable& table, const std::string& sql, const Values& parameters) const {
    SQLStatement statement(*this, sql, parameters);
    while (statement.step())
        table.addRow(statement.row());
    return statement.outcome() == Outcome::Done;
}

std::unique_ptr<DB::DBTable> Database::table(std::vector<DB::DB_CELL_TYPE> columnTypes,
                                             const std::string& sql, const Values& parameters) const {
    auto result = std::make_unique<DB::DBTable>(std::move(columnTypes));
    return fillDBTable(*result, sql, parameters) ? std::move(result) : nullptr;
}

TableVersion Database::versionOf(std::string_view table) const {
    const auto dataVersion = value("PRAGMA data_version");
    return dataVersion ? TableVersion{dataVersion->int64(), session_->ownChanges(table)} : TableVersion();
}

}  // namespace morvalen::db
