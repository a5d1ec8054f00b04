// The words of an information text that a double click opens as addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

/// The word that a double click at `caret` takes: back from the caret to a blank, forward to the first
/// character at or below a blank. Empty when the caret stands at or after the end of the line.
[[nodiscard]] std::string wordAtCaret(std::string_view line, int caret);

/// What the word opens: an address of the web or of file transfer as it stands, a word that begins with
/// "www" as such an address. Nothing for a word of five characters or fewer, nor for any other word, since
/// the desktop would open a file or a program by its name just as readily.
[[nodiscard]] std::optional<std::string> linkAddress(std::string_view word);

}  // namespace morvalen
