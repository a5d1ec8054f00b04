/*
 * Carries one SQL statement through SQLite, from preparation to the last row. The constructor
 * locks the session, obtains the prepared form, binds the parameters and decides whether the
 * statement may run. step then fetches rows until it sets outcome_, and the destructor hands the
 * prepared form back to the session. The lock lasts as long as the object, so changes and column
 * still refer to this run.
 */
#include "database/sql/SQLStatement.h"

#include <sqlite3.h>

namespace morvalen::db {
namespace {

// std::visit picks the overload for the type that a Value holds. SQLite counts parameters from 1.
struct Binder {
    sqlite3_stmt* statement;
    int parameter;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, parameter); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, parameter, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, parameter, number); }

    // The length is in bytes, so three characters give 6. SQLITE_TRANSIENT makes SQLite copy the
    // text, which need not outlive the call.
    int operator()(const std::u16string& text) const {
        return sqlite3_bind_text64(statement, parameter, reinterpret_cast<const char*>(text.c_str()),
                                   text.size() * sizeof(char16_t), SQLITE_TRANSIENT, SQLITE_UTF16);
    }

    int operator()(const Bytes& bytes) const {
        return sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
};

}  // namespace

SQLStatement::SQLStatement(const Database& database, std::string sql, const Values& parameters)
    : session_(database.session()), sql_(std::move(sql)) {
    // Without a session outcome_ keeps its initial Failed and step returns false.
    if (!session_)
        return;
    lock_ = std::unique_lock(session_->mutex_);
    if (!prepare()) {
        session_->noteFailure(sqlite3_errcode(session_->connection_));
        fail();
        return;
    }
    // A damaged file is read as far as it can be, and never written to again.
    running_ = bind(parameters) && !wouldEscapeTransaction() &&
               !(session_->damaged_ && !sqlite3_stmt_readonly(statement_));
    if (!running_)
        fail();
}

SQLStatement::~SQLStatement() {
    if (!statement_)
        return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    // The place is taken if another statement with the same SQL was alive at the same time and
    // finished first. One prepared form is enough, so this one is destroyed.
    if (!session_->idleStatements_.try_emplace(std::move(sql_), statement_).second)
        sqlite3_finalize(statement_);
}

bool SQLStatement::prepare() {
    // Taken out of the map, not shared: a nested run of the same SQL must not reset the one in
    // progress.
    if (const auto idle = session_->idleStatements_.extract(sql_)) {
        statement_ = idle.mapped();
        return true;
    }
    return sqlite3_prepare_v2(session_->connection_, sql_.c_str(), -1, &statement_, nullptr) == SQLITE_OK;
}

bool SQLStatement::bind(const Values& parameters) {
    int parameter = 0;
    for (const Value& value : parameters) {
        if (std::visit(Binder{statement_, ++parameter}, value.storage()) != SQLITE_OK)
            return false;
    }
    return true;
}

/// SQLite ends a transaction by itself when the disk is full. What remains of it must not be stored alone.
bool SQLStatement::wouldEscapeTransaction() const {
    // Autocommit being on while the session counts an open transaction shows that SQLite has ended
    // it.
    return session_->openTransactions_ > 0 && sqlite3_get_autocommit(session_->connection_) &&
           !sqlite3_stmt_readonly(statement_);
}

void SQLStatement::fail() {
    outcome_ = Outcome::Failed;
    ++session_->failures_;
}

bool SQLStatement::step() {
    if (!running_)
        return false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;

    // Another sqlite3_step would start the finished statement over.
    running_ = false;
    if (result == SQLITE_DONE)
        outcome_ = Outcome::Done;
    else if (result == SQLITE_CONSTRAINT)
        outcome_ = Outcome::Refused;
    else {
        session_->noteFailure(result);
        fail();
    }
    return false;
}

// Meaningful after INSERT, UPDATE or DELETE; other statements leave SQLite's earlier count
// standing.
int SQLStatement::changes() const {
    return outcome_ == Outcome::Done ? sqlite3_changes(session_->connection_) : 0;
}

Value SQLStatement::column(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement_, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, index);
    case SQLITE_TEXT: {
        // The text must be fetched before its size, since this call converts it to UTF-16. The
        // size is in bytes, hence the division by 2.
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement_, index));
        return std::u16string(text, text + sqlite3_column_bytes16(statement_, index) / 2);
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, index));
        return Bytes(bytes, bytes + sqlite3_column_bytes(statement_, index));
    }
    default: return {};
    }
}

Values SQLStatement::row() const {
    const int count = sqlite3_column_count(statement_);
    Values values;
    values.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        values.push_back(column(index));
    return values;
}

}  // namespace morvalen::db
