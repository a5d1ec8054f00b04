#include "database/sql/MorDBSession.h"

#include "database/texts/LibraryTexts.h"
#include "database/texts/SessionTexts.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

#include <sqlite3.h>
#include <chrono>
#include <cstring>
#include <utility>

namespace morvalen::db {
namespace {

/// How long a statement waits for another program that is writing to the file.
constexpr int busyTimeoutMilliseconds = 30'000;

constexpr const char* connectionSettings =
    "PRAGMA encoding = 'UTF-16le';"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA trusted_schema = OFF;";

/// The SQL function Starts(text, prefix). Only A to Z compare without regard to case.
void starts(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* prefix = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    const bool matches =
        text && prefix && sqlite3_strnicmp(text, prefix, static_cast<int>(std::strlen(prefix))) == 0;
    sqlite3_result_int(context, matches);
}

thread_local bool acquireBusy = false;

/// A result code without its extended part.
int primaryCode(int result) {
    return result & 0xFF;
}

}  // namespace

bool MorDBSession::lastAcquireWasBusy() {
    return acquireBusy;
}

std::shared_ptr<MorDBSession> MorDBSession::acquire(const std::string& path) {
    static std::mutex listMutex;
    static std::map<std::string, std::weak_ptr<MorDBSession>> sessionList;

    const std::string file = path::toNative(path);
    acquireBusy = false;
    const std::lock_guard lock(listMutex);
    if (auto shared = sessionList[file].lock())
        return shared;

    std::shared_ptr<MorDBSession> session(new MorDBSession);
    if (!session->OpenSession(path)) {
        acquireBusy = primaryCode(sqlite3_errcode(session->connection_)) == SQLITE_BUSY;
        return nullptr;
    }
    sessionList[file] = session;
    return session;
}

void MorDBSession::noteFailure(int result) {
    const int primary = primaryCode(result);
    busy_ = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    if ((primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) || std::exchange(damaged_, true))
        return;
    showLibraryMessage(formatText("%s (%d) :\n%s", libraryText(Text::CannotOpenDatabase), result, path_),
                       MessageIcon::Error);
}

bool MorDBSession::OpenSession(const std::string& path) {
    path_ = path;
    const int access =
        files::isReadOnly(path) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path::toNative(path).c_str(), &connection_, access, nullptr) != SQLITE_OK)
        return false;
    // The program's lock waiter may show that it waits, and may give up before the time runs out.
    const auto waitWhileBusy = [](void* self, int attempt) -> int {
        constexpr int step = 20;
        auto& session = *static_cast<MorDBSession*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (attempt == 0)
            session.busySince_ = now;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - session.busySince_);
        // The waiter is asked also once the time is up, so that it hears that this wait has given up.
        const bool timeIsUp = waited.count() >= busyTimeoutMilliseconds;
        return files::waitForLock(session.path_, static_cast<int>(waited.count()), timeIsUp ? 0 : step) &&
               !timeIsUp;
    };
    sqlite3_busy_handler(connection_, waitWhileBusy, this);

    const auto countChange = [](void* self, int, const char*, const char* table, sqlite3_int64) {
        ++static_cast<MorDBSession*>(self)->rowChanges_[table];
    };
    const auto countRollback = [](void* self) { ++static_cast<MorDBSession*>(self)->rollbacks_; };
    sqlite3_update_hook(connection_, countChange, this);
    sqlite3_rollback_hook(connection_, countRollback, this);

    return sqlite3_exec(connection_, connectionSettings, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(connection_, "Starts", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   starts, nullptr, nullptr) == SQLITE_OK;
}

MorDBSession::~MorDBSession() {
    for (const auto& [sql, statement] : idleStatements_)
        sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

std::uint64_t MorDBSession::ownChanges(std::string_view table) {
    const std::lock_guard lock(mutex_);
    const auto changes = rowChanges_.find(table);
    return rollbacks_ + (changes == rowChanges_.end() ? 0 : changes->second);
}

}  // namespace morvalen::db
