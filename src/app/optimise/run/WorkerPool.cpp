#include "app/optimise/run/WorkerPool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace morvalen {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a thread looks for the next fan-out before it sleeps, and how long before the expected end of
/// one the caller stops sleeping: a sleeping thread wakes a few tenths of a millisecond late.
constexpr auto lookingTime = std::chrono::milliseconds(2);
constexpr auto wakingMargin = std::chrono::microseconds(500);
constexpr auto waitingCadence = std::chrono::milliseconds(50);

}  // namespace

struct WorkerPool::Shared {
    std::mutex mutex;
    std::condition_variable work;      ///< a new fan-out, or the end
    std::condition_variable finished;  ///< the last thread of a fan-out has stopped
    std::atomic<std::uint64_t> generation = 0;
    std::atomic<bool> stopping = false;
    // The current fan-out, set under the lock before `generation` moves on.
    const Task* task = nullptr;
    std::size_t count = 0;
    int threads = 0;
    std::atomic<std::size_t> nextUnit = 0;
    std::atomic<std::size_t> doneUnits = 0;
    std::atomic<int> running = 0;
    /// When the caller is next let work. It runs on from one fan-out to the next: a string of fan-outs
    /// shorter than the cadence is waited through as one long one.
    Clock::time_point nextWaiting{};

    std::vector<std::thread> pool;

    void serve(int worker);
    void runUnits(int worker, const Task& task, std::size_t units);
};

void WorkerPool::Shared::serve(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        const Clock::time_point until = Clock::now() + lookingTime;
        while (generation.load(std::memory_order_acquire) == seen &&
               !stopping.load(std::memory_order_relaxed) && Clock::now() < until)
            std::this_thread::yield();
        const Task* given = nullptr;
        std::size_t units = 0;
        {
            std::unique_lock lock(mutex);
            work.wait(lock, [&] { return stopping || generation.load(std::memory_order_relaxed) != seen; });
            if (stopping)
                return;
            seen = generation.load(std::memory_order_relaxed);
            if (worker < threads) {
                given = task;
                units = count;
            }
        }
        if (given)
            runUnits(worker, *given, units);
    }
}

void WorkerPool::Shared::runUnits(int worker, const Task& given, std::size_t units) {
    for (std::size_t unit = nextUnit++; unit < units; unit = nextUnit++) {
        try {
            given(worker, unit);
        } catch (...) {  // the unit gives no result
        }
        doneUnits.fetch_add(1, std::memory_order_relaxed);
    }
    if (running.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const std::lock_guard lock(mutex);
        finished.notify_all();
    }
}

WorkerPool::WorkerPool(int workers)
    : size_(workers > 0 ? workers : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))),
      shared_(std::make_unique<Shared>()) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->work.notify_all();
    for (std::thread& thread : shared_->pool)
        thread.join();
}

int WorkerPool::threadsFor(std::size_t count, int workers) const {
    return static_cast<int>(
        std::min<std::size_t>(count, static_cast<std::size_t>(std::clamp(workers, 1, size_))));
}

void WorkerPool::startThreads(int count) {
    Shared& shared = *shared_;
    while (std::ssize(shared.pool) < count) {
        const auto worker = static_cast<int>(shared.pool.size());
        shared.pool.emplace_back([&shared, worker] { shared.serve(worker); });
    }
}

void WorkerPool::warmUp() {
    const bool started = std::ssize(shared_->pool) >= size_;
    startThreads(size_);
    if (!started)
        return;  // new threads look for work as they start
    {
        // A fan-out for no thread: every thread wakes and looks for the next one.
        const std::lock_guard lock(shared_->mutex);
        shared_->threads = 0;
        shared_->generation.fetch_add(1, std::memory_order_release);
    }
    shared_->work.notify_all();
}

void WorkerPool::run(std::size_t count, int workers, const Task& task, const std::function<void()>& waiting) {
    if (count == 0)
        return;
    Shared& shared = *shared_;
    const int threads = threadsFor(count, workers);
    startThreads(threads);
    const Clock::time_point start = Clock::now();
    {
        const std::lock_guard lock(shared.mutex);
        shared.task = &task;
        shared.count = count;
        shared.threads = threads;
        shared.nextUnit = 0;
        shared.doneUnits = 0;
        shared.running = threads;
        shared.generation.fetch_add(1, std::memory_order_release);
    }
    shared.work.notify_all();

    Clock::time_point& nextWaiting = shared.nextWaiting;
    if (nextWaiting == Clock::time_point{})
        nextWaiting = start + waitingCadence;
    const auto letWait = [&] {
        if (waiting)
            waiting();
        nextWaiting = Clock::now() + waitingCadence;
    };
    while (shared.running.load(std::memory_order_acquire) > 0) {
        const Clock::time_point now = Clock::now();
        if (now >= nextWaiting) {
            letWait();
            continue;
        }
        // The units not yet done, at the pace so far; near the end the caller looks instead of sleeping.
        const std::size_t done = shared.doneUnits.load(std::memory_order_relaxed);
        const auto left = done == 0 ? std::chrono::duration<double>(lookingTime)
                                    : std::chrono::duration<double>(now - start) *
                                          (static_cast<double>(count - done) / static_cast<double>(done));
        if (left <= wakingMargin) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock lock(shared.mutex);
        const Clock::time_point wake =
            now + std::chrono::duration_cast<Clock::duration>(
                      std::min<std::chrono::duration<double>>(left - wakingMargin, waitingCadence));
        shared.finished.wait_until(lock, std::min(nextWaiting, wake),
                                   [&] { return shared.running.load(std::memory_order_acquire) == 0; });
    }
    // A fan-out that ended before its turn came still lets the caller work once the cadence is up.
    if (Clock::now() >= nextWaiting)
        letWait();
}

}  // namespace morvalen
