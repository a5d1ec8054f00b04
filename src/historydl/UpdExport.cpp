/*
 * Runs the whole history download in a fixed order. DownloadHistory fetches the cross list and
 * extracts it, CollectArchives turns it into paths and deletes it, and only then is a data server
 * chosen, which serves every archive of the run. A failure before that point decides the result,
 * while an archive that fails later is just passed over.
 */
#include "historydl/UpdExport.h"

#include "base/DirectoryPath.h"
#include "historydl/Downloader.h"
#include "historydl/PageExtraction.h"
#include "historydl/QtRun.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::historydl {
namespace {

constexpr std::string_view defaultServersPath = "/system/quofeed/servers/";

/// Page names are appended to the path, which so must begin and end with "/".
std::string serversPathOf(const IniFile& ini) {
    // "quofeed" becomes "/quofeed/". An empty path becomes a single "/", because the inserted one
    // also satisfies the second test.
    std::string path = ini.getString(settingsSection, "ServersPath", defaultServersPath);
    if (!path.starts_with('/'))
        path.insert(path.begin(), '/');
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

}  // namespace

std::vector<std::string> archivePaths(std::string_view crossList) {
    std::vector<std::string> paths;
    for (const std::string_view line : splitLines(crossList)) {
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() >= 2 && equalNoCase(fields[1], manyBinariesType))
            continue;
        // A line with too few fields still adds an empty path, which archiveName refuses later
        // because it has no leading "/".
        paths.emplace_back(fields.size() >= 4 ? fields[2] : std::string_view());
    }
    return paths;
}

std::optional<std::string> archiveName(std::string_view path) {
    if (!path.starts_with('/'))
        return std::nullopt;
    // The leading "/" ensures that rfind finds one: "/hist/a.zip" gives "a.zip", and a path that
    // ends in "/" gives an empty name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string_view::npos)
        return std::nullopt;
    return std::string(name);
}

TUpdExport::TUpdExport() : TUpdExport(tools::OpenIniFile(settingsFileName)) {}

// `servers_` is built from the other members and keeps the address of `settings_`, so it must stay
// declared after them, and the object must stay where it was made.
TUpdExport::TUpdExport(const IniFile& ini)
    : serversAddress_(ini.getString(settingsSection, "ServersAddress")),
      serversPath_(serversPathOf(ini)),
      settings_(TServerSettings::read(ini)),
      servers_(settings_, serversPath_ + serversPage, serversAddress_, hostFileName) {}

HistoryResult TUpdExport::DownloadHistory(const std::function<void(const std::string&)>& arrived) {
    // Held for the whole run; the connection test's own QtRun then finds an application object and
    // makes none.
    const QtRun run;
    const std::string temporary = directoryPath(DirectoryKind::Temporary);
    TDownloader cross(serversAddress_, serversPath_ + crossPage, temporary + crossListName, settings_);
    if (serversAddress_.empty() || !cross.Download() || !ExtractTextSection(crossListName))
        return HistoryNoCrossList;
    const std::optional<std::vector<std::string>> archives = CollectArchives();
    if (!archives)
        return HistoryEmptyList;

    const std::optional<std::string> server = servers_.GetServer(true);
    if (!server)
        return HistoryDone;
    const std::string folder = temporary + archiveFolder + "/";
    for (const std::string& path : *archives) {
        const std::optional<std::string> name = archiveName(path);
        if (!name)
            continue;
        const std::string local = folder + *name;
        // A null callback is tested only after the download, so the archives are fetched without
        // one too.
        if (TDownloader(*server, path, local, settings_).Download() && arrived)
            arrived(local);
    }
    return HistoryDone;
}

std::optional<std::vector<std::string>> TUpdExport::CollectArchives() {
    const std::string list = directoryPath(DirectoryKind::OtherData) + crossListName;
    const std::optional<std::string> text = files::read(list);
    // Removed whether or not it could be read, so that no list is left over for a later run.
    files::remove(list);
    // The lines are counted, not the paths: a list with nothing but "Binary - Many" entries gives
    // an empty vector, and the run does not end as HistoryEmptyList.
    if (!text || splitLines(*text).empty())
        return std::nullopt;
    return archivePaths(*text);
}

}  // namespace morvalen::historydl
