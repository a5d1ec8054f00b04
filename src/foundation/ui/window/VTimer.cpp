#include "foundation/ui/window/VTimer.h"

#include <QTimer>

#include "foundation/ui/native/Loop.h"
#include "foundation/ui/window/Application.h"

namespace morvalen {

/// Ticks hold it weakly, and so learn that the timer has been destroyed.
struct VTimer::Source {
    QTimer clock;
    int starts = 0;
    bool tickWaiting = false;
};

VTimer::VTimer(VCallback<VTimer&> callback)
    : source_(std::make_shared<Source>()), callback_(std::move(callback)) {
    QObject::connect(&source_->clock, &QTimer::timeout, [this] {
        // A tick is posted, so that it waits with the other messages and Qt's timer is free to be deleted.
        if (std::exchange(source_->tickWaiting, true))
            return;
        ui::postCall([this, weak = std::weak_ptr(source_), starts = source_->starts] {
            if (weak.expired() || starts != source_->starts)
                return;
            source_->tickWaiting = false;
            tick();
        });
    });
}

VTimer::~VTimer() = default;

void VTimer::begin(int milliseconds, bool once) {
    ui::application();
    stop();
    once_ = once;
    running_ = true;
    suspended_ = false;
    source_->clock.start(std::max(milliseconds, 1));
}

void VTimer::stop() {
    running_ = false;
    source_->clock.stop();
    source_->tickWaiting = false;
    ++source_->starts;
}

void VTimer::tick() {
    if (!isActive() || ticking_)
        return;
    if (once_)
        stop();
    const std::weak_ptr alive = source_;
    ticking_ = true;
    callback_.call(*this);
    if (!alive.expired())
        ticking_ = false;
}

}  // namespace morvalen
