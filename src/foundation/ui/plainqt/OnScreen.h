// Waiting for a window that was just shown to be on the screen, in the main program and the tool programs
// alike.
#pragma once

#include <functional>

class QWindow;

namespace morvalen::ui {

/// Waits a little while (at most 300 ms) until the desktop has framed and exposed `window`, calling `pump`
/// between looks so that the desktop's answers are taken in. A null window, or one that goes away
/// meanwhile, ends the wait. Answers whether the window is exposed.
bool waitUntilExposed(QWindow* window, const std::function<void()>& pump);

}  // namespace morvalen::ui
