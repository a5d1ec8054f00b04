// Files and folders by narrow path: an open file, whole-file reads and atomic saves, and listings.
//
// A file is read-only when its owner's write bit is clear. Such a file is never written, replaced or
// removed, also when the program runs as root.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvalen {

/// An open file, unbuffered.
class File {
public:
    enum class Mode {
        Read,
        Update,        ///< read and write an existing file
        OpenOrCreate,  ///< as Update, creating a missing file
        Create,        ///< read and write, emptying the file: only for what is not worth `files::save`
        Append,        ///< every write goes to the end; a missing file is created
    };

    File() = default;
    File(std::string_view path, Mode mode);
    File(File&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)),
          kind_(std::exchange(other.kind_, Kind::Unknown)),
          sizeAtOpening_(std::exchange(other.sizeAtOpening_, -1)) {}
    File& operator=(File other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        std::swap(kind_, other.kind_);
        std::swap(sizeAtOpening_, other.sizeAtOpening_);
        return *this;
    }
    ~File() { close(); }

    /// Takes over an open descriptor.
    [[nodiscard]] static File adopt(int descriptor);

    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
    explicit operator bool() const { return isOpen(); }
    [[nodiscard]] int descriptor() const { return descriptor_; }

    /// Fills the buffer unless the file ends first. Answers the bytes read, or nothing on an error.
    [[nodiscard]] std::optional<std::size_t> read(std::span<char> buffer);
    [[nodiscard]] std::optional<std::size_t> readAt(std::int64_t offset, std::span<char> buffer) const;

    /// True only when every byte was written.
    [[nodiscard]] bool write(std::string_view bytes);
    [[nodiscard]] bool writeAt(std::int64_t offset, std::string_view bytes);

    [[nodiscard]] bool seek(std::int64_t offset);
    /// Both are -1 on an error.
    [[nodiscard]] std::int64_t position() const;
    [[nodiscard]] std::int64_t size() const;
    /// The size when the path was opened, without asking the system again: for a reader that takes the file
    /// as it was then. -1 for an adopted descriptor.
    [[nodiscard]] std::int64_t sizeAtOpening() const { return isOpen() ? sizeAtOpening_ : -1; }
    /// False for a pipe, a device or a socket, which a reader of files refuses: it could wait for ever.
    [[nodiscard]] bool isRegular() const;
    /// As `size`, but also -1 when the file has been removed or replaced since it was opened.
    [[nodiscard]] std::int64_t sizeUnlessRemoved() const;
    [[nodiscard]] bool truncate(std::int64_t size);

    /// Returns when the data is on the disk.
    [[nodiscard]] bool sync();

    /// Waits for, or tries to take, the file's exclusive advisory lock, which lasts until it is closed.
    bool lock();
    [[nodiscard]] bool tryLock();
    /// As `lock`, while the program's lock waiter (`files::setLockWaiter`) lets it wait for the file at
    /// `path`; when the waiter gives up it fails with EWOULDBLOCK.
    bool lockOrGiveUp(std::string_view path);

    bool close();

private:
    /// What the file is, as far as it was seen when opened: an open file never changes its kind.
    enum class Kind { Unknown, Regular, Other };

    int descriptor_ = -1;
    Kind kind_ = Kind::Unknown;
    std::int64_t sizeAtOpening_ = -1;
};

/// While one lives, the files that its thread opens to read are opened from handles of their folders, which
/// it keeps until it goes: a long run of reads in a few folders, such as a table filled from the files of
/// every instrument, is spared a walk of every whole path. A folder counts as it was when first used, so
/// one that is renamed or replaced in the meantime is not seen; files that come and go in it are.
class KeptFolders {
public:
    KeptFolders();
    ~KeptFolders();
    KeptFolders(const KeptFolders&) = delete;
    KeptFolders& operator=(const KeptFolders&) = delete;

    /// The innermost scope's handle of a folder, by its native path; -1 without a scope, or when the folder
    /// could not be opened or no more are kept.
    [[nodiscard]] static int handleOf(const std::string& folder);

private:
    std::unordered_map<std::string, int> handles_;
    KeptFolders* outer_ = nullptr;
};

