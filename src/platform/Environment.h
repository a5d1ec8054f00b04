// What the program's surroundings say: the user's folders, the program's own, and variables.
// Folders are narrow paths that end with a separator.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

[[nodiscard]] std::string userDataFolder();
[[nodiscard]] std::string userDocumentsFolder();
[[nodiscard]] std::string systemTemporaryFolder();

/// Where the suite's locks and sockets lie; created for the user alone. Empty if that cannot be had.
[[nodiscard]] std::string runtimeFolder();

/// The folder of the running program.
[[nodiscard]] std::string programFolder();

/// Replaces each %NAME% whose variable is set.
[[nodiscard]] std::string expandVariables(std::string_view text);

/// Whether windows can be opened, on a screen or on a Qt platform that the user has chosen.
[[nodiscard]] bool canOpenWindows();

}  // namespace morvalen
