// Reading and writing the fields of a record table.
#include "database/sql/RecTable.h"
#include "database/sql/Transaction.h"

#include <algorithm>
#include <utility>

namespace morvalen {
namespace {

// The least number of characters that a text field accepts, whatever it declares: put takes the
// larger of this and the declared size. A field declared with 15 accepts 511, one declared with
// 2048 accepts 2048.
constexpr int slotCharacters = 511;

// Both integer types end in the default. A Blob would end there too, so select turns blobs away
// before it asks.
DB::DB_CELL_TYPE cellTypeOf(db::FieldType type) {
    switch (type) {
    case db::FieldType::Text: return DB::DB_CELL_TYPE::Text;
    case db::FieldType::Real: return DB::DB_CELL_TYPE::Double;
    case db::FieldType::Date: return DB::DB_CELL_TYPE::Date;
    default: return DB::DB_CELL_TYPE::Integer;
    }
}

// The first mark is there before the loop, so 3 gives "?,?,?" and 0 still gives "?". insertRecord
// therefore refuses empty slots beforehand.
std::string placeholders(std::size_t count) {
    std::string list = "?";
    for (std::size_t more = 1; more < count; ++more)
        list += ",?";
    return list;
}

// Keeps "could not be read" apart from a value: the reader runs on a present value, even a NULL
// one, and nullopt passes through.
template <class Reader>
auto readAs(const std::optional<db::Value>& value, Reader reader) {
    return value ? std::optional(((*value).*reader)()) : std::nullopt;
}

}  // namespace

// Looks at the field numbers alone, so callers check a single field by pairing it with an empty
// value. isOpen is asked before definition_ is used, and an empty set passes if the table is open.
bool RecTable::checkFields(const Fields& values) {
    if (!isOpen())
        return fail(SqlFailure);
    const auto exists = [&](const auto& entry) { return definition_->hasField(entry.first); };
    return std::ranges::all_of(values, exists) || fail(BadField);
}

// Gives up the values that were put and makes the row the source again. The row is fetched anew
// only if the session's ownChanges for this table differs from what it was when the row was read.
bool RecTable::getRecord() {
    clearFields();
    reloadPending_ = false;
    return !row_.empty() && (rowReadAt_ == database_.session()->ownChanges(definition_->name) || rereadRow());
}

// A value that was put wins over the row, so a caller reads back what it has set before it is
// stored.
std::optional<db::Value> RecTable::read(int field) {
    if (!checkFields({{field, {}}}))
        return std::nullopt;
    // After a search the slots hold search values, and getRecord drops them so that the found row
    // shows through. Slots filled without a search skip this step, or reading one field would lose
    // the others.
    if ((reloadPending_ || slots_.empty()) && !getRecord())
        return std::nullopt;
    if (const auto slot = slots_.find(field); slot != slots_.end())
        return slot->second;
    if (row_.empty())
        return std::nullopt;
    // No subtraction is needed: RECID takes row_[0], so field 3 is row_[3].
    return row_[static_cast<std::size_t>(field)];
}

// A failed read and an empty value look the same here. Callers that must tell them apart use read.
db::Value RecTable::get(int field) {
    return read(field).value_or(db::Value());
}

std::optional<std::string> RecTable::getText(int field) {
    return readAs(read(field), &db::Value::text);
}

std::optional<std::int16_t> RecTable::getShort(int field) {
    return readAs(read(field), &db::Value::smallInteger);
}

std::optional<std::int32_t> RecTable::getInt(int field) {
    return readAs(read(field), &db::Value::integer);
}

std::optional<double> RecTable::getDouble(int field) {
    return readAs(read(field), &db::Value::real);
}

std::optional<DB::Date> RecTable::getDate(int field) {
    return get(field).date();
}

// Checks the length and type of texts only; other values are accepted for an existing field of
// whatever type. Nothing reaches the file until insertRecord or updateRecord takes the slots.
bool RecTable::put(int field, db::Value value) {
    if (!checkFields({{field, {}}}))
        return false;
    if (const auto* text = std::get_if<std::u16string>(&value.storage())) {
        const db::FieldDefinition& declared = definition_->field(field);
        if (declared.type != db::FieldType::Text && declared.type != db::FieldType::Date)
            return fail(WrongFieldType);
        if (std::ssize(*text) > std::max(slotCharacters, declared.size))
            return fail(TextTooLong);
    }
    slots_[field] = std::move(value);
    return true;
}

// Stops at the first value that put refuses; the ones before it stay in the slots.
bool RecTable::putAll(const Fields& values) {
    clearFields();
    return std::ranges::all_of(values, [&](const auto& entry) { return put(entry.first, entry.second); });
}

// Every field of the index needs a value, and searchSlots collects them. definition_ is tested
// here because this path does not pass through checkFields.
bool RecTable::searchKey(Search mode, int index) {
    if (!definition_ || !definition_->hasIndex(index))
        return fail(BadIndex);
    return searchSlots(mode, definition_->index(index).fields);
}

bool RecTable::searchField(Search mode, int field) {
    return checkFields({{field, {}}}) && searchSlots(mode, {&field, 1});
}

// Fields that were not put are taken from the current row. For an index on fields 1 and 2 with
// only 2 put, field 1 keeps the row's value; without a row the search ends before any query.
bool RecTable::searchSlots(Search mode, std::span<const int> fields) {
    Fields key;
    for (const int field : fields) {
        if (slots_.contains(field))
            key[field] = slots_[field];
        else if (!row_.empty())
            key[field] = row_[static_cast<std::size_t>(field)];
        else
            return fail(FieldNotSet);
    }
    // Set whether or not the search succeeds, so the next read does not mistake the search values
    // for the record.
    reloadPending_ = true;
    const bool found = find(key, mode);
    if (mode == Search::Prefix) {  // a prefix must never be written to the row as its text
        for (const int field : fields)
            slots_.erase(field);
    }
    return found;
}

bool RecTable::insertRecord() {
    if (slots_.empty())
        return fail(FieldNotSet);
    const Clause columns = join(slots_, ",", "");
    const std::string sql = "INSERT INTO " + definition_->name + " (" + columns.sql + ") VALUES (" +
                            placeholders(slots_.size()) + ") RETURNING *";
    db::QueryResult result = database_.run(sql, columns.parameters);
    // SQLite refused the row for a constraint, such as a unique index. The slots must still be
    // filled here, as updateRecord takes them over and writes them to the current row; without one
    // it fails with NotFound.
    if (result.outcome == db::Outcome::Refused)
        return updateRecord();
    clearFields();
    return takeRow(std::move(result));
}

// The slots are emptied at the start, so a failed update has used them up as well.
bool RecTable::updateRecord() {
    const Fields values = std::exchange(slots_, {});
    if (row_.empty())
        return fail(NotFound);
    if (values.empty())
        return rereadRow();
    // The parameters must follow the question marks in the SQL: first the new values, then those
    // of the WHERE part.
    Clause changes = join(values, ", ", " = ?");
    const Clause current = currentRowCondition();
    changes.parameters.insert(changes.parameters.end(), current.parameters.begin(), current.parameters.end());
    const std::string sql =
        "UPDATE " + definition_->name + " SET " + changes.sql + " WHERE " + current.sql + " RETURNING *";
    return takeRow(database_.run(sql, changes.parameters));
}

bool RecTable::deleteRecord() {
    db::Transaction transaction(database_);
    // Taken before the deletion, after which the row has no number any more.
    const int position = rowPosition();
    if (row_.empty())
        return fail(NotFound);
    const Clause current = currentRowCondition();
    transaction.noteRecIdGap(definition_->name);
    if (!database_.run("DELETE FROM " + definition_->name + " WHERE " + current.sql, current.parameters) ||
        !transaction.commit())
        return fail(SqlFailure);

    row_.clear();
    position_ = 0;
    // Deleting row 5 leads to row 4, deleting row 1 to the new row 1. The result of the move is
    // ignored, for a table that is now empty has no row to go to and the deletion still succeeded.
    gotoRecord(std::max(position - 1, 1));
    return succeed();
}

bool RecTable::insert(const Fields& values) {
    return putAll(values) && insertRecord();
}

bool RecTable::update(const Fields& values) {
    return putAll(values) && updateRecord();
}

// Map insertion keeps what is already in values, so values may change the key itself: key 1 = "A"
// with values 1 = "B" finds A and writes B.
bool RecTable::store(const Fields& key, Fields values) {
    db::Transaction transaction(database_);
    values.insert(key.begin(), key.end());
    if (!(find(key) ? update(values) : insert(values)))
        return false;
    return transaction.commit() || fail(SqlFailure);
}

// Unlike in store, the key wins over values for the same field. No record is read first, and none
// is current afterwards.
bool RecTable::upsert(const Fields& key, Fields values) {
    for (const auto& part : key)
        values.erase(part.first);
    // putAll serves as a check of types and lengths here; the slots it fills are cleared again.
    // checkFields also notices a closed table when there is nothing to put.
    if (!checkFields(key) || !putAll(values) || !putAll(key))
        return false;
    clearFields();
    row_.clear();
    // The key is left out of the changes, so that an update rewrites no index that it orders by.
    if (values.empty()) {
        if (existsWhere(key))
            return succeed();
    } else {
        Clause changes = join(values, ", ", " = ?");
        const Clause wanted = condition(key);
        changes.parameters.insert(changes.parameters.end(), wanted.parameters.begin(),
                                  wanted.parameters.end());
        const db::QueryResult updated =
            database_.run("UPDATE " + definition_->name + " SET " + changes.sql + " WHERE " + wanted.sql,
                          changes.parameters);
        if (!updated)
            return fail(SqlFailure);
        // SQLite counts a matched row even if its values stay the same, so 0 means that no row has
        // the key and one must be inserted.
        if (updated.changes > 0)
            return succeed();
    }
    values.insert(key.begin(), key.end());
    const Clause columns = join(values, ",", "");
    const std::string insert = "INSERT INTO " + definition_->name + " (" + columns.sql + ") VALUES (" +
                               placeholders(values.size()) + ")";
    return database_.run(insert, columns.parameters) ? succeed() : fail(SqlFailure);
}

// Returns 0 when nothing matched, which is a success; nullopt stands for a failure.
std::optional<int> RecTable::deleteWhere(const Fields& key) {
    if (!checkFields(key))
        return std::nullopt;
    db::Transaction transaction(database_);
    const Clause wanted = condition(key);
    const db::QueryResult result =
        database_.run("DELETE FROM " + definition_->name + " WHERE " + wanted.sql, wanted.parameters);
    if (result.changes > 0)
        transaction.noteRecIdGap(definition_->name);
    status_ = result && transaction.commit() ? Ok : SqlFailure;
    return status_ == Ok ? std::optional(result.changes) : std::nullopt;
}

// orderBy is not passed to checkFields, which would refuse the 0 that stands for RECID. Other
// numbers outside the fields make columnName throw.
std::unique_ptr<DB::DBTable> RecTable::select(const std::vector<int>& fields, const Fields& key,
                                              int orderBy) {
    if (!checkFields(key))
        return nullptr;
    std::vector<DB::DB_CELL_TYPE> types;
    for (const int field : fields) {
        if (!checkFields({{field, {}}}) || definition_->field(field).type == db::FieldType::Blob)
            return nullptr;
        types.push_back(cellTypeOf(definition_->field(field).type));
    }
    const Clause wanted = condition(key);
    return database_.table(std::move(types),
                           "SELECT " + definition_->columnList(fields) + " FROM " + definition_->name +
                               " WHERE " + wanted.sql + " ORDER BY " + definition_->columnName(orderBy) +
                               (orderBy == 0 ? "" : ",RECID"),
                           wanted.parameters);
}

// count limits the names, not the rows: with 2 wanted and rows "A", "", "B", three rows are read
// and A and B returned. A firstRow below 1 starts at row 1.
std::vector<std::string> RecTable::getNames(int field, int firstRow, int count) {
    std::vector<std::string> names;
    if (!checkFields({{field, {}}}))
        return names;
    refreshOrder();
    const std::string sql =
        "SELECT " + definition_->columnName(field) + " FROM " + definition_->name + " WHERE RECID = ?";
    for (int row = std::max(firstRow, 1); row <= order_.size() && std::ssize(names) < count; ++row) {
        std::string name = database_.value(sql, {order_.recIdAt(row)}).value_or(db::Value()).text();
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace morvalen
