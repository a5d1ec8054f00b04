// The font of the information windows' texts, which the settings keep for all of them.
#pragma once

#include "foundation/ui/draw/VFont.h"

namespace morvalen {

class VWindow;

/// The font that the settings name, Courier New of 8 points where they name none.
[[nodiscard]] VFont settingsInfoFont();

/// Lets the user choose a font from `font`, and keeps the one chosen in the settings. False, with nothing
/// kept, when the user cancels or `owner` was closed meanwhile.
[[nodiscard]] bool chooseInfoFont(VFont& font, VWindow* owner);

}  // namespace morvalen
