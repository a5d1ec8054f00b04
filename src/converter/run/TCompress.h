// Unpacks update archives into a folder.
#pragma once

#include <string>

#include "converter/run/RunView.h"

namespace morvalen {
class TUnzip;
}

namespace morvalen::converter {

/// The user sees these numbers.
enum class UnpackResult {
    Done = 0,
    BadArchive = 1,
    BadEntry = 2,
    UnsafePath = 3,  ///< an entry would land outside the destination
    CannotWrite = 4,
    NoRoom = 5,  ///< the entries declare more bytes than the destination's disk has free
    Cancelled = 3000,
    NoArchive = 3010,
    NoMatch = 3030,
};

/// Whether the name ends as that of a zip or an LHA archive.
[[nodiscard]] bool isArchiveName(std::string_view path);
[[nodiscard]] bool isLhaName(std::string_view path);

/// The texts of the window that shows an archive being unpacked.
struct UnpackCaptions {
    std::string title;
    std::string archive;
    std::string destination;
    std::string file;  ///< marked with the kind of archive
    std::string cancel;
};

/// Swedish, Finnish or English: a language the unpacker has no texts for gets the English ones. The file's
/// caption is marked with the kind of the archive.
[[nodiscard]] UnpackCaptions unpackCaptions(int language, std::string_view archive);

class TCompress {
public:
    explicit TCompress(RunView& view) : view_(view) {}

    /// Unpacks every archive that the pattern matches, zip or LHA by the pattern's extension, later ones over
    /// earlier ones. Answers the first failure. An archive whose every name and size passes is unpacked; a
    /// damaged entry stops it with what was written so far left for the caller to clear.
    [[nodiscard]] UnpackResult Unpack(std::string_view pattern, const std::string& destination);

private:
    UnpackResult unpackZip(const std::string& path, const std::string& destination);
    UnpackResult unpackLha(const std::string& path, const std::string& destination);
    UnpackResult extract(TUnzip& archive, std::size_t index, const std::string& destination);

    RunView& view_;
};

}  // namespace morvalen::converter
