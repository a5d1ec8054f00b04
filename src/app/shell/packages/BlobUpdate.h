// Update files that bring stored models into the database (docs/formats/update-packages.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvalen {

class QXDatabase;

enum class BlobResult {
    Ok = 0,
    CannotOpen = 1,
    NoMagic = 2,
    UnknownLanguage = 3,
    BadTable = 5,
    BadData = 6,
    NotStored = 7,
};

struct BlobEntry {
    int kind = 0;
    std::string name;
    std::string_view data;  ///< within the bytes that were read
};

/// `entries` is changed only when the whole file is sound.
[[nodiscard]] BlobResult readBlobUpdate(std::string_view bytes, std::vector<BlobEntry>& entries);

/// Stores all the models of the file, or none.
[[nodiscard]] BlobResult importBlobUpdate(std::string_view path, QXDatabase& database);

}  // namespace morvalen
