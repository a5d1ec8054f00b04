// The database library's numbered texts in its current language, as every tool form takes its captions.
#pragma once

#include <string>

#include "base/Texts.h"
#include "foundation/core/Undefined.h"

namespace morvalen::tools {

/// A missing price or volume, as the market database stores it.
inline constexpr float UndefinedValue = undefinedFloat;

/// The text in the library's language, else in English; empty for an unknown id.
[[nodiscard]] std::string GetDbText(const TextId& id);
[[nodiscard]] std::string GetDbText(int id);

}  // namespace morvalen::tools
