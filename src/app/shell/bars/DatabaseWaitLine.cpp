#include "app/shell/bars/DatabaseWaitLine.h"

#include "app/shell/bars/BarTexts.h"
#include "app/shell/bars/InformLine.h"
#include "foundation/ui/window/VNotifier.h"

#include <string_view>
#include <utility>

namespace morvalen {
namespace {

/// A short wait is the other program's ordinary change, and shows nothing.
constexpr int quietMilliseconds = 300;
/// The waiter is asked every few milliseconds while a wait lasts.
constexpr int overAfterMilliseconds = 250;

DatabaseWaitLine* current = nullptr;

}  // namespace

DatabaseWaitLine::DatabaseWaitLine(InformLine& line, int limitMilliseconds)
    : line_(line), limit_(limitMilliseconds), outer_(current) {
    over_.setCallback([this](VTimer&) {
        gaveUp_ = false;
        end();
    });
    current = this;
    previous_ = files::setLockWaiter(
        [](std::string_view, int waited) { return current == nullptr || current->wait(waited); });
}

DatabaseWaitLine::~DatabaseWaitLine() {
    files::setLockWaiter(previous_);
    current = outer_;
    over_.stop();
    end();
}

bool DatabaseWaitLine::wait(int waited) {
    if (std::this_thread::get_id() != windowThread_)
        return waited < limit_;
    // One piece of work waits its bound once: each of its statements would otherwise wait as long again.
    if (gaveUp_ || waited >= limit_) {
        gaveUp_ = true;
        end();
        over_.startOnce(overAfterMilliseconds);
        return false;
    }
    if (waited < quietMilliseconds)
        return true;
    VNotifier& notifier = VNotifier::instance();
    if (!shown_) {
        shown_ = true;
        before_ = line_.message();
        wasBusy_ = notifier.isBusy();
        notifier.beginWait();
        line_.setMessage(text(Text::WaitingForDatabase));
    }
    over_.startOnce(overAfterMilliseconds);
    // Paint only: input, timers and posted work would reach the database that is being waited for.
    notifier.processPaintMessages();
    return true;
}

void DatabaseWaitLine::end() {
    if (!std::exchange(shown_, false))
        return;
    if (line_.message() == text(Text::WaitingForDatabase))
        line_.setMessage(before_);
    if (!wasBusy_)
        VNotifier::instance().endWait();
}

}  // namespace morvalen
