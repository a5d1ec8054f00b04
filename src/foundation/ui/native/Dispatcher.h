// Turns Qt's events into calls of the window objects' handlers. Private to the window library.
#pragma once

#include <QPoint>
#include <bitset>

#include "foundation/ui/window/VWindow.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace morvalen::ui {

/// The keyboard and the mouse as the events so far have left them.
struct InputState {
    std::bitset<256> heldKeys;
    unsigned breakKeyPresses = 0;
    KeyCode modifiers = 0;
    bool leftButton = false;
    QPoint pointer;

    WindowPointer<> focus;
    WindowPointer<> hover;
    WindowPointer<> capture;
    /// The document window that the last press fell in.
    WindowPointer<> pressedDocument;

    bool discarding = false;  ///< input is thrown away, after a look for the keys that abort a run
    bool abortSeen = false;
};

[[nodiscard]] InputState& inputState();

void installDispatcher();

/// Gives a widget the focus. The handlers hear of it at once, even when the application is not active.
void giveFocus(QWidget& widget);
/// Tells the handlers that the focus now lies in that widget, or nowhere.
void noteFocus(QWidget* widget);

/// Whether a modal view keeps input from the window.
[[nodiscard]] bool isShielded(const VWindow& window);

/// The window itself or its nearest ancestor of that class, short of leaving a popup.
template <class Window>
[[nodiscard]] Window* enclosing(VWindow* window) {
    for (; window; window = window->isPopup() ? nullptr : window->parent())
        if (auto* found = dynamic_cast<Window*>(window))
            return found;
    return nullptr;
}

// Each returns true when Qt is to do no more with the event.
bool dispatchKey(QWidget& receiver, QKeyEvent& event);
bool dispatchMouse(QWidget& receiver, QMouseEvent& event);
bool dispatchWheel(QWidget& receiver, QWheelEvent& event);
void dispatchLeave(QWidget& receiver);

}  // namespace morvalen::ui
