/*
 * Builds the record of the program's folders from the fixed directories and three keys of the
 * settings file. It also creates two of those folders on disk, so reading has side effects.
 */
#include "app/host/settings/Folders.h"

#include "app/host/settings/ProgramIni.h"
#include "base/DirectoryPath.h"
#include "platform/Path.h"

namespace morvalen {

Folders Folders::read(const IniFile& ini) {
    const std::string& data = directoryPath(DirectoryKind::Data);
    // A missing or empty key means the data folder itself. It captures by reference, so it serves
    // only within this call.
    const auto configured = [&](std::string_view key) {
        // A relative folder lies in the data folder, so that a home can be moved or copied whole.
        const std::string folder = ini.getString(programSection, key);
        return folder.empty() ? data : path::withSeparator(path::absolute(path::join(data, folder)));
    };
    const Folders folders{
        .data = data,
        .qxdata = path::withSeparator(path::join(data, "QXDATA")),
        .bin = directoryPath(DirectoryKind::Bin),
        .workspace = directoryPath(DirectoryKind::Workspace),
        .sets = directoryPath(DirectoryKind::Sets),
        .models = directoryPath(DirectoryKind::Models),
        .autopilots = directoryPath(DirectoryKind::AutoPilots),
        .charts = directoryPath(DirectoryKind::Charts),
        .notes = directoryPath(DirectoryKind::Notes),
        .temporary = directoryPath(DirectoryKind::Temporary),
        .help = directoryPath(DirectoryKind::Help),
        .matrix = configured("MatrixDir"),
        .table = configured("TableDir"),
        .optimiser = configured("ParOptDir"),
    };
    files::createFolders(folders.qxdata);
    files::createFolders(folders.matrix);
    // This comes after the folders are read. The key was empty, so matrix is already the data
    // folder, and "." relative to that folder names the same place.
    if (ini.getString(programSection, "MatrixDir").empty())
        ini.setString(programSection, "MatrixDir", ".");
    return folders;
}

}  // namespace morvalen
