// Fans a piece of work out over threads while the thread of the windows waits and keeps the screen alive.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace morvalen {

/// Threads take the units of one fan-out in turn, so the order in which units finish varies; callers keep
/// results by unit and reduce them afterwards. A thread of ours has the default 8 MB of stack, which a model
/// run needs 2 MB of.
class WorkerPool {
public:
    /// 0: one worker per core.
    explicit WorkerPool(int workers = 0);

    [[nodiscard]] int size() const { return size_; }

    using Task = std::function<void(int worker, std::size_t unit)>;
    /// Runs `task` for the units 0 to `count` − 1 on `workers` threads (at most `size`) and returns when all
    /// have stopped. Meanwhile the calling thread calls `waiting` about every 50 ms. A unit that throws is
    /// dropped.
    void run(std::size_t count, int workers, const Task& task, const std::function<void()>& waiting);

private:
    int size_ = 1;
};

}  // namespace morvalen
