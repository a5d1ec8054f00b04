// How wide a message box must be for its caption, in the main program and the tool programs alike.
#pragma once

class QMessageBox;

namespace morvalen::ui {

/// Left to itself a box is only as wide as its text and buttons, and a desktop that puts a longer caption in
/// its title bar cuts it short. The title bar's font is the desktop's, often bold and larger than the
/// program's own, and its buttons take room beside it; this makes the box wide enough for both. Call it once
/// the box's icon, texts and buttons are set, since setting some of them builds its layout anew.
void makeRoomForCaption(QMessageBox& box);

}  // namespace morvalen::ui
