/*
 * Runs nested event loops and brings posted calls to the application's thread. postCall queues a
 * call and sends one wake-up, and a wake-up takes one call, so runNextCall finds the queue filled.
 * During a pause wake-ups are only counted, and the end of the last pause sends them again.
 */
#include "foundation/ui/native/Loop.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <deque>
#include <mutex>
#include <vector>

#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {
namespace {

std::vector<Loop*> runningLoops;

std::mutex postedMutex;
std::deque<std::function<void()>> postedCalls;
int pauses = 0;
int missedWakeUps = 0;

/// One call per wake-up, so that a call which runs a loop of its own does not hold up the rest.
void runNextCall() {
    if (pauses > 0) {
        ++missedWakeUps;
        return;
    }
    std::function<void()> call;
    {
        // The lock ends before the call runs, as the call may itself post.
        const std::lock_guard lock(postedMutex);
        call = std::move(postedCalls.front());
        postedCalls.pop_front();
    }
    call();
}

void wakeUp() {
    QMetaObject::invokeMethod(qApp, runNextCall, Qt::QueuedConnection);
}

}  // namespace

void Loop::run() {
    if (ended_ || VNotifier::instance().isQuitting())
        return;
    // A loop started during a pause lets posted calls through until it returns.
    const QScopedValueRollback unpaused(pauses, 0);
    runningLoops.push_back(this);
    loop_.exec();
    runningLoops.pop_back();
}

void Loop::end() {
    ended_ = true;
    loop_.exit();
}

void Loop::endAll() {
    for (Loop* loop : runningLoops)
        loop->end();
}

void postCall(std::function<void()> call) {
    {
        const std::lock_guard lock(postedMutex);
        postedCalls.push_back(std::move(call));
    }
    wakeUp();
}

PostingPause::PostingPause() {
    ++pauses;
}

PostingPause::~PostingPause() {
    if (--pauses == 0)
        for (; missedWakeUps > 0; --missedWakeUps)
            wakeUp();
}

}  // namespace morvalen::ui
