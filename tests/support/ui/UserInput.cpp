// The mouse and the keyboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/KeyEvents.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/TextCase.h"
#include "support/ui/Hands.h"

namespace morvalen::test {
namespace {

Qt::KeyboardModifiers qtModifiers(KeyCode code) {
    return ui::toQtKey(code).keyboardModifiers();
}

QPoint onScreen(const VWindow& window, VLocation point) {
    return ui::toQPoint(window.clientToScreen(point));
}

/// A window that is not on the screen can only be reached directly.
QWidget* rootOf(const VWindow& window) {
    return window.isHidden() ? window.peer()->client() : window.peer()->outer()->window();
}

// Falls back to the root where no child lies under the point, also for a point outside it. A null
// root gives null.
QWidget* widgetAt(QWidget* root, QPoint onScreen) {
    QWidget* child = root ? root->childAt(root->mapFromGlobal(onScreen)) : nullptr;
    return child ? child : root;
}

/// Qt does this only for a real mouse.
void focusByClick(QWidget* widget) {
    // Climbs to the nearest widget that accepts focus by clicking, but not past the window's edge
    // into its owner.
    while (widget && !(widget->focusPolicy() & Qt::ClickFocus))
        widget = widget->isWindow() ? nullptr : widget->parentWidget();
    const ui::Peer* peer = ui::Peer::around(widget);
    // A click on a disabled widget or in a shielded window leaves the focus where it was.
    if (peer && widget->isEnabled() && !ui::isShielded(peer->window()))
        ui::giveFocus(*widget);
}

QWidget* keyboardTarget() {
    // An open popup takes the keys before any window does.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    const VNotifier& notifier = VNotifier::instance();
    const VWindow* window = notifier.focusWindow();
    // While a modal view runs, a focus outside it does not count and the modal view gets the keys.
    if (notifier.modalView() && !(window && notifier.isInModalView(*window)))
        window = notifier.modalView();
    window = window ? window : notifier.mainWindow();
    if (!window) {
        ADD_FAILURE() << "no window has the focus";
        return nullptr;
    }
    QWidget* top = window->peer()->outer()->window();
    // A window may remember a focus widget that is hidden by now; the key then goes to the window
    // itself.
    return top->focusWidget() && top->focusWidget()->isVisible() ? top->focusWidget() : top;
}

// The text that a key event carries beside its key code; empty for keys that write nothing.
QString typedBy(KeyCode code) {
    const KeyCode key = plainKey(code);
    const bool letter = key >= 'A' && key <= 'Z';
    // Alt with a letter or digit carries its character, as from a real keyboard; with Ctrl it is AltGr's.
    if (code & Key::Alt)
        return code & Key::Ctrl ? QString() : typedBy(code & ~Key::Alt);
    // Ctrl with a letter gives a control character: 1 for A, 26 for Z.
    if (letter && (code & Key::Ctrl))
        return QChar(key - 'A' + 1);
    if (key == Key::Tab && (code & Key::Shift))
        return {};  // Backtab, which the keyboard sends without a character
    if (key == Key::Backspace || key == Key::Tab || key == Key::Enter || key == Key::Escape)
        return QChar(key);
    const int qtKey = ui::toQtKey(code).key();
    // Qt numbers arrows, function keys and the like far above ASCII, and they have no character.
    if (qtKey > 0x7F)
        return {};
    // Key codes of letters are capitals, so A alone must be turned into "a", while Shift and A
    // stay "A".
    return letter && !(code & Key::Shift) ? QChar(qtKey).toLower() : QChar(qtKey);
}

/// The release goes to wherever the press has left the focus.
void strike(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    const QPointer<QWidget> target = keyboardTarget();
    if (!target)
        return;
    // Unlike a plain sendEvent, this offers the press to shortcuts first, as Qt does for a real
    // key.
    QTest::simulateEvent(target, true, key, modifiers, text, false);
    // The press may have closed the window and destroyed the target. If nothing has the focus
    // either, the release is dropped.
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* receiver = focus ? focus : target.data()) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(receiver, &release);
    }
}

}  // namespace

