// A list of one choice keeps its choice under a click with Ctrl, as the desktop's own list boxes do.
#pragma once

namespace morvalen::ui {

/// Qt lets Ctrl with a click take the chosen line of a list or table of one choice out of the choice, and
/// leaves no line chosen while the window's buttons still act on it. Once for the application, after it is
/// made, this has such a click choose its line as a plain click does.
void keepSingleChoicesOnCtrlClick();

}  // namespace morvalen::ui
