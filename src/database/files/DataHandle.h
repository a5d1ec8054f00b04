// The bytes of an update file: a plain file, or one entry of a zip archive.
#pragma once

#include "database/files/TUnzip.h"
#include "platform/File.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace morvalen::db {

class DataHandle {
public:
    virtual ~DataHandle() = default;

    [[nodiscard]] virtual bool isOpen() const = 0;
    /// The number of bytes delivered, 0 at the end; nothing when reading fails.
    [[nodiscard]] virtual std::optional<std::size_t> read(std::span<char> buffer) = 0;
    /// The number of bytes in all.
    [[nodiscard]] virtual std::uint64_t size() const = 0;
};

class FileHandle final : public DataHandle {
public:
    explicit FileHandle(const std::string& path);

    [[nodiscard]] bool isOpen() const override { return file_.isOpen(); }
    [[nodiscard]] std::optional<std::size_t> read(std::span<char> buffer) override {
        return file_.read(buffer);
    }
    [[nodiscard]] std::uint64_t size() const override { return size_; }

private:
    File file_;
    std::uint64_t size_;
};

/// The archive outlives the handle, and serves no other entry meanwhile.
class ZipHandle final : public DataHandle {
public:
    ZipHandle(TUnzip& archive, std::size_t entryIndex);

    [[nodiscard]] bool isOpen() const override { return isOpen_; }
    [[nodiscard]] std::optional<std::size_t> read(std::span<char> buffer) override {
        return archive_.read(buffer);
    }
    [[nodiscard]] std::uint64_t size() const override { return size_; }

private:
    TUnzip& archive_;
    bool isOpen_;
    std::uint64_t size_;
};

}  // namespace morvalen::db
