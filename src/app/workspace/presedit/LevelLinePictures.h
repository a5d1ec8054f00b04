// The pictures of the buttons that edit a pane's level lines: a scale with lines across it.
#pragma once

#include "foundation/ui/controls/VButton.h"

namespace morvalen {

/// "LEVLINB1" to "LEVLINB3": normal, pressed and disabled.
[[nodiscard]] VPicButton::Pictures levelLinePictures();

}  // namespace morvalen
