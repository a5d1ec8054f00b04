#include "database/session/Configuration.h"

#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

#include <array>

namespace morvalen::db {
namespace {

constexpr std::int64_t iniNameOffset = 232;
constexpr std::size_t iniNameSize = 20;
constexpr std::string_view librarySection = "KessaDB";

std::string inSettingsFolder(std::string_view name) {
    return path::join(directoryPath(DirectoryKind::Settings), name);
}

/// From the program's settings, or else from a section of kessadb.ini.
int librarySetting(std::string_view key, std::string_view ownSection, int fallback) {
    if (const auto value = getFromAllowSys(librarySection, key))
        return leadingInt(*value);
    return IniFile(inSettingsFolder("kessadb.ini")).getInt(ownSection, key, fallback);
}

}  // namespace

std::string getAllowSys() {
    std::array<char, iniNameSize + 1> name{};
    const File file(inDataFolder("allow.sys"), File::Mode::Read);
    if (!file || !file.readAt(iniNameOffset, std::span(name).first(iniNameSize)) ||
        !path::isPlainName(name.data()))
        return {};
    return inSettingsFolder(name.data());
}

std::optional<std::string> getFromAllowSys(std::string_view section, std::string_view key) {
    const std::string ini = getAllowSys();
    std::string value = ini.empty() ? "" : IniFile(ini).getString(section, key);
    return value.empty() ? std::nullopt : std::optional(std::move(value));
}

int configuredLanguage(int fallback) {
    return librarySetting("Language", "Country", fallback);
}

bool configuredOldStyleSplits() {
    return librarySetting("DosMorSplits", librarySection, 0) != 0;
}

void clearCheckRequest() {
    if (leadingInt(getFromAllowSys(librarySection, "CheckDB").value_or("")) != 0)
        IniFile(getAllowSys()).setInt(librarySection, "CheckDB", 0);
}

std::string configuredFolder(DirectoryKind kind) {
    return std::string(path::withoutSeparator(directoryPath(kind)));
}

std::string inDataFolder(std::string_view name) {
    while (path::isAbsolute(name))
        name.remove_prefix(1);
    return std::string(path::withoutSeparator(path::join(directoryPath(DirectoryKind::Data), name)));
}

std::string intradayFolder() {
    return inDataFolder(getFromAllowSys("Quexal", "IDBPath").value_or(""));
}

}  // namespace morvalen::db
