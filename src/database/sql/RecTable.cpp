// Opening a record table, and moving its cursor.
#include "database/sql/RecTable.h"

#include "base/DirectoryPath.h"
#include "database/sql/SchemaUpkeep.h"
#include "platform/Path.h"

#include <algorithm>

namespace morvalen {

std::string RecTable::databasePath() {
    return path::join(directoryPath(DirectoryKind::Data), "morvalen.db");
}

bool RecTable::tableExists(std::string_view name) {
    db::Database database;
    if (!database.open(databasePath()) || !db::schemaHas(database, name))
        return false;
    // A table that cannot be mended, as in a read-only file, can still be read.
    if (const db::TableDefinition* definition = db::findTableDefinition(name))
        db::bringUpToDate(database, *definition);
    return true;
}

bool RecTable::createTable(int number) {
    const auto tables = db::tableDefinitions();
    db::Database database;
    return number >= 0 && number < std::ssize(tables) && database.open(databasePath()) &&
           db::createTable(database, tables[static_cast<std::size_t>(number)]);
}

RecTable::RecTable(std::string_view name) : definition_(db::findTableDefinition(name)) {}

bool RecTable::open(int index) {
    if (!definition_ || !database_.open(databasePath()))
        return fail(db::MorDBSession::lastAcquireWasBusy() ? Busy : SqlFailure);
    index_ = definition_->hasIndex(index) ? index : 1;
    order_ = {};
    positionVersion_.reset();
    refresh();
    return succeed();
}

bool RecTable::openOrCreate(int index) {
    if (!open(index))
        return false;
    // A damaged table shows before anything is written to the file. A missing one is no damage.
    database_.run("SELECT * FROM " + definition_->name + " LIMIT 1");
    if (database_.session()->isDamaged()) {
        close();
        return fail(Damaged);
    }
    // Creating fails when another program was faster, hence the second look.
    if (tableExists(definition_->name) || db::createTable(database_, *definition_) ||
        tableExists(definition_->name))
        return true;
    const bool busy = database_.session()->wasBusy();
    close();
    return fail(busy ? Busy : SqlFailure);
}

void RecTable::close() {
    clearFields();
    row_.clear();
    position_ = 0;
    order_ = {};
    database_.close();
}

bool RecTable::fail(Status status) {
    status_ = status;
    return false;
}

bool RecTable::succeed() {
    status_ = Ok;
    return true;
}

void RecTable::refresh() {
    rowReadAt_.reset();
}

void RecTable::refreshOrder() {
    if (isOpen())
        order_.refresh(database_, *definition_, index_);
}

int RecTable::countRecords() {
    refreshOrder();
    return order_.size();
}

int RecTable::rowPosition() {
    locateCurrentRow();
    return position_;
}

/// Brings the order, and the current row's number in it, up to date.
void RecTable::locateCurrentRow() {
    refreshOrder();
    if (row_.empty() || positionVersion_ == order_.version())
        return;
    if (rereadRow())
        position_ = order_.rowOf(row_[0].int64());
    else  // deleted by someone else: the next row has taken its number
        position_ = std::clamp(position_ - 1, 0, order_.size());
    positionVersion_ = order_.version();
}

bool RecTable::gotoRecord(int row) {
    refreshOrder();
    return moveTo(row);
}

bool RecTable::step(int direction) {
    return moveTo(rowPosition() + direction);
}

/// The order must be fresh.
bool RecTable::moveTo(int row) {
    if (row < 1 || row > order_.size() ||
        !takeRow(database_.run(selectWhere("RECID = ?"), {order_.recIdAt(row)})))
        return false;
    position_ = row;
    positionVersion_ = order_.version();
    return true;
}

/// Makes the statement's first row the current one.
bool RecTable::takeRow(db::QueryResult result) {
    if (!result)
        return fail(SqlFailure);
    if (result.rows.empty())
        return fail(NotFound);
    if (result.rows.front().size() <= definition_->fields.size())
        return fail(SqlFailure);
    row_ = std::move(result.rows.front());
    rowReadAt_ = database_.session()->ownChanges(definition_->name);
    positionVersion_.reset();
    reloadPending_ = true;
    return succeed();
}

/// Reads the current row from the file; the cursor leaves it when it is gone.
bool RecTable::rereadRow() {
    const Clause current = currentRowCondition();
    const bool reloadWasPending = reloadPending_;
    const bool found = takeRow(database_.run(selectWhere(current.sql), current.parameters));
    reloadPending_ = reloadWasPending;
    if (!found && status_ == NotFound)
        row_.clear();
    return found;
}

bool RecTable::find(const Fields& key, Search mode) {
    if (!checkFields(key))
        return false;
    const Clause wanted = condition(key, mode);
    if (mode != Search::Next) {
        const std::string sql = selectWhere(wanted.sql) +
                                db::orderClause(*definition_, index_, mode == Search::Last) + " LIMIT 1";
        return takeRow(database_.run(sql, wanted.parameters));
    }
    locateCurrentRow();
    const auto& rows = order_.rowsWhere(database_, *definition_, wanted.sql, wanted.parameters);
    const auto next = std::ranges::upper_bound(rows, position_);
    return next == rows.end() ? fail(NotFound) : moveTo(*next);
}

const std::vector<int>& RecTable::rowsWhere(const Fields& key, Search mode) {
    static const std::vector<int> none;
    if (!checkFields(key))
        return none;
    refreshOrder();
    const Clause wanted = condition(key, mode);
    return order_.rowsWhere(database_, *definition_, wanted.sql, wanted.parameters);
}

bool RecTable::existsWhere(const Fields& key) {
    if (!checkFields(key))
        return false;
    const Clause wanted = condition(key);
    return database_.value("SELECT 1 FROM " + definition_->name + " WHERE " + wanted.sql, wanted.parameters)
        .has_value();
}

RecTable::Clause RecTable::join(const Fields& values, std::string_view separator,
                                std::string_view suffix) const {
    Clause clause;
    std::vector<int> fields;
    for (const auto& [field, value] : values) {
        fields.push_back(field);
        clause.parameters.push_back(value);
    }
    clause.sql = definition_->columnList(fields, separator, suffix);
    return clause;
}

RecTable::Clause RecTable::condition(const Fields& key, Search mode) const {
    if (key.empty())
        return {"TRUE", {}};
    if (mode != Search::Prefix)
        return join(key, " AND ", " IS ?");
    Clause clause = join(key, " AND Starts(", ", ?)");
    clause.sql.insert(0, "Starts(");
    return clause;
}

RecTable::Clause RecTable::currentRowCondition() const {
    const auto unique = std::ranges::find(definition_->indexes, true, &db::IndexDefinition::unique);
    Fields key;
    if (unique != definition_->indexes.end()) {
        for (const int field : unique->fields)
            key[field] = row_[static_cast<std::size_t>(field)];
    }
    // A key with a NULL in it need not be unique.
    if (key.empty() || std::ranges::any_of(key, [](const auto& part) { return part.second.isNull(); }))
        key[0] = row_[0];
    return condition(key);
}

std::string RecTable::selectWhere(const std::string& condition) const {
    return "SELECT * FROM " + definition_->name + " WHERE " + condition;
}

}  // namespace morvalen
