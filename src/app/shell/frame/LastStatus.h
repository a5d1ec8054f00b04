// What the main window remembers from one run to the next, and under which names.
#pragma once

#include <string_view>

namespace morvalen::lastStatus {

// Keys of the settings file
inline constexpr std::string_view currentSet = "CurrentSet";
inline constexpr std::string_view currentItem = "CurrentItem";
inline constexpr std::string_view favoriteSet = "FavoriteSet";
inline constexpr std::string_view tools = "Tools";

// The bits of `tools`
inline constexpr int speedBarShown = 2;
inline constexpr int chartToolsShown = 4;
inline constexpr int statusLineShown = 8;
inline constexpr int allToolsShown = 15;

/// In DEFAULTS.PB
inline constexpr const char* placementBlock = "Pos";

}  // namespace morvalen::lastStatus
