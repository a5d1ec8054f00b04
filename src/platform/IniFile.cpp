/*
 * Reads settings through a cache of parsed documents that the whole process shares, and writes
 * them by changing a fresh copy of the file. The getters go through document, whose immutable
 * result stays valid for its holder after the file changes. The setters and removals hand a change
 * to update, which skips the cache and reads the file itself under the folder's lock.
 */
#include "platform/IniFile.h"

#include <fcntl.h>

#include <chrono>
#include <mutex>
#include <unordered_map>

#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

class DocumentCache {
public:
    std::shared_ptr<const IniDocument> get(const std::string& path) {
        // Taken before the read: if the file changes in between, the stored information is the
        // older one and the next call reads again. The other order could keep old text under the
        // new stamp.
        const auto info = files::info(path);
        const std::lock_guard lock(mutex_);
        if (const auto found = entries_.find(path); found != entries_.end() && found->second.info == info)
            return found->second.document;

        const bool keep = info && isSettled(*info);
        const auto text = files::read(path);
        auto document = std::make_shared<const IniDocument>(text.value_or(""));
        // A missing or unreadable file gives an empty document that is not stored, so the next
        // call tries again.
        if (text && keep)
            entries_[path] = {*info, document};
        return document;
    }

private:
    struct Entry {
        files::Info info;
        std::shared_ptr<const IniDocument> document;
    };

    /// A file changed a moment ago can change again without getting a new time stamp.
    static bool isSettled(const files::Info& info) {
        using namespace std::chrono;
        // A stamp in the future gives a negative age, which also counts as unsettled.
        return system_clock::now().time_since_epoch() - nanoseconds(info.modifiedNanoseconds) > 20ms;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

/// Writers take turns by locking the folder, since a save replaces the file itself.
File lockFolderOf(const std::string& file) {
    const std::string folder = path::toNative(path::folderOf(path::absolute(file)));
    File lock = File::adopt(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    lock.lock();
    return lock;
}

}  // namespace

std::shared_ptr<const IniDocument> IniFile::document() const {
    static DocumentCache& cache = *new DocumentCache;  // settings are also read while the program ends
    return cache.get(path_);
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    return document()->find(section, key);
}

std::string IniFile::getString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return find(section, key).value_or(std::string(fallback));
}

std::int32_t IniFile::getInt(std::string_view section, std::string_view key, std::int32_t fallback) const {
    const std::string value = getString(section, key);
    return value.empty() ? fallback : leadingInt(value);
}

bool IniFile::setString(std::string_view section, std::string_view key, std::string_view value) const {
    return update([&](IniDocument& document) { return document.set(section, key, value); });
}

bool IniFile::setInt(std::string_view section, std::string_view key, std::int32_t value) const {
    return setString(section, key, std::to_string(value));
}

bool IniFile::removeKey(std::string_view section, std::string_view key) const {
    return update([&](IniDocument& document) {
        document.removeKey(section, key);
        return true;
    });
}

bool IniFile::removeSection(std::string_view section) const {
    return update([&](IniDocument& document) {
        document.removeSection(section);
        return true;
    });
}

bool IniFile::update(const std::function<bool(IniDocument&)>& change) const {
    // Held from the read to the save; otherwise a change that another writer saved in between
    // would be lost.
    const File lock = lockFolderOf(path_);
    const auto before = files::exists(path_) ? files::read(path_) : "";
    // An existing file that cannot be read stops here, since a save would replace its content with
    // the new entries alone.
    if (!before)
        return false;
    IniDocument document(*before);
    if (!change(document))
        return false;
    const std::string after = document.text();
    // Equal text does not show whether ownerOnly has been applied yet, so with that option even an
    // unchanged text is saved.
    return (after == *before && !options_.ownerOnly) || files::save(path_, after, options_);
}

}  // namespace morvalen
