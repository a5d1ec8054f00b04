// How wide a title bar must be for its caption, in the main program and the tool programs alike.
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace morvalen::ui {

/// The width that a title bar needs to show the caption whole. The title bar's font is the desktop's, often
/// bold and larger than the program's own, and the window's icon and boxes take room beside it.
[[nodiscard]] int captionRoom(const QString& caption);

/// Left to itself a box is only as wide as its text and buttons, and a desktop that puts a longer caption in
/// its title bar cuts it short; this makes the box as wide as `captionRoom`. Call it once the box's icon,
/// texts and buttons are set, since setting some of them builds its layout anew.
void makeRoomForCaption(QMessageBox& box);

/// A window of Qt's own, such as its file dialog, raises boxes of its own, captioned with its title: the
/// question before it writes over a file, for one. From now on each box that `owner` raises gets the room of
/// `makeRoomForCaption` as it is shown.
void makeRoomForCaptionsOfItsBoxes(QWidget& owner);

}  // namespace morvalen::ui
