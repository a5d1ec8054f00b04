// The text of a message box, in the main program and the tool programs alike.
#pragma once

#include <QString>

namespace morvalen::ui {

/// Our texts set a closing "?", "!", ":" or ";" apart with a blank ("Ta bort objektet X ?"), where Qt may
/// break the line and leave the mark alone on a line of its own. The blanks before such a mark become
/// no-break spaces, which look the same.
[[nodiscard]] QString messageText(QString text);

}  // namespace morvalen::ui
