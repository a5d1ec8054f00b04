// What an X11 desktop tells of a window's frame, heard in the order in which it tells it. Private to the
// window library.
#pragma once

class QWindow;

namespace morvalen::ui {

/// Starts listening, once. Where the desktop is not X11 there is nothing to hear.
void watchFrameNotices();
/// Whether the notices are heard at all.
[[nodiscard]] bool hearsFrameNotices();
/// Whether the desktop has told the widths of the window's frame since it last told the window's state. It
/// tells the widths of a new state's frame only after the state itself, and a window that takes the widths
/// from before as those of its new frame is placed a border off. The window's peer hears of each new telling.
[[nodiscard]] bool hasToldWidthsSinceState(const QWindow& window);

}  // namespace morvalen::ui
