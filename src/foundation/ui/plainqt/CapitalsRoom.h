// Room in a list's lines for the marks above Å, Ä and Ö, in the main program and the tool programs alike.
#pragma once

class QFont;

namespace morvalen::ui {

/// The height that a line of text in `font` needs beyond the face's own height to show the marks above a
/// capital whole. They reach above the face's ascent (the Liberation and DejaVu faces are drawn so), and a
/// list line that is only as high as the face cuts them off at its top: "ÅNGA" reads as "ÄNGA". The line's
/// text stands centred in it, so the room is counted above and below.
[[nodiscard]] int roomAboveCapitals(const QFont& font);

/// Has every list, table, drop-down list and label of the application, made now or later, give its lines
/// that room.
/// Call it once the application exists and before its first window.
void keepCapitalsWhole();

}  // namespace morvalen::ui
