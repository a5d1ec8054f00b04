// The entries of an LHA archive, through the system's LHA library, and what the unpacker checks of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lha_reader.h"
#include "platform/Path.h"

namespace morvalen::converter {

/// One pass over an LHA archive's entries, in their order.
class LhaEntries {
public:
    explicit LhaEntries(const std::string& path)
        : stream_(lha_input_stream_from(path::toNative(path).data())),
          reader_(stream_ ? lha_reader_new(stream_) : nullptr) {
        if (reader_)
            lha_reader_set_dir_policy(reader_, LHA_READER_DIR_PLAIN);
    }
    LhaEntries(const LhaEntries&) = delete;
    LhaEntries& operator=(const LhaEntries&) = delete;
    ~LhaEntries() {
        if (reader_)
            lha_reader_free(reader_);
        if (stream_)
            lha_input_stream_free(stream_);
    }

    /// The next entry, or null at the end or at a damaged header.
    [[nodiscard]] LHAFileHeader* next() { return reader_ ? lha_reader_next_file(reader_) : nullptr; }
    [[nodiscard]] std::size_t read(std::span<char> buffer) {
        return lha_reader_read(reader_, buffer.data(), buffer.size());
    }

private:
    LHAInputStream* stream_;
    LHAReader* reader_;
};

/// The check sum of an entry's bytes, begun at 0 and carried on block by block.
[[nodiscard]] std::uint16_t lhaChecksum(std::uint16_t sum, std::span<const char> bytes);

[[nodiscard]] bool isLhaFolder(const LHAFileHeader& header);

/// Every name and folder that the entry's header stores, as stored: the library drops the parts that climb
/// out of a name, and an archive that holds such a name is refused like a zip archive that does.
[[nodiscard]] std::vector<std::string> lhaStoredNames(const LHAFileHeader& header);

/// A name as an archive stores it, in code page 850 as older archivers write, with either separator, made
/// into the system's text with "/" between folders.
[[nodiscard]] std::string lhaPathName(std::string_view stored);

/// The entry's path as the library gives it, made as `lhaPathName` does.
[[nodiscard]] std::string lhaEntryName(const LHAFileHeader& header);

}  // namespace morvalen::converter
