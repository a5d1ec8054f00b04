// The stream over a file.
#include "foundation/core/streams/VFile.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace morvalen {
namespace {

// Serves the stream interface from a platform file. Opening selects the path and file mode; after
// that, transfers go to the file, apart from one put-back character held in memory. That character
// counts as unread: reading hands it out first, the position is one less while it is held, and
// writing or seeking drops it. Offsets are clamped to 0 through INT_MAX, because the interface
// counts in int.
int asOffset(std::int64_t offset) {
    return static_cast<int>(std::clamp<std::int64_t>(offset, 0, INT_MAX));
}

}  // namespace

bool VFile::open(Mode mode) {
    close();
    mode_ = mode;
    switch (mode) {
    case Mode::Temporary: path_.makeTempName(); [[fallthrough]];
    case Mode::Create: file_ = File(path_, File::Mode::Create); break;
    case Mode::Read: file_ = openExisting(File::Mode::Read); break;
    case Mode::Write:
    case Mode::ReadWrite: file_ = openExisting(File::Mode::Update); break;
    case Mode::StandardInput: file_ = File("/dev/stdin", File::Mode::Read); break;
    case Mode::StandardOutput: file_ = File("/dev/stdout", File::Mode::Append); break;
    case Mode::StandardError: file_ = File("/dev/stderr", File::Mode::Append); break;
    }
    return isOpen();
}

File VFile::openExisting(File::Mode mode) {
    // The path as given wins; the folders are searched only when nothing exists there.
    if (!searchKey_.empty() && !path_.exists())
        path_.searchPath(searchKey_);
    return File(path_, mode);
}

bool VFile::close() {
    putBack_.reset();
    return !isOpen() || file_.close();
}

bool VFile::canRead() const {
    return mode_ == Mode::Read || mode_ == Mode::ReadWrite || mode_ == Mode::Temporary ||
           mode_ == Mode::StandardInput;
}

bool VFile::canWrite() const {
    return mode_ != Mode::Read && mode_ != Mode::StandardInput;
}

int VFile::read(void* destination, int count) {
    if (!isOpen() || !canRead() || !destination || count <= 0)
        return 0;
    const std::span buffer(static_cast<char*>(destination), static_cast<std::size_t>(count));
    // With a character put back and a count of 4, the file is asked for 3 bytes, placed from index
    // 1.
    const std::size_t taken = putBack_ ? 1 : 0;
    if (putBack_)
        buffer.front() = *std::exchange(putBack_, std::nullopt);
    const std::optional<std::size_t> got = file_.read(buffer.subspan(taken));
    return got ? static_cast<int>(taken + *got) : -1;
}

int VFile::write(const void* source, int count) {
    if (!isOpen() || !canWrite() || !source || count <= 0)
        return 0;
    // Moves the file back over the put-back character, so the write starts where position() says.
    if (putBack_)
        seek(position());
    return file_.write({static_cast<const char*>(source), static_cast<std::size_t>(count)}) ? count : -1;
}

int VFile::getChar() {
    unsigned char byte = 0;
    return read(&byte, 1) == 1 ? byte : endOfStream;
}

int VFile::length() const {
    return asOffset(file_.size());
}

int VFile::position() const {
    return asOffset(file_.position() - (putBack_ ? 1 : 0));
}

int VFile::seek(int target) {
    putBack_.reset();
    target = seekTarget(target);
    return file_.seek(target) ? target : -1;
}

bool VFile::setLength(int length) {
    // Seeking to the old position clamps it to the new length: 80 becomes 50 when the file is cut
    // to 50.
    return canWrite() && length >= 0 && file_.truncate(length) && seek(position()) >= 0;
}

}  // namespace morvalen
