#include "foundation/ui/native/Dispatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QToolButton>

#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/EditMenu.h"
#include "foundation/ui/native/FrameNotices.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VMdiView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {
namespace {

int focusChanges = 0;
bool lastPressUsed = false;
/// The window that took the focus while none was active, until the desktop has activated one or the user
/// has acted.
QPointer<QWidget> awaitedWindow;

/// When an active window closes, the desktop activates another one later, of its own choice; a window that
/// took the focus in the meantime asks again, once.
void settleActivation(QWidget& activated) {
    const QPointer<QWidget> awaited = std::exchange(awaitedWindow, nullptr);
    if (awaited && awaited != &activated && awaited->isVisible())
        awaited->activateWindow();
}

void closeByUser(Peer& peer) {
    auto* view = dynamic_cast<VView*>(&peer.window());
    if (view && !isShielded(*view) && !inputState().discarding)
        VView::closeView(view);
}

void stateChanged(Peer& peer) {
    auto* view = dynamic_cast<VAppView*>(&peer.window());
    if (view && view->isIconic())
        view->iconized();
}

/// The events that concern only a window's own widgets.
bool dispatchToPeer(Peer& peer, QWidget& widget, QEvent& event) {
    switch (event.type()) {
    case QEvent::Move:
        if (widget.isWindow() || peer.isBound())
            peer.reportGeometry();
        return false;
    case QEvent::Resize:
        if (!peer.frame()) {  // a frame does this itself, once it has placed its parts
            peer.reportGeometry();
            if (event.spontaneous())
                Peer::paintPending();
        }
        return false;
    case QEvent::Close:
        event.ignore();
        closeByUser(peer);
        return true;
    case QEvent::Hide:
        if (inputState().capture == &peer.window())
            VNotifier::instance().releaseMouse();
        return false;
    case QEvent::WindowStateChange: stateChanged(peer); return false;
    case QEvent::WindowActivate:
        if (widget.isWindow() && !widget.focusWidget())
            peer.window().takeFocus();
        return false;
    default: return false;
    }
}

/// Qt asks for its own context menu after every press of the right button, even one that a handler has used.
bool dispatchPress(QWidget& widget, QMouseEvent& event) {
    lastPressUsed = dispatchMouse(widget, event);
    return lastPressUsed;
}

/// The menu that a right click asks for, unless a handler has used the click. The edit fields of the suite's
/// windows have one menu of their own; the fields of plain Qt forms keep Qt's.
bool dispatchContextMenu(QWidget& widget, const QContextMenuEvent& event) {
    if (lastPressUsed && event.reason() == QContextMenuEvent::Mouse)
        return true;
    QWidget* field = editFieldAt(widget);
    if (!field || !Peer::around(field))
        return false;
    showEditMenu(*field, event);
    return true;
}

/// Qt's fields take what a dead key has composed by themselves; a window with a caret gets it as keys.
bool dispatchComposed(QWidget& widget, const QInputMethodEvent& event) {
    const Peer* peer = Peer::of(&widget);
    if (!peer || !peer->isPainted())
        return false;
    const WindowPointer window(&peer->window());
    for (const char character : fromQString(event.commitString()))
        if (window && !isShielded(*window) && !inputState().discarding)
            window->keyDown(Key::None, character);
    return true;
}

bool dispatchToWidget(QWidget& widget, QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: awaitedWindow = nullptr; [[fallthrough]];
    case QEvent::KeyRelease: return dispatchKey(widget, static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod: return dispatchComposed(widget, static_cast<QInputMethodEvent&>(event));
    case QEvent::ContextMenu: return dispatchContextMenu(widget, static_cast<QContextMenuEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        awaitedWindow = nullptr;  // the user chose
        return dispatchPress(widget, static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return dispatchMouse(widget, static_cast<QMouseEvent&>(event));
    case QEvent::Wheel: return dispatchWheel(widget, static_cast<QWheelEvent&>(event));
    case QEvent::Leave: dispatchLeave(widget); return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // An open menu or list only borrows the keys.
        if (static_cast<QFocusEvent&>(event).reason() != Qt::PopupFocusReason &&
            !QApplication::activePopupWidget())
            noteFocus(QApplication::focusWidget());
        return false;
    case QEvent::UpdateRequest: Peer::paintPending(); return false;
    case QEvent::WindowActivate:
        if (widget.isWindow())
            settleActivation(widget);
        break;
    // The mouse does not reach a disabled control, nor then its tip.
    case QEvent::ToolTip: return !widget.isEnabled() && Peer::around(&widget);
    default: break;
    }
    Peer* peer = Peer::of(&widget);
    return peer && dispatchToPeer(*peer, widget, event);
}

/// Qt holds a button down for a moment after its mnemonic and clicks it only then, when the keys struck with
/// it may be up. The suite's buttons are clicked at once, so that a command sees Alt, Shift and Ctrl as they
/// were held with its mnemonic.
bool clickByMnemonic(QObject& receiver, const QShortcutEvent& event) {
    auto* button = qobject_cast<QAbstractButton*>(&receiver);
    if (!button || qobject_cast<QToolButton*>(button) || event.isAmbiguous() || !Peer::around(button))
        return false;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

/// The desktop gives the mouse only to a window that it has put on the screen.
void renewCapture() {
    if (VWindow* captor = inputState().capture; captor && captor->isPopup())
        VNotifier::instance().captureMouse(*captor);
}

class Dispatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
            if (Peer* peer = Peer::ofWindow(receiver))
                peer->settleFrame();
            Peer::paintPending();
            renewCapture();
            return false;
        case QEvent::Shortcut:
            return inputState().discarding ||
                   clickByMnemonic(*receiver, static_cast<const QShortcutEvent&>(*event));
        case QEvent::ApplicationDeactivate: inputState().modifiers = 0; [[fallthrough]];
        case QEvent::WindowUnblocked:  // the key that closed the dialog may be released in no window at all
            inputState().heldKeys.reset();
            return false;
        default:
            return receiver->isWidgetType() && dispatchToWidget(*static_cast<QWidget*>(receiver), *event);
        }
    }
};

}  // namespace

InputState& inputState() {
    static InputState state;
    return state;
}

void installDispatcher() {
    qApp->installEventFilter(new Dispatcher(qApp));
    watchFrameNotices();
}

bool isShielded(const VWindow& window) {
    const VNotifier& notifier = VNotifier::instance();
    return notifier.modalView() && !notifier.isInModalView(window);
}

void giveFocus(QWidget& widget) {
    const int before = focusChanges;
    // Just after a dialog has closed no window is active, yet the application still is.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive && !widget.isActiveWindow() &&
        widget.isVisible()) {
        widget.activateWindow();
        awaitedWindow = QApplication::activeWindow() ? nullptr : widget.window();
    }
    widget.setFocus(Qt::OtherFocusReason);
    if (focusChanges == before)
        noteFocus(&widget);
}

void noteFocus(QWidget* widget) {
    const int change = ++focusChanges;
    if (widget)
        showDefaultButton(*widget->window());
    const Peer* peer = Peer::around(widget);
    const WindowPointer gainer(peer ? &peer->window() : nullptr);
    VWindow* const loser = inputState().focus;
    if (gainer == loser)
        return;

    // Each handler may move the focus on, which settles the matter.
    inputState().focus = nullptr;
    if (loser)
        loser->lostFocus();
    if (change != focusChanges)
        return;
    inputState().focus = gainer;
    if (auto* document = enclosing<VMdiView>(gainer); document && !document->isActive())
        document->activate();
    if (gainer && change == focusChanges)
        gainer->gotFocus();
}

}  // namespace morvalen::ui
