// Fans a piece of work out over threads while the thread of the windows waits and keeps the screen alive.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace morvalen {

/// Threads take the units of one fan-out in turn, so the order in which units finish varies; callers keep
/// results by unit and reduce them afterwards. A thread of ours has the default 8 MB of stack, which a model
/// run needs 2 MB of.
///
/// The threads are started by the first fan-out that needs them and stay until the pool is destroyed. Between
/// fan-outs they look for the next one for a moment before they sleep, since waking a sleeping thread costs
/// more than a short fan-out gains.
class WorkerPool {
public:
    /// 0: one worker per core.
    explicit WorkerPool(int workers = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    [[nodiscard]] int size() const { return size_; }

    /// Gets every thread looking for work, so that a fan-out that follows soon starts at once, while the
    /// caller prepares it.
    void warmUp();

    using Task = std::function<void(int worker, std::size_t unit)>;
    /// Runs `task` for the units 0 to `count` − 1 on `workers` threads (at most `size`) and returns when all
    /// have stopped. Meanwhile the calling thread calls `waiting` about every 50 ms, counted across fan-outs,
    /// so that fan-outs shorter than that which follow each other still have it called. A unit that throws
    /// is dropped.
    void run(std::size_t count, int workers, const Task& task, const std::function<void()>& waiting);

private:
    struct Shared;
    [[nodiscard]] int threadsFor(std::size_t count, int workers) const;
    void startThreads(int count);

    int size_ = 1;
    std::unique_ptr<Shared> shared_;
};

}  // namespace morvalen
