// Shows the suite's messages as boxes.
#pragma once

#include "platform/MessageSink.h"

namespace morvalen {

/// The sink for `setMessageSink`. A box is modal over the active window, and ends with its default answer
/// when the application quits. With no display, and from other threads, messages go to standard error.
[[nodiscard]] MessageSink& messageBoxes();

/// Whether a message box, any other modal dialog or a menu is open. Whoever opened it goes on afterwards.
[[nodiscard]] bool isAwaitingAnswer();

}  // namespace morvalen
