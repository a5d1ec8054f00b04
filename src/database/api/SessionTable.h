// The ten sessions behind the handles of the C interface.
#pragma once

#include "database/filters/QXFilter.h"
#include "database/session/QXDatabase.h"

namespace morvalen::db {

/// Work that runs on a session over many calls, and outlives a `KessaDBReinit`.
class SessionTask {
public:
    virtual ~SessionTask() = default;
    /// The old session still lives during this call, and ends right after it.
    virtual void rebind(QXDatabase& session) = 0;
};

struct SessionSlot {
    std::unique_ptr<QXDatabase> session;
    // These two use the session, so they are declared after it and destroyed before it.
    std::unique_ptr<QXFilter> filter;
    std::unique_ptr<SessionTask> conversion;
    int users = 0;
};

/// Null unless the handle is that of an open session. Only its low 16 bits count.
SessionSlot* slotOf(int handle);
QXDatabase* sessionOf(int handle);

}  // namespace morvalen::db
