// The two byte forms of a parameter block, which differ only in field widths and in sharing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/ParameterBlock.h"

namespace morvalen::parameters {

/// No form holds a tree nested deeper than this, so that no input can exhaust the stack.
inline constexpr int deepestNesting = 200;

enum class Form { Binary, Record };

/// Reads one block body and takes it off `bytes`; nothing when it is damaged.
[[nodiscard]] std::optional<ParameterBlock> decode(Form form, std::string_view& bytes);

/// Nothing for a block that `decode` could not read back.
[[nodiscard]] std::optional<std::string> encode(Form form, const ParameterBlock& block);

}  // namespace morvalen::parameters
