// What the parts of the test user share: the state of its mouse, and how it finds widgets.
#pragma once

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "support/ui/User.h"

namespace morvalen::test {

struct User::Hands : QObject {
    /// As the window system does it: the widget that was pressed gets all events until the release.
    void sendMouse(QEvent::Type type, QWidget* top, QPoint onScreen, Qt::MouseButton button,
                   KeyCode modifiers);
    void clickAt(QWidget& widget, QPoint point, KeyCode modifiers = 0, bool twice = false);

    QPointer<QWidget> pressed;
    Qt::MouseButton held = Qt::NoButton;
    QPointer<QMenu> contextMenu;
};

/// A caption as the user reads it.
[[nodiscard]] std::string plainCaption(const QString& caption);

}  // namespace morvalen::test
