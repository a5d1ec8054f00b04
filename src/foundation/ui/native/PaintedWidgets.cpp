#include "foundation/ui/native/PaintedWidgets.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Peer.h"

namespace morvalen::ui {
namespace {

bool presenting = false;

void present(const QWidget& widget, const QPaintEvent& event) {
    if (Peer* peer = Peer::of(&widget))
        peer->present(event.region());
}

/// The checked button of the set that an unchecked radio button belongs to, or null. Qt makes the set one
/// stop in the tab order but enters it at its first button.
QWidget* checkedOfSet(QWidget* widget) {
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if (!radio || radio->isChecked() || !radio->autoExclusive() || !radio->parentWidget())
        return nullptr;
    for (auto* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked() && other->autoExclusive() && other->isEnabled() &&
            other->isVisibleTo(radio->window()))
            return other;
    return nullptr;
}

}  // namespace

bool PaintedWidget::isPresenting() {
    return presenting;
}

ClientWidget::ClientWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);  // not the parent's
}

bool ClientWidget::focusNextPrevChild(bool next) {
    if (!QWidget::focusNextPrevChild(next))
        return false;
    if (QWidget* checked = checkedOfSet(window()->focusWidget()))
        giveFocus(*checked);
    return true;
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
