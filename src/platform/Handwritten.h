// Text files that users write in an editor of their own, which nowadays saves UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

/// Narrow text from the bytes of a file in UTF-8 or Windows-1252; Swedish in the latter is never valid as the
/// former. Paths in the text keep their meaning, whatever characters they hold.
[[nodiscard]] std::string decodeHandwritten(std::string_view bytes);

}  // namespace morvalen
