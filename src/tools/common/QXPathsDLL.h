// The suite's folders and settings files, as the tool programs ask for them.
#pragma once

#include "base/DirectoryPath.h"
#include "platform/IniFile.h"

namespace morvalen::tools {

/// Ends with a separator.
[[nodiscard]] inline std::string GetDirPath(DirectoryKind kind) {
    return directoryPath(kind);
}

/// A file of the settings folder, which is made when it is missing.
[[nodiscard]] inline IniFile OpenIniFile(std::string_view name) {
    const std::string folder = GetDirPath(DirectoryKind::Settings);
    files::createFolders(folder);
    return IniFile(folder + std::string(name));
}

}  // namespace morvalen::tools
