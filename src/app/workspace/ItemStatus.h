// What the status line says about an instrument.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

/// Name, date, last price and its change; empty for an empty code.
[[nodiscard]] std::string itemStatusText(std::string_view code);

}  // namespace morvalen
