// The keys of the program's settings file that lie outside the settings dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/host/settings/Folders.h"

namespace morvalen {

inline constexpr std::string_view programSection = "Quexal";
inline constexpr std::string_view lastStatusSection = "LastStatus";

struct ProgramOptions {
    int maxVecLen = 700;
    bool loadLastProfile = false;
    bool thinLine = false;       ///< of bars and candles
    bool blackGuard = false;     ///< of trend lines
    int idTimerInterval = 2000;  ///< milliseconds between two looks at the feed
    int ssTimerInterval = 60;

    [[nodiscard]] static ProgramOptions read(const IniFile& ini);
};

[[nodiscard]] bool isAutoCloseSet(const IniFile& ini);

/// Empties the remembered object lists and workspace whose files are gone.
void validateLastStatus(const IniFile& ini, const Folders& folders);

/// The recent list of a section, newest first, without its empty places.
[[nodiscard]] std::vector<std::string> historyEntries(const IniFile& ini, std::string_view section);
/// Puts the value first among the five, unless it is one of them.
bool addHistoryEntry(const IniFile& ini, std::string_view section, std::string_view value);

/// A path that is full or exists stays. Otherwise its file name is placed in the folder that `key` names:
/// "SetDir", "WorkspaceDir", "BinDir", "ChartDir", or any key of the program's section.
[[nodiscard]] std::string resolveDocumentPath(std::string_view path, std::string_view key, const IniFile& ini,
                                              const Folders& folders);

/// The list that holds the objects which the user has picked out.
[[nodiscard]] std::string getSelectedListPath(const Folders& folders);

enum class CountryCode { None, Sweden, Denmark, Norway, France, England, Finland };
/// The country of the database, or else that of the program's language.
[[nodiscard]] CountryCode getCountryCode(const IniFile& ini, bool ofDatabase);

}  // namespace morvalen
