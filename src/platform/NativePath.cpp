// The step between narrow paths and the file system's names: spelling, and matching without regard to case.
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen::path {
namespace {

/// Unassigned in Windows-1252. With two hexadecimal digits it stands for one native byte.
constexpr char escape = '\x81';

/// Only what `fromNative` escapes is accepted, so no escape can smuggle in a '/', a '.' or a NUL.
std::optional<char> escapedByte(std::string_view text) {
    unsigned byte = 0;
    if (text.size() < 3 || text[0] != escape ||
        std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr != &text[1] + 2)
        return std::nullopt;
    return byte >= 0x80 || byte == '\\' ? std::optional(static_cast<char>(byte)) : std::nullopt;
}

bool exists(const std::string& native) {
    struct stat status;
    return lstat(native.c_str(), &status) == 0;
}

/// The names in the folders looked at so far, by their lower-case form.
class Listings {
public:
    std::optional<std::string> findNoCase(const std::string& folder, std::string_view name) {
        std::error_code error;
        const auto changed = std::filesystem::last_write_time(folder, error);
        if (error)
            return std::nullopt;

        const std::lock_guard lock(mutex_);
        if (listings_.size() > mostFolders)
            listings_.clear();
        Listing& listing = listings_[folder];
        if (listing.changed != changed || listing.read < changed + timeStampTick)
            listing = read(folder, changed);
        const auto found = listing.names.find(keyOf(name));
        return found == listing.names.end() ? std::nullopt : std::optional(found->second);
    }

    /// Follows a change that the program made itself, so that making many files in a folder does not read
    /// its listing again after each of them. A listing that is in doubt is left to be read again.
    void add(const std::string& folder, std::string name) {
        std::error_code error;
        const auto changed = std::filesystem::last_write_time(folder, error);
        if (error)
            return;
        const std::lock_guard lock(mutex_);
        const auto found = listings_.find(folder);
        if (found == listings_.end() || found->second.read < found->second.changed + timeStampTick)
            return;
        Listing& listing = found->second;
        std::string& chosen = listing.names[keyOf(name)];
        if (chosen.empty() || name < chosen)
            chosen = std::move(name);
        // The listing was current just before this change, which the lookup made when it found no such
        // name, and now holds it too.
        listing.changed = changed;
        listing.read = std::max(listing.read, changed + timeStampTick);
    }

private:
    using FileTime = std::filesystem::file_time_type;

    struct Listing {
        FileTime changed = FileTime::min();
        FileTime read = FileTime::min();
        std::unordered_map<std::string, std::string> names;
    };

    static constexpr std::size_t mostFolders = 1024;
    /// A second change within this time may leave the folder's time stamp as it was.
    static constexpr std::chrono::milliseconds timeStampTick{20};

    static std::string keyOf(std::string_view nativeName) { return toLower(fromNative(nativeName)); }

    static Listing read(const std::string& folder, FileTime changed) {
        Listing listing{changed, FileTime::clock::now()};
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error)) {
            std::string name = entry->path().filename();
            std::string& chosen = listing.names[keyOf(name)];
            if (chosen.empty() || name < chosen)
                chosen = std::move(name);
        }
        return listing;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Listing> listings_;
};

Listings& listings() {
    static Listings& listings = *new Listings;  // paths are also resolved while the program ends
    return listings;
}

std::string matchCase(const std::string& native) {
    if (native.empty() || exists(native))
        return native;
    const auto slash = native.rfind('/');
    const std::string folder = slash == native.npos ? "" : matchCase(native.substr(0, slash)) + '/';
    const std::string name = native.substr(slash + 1);
    if (!native.starts_with(folder) && exists(folder + name))
        return folder + name;
    return folder + listings().findNoCase(folder.empty() ? "." : folder, name).value_or(name);
}

}  // namespace

std::string fromNative(std::string_view native) {
    std::string narrow;
    while (!native.empty()) {
        const std::string_view before = native;
        const auto character = codepage::fromUnicode(codepage::takeUtf8(native));
        if (character && *character != escape && *character != '\\')
            narrow += *character;
        else
            for (const char byte : before.substr(0, before.size() - native.size()))
                narrow += formatText("%c%02X", escape, static_cast<unsigned char>(byte));
    }
    return narrow;
}

std::string nativeSpelling(std::string_view text) {
    std::string native;
    for (auto found = text.find(escape); found != text.npos; found = text.find(escape)) {
        const auto byte = escapedByte(text.substr(found));
        native += toUtf8(text.substr(0, byte ? found : found + 1));
        if (byte)
            native += *byte;
        text.remove_prefix(found + (byte ? 3 : 1));
    }
    return native + toUtf8(text);
}

void noteCreated(const std::string& native) {
    const auto slash = native.rfind('/');
    if (slash == native.npos)
        listings().add(".", native);
    else if (slash + 1 < native.size())
        listings().add(native.substr(0, slash + 1), native.substr(slash + 1));
}

std::string asWritten(std::string_view path) {
    std::string narrow(path);
    std::ranges::replace(narrow, '\\', '/');
    return nativeSpelling(narrow);
}

std::string toNative(std::string_view path) {
    constexpr std::size_t longestPath = 4096;
    std::string native = asWritten(path);
    return native.size() > longestPath ? native : matchCase(native);
}

std::string asFound(std::string_view path) {
    const std::string native = toNative(path);
    return native == asWritten(path) ? std::string(path) : fromNative(native);
}

}  // namespace morvalen::path
