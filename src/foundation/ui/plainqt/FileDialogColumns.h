// What plain Qt forms share: the window library's own dialogs and the tool programs' forms alike.
#pragma once

class QFileDialog;

namespace morvalen::ui {

/// Qt's own file dialog gives its columns fixed widths, too narrow for sizes, types and dates in words, and
/// its places a share too narrow for a long folder name. Once a folder is read, each column and the places
/// are widened to what they show, and the dialog with them, as far as the screen allows. A desktop's own
/// dialog is left alone. Call it once the dialog's mode and filters are set. It
/// also has the list show sizes, kinds and dates in Swedish (FileDetails.h), so they are measured as shown.
void fitColumns(QFileDialog& dialog);

}  // namespace morvalen::ui
