/*
 * Wraps a `QScrollBar`, which is either created by `makeWidgets` or borrowed from the frame of a
 * view. The user's actions arrive through the signals connected in `finishCreation` and end in
 * `scrolled`. Of the program's own changes, `setPosition` reports nothing, while
 * `setPositionNotify`, and with it `setRange` and `moveBy`, reports when `notifyOnSet_` is set.
 */
#include "foundation/ui/controls/VScrollBar.h"

#include <QScrollBar>
#include <algorithm>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {
namespace {

QScrollBar* barOf(const VWindow& window) {
    return ui::widgetOf<QScrollBar>(window);
}

// Reads one property through a pointer to its getter; 0 when there is no widget.
int read(const VWindow& window, int (QAbstractSlider::*property)() const) {
    return barOf(window) ? (barOf(window)->*property)() : 0;
}

}  // namespace

VScrollBar::VScrollBar(bool vertical, VView& view) : view_(&view) {
    if (auto* frame = ui::widgetOf<ui::ViewFrame>(view)) {
        // Binds the bar that the view's frame already has instead of making one. If the view has
        // no such frame, this object stays without a widget.
        beginCreation(nullptr, 0).bind(&frame->scrollBar(vertical));
        finishCreation();
        frame->arrange();
    }
}

void VScrollBar::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(
        new QScrollBar(style() & Style::HScroll ? Qt::Horizontal : Qt::Vertical, peer.container()));
}

void VScrollBar::finishCreation() {
    if (QScrollBar* bar = barOf(*this)) {
        // The maximum comes first: 0 to 10000, in steps of 100 and pages of 1000.
        setRange(10000, 0, 100, 1000);
        QObject::connect(bar, &QScrollBar::actionTriggered, peer(), [this, bar] {
            // Qt emits `actionTriggered` after moving the slider position but before changing the
            // value. Setting the value here lets `scrolled` find the new position.
            bar->setValue(bar->sliderPosition());
            // While the slider is held, moves are reported only with `notifyOnSet_`; otherwise the
            // release below reports once.
            if (notifyOnSet_ || !bar->isSliderDown())
                scrolled();
        });
        QObject::connect(bar, &QScrollBar::sliderReleased, peer(), [this] { scrolled(); });
    }
    VControl::finishCreation();
}

void VScrollBar::setRange(int maximum, int minimum, int lineStep, int pageStep) {
    QScrollBar* bar = barOf(*this);
    if (!bar)
        return;
    bar->setRange(minimum, maximum);
    bar->setSingleStep(lineStep);
    bar->setPageStep(pageStep);
    // Qt has already forced the value into the new range: a position of 80 becomes 50 when the
    // maximum drops to 50.
    setPositionNotify(getPosition());
}

int VScrollBar::minimum() const {
    return read(*this, &QScrollBar::minimum);
}

int VScrollBar::maximum() const {
    return read(*this, &QScrollBar::maximum);
}

int VScrollBar::lineStep() const {
    return read(*this, &QScrollBar::singleStep);
}

int VScrollBar::pageStep() const {
    return read(*this, &QScrollBar::pageStep);
}

int VScrollBar::getPosition() const {
    return read(*this, &QScrollBar::value);
}

int VScrollBar::setPosition(int position) {
    if (QScrollBar* bar = barOf(*this))
        bar->setValue(position);
    // Read back because Qt clamps the value, so the result can differ from the request.
    return getPosition();
}

bool VScrollBar::setWindowRange(VWindow& window, Bar bar, int minimum, int maximum) {
    const VWindow* owner = &window;
    // Any `bar` but `Control` means one of a view's own bars, so a window that is no view yields
    // no owner and the result is false.
    if (auto* view = dynamic_cast<VView*>(&window); view && bar != Bar::Control)
        owner = bar == Bar::Vertical ? view->vScrollBar() : view->hScrollBar();
    else if (bar != Bar::Control)
        owner = nullptr;
    QScrollBar* widget = owner ? barOf(*owner) : nullptr;
    if (widget)
        widget->setRange(minimum, maximum);
    return widget != nullptr;
}

VSize VScrollBar::textSize(int /*columns*/, int /*rows*/) const {
    const int arrow = systemMetric(Metric::ScrollBarWidth);
    return {arrow, arrow};
}

bool VScrollBar::isTracking() const {
    return barOf(*this) && barOf(*this)->isSliderDown();
}

void VScrollBar::setPositionNotify(int position) {
    setPosition(position);
    if (notifyOnSet_)
        scrolled();
}

void VScrollBar::moveBy(long long distance) {
    // The sum is formed in `long long`, so a large distance cannot overflow an `int` before the
    // clamp. From 9990, a move of 100 with a maximum of 10000 ends at 10000.
    setPositionNotify(
        static_cast<int>(std::clamp<long long>(getPosition() + distance, minimum(), maximum())));
}

void VScrollBar::show(bool visible) {
    if (visible == isShown())
        return;
    VControl::show(visible);
    // The bar takes room from the view or gives it back, so the frame is arranged again.
    if (view_)
        view_->peer()->frame()->arrange();
}

bool VScrollBar::isHidden() const {
    return view_ ? !isShown() : VControl::isHidden();
}

}  // namespace morvalen
