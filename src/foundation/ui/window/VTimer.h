// A timer that calls back from the message loop.
#pragma once

#include <memory>

#include "foundation/ui/window/VCallback.h"

namespace morvalen {

/// A tick that comes while the timer is suspended, or while its callback runs, is dropped. The callback may
/// destroy the timer.
class VTimer {
public:
    explicit VTimer(VCallback<VTimer&> callback = {});
    VTimer(const VTimer&) = delete;
    VTimer& operator=(const VTimer&) = delete;
    ~VTimer();

    void setCallback(VCallback<VTimer&> callback) { callback_ = std::move(callback); }

    /// Both start afresh a timer that is running.
    void start(int milliseconds) { begin(milliseconds, false); }
    void startOnce(int milliseconds) { begin(milliseconds, true); }
    void stop();
    void suspend() { suspended_ = true; }
    void resume() { suspended_ = false; }
    [[nodiscard]] bool isActive() const { return running_ && !suspended_; }

    /// Does what the end of an interval does.
    void tick();

private:
    struct Source;

    void begin(int milliseconds, bool once);

    std::shared_ptr<Source> source_;
    VCallback<VTimer&> callback_;
    bool once_ = false;
    bool running_ = false;
    bool suspended_ = false;
    bool ticking_ = false;
};

}  // namespace morvalen
