// A record-at-a-time cursor over one table of morvalen.db.
#pragma once

#include "database/sql/RowOrder.h"

#include <map>

namespace morvalen {

/// The cursor moves in the order of the index it was opened on; rows, fields and indexes count from 1.
/// It remembers its row by the row's unique key, so changes made by other cursors and programs, which shift
/// row numbers and RECIDs, never make it write to another row.
///
/// Values are either put into field slots one by one (`putText`, then `searchKey` or `insertRecord`), or
/// passed along (`find`, `insert`).
class RecTable {
public:
    enum Status {
        Ok = 0,
        SqlFailure = 1,
        Busy = 5,      ///< another program held the file for longer than the wait
        Damaged = 11,  ///< the file is damaged, which the user has been told with its path
        FieldNotSet = 13,
        NotFound = 89,
        BadField = 93005,
        TextTooLong = 93006,
        BadIndex = 93012,
        WrongFieldType = 93013,
    };

    enum class Search {
        First = 1,
        Next,    ///< the first match behind the current row
        Prefix,  ///< the first row whose text starts with the value; A to Z match in either case
        Last,    ///< the last match, found by one query
    };

    /// Where a walk from match to match stands.
    static constexpr Search firstOrNext(bool first) { return first ? Search::First : Search::Next; }

    /// Values by field number.
    using Fields = std::map<int, db::Value>;

    static std::string databasePath();
    /// Also brings an existing table up to date.
    static bool tableExists(std::string_view name);
    /// Table numbers are 0 to 16.
    static bool createTable(int number);

    explicit RecTable(std::string_view name);

    /// An index number out of range means 1.
    bool open(int index = 1);
    /// Like `open`, after creating the table or bringing it up to date.
    bool openOrCreate(int index = 1);
    void close();
    bool isOpen() const { return database_.isOpen(); }
    const db::Database& database() const { return database_; }
    /// How the last search or write ended.
    Status status() const { return status_; }

    // Moving. A move that fails leaves the cursor where it was.

    bool firstRecord() { return gotoRecord(1); }
    bool lastRecord() { return gotoRecord(countRecords()); }
    bool nextRecord() { return step(+1); }
    bool prevRecord() { return step(-1); }
    bool gotoRecord(int row);
    /// 0 before the first move.
    int rowPosition();
    int countRecords();
    /// Has the current row read from the file again when a field is next asked for.
    void refresh();

    // Reading. A field gives what was put into it since the row was read, else the row's value.

    /// Reads the current row and forgets what was put.
    bool getRecord();
    std::optional<std::string> getText(int field);
    std::optional<std::int16_t> getShort(int field);
    std::optional<std::int32_t> getInt(int field);
    std::optional<double> getDouble(int field);
    std::optional<DB::Date> getDate(int field);
    /// NULL where the readers above give nothing.
    db::Value get(int field);

    // Field slots. They are emptied by a write, and by the first reading after a move or a search.

    /// At most 511 characters, or the declared size of a longer field.
    bool putText(int field, std::string_view text) { return put(field, text); }
    bool putShort(int field, std::int16_t value) { return put(field, value); }
    bool putInt(int field, std::int32_t value) { return put(field, value); }
    bool putDouble(int field, double value) { return put(field, value); }
    bool putDate(int field, DB::Date date) { return put(field, date); }
    bool putBlob(int field, db::Bytes bytes) { return put(field, std::move(bytes)); }
    void clearFields() { slots_.clear(); }

    /// Moves to a row whose fields of that index equal the slots.
    bool searchKey(Search mode, int index);
    bool searchField(Search mode, int field);
    /// Stores the slots as a new row, which becomes current. When a unique index refuses it, the slots are
    /// written to the current row instead.
    bool insertRecord();
    bool updateRecord();
    /// The cursor moves to the row before, or stays on row 1.
    bool deleteRecord();

    // The same with the values passed along.

    bool find(const Fields& key, Search mode = Search::First);
    bool insert(const Fields& values);
    bool update(const Fields& values);
    /// Updates the row with that key, or inserts it, and makes it current.
    bool store(const Fields& key, Fields values);
    /// As `store` by a unique key, in the caller's transaction: one UPDATE, and an INSERT when it changed
    /// nothing. The current row is dropped.
    bool upsert(const Fields& key, Fields values);

    // Operations that leave the cursor alone.

    bool existsWhere(const Fields& key);
    /// The ascending numbers of the rows with these values; valid until the table is next used.
    const std::vector<int>& rowsWhere(const Fields& key, Search mode = Search::First);
    /// Deletes all rows with these values, and answers their number; nothing on failure.
    std::optional<int> deleteWhere(const Fields& key);
    /// Some fields of all rows with these values, sorted by the field `orderBy` unless that is 0, and rows
    /// alike in it in the order they were added, as the indexes have them.
    std::unique_ptr<DB::DBTable> select(const std::vector<int>& fields, const Fields& key = {},
                                        int orderBy = 0);
    /// Up to `count` texts of a field, from a row on; empty ones are left out.
    std::vector<std::string> getNames(int field, int firstRow, int count);

private:
    /// A part of an SQL statement with the values that it binds.
    struct Clause {
        std::string sql;
        db::Values parameters;
    };

    bool fail(Status status);
    bool succeed();
    bool checkFields(const Fields& values);
    bool put(int field, db::Value value);
    bool putAll(const Fields& values);
    std::optional<db::Value> read(int field);
    bool searchSlots(Search mode, std::span<const int> fields);

    Clause join(const Fields& values, std::string_view separator, std::string_view suffix) const;
    Clause condition(const Fields& key, Search mode = Search::First) const;
    Clause currentRowCondition() const;
    std::string selectWhere(const std::string& condition) const;

    void refreshOrder();
    void locateCurrentRow();
    bool step(int direction);
    bool moveTo(int row);
    bool takeRow(db::QueryResult result);
    bool rereadRow();

    const db::TableDefinition* definition_ = nullptr;
    db::Database database_;
    int index_ = 1;
    Status status_ = Ok;
    db::RowOrder order_;

    /// The current row as it was last read, RECID first; empty when the cursor is on no row.
    db::Values row_;
    /// The table's own changes when `row_` was read; nothing when it must be read again.
    std::optional<std::uint64_t> rowReadAt_;
    int position_ = 0;
    /// The version of the table in which `position_` holds.
    std::optional<db::TableVersion> positionVersion_;

    Fields slots_;
    bool reloadPending_ = true;
};

}  // namespace morvalen
