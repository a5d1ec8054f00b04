/*
 * Represents a lock by an open, locked file in the runtime folder, so file_ being open is the same
 * as owning the lock.
 */
#include "platform/NamedLock.h"

#include <algorithm>

#include "platform/Environment.h"
#include "platform/Path.h"

namespace morvalen {

File NamedLock::open() const {
    std::string fileName = name_ + ".lock";
    // The name a/b becomes a-b.lock, which keeps the file inside the folder.
    std::ranges::replace_if(fileName, path::isSeparator, '-');
    const std::string folder = runtimeFolder();
    return folder.empty() ? File() : File(folder + fileName, File::Mode::OpenOrCreate);
}

bool NamedLock::tryLock() {
    if (File file = ownsLock() ? File() : open(); file.tryLock())
        file_ = std::move(file);
    return ownsLock();
}

bool NamedLock::lock() {
    if (File file = ownsLock() ? File() : open(); file.lock())
        file_ = std::move(file);
    return ownsLock();
}

bool NamedLock::isHeld(std::string_view name) {
    File file = NamedLock(name).open();
    // A lock won by this trial goes again with the local file.
    return file && !file.tryLock();
}

}  // namespace morvalen
