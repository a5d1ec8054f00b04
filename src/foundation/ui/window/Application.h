// Starts the window system.
#pragma once

namespace morvalen::ui {

/// Connects to the display, or does without when there is none, and sets the suite's look and Swedish
/// standard texts. The library calls it before it first needs the window system; later calls do nothing.
void application();

}  // namespace morvalen::ui
