// The user's own text on an object: a text file in the notes folder, named for the object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

/// The code with its separators as underscores: as it stands up to eight characters, else its first
/// eight, a dot and the rest (ABCDEFGHIJK gives ABCDEFGH.IJK). Nothing for a code that names no file.
[[nodiscard]] std::optional<std::string> ownTextFileName(std::string_view code);

/// The text as the file holds it; empty when there is none. Line ends become CR LF, as the editor has them.
[[nodiscard]] std::string readOwnText(std::string_view path);

/// Writes the text as it stands. False when the file could not be written.
[[nodiscard]] bool writeOwnText(std::string_view path, std::string_view text);

}  // namespace morvalen
