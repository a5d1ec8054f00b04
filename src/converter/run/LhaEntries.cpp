#include "converter/run/LhaEntries.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Strings.h"

namespace morvalen::converter {

std::uint16_t lhaChecksum(std::uint16_t sum, std::span<const char> bytes) {
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = static_cast<std::uint16_t>(sum & 1 ? (sum >> 1) ^ 0xA001 : sum >> 1);
    }
    return sum;
}

bool isLhaFolder(const LHAFileHeader& header) {
    return std::string_view(header.compress_method) == LHA_COMPRESS_TYPE_DIR &&
           header.symlink_target == nullptr;
}

std::vector<std::string> lhaStoredNames(const LHAFileHeader& header) {
    const std::string_view raw(reinterpret_cast<const char*>(header.raw_data), header.raw_data_len);
    const auto byte = [&](std::size_t at) {
        return at < raw.size() ? static_cast<std::uint8_t>(raw[at]) : 0U;
    };
    const auto word = [&](std::size_t at, int width) {
        std::size_t value = 0;
        for (int index = width - 1; index >= 0; --index)
            value = value << 8 | byte(at + static_cast<std::size_t>(index));
        return value;
    };
    std::vector<std::string> names;
    const unsigned level = byte(20);
    std::size_t extension = 0;  // where the size of the first extended header lies
    int width = 2;
    if (level <= 1) {
        names.emplace_back(raw.substr(std::min<std::size_t>(22, raw.size()), byte(21)));
        if (level == 0)
            return names;
        extension = 22 + byte(21) + 3;
    } else {
        width = level == 3 ? 4 : 2;
        extension = level == 3 ? 28 : 24;
    }
    // Each extended header: its kind, its data, and the size of the next one.
    for (std::size_t size = word(extension, width), at = extension + static_cast<std::size_t>(width);
         size > static_cast<std::size_t>(width) && at + size <= raw.size();
         at += size, size = word(at - static_cast<std::size_t>(width), width)) {
        const unsigned kind = byte(at);
        if (kind == 1 || kind == 2) {
            std::string name(raw.substr(at + 1, size - 1 - static_cast<std::size_t>(width)));
            std::ranges::replace(name, '\xFF', '/');
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string lhaEntryName(const LHAFileHeader& header) {
    const std::string name =
        std::string(header.path ? header.path : "") + (header.filename ? header.filename : "");
    return replaceAll(fromCodePage850(name), "\\", "/");
}

}  // namespace morvalen::converter
