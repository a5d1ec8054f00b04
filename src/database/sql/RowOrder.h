// The row numbers of a table in the order of one of its indexes.
#pragma once

#include "database/sql/Database.h"
#include "database/sql/Schema.h"

#include <unordered_map>

namespace morvalen::db {

/// SQLite cannot go to the n-th row of an index, so the order is read once and kept until the table changes.
/// Row numbers count from 1; rows with equal keys stand in the order of their RECIDs.
class RowOrder {
public:
    /// Reads the order again if the table has changed. The other operations answer from the last reading.
    void refresh(const Database& database, const TableDefinition& table, int index);

    int size() const { return static_cast<int>(recIds_.size()); }
    std::int64_t recIdAt(int row) const { return recIds_.at(static_cast<std::size_t>(row - 1)); }
    /// 0 for an unknown RECID.
    int rowOf(std::int64_t recId) const;
    TableVersion version() const { return version_.value_or(TableVersion()); }

    /// The ascending numbers of the rows that meet an SQL condition. The last answer is kept, so that a walk
    /// from match to match asks the file once.
    const std::vector<int>& rowsWhere(const Database& database, const TableDefinition& table,
                                      const std::string& condition, const Values& parameters);

private:
    struct Matches {
        std::string condition;
        Values parameters;
        std::vector<int> rows;
    };

    std::optional<TableVersion> version_;
    std::vector<std::int64_t> recIds_;
    std::unordered_map<std::int64_t, int> rows_;
    Matches matches_;
};

/// The ORDER BY clause of an index, with a blank in front; `backwards` puts the last row first.
std::string orderClause(const TableDefinition& table, int index, bool backwards = false);

}  // namespace morvalen::db
