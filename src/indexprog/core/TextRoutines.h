// The text routines of the index program's lines, captions and files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen::indexprog {

/// Cuts the text to n characters, then pads it with blanks to n + 1.
[[nodiscard]] std::string PadText(std::string_view text, std::size_t n);
/// Turns the blanks that end the first p characters into a tab; with `byLength` into one tab for fewer than
/// 10 blanks, two for 10 to 19 and three for more.
[[nodiscard]] std::string TabifyAt(std::string_view text, bool byLength, std::size_t p);
[[nodiscard]] std::string RemoveBlanks(std::string_view text);
[[nodiscard]] std::string TrimRight(std::string_view text);
/// A name for a file of the current folder: no blanks, and "_" for every separator of folders or drives.
[[nodiscard]] std::string FileNameOf(std::string_view text);

/// What a number shows as when it is not finite.
inline constexpr std::string_view undefinedNumber = "*";

/// "%.2f" with a decimal comma; `undefinedNumber` for infinity and "nan".
[[nodiscard]] std::string Amount(double value, int decimals = 2);
/// A value in thousands, with an apostrophe after it.
[[nodiscard]] std::string Thousands(double value);
/// A number as a user types it, with "," or "."; nothing for a text that is none, is negative or lies beyond
/// the tool programs' bound on a field.
[[nodiscard]] std::optional<double> ReadAmount(std::string_view text);

}  // namespace morvalen::indexprog
