// The operations on whole files and folders that File.h declares.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen::files {
namespace {

namespace fs = std::filesystem;

std::optional<struct stat> statusOf(const std::string& native) {
    struct stat status;
    return stat(native.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

constexpr std::string_view temporaryPrefix = ".save-";

/// Hidden from listings, and unique among all programs that save into the folder.
fs::path temporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter;
    return target.parent_path() / formatText("%s%d-%u", temporaryPrefix, getpid(), counter++);
}

/// The process that made a temporary file of this name, if the name is one.
std::optional<pid_t> saverOf(std::string_view name) {
    if (!name.starts_with(temporaryPrefix))
        return std::nullopt;
    name.remove_prefix(temporaryPrefix.size());
    const auto dash = name.find('-');
    const auto process = parseInt(name.substr(0, dash));
    if (dash == name.npos || !process || *process <= 0 || !parseInt(name.substr(dash + 1)))
        return std::nullopt;
    return *process;
}

bool moveIntoPlace(const fs::path& temporary, const fs::path& target, bool overwrite) {
    if (!overwrite) {
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        // Network and encrypted home folders often lack that flag; there a look beforehand has to do.
        if (errno != EINVAL || statusOf(target))
            return false;
    }
    return ::rename(temporary.c_str(), target.c_str()) == 0;
}

/// A file with no name yet in the target's folder, so that a save cut short leaves nothing behind; invalid
/// where the file system cannot make one.
File unnamedBeside(const fs::path& target, mode_t mode) {
    return File::adopt(open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                            O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
}

/// How many taken names a save passes over before it gives up: another program's files, or a planted trap.
constexpr int mostTemporaryTries = 1000;

/// Gives an unnamed file a temporary name beside the target that no file has yet; empty when it cannot.
fs::path nameUnnamed(const File& file, const fs::path& target) {
    const std::string self = formatText("/proc/self/fd/%d", file.descriptor());
    for (int attempt = 0; attempt < mostTemporaryTries; ++attempt) {
        fs::path temporary = temporaryBeside(target);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return temporary;
        if (errno != EEXIST)
            break;
    }
    return {};
}

/// Makes a new file of a temporary name beside the target, never opening one that is there already.
File createBeside(const fs::path& target, mode_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < mostTemporaryTries; ++attempt) {
        temporary = temporaryBeside(target);
        File file =
            File::adopt(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file || errno != EEXIST)
            return file;
    }
    return File();
}

bool writeWhole(File& file, std::string_view bytes, mode_t mode, bool fixMode, bool sync) {
    if (fixMode)
        fchmod(file.descriptor(), mode);  // the umask must not narrow what the user has chosen
    return file.write(bytes) && (!sync || file.sync());
}

bool saveNative(fs::path target, std::string_view bytes, SaveOptions options, bool overwrite) {
    std::error_code error;
    const auto old = statusOf(target);
    if (old && (!S_ISREG(old->st_mode) || !(old->st_mode & S_IWUSR))) {
        // The owner's write bit off answers as the system does for such a file.
        errno = S_ISREG(old->st_mode) ? EACCES : S_ISDIR(old->st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (old && fs::is_symlink(target, error))
        target = fs::canonical(target, error);

    const mode_t mode = options.ownerOnly ? 0600 : old ? old->st_mode & 0777 : 0666;
    const bool fixMode = old.has_value();
    // Only a name that this save made is ever written, moved or removed.
    fs::path temporary;
    bool named = false;
    if (File unnamed = unnamedBeside(target, mode)) {
        if (!writeWhole(unnamed, bytes, mode, fixMode, options.sync))
            return false;
        temporary = nameUnnamed(unnamed, target);
        named = !temporary.empty() && unnamed.close();
    }
    if (!named) {
        if (!temporary.empty())
            unlink(temporary.c_str());
        File file = createBeside(target, mode, temporary);
        if (!file)
            return false;
        named = writeWhole(file, bytes, mode, fixMode, options.sync) && file.close();
    }
    const bool saved = named && moveIntoPlace(temporary, target, overwrite);
    if (saved) {
        path::noteCreated(target.native());
    } else {
        // errno keeps the reason of the failure, which the caller may show.
        const int reason = errno;
        unlink(temporary.c_str());
        errno = reason;
    }
    return saved;
}

std::vector<std::string> listEntries(std::string_view folder, std::string_view pattern, bool folders) {
    std::vector<std::string> names;
    std::error_code error, ignored;
    const std::string native = folder.empty() ? "." : path::toNative(folder);
    for (fs::directory_iterator entry(native, error), end; entry != end; entry.increment(error)) {
        std::string name = path::fromNative(entry->path().filename().native());
        if (!name.starts_with('.') && entry->is_directory(ignored) == folders && path::matches(name, pattern))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    std::ranges::stable_sort(names, CollatesBefore{});
    return names;
}

}  // namespace

std::optional<Info> info(std::string_view path) {
    const auto status = statusOf(path::toNative(path));
    if (!status)
        return std::nullopt;
    return Info{.isFolder = S_ISDIR(status->st_mode),
                .readOnly = !(status->st_mode & S_IWUSR),
                .size = status->st_size,
                .modifiedNanoseconds = status->st_mtim.tv_sec * 1'000'000'000 + status->st_mtim.tv_nsec,
                .identity = status->st_ino};
}

bool exists(std::string_view path) {
    return info(path).has_value();
}

bool isFile(std::string_view path) {
    const auto found = info(path);
    return found && !found->isFolder;
}

bool isFolder(std::string_view path) {
    return info(path).value_or(Info{}).isFolder;
}

bool isReadOnly(std::string_view path) {
    return info(path).value_or(Info{}).readOnly;
}

bool isSameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    return fs::equivalent(path::toNative(a), path::toNative(b), error);
}

bool setReadOnly(std::string_view path, bool readOnly) {
    std::error_code error;
    fs::permissions(path::toNative(path), fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    return !error;
}

std::optional<std::string> read(std::string_view path) {
    File file(path, File::Mode::Read);
    const std::int64_t size = file.sizeAtOpening();
    if (size < 0 || !file.isRegular())
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const auto count = file.read(bytes);
    if (!count)
        return std::nullopt;
    bytes.resize(*count);
    return bytes;
}

std::optional<std::string> readToEnd(std::string_view path) {
    // Unlike `File`, this waits for a pipe's writer to come.
    File file = File::adopt(open(path::toNative(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const std::optional<std::size_t> count = file.read(block);
        if (!count)
            return std::nullopt;
        bytes.append(block, *count);
        if (*count < sizeof block)
            return bytes;
    }
}

bool save(std::string_view path, std::string_view bytes, SaveOptions options) {
    return !path.empty() && saveNative(path::toNative(path), bytes, options, true);
}

bool copy(std::string_view from, std::string_view to, bool overwrite) {
    const auto bytes = read(from);
    return bytes && saveNative(path::toNative(to), *bytes, {}, overwrite);
}

bool rename(std::string_view from, std::string_view to) {
    const fs::path source = path::toNative(from);
    fs::path target = path::toNative(to);
    if (source == target)  // only the case of the name changes
        target.replace_filename(path::nativeSpelling(path::fileName(to)));
    else if (isReadOnly(to))
        return false;
    if (::rename(source.c_str(), target.c_str()) == 0)
        return true;
    return errno == EXDEV && copy(from, to) && unlink(source.c_str()) == 0;
}

bool remove(std::string_view path) {
    std::error_code error;
    return !isReadOnly(path) && fs::remove(path::toNative(path), error);
}

bool removeTree(std::string_view folder) {
    std::error_code error;
    fs::remove_all(path::toNative(folder), error);
    return !error;
}

bool moveToTrash(std::string_view path) {
    if (isReadOnly(path))
        return false;
    // Without the user's data folder Qt makes its trash in the current directory and reports success.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !dataHome.isEmpty() && QDir().mkpath(dataHome) &&
           QFile::moveToTrash(QString::fromStdString(path::toNative(path::absolute(path))));
}

bool setAside(std::string_view path) {
    std::string aside = formatText("%s.bad", path);
    for (int number = 2; exists(aside); ++number)
        aside = formatText("%s.bad%d", path, number);
    return rename(path, aside);
}

int removeLeftoverSaves(std::string_view folder) {
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(path::toNative(folder), error), end; entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> saver = saverOf(entry->path().filename().native());
        // A process that another user runs answers EPERM, and is alive.
        if (saver && entry->is_regular_file(error) && kill(*saver, 0) != 0 && errno == ESRCH)
            removed += unlink(entry->path().c_str()) == 0;
    }
    return removed;
}

bool landsInside(std::string_view path, std::initializer_list<std::string_view> folders) {
    // Native names, compared as they are spelt: beside a folder there may be another that differs only in
    // case.
    const auto resolved = [](std::string_view name) {
        std::error_code error;
        const fs::path full = fs::weakly_canonical(fs::absolute(path::toNative(name), error), error);
        return error ? std::string() : full.native();
    };
    const std::string target = resolved(path);
    return !target.empty() && std::ranges::any_of(folders, [&](std::string_view folder) {
        const std::string inside = folder.empty() ? "" : resolved(folder);
        return !inside.empty() && target.size() > inside.size() + 1 && target.starts_with(inside) &&
               (inside.ends_with('/') || target[inside.size()] == '/');
    });
}

bool createFolders(std::string_view folder) {
    std::error_code error;
    const std::string native(path::withoutSeparator(path::toNative(folder)));
    if (fs::create_directories(native, error))
        path::noteCreated(native);
    return isFolder(folder);
}

std::string createPrivateFolder(std::string_view parent, std::string_view prefix) {
    std::string native = path::toNative(path::join(parent, prefix) + "XXXXXX");
    return mkdtemp(native.data()) ? path::withSeparator(path::fromNative(native)) : "";
}

std::vector<std::string> list(std::string_view folder, std::string_view pattern) {
    return listEntries(folder, pattern, false);
}

std::vector<std::string> listFolders(std::string_view folder, std::string_view pattern) {
    return listEntries(folder, pattern, true);
}

}  // namespace morvalen::files
