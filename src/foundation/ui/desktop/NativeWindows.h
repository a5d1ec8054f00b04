// Other programs' windows, named by the ids that the desktop gives them: on an X display, X windows.
#pragma once

#include <cstdint>

namespace morvalen {

class VBitMap;

/// Copies the picture to the top left of the window that the id names, as a drawing on its surface: it stays
/// there until that window is next painted. False, with nothing drawn, when the id names no window, or the
/// desktop has no such ids (a display that is not X, or none).
bool drawOnNativeWindow(std::uint64_t id, const VBitMap& picture);

}  // namespace morvalen
