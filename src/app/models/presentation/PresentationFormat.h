// What can be done with a presentation file without reading all of it.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

/// The file, which must be a readable one, under other names; all else stays byte for byte.
[[nodiscard]] std::string withPresentationNames(std::string_view bytes, std::string_view name,
                                                std::string_view category);

}  // namespace morvalen
