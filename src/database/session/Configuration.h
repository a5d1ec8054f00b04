// The library's settings: the program's settings file, which allow.sys names, and kessadb.ini behind it.
#pragma once

#include "base/DirectoryPath.h"

#include <optional>

namespace morvalen::db {

/// The path of the program's settings file; empty when allow.sys is missing or names no plain file.
std::string getAllowSys();
/// A key of that file; nothing when it is missing or empty.
std::optional<std::string> getFromAllowSys(std::string_view section, std::string_view key);

/// The offset of the language that the settings ask for.
int configuredLanguage(int fallback);
/// Whether splits rewrite the stored prices instead of being applied when prices are loaded.
bool configuredOldStyleSplits();
/// Answers a request for a check at the next start, by taking it back.
void clearCheckRequest();

// Folders, without a trailing separator.
std::string configuredFolder(DirectoryKind kind);
std::string inDataFolder(std::string_view name);
std::string intradayFolder();

}  // namespace morvalen::db
