// Reads the entries of a zip archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvalen {

class TUnzip {
public:
    struct Entry {
        std::string name;  ///< as stored: check it before making a path of it
        std::uint64_t size = 0;
        bool isEncrypted = false;  ///< such an entry cannot be read
        bool isUtf8 = false;       ///< the name is UTF-8; otherwise it is in code page 850

        [[nodiscard]] bool isFolder() const { return name.ends_with('/') || name.ends_with('\\'); }
    };

    TUnzip() = default;
    TUnzip(const TUnzip&) = delete;
    TUnzip& operator=(const TUnzip&) = delete;
    ~TUnzip() { close(); }

    /// False when the file is missing or its directory is damaged.
    [[nodiscard]] bool open(const std::string& path);
    void close();
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    /// Makes an entry, counted from 0, the one that `read` delivers.
    [[nodiscard]] bool openEntry(std::size_t index);
    /// The number of bytes delivered, 0 at the entry's end; nothing for damaged data or a wrong checksum.
    [[nodiscard]] std::optional<std::size_t> read(std::span<char> buffer);

private:
    enum class State { Reading, Ended, Failed };

    struct Position {
        std::uint64_t offset = 0;
        std::uint64_t number = 0;
    };

    bool readDirectory();

    void* archive_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Position> positions_;
    std::uint64_t remaining_ = 0;  ///< of the open entry
    State state_ = State::Failed;
};

}  // namespace morvalen
