/*
 * Resolves the folder of a directory kind and prepares missing ones on the first lookup. Lookups
 * go through `table()`, which builds the paths under one lock from the overrides in `BasePaths` or
 * from the rows of `kinds`, marks the folders to be filled, then copies defaults or creates empty
 * folders. Later lookups return references into that table, which stay valid until
 * `resetDirectoryPaths`. The C functions at the end wrap the same code.
 */
#include "base/DirectoryPath.h"

#include <array>
#include <cerrno>
#include <memory>
#include <mutex>

#include "base/BasePaths.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

enum class WhenMissing { CopyDefaults, CreateEmpty, Nothing };

// `folder` names the place under the base folder and also the subfolder of `defaults/` that is
// copied from, even when `key` moves the target elsewhere.
struct KindRow {
    const char* folder = "";
    const char* key = "";
    BaseFolder base = BaseFolder::Data;
    WhenMissing rule = WhenMissing::Nothing;
};

/// In the order of `DirectoryKind`.
constexpr KindRow kinds[] = {
    {"Settings", "settingsPath", BaseFolder::Data, WhenMissing::CopyDefaults},
    {"Data", "dataPath", BaseFolder::Data, WhenMissing::CopyDefaults},
    {"LOG", "logPath", BaseFolder::Data, WhenMissing::CreateEmpty},
    {"Bin", "binPath", BaseFolder::Data, WhenMissing::CopyDefaults},
    {"Filter", "filterPath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {"MorvalenTmp", "tmpPath", BaseFolder::Data, WhenMissing::CreateEmpty},
    {"Sets", "setsPath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {"Workspace", "workspacePath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {"Charts", "chartsPath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {"Models", "modelsPath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {".", "generalPath", BaseFolder::Data, WhenMissing::Nothing},
    {"BinUpdates", "binUpdatesPath", BaseFolder::Data, WhenMissing::CreateEmpty},
    {"OtherData", "otherPath", BaseFolder::Data, WhenMissing::CreateEmpty},
    {"Help", "helpPath", BaseFolder::Data, WhenMissing::CopyDefaults},
    {"AutoPilots", "autopilotPath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {"Documents", "documentsPath", BaseFolder::Documents, WhenMissing::CopyDefaults},
    {"Notes", "notesPath", BaseFolder::Documents, WhenMissing::CreateEmpty},
    {"NEWMODEL", "newModelPath", BaseFolder::Models, WhenMissing::CreateEmpty},
    {"PRES", "presPath", BaseFolder::Models, WhenMissing::CreateEmpty},
};
constexpr int kindCount = std::size(kinds);

/// A mark that lies beside a folder from before it is created until it is filled, so that the next start
/// completes a copy that was cut short.
std::string unfinishedMarkOf(const std::string& folder) {
    const auto bare = path::withoutSeparator(folder);
    return std::string(path::folderOf(bare)) + '.' + std::string(path::fileName(bare)) + ".unfinished";
}

// The parent is created first because the mark lies beside the folder, not in it. `OpenOrCreate`
// lets a mark left by an earlier start stand.
void markUnfinished(const std::string& folder) {
    const std::string mark = unfinishedMarkOf(folder);
    files::createFolders(path::folderOf(mark));
    const File created(mark, File::Mode::OpenOrCreate);
}

// The mark goes away only when the whole copy has succeeded. After a failure it stays, and the
// next start tries again; files already there are then skipped.
void installDefaults(const std::string& folder, const KindRow& row) {
    if (CopyDefaultsTree(folder, programFolder() + "defaults/" + row.folder) == 0)
        files::remove(unfinishedMarkOf(folder));
}

class DirectoryTable {
public:
    explicit DirectoryTable(const BasePaths& bases) {
        // All are judged and marked before any is filled: one kind's folder can be the parent of another's.
        std::array<bool, kindCount> missing{};
        for (int kind = 0; kind < kindCount; ++kind) {
            const KindRow& row = kinds[kind];
            const std::string folder = bases.configured(row.key).value_or(
                path::withSeparator(path::absolute(bases.GetBase(row.base) + row.folder)));
            paths_[kind] = {folder, toWide(folder)};
            // A folder that exists but still has its mark counts as missing, so its copy is
            // completed.
            missing[kind] = !files::exists(folder) || files::exists(unfinishedMarkOf(folder));
        }
        // The marks are a pass of their own. With an absolute documentsPath and no filterPath,
        // Filter lies inside the Documents folder, so filling Filter creates Documents as well; a
        // stop right then would leave Documents looking complete if it had no mark yet.
        for (int kind = 0; kind < kindCount; ++kind) {
            if (missing[kind] && kinds[kind].rule == WhenMissing::CopyDefaults)
                markUnfinished(paths_[kind].narrow);
        }
        for (int kind = 0; kind < kindCount; ++kind) {
            if (missing[kind] && kinds[kind].rule == WhenMissing::CopyDefaults)
                installDefaults(paths_[kind].narrow, kinds[kind]);
            else if (missing[kind] && kinds[kind].rule == WhenMissing::CreateEmpty)
                files::createFolders(paths_[kind].narrow);
        }
    }

    const DirectoryPath& operator[](int kind) const {
        return paths_[kind >= 0 && kind < kindCount ? kind : 0];
    }

private:
    std::array<DirectoryPath, kindCount> paths_;
};

struct Resolved {
    // Recursive because `table()` holds it while `BasePaths::Instance()` locks it again. It stays
    // held while the folders are filled, so a second thread waits until that is done.
    std::recursive_mutex mutex;
    std::optional<BasePaths> bases;
    std::optional<DirectoryTable> table;
};

Resolved& resolved() {
    static Resolved& instance = *new Resolved;  // folders are also needed while the program ends
    return instance;
}

const DirectoryTable& table() {
    const std::lock_guard lock(resolved().mutex);
    auto& table = resolved().table;
    return table ? *table : table.emplace(BasePaths::Instance());
}

}  // namespace

const BasePaths& BasePaths::Instance() {
    const std::lock_guard lock(resolved().mutex);
    // Kept beside the table so that `resetDirectoryPaths` drops both under one lock, and the next
    // lookup reads the settings afresh.
    auto& bases = resolved().bases;
    return bases ? *bases : bases.emplace();
}

const std::string& directoryPath(DirectoryKind kind) {
    return table()[static_cast<int>(kind)].narrow;
}

std::string findProgramFile(std::string_view fileName) {
    for (const std::string& folder : {directoryPath(DirectoryKind::Bin), programFolder()}) {
        if (std::string file = path::join(folder, fileName); files::isFile(file))
            return file;
    }
    return {};
}

const char* GetDirectoryPathA(int kind) {
    return table()[kind].narrow.c_str();
}

const char16_t* GetDirectoryPathW(int kind) {
    return table()[kind].wide.c_str();
}

bool InitDirectoryPaths() {
    table();
    return true;
}

void resetDirectoryPaths() {
    const std::lock_guard lock(resolved().mutex);
    resolved().table.reset();
    resolved().bases.reset();
}

void CreatePathIfNotExistW(std::u16string_view path) {
    files::createFolders(toNarrow(path));
}

int CopyDefaultsTree(std::string_view target, std::string_view source) {
    // Falls back to EIO when errno holds 0, since a 0 would tell the caller that the copy
    // succeeded.
    const auto failure = [] { return errno != 0 ? errno : EIO; };
    if (!files::createFolders(target))
        return failure();
    for (const auto& name : files::list(source)) {
        const std::string copy = path::join(target, name);
        // The second test is for another program that makes its first start at the same moment.
        if (!files::exists(copy) && !files::copy(path::join(source, name), copy, false) &&
            !files::exists(copy))
            return failure();
    }
    // Recurses into the subfolders after the files; the first error ends the whole copy, and what
    // was copied until then stays.
    for (const auto& name : files::listFolders(source))
        if (const int error = CopyDefaultsTree(path::join(target, name), path::join(source, name)))
            return error;
    return 0;
}

}  // namespace morvalen

int GetDirectoryPath2(int kind, char* buffer) {
    const std::string_view folder = morvalen::GetDirectoryPathA(kind);
    // The terminator needs a place too: 259 characters fit, while 260 give an empty text rather
    // than a shortened path that could name another folder.
    morvalen::copyText(folder.size() < DIRECTORY_PATH_CAPACITY ? folder : "", buffer,
                       DIRECTORY_PATH_CAPACITY);
    return 0;
}

void CreatePathIfNotExist(const char* path) {
    morvalen::files::createFolders(morvalen::viewOf(path));
}
