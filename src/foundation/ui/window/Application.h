// Starts the window system.
#pragma once

namespace morvalen::ui {

/// Connects to the display, or does without when there is none, and sets the suite's look and Swedish
/// standard texts. The library calls it before it first needs the window system; later calls do nothing.
/// Where the program made its Qt application itself, the library only adds what its own windows need, and
/// the look, the texts and the end with the last window closed stay the program's.
void application();

}  // namespace morvalen::ui
