/*
 * Decodes the names in an LHA header's raw bytes and computes an entry's check sum. lhaStoredNames
 * walks the header according to its level and returns names still in the archive's code page, so
 * they need lhaPathName before a path check; lhaEntryName has that step built in. A read past the
 * end of the header gives 0 instead of failing.
 */
#include "converter/run/LhaEntries.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Strings.h"

namespace morvalen::converter {
namespace {

// Where the fields of an entry's header lie, from its start.
constexpr std::size_t levelAt = 20;
constexpr std::size_t nameLengthAt = 21;  // levels 0 and 1
constexpr std::size_t nameAt = 22;
constexpr std::size_t afterLevel1Name = 3;  // the check sum and the system's id
constexpr std::size_t level2Extension = 24;
constexpr std::size_t level3Extension = 28;
// The kinds of extended header that hold a name.
constexpr unsigned fileNameKind = 1;
constexpr unsigned folderNameKind = 2;

}  // namespace

// This is the reflected CRC-16 with polynomial 0xA001, lowest bit first. From 0, the single byte
// 0x01 gives 0xC0C1. Passing the last sum back in makes the result independent of how the data is
// cut into blocks.
std::uint16_t lhaChecksum(std::uint16_t sum, std::span<const char> bytes) {
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = static_cast<std::uint16_t>(sum & 1 ? (sum >> 1) ^ 0xA001 : sum >> 1);
    }
    return sum;
}

// A symbolic link carries the folder method too, so the missing target is what tells a real
// folder.
bool isLhaFolder(const LHAFileHeader& header) {
    return std::string_view(header.compress_method) == LHA_COMPRESS_TYPE_DIR &&
           header.symlink_target == nullptr;
}

std::vector<std::string> lhaStoredNames(const LHAFileHeader& header) {
    const std::string_view raw(reinterpret_cast<const char*>(header.raw_data), header.raw_data_len);
    const auto byte = [&](std::size_t at) {
        return at < raw.size() ? static_cast<std::uint8_t>(raw[at]) : 0U;
    };
    // Reads a little-endian number from its highest byte down: the bytes 34 12 give 0x1234.
    const auto word = [&](std::size_t at, int width) {
        std::size_t value = 0;
        for (int index = width - 1; index >= 0; --index)
            value = value << 8 | byte(at + static_cast<std::size_t>(index));
        return value;
    };
    std::vector<std::string> names;
    const unsigned level = byte(levelAt);
    std::size_t extension = 0;  // where the size of the first extended header lies
    int width = 2;
    if (level <= 1) {
        // The minimum keeps substr from throwing when the header is shorter than the name's
        // offset.
        names.emplace_back(raw.substr(std::min(nameAt, raw.size()), byte(nameLengthAt)));
        if (level == 0)
            return names;
        // With a name of 12 bytes this is 22 + 12 + 3 = 37.
        extension = nameAt + byte(nameLengthAt) + afterLevel1Name;
    } else {
        width = level == 3 ? 4 : 2;
        extension = level == 3 ? level3Extension : level2Extension;
    }
    // Each extended header: its kind, its data, and the size of the next one.
    for (std::size_t size = word(extension, width), at = extension + static_cast<std::size_t>(width);
         size > static_cast<std::size_t>(width) && at + size <= raw.size();
         at += size, size = word(at - static_cast<std::size_t>(width), width)) {
        const unsigned kind = byte(at);
        if (kind == fileNameKind || kind == folderNameKind) {
            // A size counts the kind byte, the data and the next size field: 8 at width 2 leaves 8
            // - 1 - 2 = 5 bytes of name. The loop's test that size exceeds width keeps this
            // subtraction from wrapping.
            std::string name(raw.substr(at + 1, size - 1 - static_cast<std::size_t>(width)));
            // 0xFF separates folders here. It must go before the code page conversion, which would
            // turn it into an ordinary character.
            std::ranges::replace(name, '\xFF', '/');
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string lhaPathName(std::string_view stored) {
    return replaceAll(fromCodePage850(stored), "\\", "/");
}

std::string lhaEntryName(const LHAFileHeader& header) {
    // Either part may be null, which a std::string must not be built from.
    return lhaPathName(std::string(header.path ? header.path : "") +
                       (header.filename ? header.filename : ""));
}

}  // namespace morvalen::converter
