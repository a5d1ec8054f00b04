// Cutting narrow text up, and handing it to C callers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvalen {

/// Without the blanks, tabs and line ends at both ends.
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// The fields between separators, empty ones too; an empty text is one empty field.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);

/// What stands before the first separator and what follows it, which is empty when there is none.
[[nodiscard]] std::pair<std::string_view, std::string_view> splitAtFirst(std::string_view text,
                                                                         char separator);

/// The lines without their LF or CR LF; a line end at the very end starts no further line.
[[nodiscard]] std::vector<std::string_view> splitLines(std::string_view text);

[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A C caller's text; null counts as empty.
constexpr std::string_view viewOf(const char* text) {
    return text ? text : "";
}

/// Copies as much as fits and terminates it. Answers the number of characters copied.
std::size_t copyText(std::string_view text, char* buffer, std::ptrdiff_t capacity);

template <std::size_t Capacity>
std::size_t copyText(std::string_view text, char (&buffer)[Capacity]) {
    return copyText(text, buffer, Capacity);
}

}  // namespace morvalen