void User::Hands::sendMouse(QEvent::Type type, QWidget* top, QPoint onScreen, Qt::MouseButton button,
                            KeyCode modifiers) {
    // A press can come inside another, whose context menu has opened a dialog.
    const bool dragging = held != Qt::NoButton && type != QEvent::MouseButtonPress;
    // While a button is held, top is not used and may be null. If the pressed widget has been
    // destroyed, its pointer is null and the event is dropped.
    QWidget* receiver = dragging ? pressed.data() : widgetAt(top, onScreen);
    if (type == QEvent::MouseButtonRelease) {
        // The state changes before the event is sent, for two reasons: Qt reports the buttons as
        // they are after the event, so releasing the only one leaves none held, and a handler may
        // run a loop in which further mouse events arrive.
        held = Qt::NoButton;
    } else if (type != QEvent::MouseMove) {
        held = button;
        pressed = receiver;
    }
    if (!receiver)
        return;
    // The focus moves before the press is delivered, so the handler already finds it in its new
    // place.
    if (type == QEvent::MouseButtonPress)
        focusByClick(receiver);
    QMouseEvent event(type, receiver->mapFromGlobal(onScreen), onScreen, button, held,
                      qtModifiers(modifiers));
    QApplication::sendEvent(receiver, &event);
}

void User::Hands::clickAt(QWidget& widget, QPoint point, KeyCode modifiers, bool twice) {
    // Handlers may destroy or move the widget between these events, hence the guarded pointer and
    // a place fixed on the screen. Once the target is gone, the remaining events find no receiver.
    const QPointer<QWidget> target = &widget;
    const QPoint place = widget.mapToGlobal(point);
    held = Qt::NoButton;  // the press that opened a context menu may still be under way
    sendMouse(QEvent::MouseButtonPress, target, place, Qt::LeftButton, modifiers);
    sendMouse(QEvent::MouseButtonRelease, target, place, Qt::LeftButton, modifiers);
    if (twice) {
        // Qt's order for a double click is press, release, double click, release; the second press
        // is replaced, not added to.
        sendMouse(QEvent::MouseButtonDblClick, target, place, Qt::LeftButton, modifiers);
        sendMouse(QEvent::MouseButtonRelease, target, place, Qt::LeftButton, modifiers);
    }
}

void User::moveMouse(VWindow& window, VLocation point, KeyCode modifiers) {
    hands_->sendMouse(QEvent::MouseMove, rootOf(window), onScreen(window, point), Qt::NoButton, modifiers);
    settle();
}

void User::pressMouse(VWindow& window, VLocation point, Button button, KeyCode modifiers) {
    hands_->held = Qt::NoButton;
    hands_->sendMouse(QEvent::MouseButtonPress, rootOf(window), onScreen(window, point),
                      button == Button::Left ? Qt::LeftButton : Qt::RightButton, modifiers);
    settle();
}

void User::releaseMouse(VWindow& window, VLocation point, KeyCode modifiers) {
    // Without a top widget the release can only reach the widget that took the press. If no button
    // is held, it goes nowhere.
    hands_->sendMouse(QEvent::MouseButtonRelease, nullptr, onScreen(window, point), hands_->held, modifiers);
    settle();
}

void User::click(VWindow& window, VLocation point, Button button, KeyCode modifiers) {
    // The place is worked out beforehand because the press may move or destroy the window, which
    // is not touched again after it.
    const QPoint place = onScreen(window, point);
    pressMouse(window, point, button, modifiers);
    // A step taken while the press settled may have clicked elsewhere and let the button go. Then
    // held is none and this release is dropped.
    hands_->sendMouse(QEvent::MouseButtonRelease, nullptr, place, hands_->held, modifiers);
    settle();
}

void User::doubleClick(VWindow& window, VLocation point) {
    QWidget& root = *rootOf(window);
    hands_->clickAt(root, root.mapFromGlobal(onScreen(window, point)), 0, true);
    settle();
}

