/*
 * Translates between RECIDs and row numbers in index order, using lists kept in memory. refresh
 * fills recIds_ and its inverse rows_ for one table version, and rowOf and rowsWhere answer from
 * them, so refresh has to come first. A new reading also drops the kept matches.
 */
#include "database/sql/RowOrder.h"

#include "database/sql/SQLStatement.h"

#include <algorithm>

namespace morvalen::db {

// The direction goes on RECID too, so that backwards is the exact reverse even among equal keys.
std::string orderClause(const TableDefinition& table, int index, bool backwards) {
    const std::string_view direction = backwards ? " DESC" : "";
    return " ORDER BY " + table.columnList(table.index(index).fields, ",", direction) + ",RECID" +
           std::string(direction);
}

void RowOrder::refresh(const Database& database, const TableDefinition& table, int index) {
    const TableVersion current = database.versionOf(table.name);
    // Only the version is compared, so one RowOrder must stay with one table and index.
    if (version_ == current)
        return;

    *this = {};
    SQLStatement statement(database, "SELECT RECID FROM " + table.name + orderClause(table, index));
    while (statement.step())
        recIds_.push_back(statement.column(0).int64());
    // version_ is still unset here, so the next refresh tries again.
    if (statement.outcome() != Outcome::Done) {
        recIds_.clear();
        return;
    }
    rows_.reserve(recIds_.size());
    for (int row = 1; row <= size(); ++row)
        rows_[recIdAt(row)] = row;
    version_ = current;
}

int RowOrder::rowOf(std::int64_t recId) const {
    const auto found = rows_.find(recId);
    return found == rows_.end() ? 0 : found->second;
}

const std::vector<int>& RowOrder::rowsWhere(const Database& database, const TableDefinition& table,
                                            const std::string& condition, const Values& parameters) {
    if (matches_.condition == condition && matches_.parameters == parameters)
        return matches_.rows;

    matches_ = {};
    const QueryResult found =
        database.run("SELECT RECID FROM " + table.name + " WHERE " + condition, parameters);
    for (const Values& match : found.rows) {
        // RECIDs missing from the last reading give 0 and are left out.
        if (const int row = rowOf(match[0].int64()))
            matches_.rows.push_back(row);
    }
    std::ranges::sort(matches_.rows);
    if (found) {
        matches_.condition = condition;
        matches_.parameters = parameters;
    }
    return matches_.rows;
}

}  // namespace morvalen::db
