// The desktop's clipboard.
#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/draw/VBitMap.h"

namespace morvalen::clipboard {

void setText(std::string_view text);
/// Lines end in CR LF. Empty when the clipboard holds no text.
[[nodiscard]] std::string text();

/// The same picture can be offered in a second form too, given by its media type and its bytes.
void setPicture(const VBitMap& picture, std::string_view otherType = {}, std::string_view otherBytes = {});
/// Inert when the clipboard holds no picture.
[[nodiscard]] VBitMap picture();
/// Empty when the clipboard holds nothing of that media type.
[[nodiscard]] std::string data(std::string_view type);

}  // namespace morvalen::clipboard
