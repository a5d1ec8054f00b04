/*
 * Reads and maintains the settings that the dialog does not edit: start-up options, remembered
 * files, recent lists and the country. Stored file names are looked up relative to a folder from
 * Folders, so that record must be read first. The recent lists share the keys History1 to
 * History5, and each writer and reader here walks them through historyKey.
 */
#include "app/host/settings/ProgramIni.h"

#include <algorithm>

#include "app/host/HostTexts.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr int historyLength = 5;

std::string historyKey(int place) {
    return "History" + std::to_string(place);
}

void clearIfGone(const IniFile& ini, std::string_view section, std::string_view key,
                 std::string_view folder) {
    // An empty value is skipped, so nothing is written for a key that remembers no file. A stale
    // key stays in the file with an empty value.
    const std::string file = ini.getString(section, key);
    if (!file.empty() && !files::exists(path::join(folder, file)))
        ini.setString(section, key, "");
}

std::string folderOfKey(std::string_view key, const IniFile& ini, const Folders& folders) {
    // These four take the folder already worked out in Folders, whatever the settings file says
    // under the same key. The references avoid copying the strings and are valid only during the
    // call.
    const std::pair<std::string_view, const std::string&> known[] = {{"SetDir", folders.sets},
                                                                     {"WorkspaceDir", folders.workspace},
                                                                     {"BinDir", folders.bin},
                                                                     {"ChartDir", folders.charts}};
    for (const auto& [name, folder] : known) {
        if (equalNoCase(name, key))
            return folder;
    }
    const std::string folder = ini.getString(programSection, key);
    return folder.empty() ? folders.data : path::join(folders.data, folder);
}

}  // namespace

ProgramOptions ProgramOptions::read(const IniFile& ini) {
    ProgramOptions options;
    // The member's own initialiser serves as the fallback, so a missing MaxVecLen gives 700.
    options.maxVecLen = ini.getInt(programSection, "MaxVecLen", options.maxVecLen);
    // Any number but 0 turns these flags on. QXSettings reads LoadLastProfile more strictly: there
    // 2 means off.
    options.loadLastProfile = ini.getInt(programSection, "LoadLastProfile") != 0;
    options.thinLine = ini.getInt(programSection, "ThinLine") != 0;
    options.blackGuard = ini.getInt(programSection, "BlackGuard") != 0;
    options.idTimerInterval = ini.getInt(programSection, "IDTimerInterval", options.idTimerInterval);
    options.ssTimerInterval = ini.getInt(programSection, "SSTimerInterval", options.ssTimerInterval);
    return options;
}

bool isAutoCloseSet(const IniFile& ini) {
    return ini.getInt("Orvex", "AutoClose") != 0;
}

void validateLastStatus(const IniFile& ini, const Folders& folders) {
    clearIfGone(ini, lastStatusSection, "CurrentSet", folders.sets);
    clearIfGone(ini, lastStatusSection, "CurrentProfile", folders.workspace);
    clearIfGone(ini, lastStatusSection, "LastDoc", folders.sets);
    for (int place = 1; place <= historyLength; ++place)
        clearIfGone(ini, "Set", historyKey(place), folders.sets);
}

std::vector<std::string> historyEntries(const IniFile& ini, std::string_view section) {
    std::vector<std::string> entries;
    for (int place = 1; place <= historyLength; ++place) {
        if (std::string entry = ini.getString(section, historyKey(place)); !entry.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool addHistoryEntry(const IniFile& ini, std::string_view section, std::string_view value) {
    std::vector<std::string> entries = historyEntries(ini, section);
    // A value already in the list keeps its place; it is not moved to the front. That counts as
    // success, as does an empty value.
    if (value.empty() || std::ranges::find(entries, value) != entries.end())
        return true;
    entries.emplace(entries.begin(), value);
    return ini.update([&](IniDocument& document) {
        // Writing all five places closes gaps and drops the oldest entry. With a to e stored,
        // adding f gives f, a, b, c, d. With only History1 and History3 filled, the new list takes
        // places 1 to 3, and 4 and 5 are removed.
        for (int place = 1; place <= historyLength; ++place) {
            if (place > std::ssize(entries))
                document.removeKey(section, historyKey(place));
            else if (!document.set(section, historyKey(place), entries[static_cast<std::size_t>(place - 1)]))
                return false;
        }
        return true;
    });
}

std::string resolveDocumentPath(std::string_view path, std::string_view key, const IniFile& ini,
                                const Folders& folders) {
    // A colon anywhere counts as a full path, which covers a drive without a slash, as in
    // "C:a.qxs". Otherwise the directory part is dropped: "old/a.qxs" with "SetDir" becomes a.qxs
    // in the sets folder.
    if (path::isAbsolute(path) || path.find(':') != std::string_view::npos || files::exists(path))
        return std::string(path);
    return path::join(folderOfKey(key, ini, folders), path::fileName(path));
}

std::string getSelectedListPath(const Folders& folders) {
    return path::join(folders.sets, text(Text::SelectedListFile));
}

CountryCode getCountryCode(const IniFile& ini, bool ofDatabase) {
    constexpr std::pair<std::string_view, CountryCode> countries[] = {
        {"SWE", CountryCode::Sweden}, {"DEN", CountryCode::Denmark}, {"NOR", CountryCode::Norway},
        {"FRA", CountryCode::France}, {"ENG", CountryCode::England}, {"FIN", CountryCode::Finland}};
    // Only the database's country is put in capitals, so "swe" there finds Sweden. The comparison
    // below is exact, and an unknown or empty code gives None.
    const std::string wanted =
        ofDatabase ? toUpper(ini.getString(programSection, "DBCountry")) : text(Text::ProgramLanguage);
    for (const auto& [name, country] : countries) {
        if (name == wanted)
            return country;
    }
    return CountryCode::None;
}

}  // namespace morvalen
