#include "platform/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/Path.h"

namespace morvalen {
namespace {

int flagsOf(File::Mode mode) {
    switch (mode) {
    case File::Mode::Read: return O_RDONLY;
    case File::Mode::Update: return O_RDWR;
    case File::Mode::OpenOrCreate:
    case File::Mode::Create: return O_RDWR | O_CREAT;
    case File::Mode::Append: return O_RDWR | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

/// Repeats `step(bytes done so far)` until `count` bytes are done or it makes no progress.
template <class Step>
std::optional<std::size_t> transfer(std::size_t count, Step step) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t moved = step(done);
        if (moved == 0)
            break;
        if (moved > 0)
            done += static_cast<std::size_t>(moved);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return done;
}

thread_local KeptFolders* keptFolders = nullptr;
/// Far more than the folders of the price and report files, and far fewer than the descriptors allowed.
constexpr std::size_t mostKeptFolders = 256;

/// Opens a file as its path is written, from the handle of its folder where one is kept. Only absolute
/// paths are, since their folders do not depend on the current directory.
int openAsWritten(const std::string& native, int flags) {
    const std::size_t slash = native.rfind('/');
    if ((flags & O_ACCMODE) == O_RDONLY && keptFolders != nullptr && native.starts_with('/') && slash > 0 &&
        slash + 1 < native.size()) {
        if (const int folder = KeptFolders::handleOf(native.substr(0, slash)); folder >= 0)
            return openat(folder, native.c_str() + slash + 1, flags);
    }
    return open(native.c_str(), flags);
}

}  // namespace

KeptFolders::KeptFolders() : outer_(std::exchange(keptFolders, this)) {}

KeptFolders::~KeptFolders() {
    keptFolders = outer_;
    for (const auto& [folder, handle] : handles_) {
        if (handle >= 0)
            ::close(handle);
    }
}

int KeptFolders::handleOf(const std::string& folder) {
    if (keptFolders == nullptr)
        return -1;
    auto& handles = keptFolders->handles_;
    if (const auto found = handles.find(folder); found != handles.end())
        return found->second;
    if (handles.size() >= mostKeptFolders)
        return -1;
    // A folder that cannot be opened now is noted as such; its files are then opened by their paths, so
    // one that is made later is found.
    const int handle = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    handles.emplace(folder, handle);
    return handle;
}

File::File(std::string_view path, Mode mode) {
    // A file is usually named as it is spelled on the disk, so that is tried first; only a name that is
    // missing as written is matched without regard to case, before a new file is made.
    // Opening a FIFO would wait for a writer; a reader of one must not wait either, so it reads as its
    // callers see fit.
    // A file that exists is opened without creating it, so that only a new one goes into the folder's
    // listing: a price file is opened once for every day that an import adds.
    const int flags = flagsOf(mode) | O_CLOEXEC | O_NONBLOCK;
    std::string native = path::asWritten(path);
    descriptor_ = openAsWritten(native, flags & ~O_CREAT);
    if (!isOpen() && errno == ENOENT) {
        if (std::string matched = path::toNative(path); matched != native) {
            native = std::move(matched);
            descriptor_ = open(native.c_str(), flags & ~O_CREAT);
        }
        if (!isOpen() && (flags & O_CREAT)) {
            descriptor_ = open(native.c_str(), flags, 0666);
            if (isOpen())
                path::noteCreated(native);
        }
    }
    if (!isOpen())
        return;
    // The file is emptied only after the read-only test, which the system does not make for root.
    struct stat status;
    const bool usable = fstat(descriptor_, &status) == 0 && !S_ISDIR(status.st_mode) &&
                        (mode == Mode::Read || (status.st_mode & S_IWUSR)) &&
                        (mode != Mode::Create || status.st_size == 0 || truncate(0));
    if (!usable) {
        close();
        errno = EACCES;
        return;
    }
    kind_ = S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
    sizeAtOpening_ = mode == Mode::Create ? 0 : status.st_size;
    // Of the flags that can change, only the append flag is wanted. Waiting or not means nothing for a
    // regular file, which is spared the call.
    if (kind_ != Kind::Regular)
        fcntl(descriptor_, F_SETFL, flags & O_APPEND);
}

File File::adopt(int descriptor) {
    File file;
    file.descriptor_ = descriptor;
    return file;
}

std::optional<std::size_t> File::read(std::span<char> buffer) {
    return transfer(buffer.size(), [&](std::size_t done) {
        return ::read(descriptor_, &buffer[done], buffer.size() - done);
    });
}

std::optional<std::size_t> File::readAt(std::int64_t offset, std::span<char> buffer) const {
    return transfer(buffer.size(), [&](std::size_t done) {
        return pread(descriptor_, &buffer[done], buffer.size() - done, offset + done);
    });
}

bool File::write(std::string_view bytes) {
    return bytes.size() == transfer(bytes.size(), [&](std::size_t done) {
               return ::write(descriptor_, &bytes[done], bytes.size() - done);
           });
}

bool File::writeAt(std::int64_t offset, std::string_view bytes) {
    return bytes.size() == transfer(bytes.size(), [&](std::size_t done) {
               return pwrite(descriptor_, &bytes[done], bytes.size() - done, offset + done);
           });
}

bool File::seek(std::int64_t offset) {
    return lseek(descriptor_, offset, SEEK_SET) >= 0;
}

std::int64_t File::position() const {
    return lseek(descriptor_, 0, SEEK_CUR);
}

std::int64_t File::size() const {
    struct stat status;
    return fstat(descriptor_, &status) == 0 ? status.st_size : -1;
}

bool File::isRegular() const {
    if (kind_ != Kind::Unknown)
        return isOpen() && kind_ == Kind::Regular;
    struct stat status;
    return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
}

std::int64_t File::sizeUnlessRemoved() const {
    struct stat status;
    return fstat(descriptor_, &status) == 0 && status.st_nlink > 0 ? status.st_size : -1;
}

bool File::truncate(std::int64_t size) {
    return ftruncate(descriptor_, size) == 0;
}

bool File::sync() {
    return fdatasync(descriptor_) == 0;
}

bool File::lock() {
    return TEMP_FAILURE_RETRY(flock(descriptor_, LOCK_EX)) == 0;
}

bool File::tryLock() {
    return flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

namespace files {
namespace {

std::atomic<LockWaiter> lockWaiter{nullptr};

}  // namespace

LockWaiter setLockWaiter(LockWaiter waiter) {
    return lockWaiter.exchange(waiter);
}

bool waitForLock(std::string_view path, int waitedMilliseconds, int step) {
    const LockWaiter waiter = lockWaiter.load();
    if (waiter && !waiter(path, waitedMilliseconds))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
    return true;
}

}  // namespace files

bool File::lockOrGiveUp(std::string_view path) {
    constexpr int step = 50;
    if (files::lockWaiter.load() == nullptr)
        return lock();
    for (int waited = 0;; waited += step) {
        if (tryLock())
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (!files::waitForLock(path, waited, step)) {
            errno = EWOULDBLOCK;
            return false;
        }
    }
}

bool File::close() {
    return isOpen() && ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace morvalen