void User::drag(VWindow& window, VLocation from, VLocation to, KeyCode modifiers) {
    // The window itself may move, so the way is fixed on the screen first.
    const QPoint start = onScreen(window, from);
    const QPoint end = onScreen(window, to);
    pressMouse(window, from, Button::Left, modifiers);
    // From (10, 10) to (30, 50) the pointer passes (20, 30). The moves need no top widget, since
    // the button is down.
    for (const QPoint place : {(start + end) / 2, end})
        hands_->sendMouse(QEvent::MouseMove, nullptr, place, Qt::NoButton, modifiers);
    hands_->sendMouse(QEvent::MouseButtonRelease, nullptr, end, Qt::LeftButton, modifiers);
    settle();
}

void User::turnWheel(VWindow& window, VLocation point, int notches, KeyCode modifiers) {
    const QPoint place = onScreen(window, point);
    // The wheel goes to the widget under the pointer, even while another one holds the mouse.
    QWidget* receiver = widgetAt(rootOf(window), place);
    QWheelEvent event(receiver->mapFromGlobal(place), place, {}, {0, notches * VWindow::wheelNotch},
                      Qt::NoButton, qtModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(receiver, &event);
    settle();
}

void User::close(VView& view) {
    QCloseEvent event;
    // The event by itself hides nothing, as QWidget::close would; that is left to its handler.
    QApplication::sendEvent(view.peer()->outer(), &event);
    settle();
}

void User::press(KeyCode key) {
    settle();
    const QKeyCombination combination = ui::toQtKey(key);
    strike(combination.key(), typedBy(key), combination.keyboardModifiers());
    settle();
}

void User::type(std::string_view text) {
    settle();
    for (const char character : text) {
        // Both 'a' and 'A' strike the key A, the capital with Shift. Other characters get no
        // Shift, and control characters go by their own keys; a line feed strikes Enter but keeps
        // its text.
        const QString typed = ui::toQString({&character, 1});
        if (typed.front() < ' ')
            strike(ui::toQtKey(character == '\n' ? Key::Enter : KeyCode{character}).key(), typed,
                   Qt::NoModifier);
        else
            strike(Qt::Key(typed.toUpper().front().unicode()), typed,
                   toLower(character) != character ? Qt::ShiftModifier : Qt::NoModifier);
    }
    settle();
}

void User::type(std::u16string_view text) {
    settle();
    const QString all = QString::fromStdU16String(std::u16string(text));
    for (qsizetype at = 0; at < all.size(); ++at) {
        // A character beyond U+FFFF takes two UTF-16 units, which must arrive in one event. A high
        // surrogate at the very end goes alone.
        const qsizetype length = all[at].isHighSurrogate() && at + 1 < all.size() ? 2 : 1;
        // No key code is given, so only the text tells the receiver what was typed.
        strike(Qt::Key_unknown, all.mid(at, length), Qt::NoModifier);
        at += length - 1;
    }
    settle();
}

void User::pressLater(KeyCode key) {
    const QKeyCombination combination = ui::toQtKey(key);
    // There is no settling here, since that would deliver the key at once. Qt's queue owns the
    // posted event.
    if (QWidget* target = keyboardTarget())
        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, combination.key(),
                                                      combination.keyboardModifiers(), typedBy(key)));
}

void User::pressAfter(KeyCode key, int milliseconds) {
    // The receiver is chosen now, not when the time is up. It is also the timer's context, so
    // destroying it cancels the key.
    const QPointer<QWidget> target = keyboardTarget();
    // Qt's own timer, which a long run's look for the abort keys lets through.
    QTimer::singleShot(milliseconds, target, [target, combination = ui::toQtKey(key), text = typedBy(key)] {
        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, combination.key(),
                                                      combination.keyboardModifiers(), text));
    });
}

void User::holdKey(KeyCode key, bool down) {
    settle();
    const QKeyCombination combination = ui::toQtKey(key);
    // Only one half of a keystroke is sent, and past the shortcuts, so a key pressed here stays
    // down until a second call releases it.
    if (QWidget* target = keyboardTarget()) {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, combination.key(),
                        combination.keyboardModifiers(), typedBy(key));
        QApplication::sendEvent(target, &event);
    }
    settle();
}

}  // namespace morvalen::test
