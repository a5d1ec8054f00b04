#include <QApplication>
#include <QMenuBar>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/KeyEvents.h"
#include "foundation/ui/native/MenuWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VMdiAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {
namespace {

KeyCode modifierOfKey(KeyCode key) {
    switch (key) {
    case Key::ShiftKey: return Key::Shift;
    case Key::CtrlKey: return Key::Ctrl;
    case Key::AltKey: return Key::Alt;
    case Key::CapsLockKey: return Key::CapsLock;
    default: return 0;
    }
}

/// Updates the input state and returns the whole key code, in which a modifier key does not modify itself.
KeyCode record(const QKeyEvent& event) {
    InputState& state = inputState();
    const KeyCode key = keyOf(event);
    const bool pressed = event.type() == QEvent::KeyPress;
    state.heldKeys[key] = pressed;
    state.modifiers = modifierBits(event.modifiers()) & ~modifierOfKey(key);
    if (pressed)
        state.modifiers |= modifierOfKey(key) & ~Key::CapsLock;
    const bool answersSomething = QApplication::activeModalWidget() || QApplication::activePopupWidget();
    if (pressed && !event.isAutoRepeat() && !answersSomething && isBreakKeyDown())
        ++state.breakKeyPresses;
    return key | (heldModifiers() & ~modifierOfKey(key));
}

bool helpKey(const VWindow& window, KeyCode shortcut) {
    VNotifier& notifier = VNotifier::instance();
    if (shortcut == Key::F1)
        notifier.requestHelp(window.helpContext());
    else if (shortcut == (Key::Shift | Key::F1))
        notifier.setHelpMode(notifier.mainWindow() && notifier.mainWindow()->isHelpAvailable());
    else if (shortcut == Key::Escape && notifier.isHelpMode())
        notifier.setHelpMode(false);
    else
        return false;
    return true;
}

bool documentKey(VWindow& window, KeyCode shortcut) {
    auto* frame = enclosing<VMdiAppView>(&window);
    if (!frame || !frame->activeChild())
        return false;
    switch (shortcut) {
    case Key::Ctrl | Key::F4: VView::closeView(frame->activeChild()); return true;
    case Key::Ctrl | Key::F6:
    case Key::Ctrl | Key::Tab: frame->client().activateNext(); return true;
    case Key::Ctrl | Key::Shift | Key::F6:
    case Key::Ctrl | Key::Shift | Key::Tab: frame->client().activatePrevious(); return true;
    default: return false;
    }
}

/// The Ctrl of a shortcut is not held on top of its command, which must do the same as from the menu.
bool acceleratorKey(KeyCode shortcut) {
    const KeyCode held = std::exchange(inputState().modifiers, 0);
    if (VNotifier::instance().translateAccelerator(shortcut))
        return true;
    inputState().modifiers = held;
    return false;
}

/// Alt+F6 would pass to another window of the program. While a modal view runs it, and every key that has
/// all of its bits, is refused with a beep.
bool refusedWhileModal(KeyCode code) {
    constexpr KeyCode nextWindow = Key::Alt | Key::F6;
    if (!VNotifier::instance().modalView() || (code & nextWindow) != nextWindow)
        return false;
    beep();
    return true;
}

bool keyPressed(VWindow& window, KeyCode code, char character) {
    if (refusedWhileModal(code))
        return true;
    const KeyCode shortcut = shortcutOf(code);
    if (documentKey(window, shortcut) || acceleratorKey(shortcut) || helpKey(window, shortcut))
        return true;
    if ((code & Key::Alt) || plainKey(code) == Key::AltKey)  // these belong to menus and mnemonics
        return false;
    const WindowPointer alive(&window);
    return window.keyDown(code, character) || !alive;
}

/// A modeless window of its own, such as a tool panel, has no menu bar: the mnemonics that none of its
/// controls took open the main window's menus, as they do from a document.
bool mainMenuMnemonic(const QWidget& receiver, const QKeyEvent& event) {
    const VAppView* main = VNotifier::instance().mainWindow();
    const ViewFrame* frame = main && main->peer() ? main->peer()->frame() : nullptr;
    if (!frame || receiver.window() == frame->window() || QApplication::activeModalWidget())
        return false;
    auto* bar = frame->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar && openMenuOfMnemonic(*bar, event);
}

/// An Alt key that no mnemonic, menu or handler took, such as that of a greyed button, types nothing: the
/// field with the focus would otherwise take its letter. Ctrl with Alt is AltGr, which types.
bool unusedMnemonic(KeyCode code, const QKeyEvent& event) {
    return (code & Key::Alt) && !(code & Key::Ctrl) && !event.text().isEmpty() &&
           event.text().front().isPrint();
}

}  // namespace

bool dispatchKey(QWidget& receiver, QKeyEvent& event) {
    const KeyCode code = record(event);
    const bool pressed = event.type() == QEvent::KeyPress;
    if (InputState& state = inputState(); state.discarding) {
        state.abortSeen |= pressed && isBreakKeyDown();
        return true;
    }

    // Qt offers an unused key to each ancestor in turn; the handlers get it only once.
    const QWidget* focus = receiver.window()->focusWidget();
    const bool first = &receiver == (focus && focus->isVisible() ? focus : receiver.window());
    const Peer* peer = Peer::around(&receiver);
    if (!first || !peer || QApplication::activePopupWidget() || receiver.inherits("QMenuBar"))
        return false;
    VWindow& window = peer->window();
    if (isShielded(window))
        return true;
    if (pressed)
        return keyPressed(window, code, characterOf(event)) || mainMenuMnemonic(receiver, event) ||
               unusedMnemonic(code, event);
    return !event.isAutoRepeat() && window.keyHook(code) && plainKey(code) != Key::AltKey;
}

}  // namespace morvalen::ui
