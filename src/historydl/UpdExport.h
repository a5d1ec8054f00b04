// The history download: the cross list of archives from the settings server, then every listed archive
// from a data server into the temporary folder's "tmpUpd", each handed to the caller as it arrives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "historydl/Quofeed.h"
#include "historydl/ServerSettings.h"
#include "historydl/ServersHandler.h"

namespace morvalen {
class IniFile;
}

namespace morvalen::historydl {

inline constexpr const char* crossPage = "cross.htm";
inline constexpr const char* serversPage = "wwwservers.htm";
inline constexpr const char* crossListName = "cross_inf.txt";
inline constexpr const char* hostFileName = "host.txt";
/// The caller makes this folder of the temporary folder; without it every archive is skipped.
inline constexpr const char* archiveFolder = "tmpUpd";

/// The results of `DownloadHistory`.
enum HistoryResult {
    HistoryDone = QFDone,  ///< also when no data server answered
    HistoryNoCrossList = QFNoCrossList,
    HistoryEmptyList = QFEmptyList,
};

/// A type of the cross list whose archives are not downloaded; it is compared without regard to case.
inline constexpr std::string_view manyBinariesType = "Binary - Many";

/// The archive paths of the cross list's lines, in order, leaving out those of the type "Binary - Many". A
/// line's path, its third field, counts only when a fourth field follows it; otherwise it is empty.
[[nodiscard]] std::vector<std::string> archivePaths(std::string_view crossList);

/// The local name of an archive: what follows the path's last "/". Nothing unless the path begins with "/"
/// and the name is neither empty, "." nor "..", and holds no "\", so that it stays in its folder.
[[nodiscard]] std::optional<std::string> archiveName(std::string_view path);

class TUpdExport {
public:
    /// Reads the settings of quofeed.ini and loads the stored server list.
    TUpdExport();

    /// Gets every listed archive that it can, and hands each local path to `arrived` before the next begins.
    [[nodiscard]] HistoryResult DownloadHistory(const std::function<void(const std::string&)>& arrived);

private:
    explicit TUpdExport(const IniFile& ini);

    /// Reads the extracted cross list, and deletes it. Nothing when it held no line.
    [[nodiscard]] std::optional<std::vector<std::string>> CollectArchives();

    std::string serversAddress_;
    std::string serversPath_;
    TServerSettings settings_;
    TServersHandler servers_;
};

}  // namespace morvalen::historydl