namespace files {

/// Asked again and again while a program waits for a file or database that another program holds: the path,
/// and how long it has waited so far. It may let the windows repaint and show that the program waits;
/// answering false gives up. A program without one waits for as long as it takes.
using LockWaiter = bool (*)(std::string_view path, int waitedMilliseconds);
/// Answers the waiter that was set before; null removes it.
LockWaiter setLockWaiter(LockWaiter waiter);
/// Waits `step` milliseconds unless the waiter gives up; true to try again. Without a waiter always true.
[[nodiscard]] bool waitForLock(std::string_view path, int waitedMilliseconds, int step);

struct Info {
    bool isFolder = false;
    bool readOnly = false;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;  ///< since 1970, UTC
    std::uint64_t identity = 0;            ///< changes when the file is replaced by a save

    [[nodiscard]] std::int64_t modifiedSeconds() const { return modifiedNanoseconds / 1'000'000'000; }
    bool operator==(const Info&) const = default;
};

[[nodiscard]] std::optional<Info> info(std::string_view path);
[[nodiscard]] bool exists(std::string_view path);
[[nodiscard]] bool isFile(std::string_view path);
[[nodiscard]] bool isFolder(std::string_view path);
[[nodiscard]] bool isReadOnly(std::string_view path);
[[nodiscard]] bool isSameFile(std::string_view a, std::string_view b);
bool setReadOnly(std::string_view path, bool readOnly);

/// The whole file; nothing when it is missing, cannot be read (`exists` tells which) or is no regular file.
[[nodiscard]] std::optional<std::string> read(std::string_view path);
/// All that a file or a pipe holds, to its end: for what is run on purpose, such as a script.
[[nodiscard]] std::optional<std::string> readToEnd(std::string_view path);

struct SaveOptions {
    bool ownerOnly = false;  ///< for a file that holds a secret
    bool sync = true;        ///< without it the save is safe against a crash, but not against a power cut
};

/// Replaces the file in one step: whatever happens, it holds either the old or the new bytes. On a failure
/// errno tells why.
[[nodiscard]] bool save(std::string_view path, std::string_view bytes, SaveOptions options = {});

/// Copies by `save`. Without `overwrite` an existing target is a failure.
[[nodiscard]] bool copy(std::string_view from, std::string_view to, bool overwrite = true);

/// Renames a file or folder in one step, replacing a file at `to`. A file may move to another disk.
[[nodiscard]] bool rename(std::string_view from, std::string_view to);

/// Removes a file or an empty folder.
bool remove(std::string_view path);
bool removeTree(std::string_view folder);
[[nodiscard]] bool moveToTrash(std::string_view path);

/// Renames a file that could not be read to a free "NAME.bad", so that a later save cannot destroy it.
[[nodiscard]] bool setAside(std::string_view path);

/// Removes, in the folder and below it, the hidden copies that saves cut short by the end of their process
/// left behind; the copies of a process that still runs stay. Answers how many went.
int removeLeftoverSaves(std::string_view folder);

/// Whether a write to `path` lands below one of the folders, once ".." and symbolic links are resolved as
/// far as they exist: the test for a path that a file names, before the program writes there.
[[nodiscard]] bool landsInside(std::string_view path, std::initializer_list<std::string_view> folders);

/// Creates the folder and its missing parents; true when it exists afterwards.
bool createFolders(std::string_view folder);

/// Creates a folder with a fresh name, for its owner only. Answers its path with a separator, or "".
[[nodiscard]] std::string createPrivateFolder(std::string_view parent, std::string_view prefix);

// The names that match the pattern, in collation order. Names that begin with a dot are left out.
[[nodiscard]] std::vector<std::string> list(std::string_view folder, std::string_view pattern = "*");
[[nodiscard]] std::vector<std::string> listFolders(std::string_view folder, std::string_view pattern = "*");

}  // namespace files
}  // namespace morvalen
