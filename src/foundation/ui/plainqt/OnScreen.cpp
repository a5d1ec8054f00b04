/*
 * Polls a window's exposure about every millisecond, with the caller's pump run between looks.
 */
#include "foundation/ui/plainqt/OnScreen.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <chrono>

namespace morvalen::ui {

bool waitUntilExposed(QWindow* window, const std::function<void()>& pump) {
    constexpr std::chrono::milliseconds patience{300};
    // The pump may run code that deletes the window; this pointer then turns null.
    const QPointer<QWindow> alive(window);
    for (const QDeadlineTimer deadline(patience); alive && !alive->isExposed() && !deadline.hasExpired();) {
        QThread::msleep(1);
        pump();
    }
    return alive && alive->isExposed();
}

}  // namespace morvalen::ui
