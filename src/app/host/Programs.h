// Running another program from the main application. To start one without waiting, see "platform/Process.h".
#pragma once

#include "app/host/FrameHost.h"
#include "platform/Process.h"

namespace morvalen {

/// Splits at blanks and tabs outside double quotes. The first word is the program.
[[nodiscard]] Command parseCommandLine(std::string_view commandLine);

[[nodiscard]] bool isProcessRunning(Process& process);

/// Answers the exit code. Meanwhile the windows are painted and messages arrive, but the user's input waits.
int waitForProgram(Process& process, StatusHost& host);
/// Nothing when the program could not be started.
[[nodiscard]] std::optional<int> runProgram(const Command& command, StatusHost& host);

}  // namespace morvalen
