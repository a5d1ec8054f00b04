// Text helpers of the main application: fields, loose matching and menu ampersands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

/// Cuts the text up to the first separator off `rest`, which is nothing after the last field. Empty fields
/// count, so an empty text is one field.
std::optional<std::string_view> nextField(std::optional<std::string_view>& rest, std::string_view separators);

/// Ignores white space and case. -1 unless `candidate` begins with `text`; else how many characters it has
/// left, so 0 when they are equal.
[[nodiscard]] int matchIgnoringBlanks(std::string_view text, std::string_view candidate);

[[nodiscard]] std::string removeAmpersands(std::string_view text);
[[nodiscard]] std::string collapseDoubleAmpersands(std::string_view text);
[[nodiscard]] std::string doubleCharacter(std::string_view text, char character);

}  // namespace morvalen
