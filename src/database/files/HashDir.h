// Where an instrument's file lies in a two-level hashed folder tree.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvalen {

/// The longest instrument code that has a file.
inline constexpr std::size_t maxCodeLength = 11;

/// Whether `code` may be turned into a file name: 1 to 11 characters that cannot lead out of a folder.
[[nodiscard]] bool isFileCode(std::string_view code);

/// The two folder numbers of a code.
struct DirectoryHash {
    int outer = 0;  ///< 0 to 15
    int inner = 0;  ///< 0 or 1
};

/// Only the first 11 characters of `code` count.
[[nodiscard]] DirectoryHash directoryHash(std::string_view code);

/// The code, with a point after the eighth character when it is longer than that.
[[nodiscard]] std::string shortFileName(std::string_view code);

/// "folder/outer/inner/short name"; empty for a code that `isFileCode` refuses.
[[nodiscard]] std::string hashDirPath(std::string_view folder, std::string_view code);

/// The root of one hashed tree, such as the price folder or the report folder.
class HashDir {
public:
    explicit HashDir(std::string_view folder);

    /// The root, without a trailing separator.
    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] std::string cacheFolder() const { return folder_ + "/cache"; }
    [[nodiscard]] std::string filePath(std::string_view code) const { return hashDirPath(folder_, code); }

    /// Makes the root, its cache folder and the 32 hashed folders, where they are missing.
    bool createTree() const;

private:
    std::string folder_;
};

}  // namespace morvalen
