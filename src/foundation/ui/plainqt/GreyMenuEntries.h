// Grey menu entries that the pointer and the keys rest on, in the main program and the tool programs alike.
#pragma once

namespace morvalen::ui {

/// Has a grey menu entry highlighted like any other, under the pointer and by the arrow keys, so that the
/// status line shows what it does; choosing it, with a click, Enter or its mnemonic, still does nothing
/// and leaves the menu open. The toolkit's own styles skip grey entries and paint no highlight on one.
/// Call it once the application's style is set and before its first window.
void keepGreyMenuEntriesReachable();

}  // namespace morvalen::ui
