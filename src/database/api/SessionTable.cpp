// The session table, and the calls that fill and empty its slots.
#include "database/api/CallSupport.h"
#include "database/api/SessionCalls.h"
#include "database/texts/LibraryTexts.h"

namespace morvalen::db {
namespace {

constexpr int maxUsers = 10;

struct SessionTable {
    /// Recursive, since a message box shown during a logon lets the program's events run.
    std::recursive_mutex mutex;
    std::array<SessionSlot, maxUsers> slots;
    int users = 0;
};

/// Never destroyed: a session that is still logged on at exit may use things that are gone by then.
SessionTable& sessionTable() {
    static SessionTable& table = *new SessionTable;
    return table;
}

SessionSlot* anySlot(int handle) {
    const auto index = static_cast<std::uint16_t>(static_cast<unsigned>(handle) - 1);
    return index < maxUsers ? &sessionTable().slots[index] : nullptr;
}

/// Also a slot whose session could not be opened anew.
SessionSlot* takenSlot(int handle) {
    SessionSlot* slot = anySlot(handle);
    return slot && slot->session ? slot : nullptr;
}

bool hasRoomForUser() {
    if (sessionTable().users < maxUsers)
        return true;
    showLibraryMessage("Too many dll users", MessageIcon::Error);
    return false;
}

void addUser(SessionSlot& slot) {
    ++slot.users;
    ++sessionTable().users;
}

template <class Body>
int withTableLocked(Body&& body) {
    return guarded(0, [&]() -> int {
        const std::lock_guard lock(sessionTable().mutex);
        return body();
    });
}

}  // namespace

SessionSlot* slotOf(int handle) {
    SessionSlot* slot = takenSlot(handle);
    return slot && slot->session->isOpen() ? slot : nullptr;
}

QXDatabase* sessionOf(int handle) {
    SessionSlot* slot = slotOf(handle);
    return slot ? slot->session.get() : nullptr;
}

}  // namespace morvalen::db

using namespace morvalen;
using namespace morvalen::db;

int KessaDBLogon(const char* priceBase, const char* dataBase, int, QXFetchCallback callback) {
    return withTableLocked([&] {
        if (!hasRoomForUser())
            return 0;
        auto session = std::make_unique<QXDatabase>(priceBase, dataBase, callback);
        for (int handle = 1; handle <= maxUsers && session->isOpen(); ++handle) {
            if (SessionSlot& slot = *anySlot(handle); !slot.session) {
                slot.session = std::move(session);
                addUser(slot);
                return handle;
            }
        }
        return 0;
    });
}

int KessaDBLogoff(int session) {
    return withTableLocked([&] {
        if (SessionSlot* slot = takenSlot(session)) {
            --sessionTable().users;
            if (--slot->users == 0) {
                slot->conversion.reset();
                slot->filter.reset();
                slot->session.reset();
            }
        }
        return true;
    });
}

int KessaDBRegistrateUser(int session) {
    return withTableLocked([&] {
        SessionSlot* slot = takenSlot(session);
        if (!slot || !hasRoomForUser())
            return false;
        addUser(*slot);
        return true;
    });
}

int KessaDBReinit(int session, const char* priceBase, const char* dataBase, int, QXFetchCallback callback) {
    return withTableLocked([&] {
        SessionSlot* slot = takenSlot(session);
        if (!slot)
            return false;
        auto fresh = std::make_unique<QXDatabase>(priceBase, dataBase, callback);
        fresh->setFlag(slot->session->getFlags() & QXDatabase::CodeMode);
        if (!fresh->isOpen())
            slot->conversion.reset();
        if (slot->conversion)
            slot->conversion->rebind(*fresh);
        if (slot->filter)
            slot->filter->rebind(*fresh);
        slot->session = std::move(fresh);
        return true;
    });
}

int KessaDBGetLastValidHandle() {
    return withTableLocked([] {
        int handle = maxUsers;
        while (handle > 0 && !takenSlot(handle))
            --handle;
        return handle;
    });
}

const char* KessaDBVersion(int session) {
    return anySlot(session) ? "1.62" : nullptr;
}

int KessaDBStatus(int session) {
    const SessionSlot* slot = takenSlot(session);
    return slot ? slot->session->status() : QXInvalidSession;
}
