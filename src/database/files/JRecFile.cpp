#include "database/files/JRecFile.h"

#include <algorithm>
#include <cerrno>

#include "platform/Path.h"

namespace morvalen::db {
namespace {

File openFile(const std::string& path, FileAccess access) {
    if (access != FileAccess::Create)
        return {path, access == FileAccess::Read ? File::Mode::Read : File::Mode::Update};
    File file(path, File::Mode::OpenOrCreate);
    if (!file && files::createFolders(path::folderOf(path)))
        file = File(path, File::Mode::OpenOrCreate);
    return file;
}

}  // namespace

OpenResult JFile::open(const std::string& path, FileAccess access, std::size_t wholeUpTo) {
    // The writer that we waited for may have replaced or removed the file; then its successor is wanted.
    constexpr int mostAttempts = 1000;
    path_ = path;
    length_ = 0;
    whole_.clear();
    inMemory_ = false;
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        file_ = openFile(path, access);
        if (!file_)
            return files::exists(path) ? OpenResult::Failed : OpenResult::Missing;
        if (!file_.isRegular()) {
            file_ = {};
            return OpenResult::Failed;
        }
        // Another program's change of the file is short; one that holds it for long makes the user wait.
        if (access != FileAccess::Read && !file_.lockOrGiveUp(path)) {
            const int error = errno;
            file_ = {};
            errno = error;
            return OpenResult::Failed;
        }
        const std::int64_t size =
            access == FileAccess::Read ? file_.sizeAtOpening() : file_.sizeUnlessRemoved();
        if (size >= 0) {
            length_ = static_cast<std::size_t>(size);
            if (access == FileAccess::Read && length_ <= wholeUpTo)
                keepWhole();
            return OpenResult::Opened;
        }
    }
    return OpenResult::Failed;
}

void JFile::keepWhole() {
    // A file that has shrunk since it was measured is read piece by piece, as a larger one is.
    whole_.resize(length_);
    inMemory_ = file_.readAt(0, whole_) == length_;
    if (!inMemory_)
        whole_.clear();
}

bool JFile::read(std::size_t offset, std::span<char> buffer) const {
    if (inMemory_) {
        if (offset > whole_.size() || buffer.size() > whole_.size() - offset)
            return false;
        std::copy_n(whole_.data() + offset, buffer.size(), buffer.data());
        return true;
    }
    return file_.readAt(static_cast<std::int64_t>(offset), buffer) == buffer.size();
}

bool JFile::write(std::size_t offset, std::string_view bytes) {
    if (file_.writeAt(static_cast<std::int64_t>(offset), bytes)) {
        length_ = std::max(length_, offset + bytes.size());
        return true;
    }
    // Should this fail too, what remains is whole records and at most one torn one.
    static_cast<void>(file_.truncate(static_cast<std::int64_t>(length_)));
    // An empty file says no more than a missing one, and would only be litter after a full disk.
    if (length_ == 0)
        static_cast<void>(files::remove(path_));
    return false;
}

bool JFile::replace(std::string_view bytes) {
    const bool saved = files::save(path_, bytes);
    file_.close();
    return saved;
}

}  // namespace morvalen::db
