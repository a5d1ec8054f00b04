// What the desktop knows of the windows that a top-level window owns. Private to the window library.
#pragma once

class QWidget;

namespace morvalen::ui {

/// An X11 window manager reads whom a window belongs to when it frames that window, and one whose owner it
/// has not framed yet it takes for a window of its own, which the owner then covers. Called once `owner` has
/// been shown, this tells the desktop again whom its shown dialogs and panels belong to, so that they stay
/// above it as owned windows do, also those that were shown while it was hidden.
void claimOwnedWindows(const QWidget& owner);

}  // namespace morvalen::ui
