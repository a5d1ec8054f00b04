// What the bodies of the C calls share.
#pragma once

#include "database/api/SessionTable.h"
#include "database/session/FixedText.h"

namespace morvalen::db {

/// No exception may reach a C caller: it becomes the call's failure value.
template <class Result, class Body>
Result guarded(Result failure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

/// Runs `body` on the handle's session; an invalid handle gives the failure value.
template <class Result = int, class Body>
Result withSession(int handle, Body&& body, Result failure = {}) {
    return guarded(failure, [&]() -> Result {
        QXDatabase* session = sessionOf(handle);
        return session ? body(*session) : failure;
    });
}

/// Callers may pass null for an output that they do not want.
template <class Target, class Source>
void setOutput(Target* output, const Source& value) {
    if (output)
        *output = static_cast<Target>(value);
}

}  // namespace morvalen::db
