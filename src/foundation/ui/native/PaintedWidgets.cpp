#include "foundation/ui/native/PaintedWidgets.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScopedValueRollback>

#include "foundation/ui/native/Peer.h"

namespace morvalen::ui {
namespace {

bool presenting = false;

void present(const QWidget& widget, const QPaintEvent& event) {
    if (Peer* peer = Peer::of(&widget))
        peer->present(event.rect());
}

}  // namespace

bool PaintedWidget::isPresenting() {
    return presenting;
}

ClientWidget::ClientWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);  // not the parent's
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    const QScopedValueRollback scope(presenting, true);
    present(*this, *event);
}

DrawnButtonWidget::DrawnButtonWidget(QWidget* parent) : QAbstractButton(parent) {
    setAttribute(Qt::WA_Hover);
}

void DrawnButtonWidget::paintEvent(QPaintEvent* event) {
    const QScopedValueRollback scope(presenting, true);
    // Qt tells of a change of state in no other way than by asking for the button to be painted.
    const int state = isDown() | underMouse() << 1 | hasFocus() << 2 | isEnabled() << 3;
    if (Peer* peer = Peer::of(this); peer && std::exchange(paintedState_, state) != state) {
        peer->invalidate();
        peer->paintNow();
    }
    present(*this, *event);
}

CaretWidget::CaretWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackgroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    if (QApplication::cursorFlashTime() > 0)
        startTimer(QApplication::cursorFlashTime() / 2);
}

void CaretWidget::timerEvent(QTimerEvent* /*event*/) {
    setVisible(isHidden());
}

}  // namespace morvalen::ui
