/*
 * Creates record tables and brings the indexes and views of existing ones into line with their
 * definitions. repairs compares a table with sqlite_master and returns the SQL that is needed
 * without running it; createTable and bringUpToDate run that script inside a transaction. An empty
 * script means that nothing differs, which spares bringUpToDate the transaction when there are no
 * RECID gaps either. The statements depend on their order, as old indexes and views must go before
 * new ones take their names.
 */
#include "database/sql/SchemaUpkeep.h"

#include "database/sql/Transaction.h"

#include <algorithm>
#include <map>

namespace morvalen::db {
namespace {

// Raise this when the text of the views changes: files with a lower number then have their views
// dropped and made again. A file with a higher number is left as it is.
constexpr int viewsVersion = 2;

using Script = std::vector<std::string>;

void append(Script& script, const Script& more) {
    script.insert(script.end(), more.begin(), more.end());
}

// Stops at the first statement that fails, and the callers then return without a commit.
bool runAll(const Database& database, const Script& script) {
    return std::ranges::all_of(script, [&](const std::string& sql) { return bool(database.run(sql)); });
}

/// For a name that was read from the file.
std::string quotedName(std::string_view name) {
    // A quotation mark inside the name is doubled: a"b becomes "a""b".
    std::string result = "\"";
    for (const char character : name)
        result.append(character == '"' ? 2 : 1, character);
    return result + '"';
}

// SQLite does not enforce the length in VARCHAR(n); RecTable::put limits texts instead.
std::string columnType(const FieldDefinition& field) {
    switch (field.type) {
    case FieldType::Text: return "VARCHAR(" + std::to_string(field.size) + ")";
    case FieldType::SmallInteger: return "SMALLINT";
    case FieldType::Integer: return "INT";
    case FieldType::Blob: return "BLOB";
    case FieldType::Real: return "DOUBLE";
    case FieldType::Date: break;
    }
    return "VARCHAR(10)";
}

// As INTEGER PRIMARY KEY, RECID is SQLite's own row number and is assigned when an insert leaves
// it out. It stands first so that field n is column n of a whole row.
std::string tableStatement(const TableDefinition& table) {
    std::string sql = "CREATE TABLE " + table.name + " ( RECID INTEGER PRIMARY KEY";
    for (const FieldDefinition& field : table.fields)
        sql += ", " + field.name + " " + columnType(field);
    return sql + ")";
}

// The part after the table name keeps tables apart: IXU_FOND_INDEX does not match the indexes of
// FONDSEC.
std::string indexPrefix(const TableDefinition& table) {
    return "IXU_" + table.name + "_INDEX";
}

/// Which of the table's indexes the file has, and whether each is unique.
std::map<std::string, bool> storedIndexes(const Database& database, const TableDefinition& table) {
    const QueryResult stored = database.run(
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND Starts(name, ?)", {indexPrefix(table)});
    std::map<std::string, bool> indexes;
    for (const Values& row : stored.rows)
        indexes[row[0].text()] = row[1].text().starts_with("CREATE U");
    return indexes;
}

Script indexRepairs(const Database& database, const TableDefinition& table) {
    Script script;
    auto stored = storedIndexes(database, table);
    for (int number = 1; table.hasIndex(number); ++number) {
        const IndexDefinition& index = table.index(number);
        const std::string name = indexPrefix(table) + std::to_string(number);
        // Each expected index is taken out of the map, so what is left after the loop is surplus.
        // Only name and uniqueness are compared; a change to an index's fields alone does not
        // rebuild it.
        if (const auto found = stored.extract(name)) {
            if (found.mapped() == index.unique)
                continue;
            script.push_back("DROP INDEX " + name);
        }
        const std::string columns = table.columnList(index.fields);
        if (index.unique) {
            // A unique index cannot be created over equal keys. Of rows 3, 7 and 9 with the same
            // key, row 3 stays.
            script.push_back("DELETE FROM " + table.name + " WHERE RECID NOT IN (SELECT MIN(RECID) FROM " +
                             table.name + " GROUP BY " + columns + ")");
        }
        script.push_back(std::string("CREATE ") + (index.unique ? "UNIQUE" : "") + " INDEX " + name + " ON " +
                         table.name + " (" + columns + ")");
    }
    for (const auto& [surplus, unique] : stored)
        script.push_back("DROP INDEX " + quotedName(surplus));
    return script;
}

bool viewsAreCurrent(const Database& database) {
    // Asked first, because a query on a missing table would count as a failure of the session.
    if (!schemaHas(database, "DataModelVersion"))
        return false;
    const auto version = database.value("SELECT Version FROM DataModelVersion WHERE Name = 'ViewsVersion'");
    return version && version->integer() >= viewsVersion;
}

/// Drops the views of all tables. Each table gets its own back when it is next checked.
Script viewsVersionChange(const Database& database) {
    Script script;
    const QueryResult views = database.run("SELECT name FROM sqlite_master WHERE type = 'view'");
    for (const Values& view : views.rows)
        script.push_back("DROP VIEW " + quotedName(view[0].text()));
    script.push_back("CREATE TABLE IF NOT EXISTS DataModelVersion (Name TEXT PRIMARY KEY,Version INTEGER)");
    script.push_back("INSERT OR REPLACE INTO DataModelVersion VALUES ('ViewsVersion', " +
                     std::to_string(viewsVersion) + ")");
    return script;
}

Script viewRepairs(const Database& database, const TableDefinition& table) {
    const bool current = viewsAreCurrent(database);
    Script script = current ? Script() : viewsVersionChange(database);
    for (int number = 1; table.hasIndex(number); ++number) {
        // Views count from 0 and indexes from 1, so index 1 of FOND belongs to FOND_0View.
        const std::string name = table.name + "_" + std::to_string(number - 1) + "View";
        // When the version is old, the views still exist at this moment, but the script begins by
        // dropping them. All of this table's views must be made again, whatever schemaHas finds.
        if (!current || !schemaHas(database, name)) {
            // The text that the database keeps is the one of the views' format: the first field and a blank,
            // then ", " and each further field.
            const std::vector<int>& fields = table.index(number).fields;
            // For fields 1 and 2 of FONDSEC this gives "FondCode , ObjectCode".
            std::string order = table.columnName(fields.front()) + " ";
            for (std::size_t field = 1; field < fields.size(); ++field)
                order += ", " + table.columnName(fields[field]);
            script.push_back("CREATE VIEW " + name + " AS select * from " + table.name + " order by " +
                             order);
        }
    }
    return script;
}

Script repairs(const Database& database, const TableDefinition& table) {
    Script script = indexRepairs(database, table);
    append(script, viewRepairs(database, table));
    return script;
}

// RECIDs that run from 1 without a hole make the highest equal to the count. With 1, 2 and 4 the
// difference is 4 - 3 = 1.
bool hasRecIdGaps(const Database& database, const TableDefinition& table) {
    const auto gaps = database.value("SELECT (SELECT MAX(RECID) FROM " + table.name +
                                     ") - (SELECT COUNT(*) FROM " + table.name + ")");
    return gaps && gaps->int64() != 0;
}

}  // namespace

// Finds tables, indexes and views alike, and compares the name with its case.
bool schemaHas(const Database& database, std::string_view name) {
    return database.value("SELECT 1 FROM sqlite_master WHERE name = ?", {name}).has_value();
}

// Fails if the table exists. repairs must be asked after the table is created; it then finds no
// indexes and lists them all.
bool createTable(const Database& database, const TableDefinition& table) {
    Transaction transaction(database);
    return !schemaHas(database, table.name) && database.run(tableStatement(table)) &&
           runAll(database, repairs(database, table)) && transaction.commit();
}

bool bringUpToDate(const Database& database, const TableDefinition& table) {
    if (repairs(database, table).empty() && !hasRecIdGaps(database, table))
        return true;
    // The list is made again under the write lock: another program may just have done the same work.
    Transaction transaction(database);
    // Noted whatever the reason for the repair, since removing rows with equal keys can itself
    // open gaps.
    transaction.noteRecIdGap(table.name);
    return runAll(database, repairs(database, table)) && transaction.commit();
}

}  // namespace morvalen::db
