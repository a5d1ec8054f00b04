// While another program holds the market database or a price file: the windows go on painting, the status
// line says what the program waits for under the wait cursor, and the wait gives up at its bound.
#pragma once

#include <string>
#include <thread>

#include "foundation/ui/window/VTimer.h"
#include "platform/File.h"

namespace morvalen {

class InformLine;

/// While one lives it is the program's lock waiter (`files::setLockWaiter`); the one made last is asked.
class DatabaseWaitLine {
public:
    /// As long as the database waits for another program by itself.
    static constexpr int defaultLimitMilliseconds = 30'000;

    explicit DatabaseWaitLine(InformLine& line, int limitMilliseconds = defaultLimitMilliseconds);
    DatabaseWaitLine(const DatabaseWaitLine&) = delete;
    DatabaseWaitLine& operator=(const DatabaseWaitLine&) = delete;
    ~DatabaseWaitLine();

    /// The waiter: true to wait on. Another thread waits without a word, as only this one may paint.
    bool wait(int waitedMilliseconds);
    /// Whether the status line tells of a wait.
    [[nodiscard]] bool isShown() const { return shown_; }
    /// Whether a wait of the work under way has given up; the next waits of that work give up at once.
    [[nodiscard]] bool hasGivenUp() const { return gaveUp_; }

private:
    void end();

    InformLine& line_;
    int limit_ = 0;
    std::thread::id windowThread_ = std::this_thread::get_id();
    /// Its ticks wait while the program works, so it ends the notice, or the refusal, once the work is over.
    VTimer over_;
    std::string before_;
    bool shown_ = false;
    bool gaveUp_ = false;
    bool wasBusy_ = false;
    DatabaseWaitLine* outer_ = nullptr;
    files::LockWaiter previous_ = nullptr;
};

}  // namespace morvalen
