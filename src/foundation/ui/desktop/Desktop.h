// What the desktop offers all windows: its measures, the pointer, held keys and help.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/ui/draw/Geometry.h"
#include "foundation/ui/window/Keys.h"

namespace morvalen {

enum class Metric {
    Border,
    SizingFrame,     ///< of a document window
    CaptionHeight,   ///< of a document window
    MenuLineHeight,  ///< of one entry of an open menu
    ScrollBarWidth,
    ControlHeight,  ///< of an edit line or a push button
};

/// False when windows are only painted in memory, as in tests.
[[nodiscard]] bool hasDisplay();
[[nodiscard]] int systemMetric(Metric metric);
[[nodiscard]] VSize screenSize();
/// The screen without the desktop's own panels.
[[nodiscard]] VRectangle workArea();
/// Where a window of `size` stands beside `window` (both as `getBounds` gives them, with the desktop's
/// frames) so that it covers none of it: level with its top, on its right, else on its left, and inside
/// `area`. Where neither side has the room it takes the roomier one and keeps inside `area`.
[[nodiscard]] VRectangle placeBeside(const VRectangle& window, VSize size, const VRectangle& area);

/// On the screen.
[[nodiscard]] VLocation cursorPosition();
void setCursorPosition(VLocation position);

/// The modifier bits of a key code, as they were at the event that is being handled.
[[nodiscard]] KeyCode heldModifiers();
/// `key` has no modifier bits: ask for `Key::ShiftKey`, not for `Key::Shift`.
[[nodiscard]] bool isKeyDown(KeyCode key);
/// Escape, Q or Ctrl+C: the keys that stop a long run.
[[nodiscard]] inline bool isBreakKeyDown() {
    return isKeyDown(Key::Escape) || isKeyDown('Q') || (isKeyDown(Key::CtrlKey) && isKeyDown('C'));
}
/// Changes whenever one of them is struck outside a modal dialog or a menu, however briefly.
[[nodiscard]] unsigned breakKeyPresses();
[[nodiscard]] inline bool isLeftButtonDown() {
    return (heldModifiers() & Key::LeftButton) != 0;
}

void beep();
/// Takes the beeps instead of the speaker, as a test does. Returns the hook that was set before.
using BeepHook = std::function<void()>;
BeepHook setBeepHook(BeepHook hook);
/// Hands a web address to the user's browser.
bool openWebPage(std::string_view address);
/// The same, for an address of file transfer too (ftp, ftps).
bool openLink(std::string_view address);
/// An address as the browser gets it, encoded. A "%" that begins no escape stands for itself.
[[nodiscard]] std::string browserAddress(std::string_view address);
/// Takes the addresses that both would hand on, as a test does. Returns the opener that was set before.
using PageOpener = std::function<bool(std::string_view address)>;
PageOpener setPageOpener(PageOpener opener);

/// Every request for help ends in this one function. Returns the hook that was set before.
using HelpHook = std::function<void(int context)>;
HelpHook setHelpHook(HelpHook hook);
/// False when there is no hook.
bool showHelp(int context);

}  // namespace morvalen
