// What the launcher hands to the starter library.
#pragma once

#include "platform/SharedLibrary.h"

namespace morvalen {

/// The launcher owns it, and passes it to every stage.
struct StartRecord {
    using Stage = void(StartRecord* record);

    /// The starter. A stage may put another library here.
    SharedLibrary module;
    /// Null while a stage runs. A stage that sets it is followed by that function.
    Stage* entry = nullptr;
    /// The program's arguments, without its name.
    int argumentCount = 0;
    const char* const* arguments = nullptr;
    int exitCode = 0;
};

}  // namespace morvalen

/// The first stage: runs the main application.
extern "C" void MorvalenStart(morvalen::StartRecord* record);
