#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/KeyEvents.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VMdiView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {
namespace {

/// The window whose client area the widget is. The mouse sees through texts and group boxes.
VWindow* windowAt(const QWidget& widget) {
    const QWidget* client = &widget;
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(widget.parent());
        area && area->viewport() == client)
        client = area;
    const Peer* peer = Peer::of(client);
    if (!peer || peer->client() != client || !client->isEnabled() || qobject_cast<const QLabel*>(client) ||
        qobject_cast<const QGroupBox*>(client))
        return nullptr;
    return &peer->window();
}

/// Whether the handlers are all there is to the widget, so that Qt has nothing to add.
bool isPlainClient(const QWidget& widget) {
    return dynamic_cast<const ClientWidget*>(&widget) != nullptr;
}

/// Qt's own controls see to this themselves.
bool takesFocusByClick(const QWidget& client) {
    return isPlainClient(client) && !client.window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

void setHover(VWindow* window, bool buttonDown) {
    VWindow* const before = inputState().hover;
    if (window == before)
        return;
    inputState().hover = window;
    if (before)
        before->mouseLeave(buttonDown);
    if (VWindow* now = inputState().hover)
        now->mouseEnter(buttonDown);
}

bool callHandler(VWindow& window, const QMouseEvent& event) {
    const auto [x, y] = window.screenToClient(fromQPoint(inputState().pointer));
    const bool left = event.button() == Qt::LeftButton;
    const WindowPointer alive(&window);
    if (event.type() == QEvent::MouseMove) {
        const bool buttonDown = event.buttons() & (Qt::LeftButton | Qt::RightButton);
        setHover(&window, buttonDown);
        return !alive || window.mouseMove(x, y, buttonDown);
    }
    if (!left && event.button() != Qt::RightButton)
        return false;
    if (event.type() == QEvent::MouseButtonRelease)
        return left ? window.leftButtonUp(x, y) : window.rightButtonUp(x, y);
    if (event.type() == QEvent::MouseButtonDblClick)
        return left ? window.leftDoubleClick(x, y) : window.rightDoubleClick(x, y);
    if (left && window.takesFocusOnClick() && takesFocusByClick(*window.peer()->client()) &&
        !window.hasFocus())
        window.takeFocus();
    return !alive || (left ? window.leftButtonDown(x, y) : window.rightButtonDown(x, y));
}

/// What a press does anywhere in a window, its frame included. True when that uses the press up.
bool pressedIn(VWindow& window, bool secondOfDouble) {
    if (VNotifier& notifier = VNotifier::instance(); notifier.isHelpMode()) {
        notifier.requestHelp(window.helpContext());
        return true;
    }
    auto* document = enclosing<VMdiView>(&window);
    const bool samePlace = secondOfDouble && inputState().pressedDocument == document;
    inputState().pressedDocument = document;
    if (!document || document->isActive())
        return false;
    // The first press made the document active, so the second finds it inactive only when the first
    // click's own work brought another to the front, as a click on a chart's news does: that one stays
    // there, and the document behind it does not act on the rest of a gesture that it has handed on.
    if (samePlace)
        return true;
    document->activate();
    return false;
}

}  // namespace

bool dispatchMouse(QWidget& receiver, QMouseEvent& event) {
    InputState& state = inputState();
    state.pointer = event.globalPosition().toPoint();
    state.modifiers = modifierBits(event.modifiers());
    state.leftButton = event.buttons().testFlag(Qt::LeftButton);
    const bool press =
        event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (ViewFrame::continueDrag(event) || (press && state.discarding))
        return true;

    const Peer* nearest = Peer::around(&receiver);
    if (!nearest)
        return false;
    if (VWindow* captor = state.capture; captor && !isShielded(*captor)) {
        callHandler(*captor, event);
        return true;
    }
    if (isShielded(nearest->window()))
        return event.type() != QEvent::MouseButtonRelease;
    if (press && pressedIn(nearest->window(), event.type() == QEvent::MouseButtonDblClick))
        return true;

    const WindowPointer target(windowAt(receiver));
    return target && (callHandler(*target, event) || !target || isPlainClient(receiver));
}

bool dispatchWheel(QWidget& receiver, QWheelEvent& event) {
    WindowPointer target(windowAt(receiver));
    if (!target)
        return false;
    if (isShielded(*target) || inputState().discarding)
        return true;

    // Touch pads send fractions of a notch.
    static int turned = 0;
    turned += event.angleDelta().y() != 0 ? event.angleDelta().y() : event.angleDelta().x();
    const int delta = turned - turned % VWindow::wheelNotch;
    turned -= delta;

    inputState().modifiers = modifierBits(event.modifiers());
    const bool plain = isPlainClient(receiver);
    while (delta != 0 && target) {
        const auto [x, y] = target->screenToClient(fromQPoint(event.globalPosition().toPoint()));
        if (target->mouseWheel(delta, inputState().modifiers, x, y))
            return true;
        target = target && plain && !target->isPopup() ? target->parent() : nullptr;
    }
    return plain;
}

void dispatchLeave(QWidget& receiver) {
    if (const VWindow* hover = inputState().hover; hover && hover->peer()->client() == &receiver)
        setHover(nullptr, inputState().leftButton);
}

}  // namespace morvalen::ui
