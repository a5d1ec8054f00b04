// Creates the record tables, and brings those of an older file up to date.
#pragma once

#include "database/sql/Database.h"
#include "database/sql/Schema.h"

namespace morvalen::db {

/// True when the file has a table, view or index of that name.
bool schemaHas(const Database& database, std::string_view name);

/// Creates the table with its indexes and views, or nothing at all.
bool createTable(const Database& database, const TableDefinition& table);

/// Mends the table's views, indexes and RECIDs. A table that is in order is only read, so that a program
/// can start while another one is writing.
bool bringUpToDate(const Database& database, const TableDefinition& table);

}  // namespace morvalen::db
