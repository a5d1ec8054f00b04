// What the desktop lets a user do with a dialog, a message box or a panel from its caption.
#pragma once

#include <QWidget>

namespace morvalen::ui {

/// A window of one of these kinds offers only to be closed: a dialog or a panel whose flags ask for no box to
/// minimise or maximise it.
[[nodiscard]] bool offersOnlyClose(Qt::WindowFlags flags);

/// Some window managers put a minimise and a maximise button in every dialog's caption, whatever the window
/// asks for, and minimise the window that a dialog or panel belongs to with it, so that minimising a panel
/// would hide the whole program. Once for the application, after it is made, this keeps such windows to
/// their close button:
/// - a dialog, a message box or a panel is marked, before its own kind, as the kind of window that has
///   neither a minimise nor a maximise button, which such a manager honours; it still keeps the window above
///   the one it belongs to, gives it the keys as it opens and gives them back as it closes;
/// - one that a manager minimises all the same while it is the active window is brought back with the
///   windows it belongs to.
void keepCaptionsToClose();

}  // namespace morvalen::ui
