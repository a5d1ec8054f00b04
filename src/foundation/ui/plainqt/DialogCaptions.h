// What the desktop lets a user do with a dialog, a message box or a panel from its caption.
#pragma once

#include <QWidget>

namespace morvalen::ui {

/// A window of one of these kinds offers only to be closed: a dialog or a panel whose flags ask for no box to
/// minimise or maximise it.
[[nodiscard]] bool offersOnlyClose(Qt::WindowFlags flags);

/// Some window managers put a minimise button in every caption, whatever the window asks for, and minimise
/// the window that a dialog or panel belongs to with it, so that minimising a panel would hide the whole
/// program. Once for the application, after it is made, this keeps such windows from being minimised:
/// - a panel is marked as the kind of window that has neither a minimise nor a maximise button, which such a
///   manager honours (and it still keeps panels above their program's windows);
/// - a dialog or message box keeps its kind, for which such a manager decides where the focus goes, and one
///   that is minimised while it is the active window is brought back with the windows it belongs to.
void keepCaptionsToClose();

}  // namespace morvalen::ui
