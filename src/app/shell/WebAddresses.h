// The web addresses that the settings file holds.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

class AppContext;

/// Puts "http://" before an address that has no scheme.
[[nodiscard]] std::string withScheme(std::string_view address);
/// In the user's browser. An empty address opens nothing.
void openWebAddress(std::string_view address);

/// The page about an instrument; empty when none is set, or when the instrument lacks the code that it takes.
[[nodiscard]] std::string itemWebAddress(const AppContext& context, std::string_view code);

}  // namespace morvalen
