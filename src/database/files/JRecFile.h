// A file of fixed-size records that several programs share.
#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "platform/File.h"

namespace morvalen::db {

enum class FileAccess {
    Read,
    Update,  ///< waits until no other writer has the file open
    Create,  ///< as Update, making a missing file and its folders
};

enum class OpenResult { Opened, Missing, Failed };

/// The bytes under a `JRecFile`. A reader needs no lock: what it saw on opening stays where it is.
class JFile {
public:
    /// A reader may ask for a file of at most `wholeUpTo` bytes to be read at once, in one call of the
    /// system; its later reads then come from memory.
    [[nodiscard]] OpenResult open(const std::string& path, FileAccess access, std::size_t wholeUpTo = 0);
    /// As on opening, and after own writes.
    [[nodiscard]] std::size_t length() const { return length_; }

    /// True only when the whole buffer was filled.
    [[nodiscard]] bool read(std::size_t offset, std::span<char> buffer) const;
    /// A write that fails leaves the file no longer than it was, and removes a file that was empty.
    [[nodiscard]] bool write(std::size_t offset, std::string_view bytes);
    /// Puts a new file in this one's place in one step, and closes it.
    [[nodiscard]] bool replace(std::string_view bytes);
    /// True when the file was read whole on opening.
    [[nodiscard]] bool isInMemory() const { return inMemory_; }

private:
    void keepWhole();

    File file_;
    std::string path_;
    std::size_t length_ = 0;
    std::string whole_;  ///< the file's bytes, when it was read whole
    bool inMemory_ = false;
};

/// `Record` is an array of characters. Records count from 0. The torn record that a crash may leave at the
/// end is not counted, and the next append overwrites it.
template <class Record>
class JRecFile {
    static_assert(std::is_same_v<typename Record::value_type, char>);

public:
    [[nodiscard]] OpenResult open(const std::string& path, FileAccess access, std::size_t wholeUpTo = 0) {
        return file_.open(path, access, wholeUpTo);
    }
    [[nodiscard]] bool isInMemory() const { return file_.isInMemory(); }
    [[nodiscard]] std::size_t count() const { return file_.length() / sizeof(Record); }

    [[nodiscard]] bool readRecords(std::size_t first, std::span<Record> records) const {
        return file_.read(first * sizeof(Record),
                          {reinterpret_cast<char*>(records.data()), records.size_bytes()});
    }
    [[nodiscard]] bool writeRecords(std::size_t first, std::span<const Record> records) {
        return file_.write(first * sizeof(Record), bytesOf(records));
    }
    [[nodiscard]] bool replaceAll(std::span<const Record> records) { return file_.replace(bytesOf(records)); }

    /// The first record from `first` on for which `isBefore` does not hold, or the count.
    template <class Predicate>
    [[nodiscard]] std::size_t search(std::size_t first, Predicate isBefore) const {
        std::size_t end = count();
        // Most searches are for the newest record or beyond, so the last one is tried first.
        for (std::size_t probe = end - 1; first < end; probe = first + (end - first) / 2) {
            Record record{};
            if (readRecords(probe, {&record, 1}) && isBefore(record))
                first = probe + 1;
            else
                end = probe;
        }
        return first;
    }

    [[nodiscard]] static std::string_view bytesOf(std::span<const Record> records) {
        return {reinterpret_cast<const char*>(records.data()), records.size_bytes()};
    }

private:
    JFile file_;
};

}  // namespace morvalen::db
