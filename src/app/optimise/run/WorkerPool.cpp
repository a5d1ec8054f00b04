#include "app/optimise/run/WorkerPool.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace morvalen {

WorkerPool::WorkerPool(int workers)
    : size_(workers > 0 ? workers : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {}

void WorkerPool::run(std::size_t count, int workers, const Task& task, const std::function<void()>& waiting) {
    if (count == 0)
        return;
    const int threads = static_cast<int>(
        std::min<std::size_t>(count, static_cast<std::size_t>(std::clamp(workers, 1, size_))));
    std::atomic<std::size_t> nextUnit = 0;
    std::mutex mutex;
    std::condition_variable finished;
    int running = threads;
    {
        std::vector<std::jthread> pool;
        for (int worker = 0; worker < threads; ++worker) {
            pool.emplace_back([&, worker] {
                for (std::size_t unit = nextUnit++; unit < count; unit = nextUnit++) {
                    try {
                        task(worker, unit);
                    } catch (...) {  // NOLINT(bugprone-empty-catch): the unit gives no result
                    }
                }
                const std::lock_guard lock(mutex);
                --running;
                finished.notify_one();
            });
        }
        std::unique_lock lock(mutex);
        while (running > 0) {
            if (finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return running == 0; }))
                break;
            lock.unlock();
            if (waiting)
                waiting();
            lock.lock();
        }
    }
}

}  // namespace morvalen
