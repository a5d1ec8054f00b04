// The C calls about a session's state, its folders and its stored models.
#include "database/api/SessionCalls.h"

#include "database/api/CallSupport.h"
#include "database/session/Configuration.h"

using namespace morvalen;
using namespace morvalen::db;

namespace {

// Two of the block kinds map to this value, and KessaDBOpenModel uses it when no name is given.
constexpr int methodsKind = 4;

/// Parameter blocks number their kinds otherwise than the table does.
int storedKind(int kind) {
    // The index is the block's kind: 1 becomes 0, 2 and 3 become 4, 4 becomes 5, and 0 becomes -1.
    // Values outside the table pass through, so 7 stays 7.
    constexpr int stored[] = {-1, 0, methodsKind, methodsKind, 5};
    // Only the low 16 bits count, read as signed: 0x10002 is treated as 2 and becomes 4, and
    // 0xFFFF gives -1.
    const int lowHalf = static_cast<std::int16_t>(kind);
    return lowHalf >= 0 && lowHalf < std::ssize(stored) ? stored[lowHalf] : lowHalf;
}

/// A live session answers with its own folder texts, which last as long as it does.
const std::string* sessionFolder(const QXDatabase& session, int kind) {
    // QXPathPrograms has no case here, so KessaDBGetPath takes that folder from the configuration
    // even for a live session.
    switch (kind) {
    case QXPathPrices: return &session.getPDBAPath();
    case QXPathData:
    case QXPathTables: return &session.getQXDataPath();
    case QXPathReports: return &session.getFDBAPath();
    case QXPathSets: return &session.getSetPath();
    case QXPathIntraday: return &session.getIDBPath();
    default: return nullptr;
    }
}

// Serves callers without a live session. The text is returned by value, so it must be stored
// before a pointer to it is handed out.
std::optional<std::string> configuredFolderOf(int kind) {
    switch (kind) {
    case QXPathPrices: return inDataFolder("PDBA");
    case QXPathData:
    case QXPathTables: return inDataFolder("QXDATA");
    case QXPathReports: return inDataFolder("fdba");
    case QXPathSets: return configuredFolder(DirectoryKind::Sets);
    case QXPathIntraday: return intradayFolder();
    case QXPathPrograms: return configuredFolder(DirectoryKind::Bin);
    default: return std::nullopt;
    }
}

}  // namespace

int KessaDBResync(int session) {
    return withSession(session, [](QXDatabase& database) {
        database.resync();
        return true;
    });
}

void KessaDBSetFlag(int session, int flag) {
    // The call has no result, so the answer of withSession is dropped; a caller cannot tell
    // whether the flag was set.
    withSession(session, [&](QXDatabase& database) {
        database.setFlag(flag);
        return true;
    });
}

void KessaDBUnsetFlag(int session, int flag) {
    withSession(session, [&](QXDatabase& database) {
        database.unsetFlag(flag);
        return true;
    });
}

const char* KessaDBGetPath(int session, int kind) {
    // Keeps the configured text alive after the return. The pointer holds until a later call on
    // the same thread replaces the text, and other threads have their own copy.
    thread_local std::optional<std::string> path;
    return guarded<const char*>(nullptr, [&]() -> const char* {
        if (const QXDatabase* live = sessionOf(session))
            if (const std::string* own = sessionFolder(*live, kind))
                return own->c_str();
        path = configuredFolderOf(kind);
        return path ? path->c_str() : nullptr;
    });
}

int KessaDBGetIniFile(char* buffer, int size) {
    return guarded(false, [&] {
        const std::string path = getAllowSys();
        // The strict comparison leaves room for the terminator: a path of 9 characters needs a
        // size of 10. A longer path is not cut short; the buffer is emptied and the answer is 0.
        const bool fits = std::ssize(path) < size;
        copyText(fits ? path : "", buffer, size);
        return fits && !path.empty();
    });
}

int KessaDBSearchModel(int session, int kind, const char* name) {
    return withSession(session,
                       [&](QXDatabase& database) { return database.searchModel(kind, viewOf(name)); });
}

int KessaDBWriteModel(int session, int kind, const char* name, const void* data, int32_t length) {
    // A negative length must be refused before the cast to size_t below makes it huge. Null data
    // is accepted only with length 0, which stores an empty model.
    if (length < 0 || (length > 0 && !data))
        return 0;
    const std::string_view bytes(static_cast<const char*>(data), static_cast<std::size_t>(length));
    return withSession(session, [&](QXDatabase& database) {
        return database.putModel(storedKind(kind), viewOf(name), bytes);
    });
}

int KessaDBOpenModel(int session, int kind, const char* name, int32_t* length) {
    return withSession(session, [&](QXDatabase& database) {
        // An empty name opens "Methods" and ignores the caller's kind.
        const auto size = viewOf(name).empty() ? database.openModel(methodsKind, "Methods")
                                               : database.openModel(storedKind(kind), name);
        // The length is written only on success, so the caller's value survives a failed opening.
        if (size)
            setOutput(length, *size);
        return size.has_value();
    });
}

int KessaDBReadModel(int session, void* buffer, int32_t capacity) {
    return withSession(session, [&](QXDatabase& database) {
        const std::optional<std::string> model = database.getModel();
        // The model is copied whole or not at all: 100 bytes with a capacity of 80 copy nothing,
        // set the failure status and answer 0. No terminator is added, so the caller needs the
        // length from KessaDBOpenModel.
        if (!model || !buffer || std::ssize(*model) > capacity) {
            database.setStatus(QXDatabase::ModelFailure);
            return false;
        }
        model->copy(static_cast<char*>(buffer), model->size());
        return true;
    });
}

int KessaDBCloseModel(int session) {
    return withSession(session, [](QXDatabase& database) {
        // The answer does not tell whether a model was open.
        database.closeModel();
        return true;
    });
}
