// The threads that an optimisation fans its combinations out over, kept from one fan-out to the next.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/optimise/run/WorkerPool.h"

namespace morvalen {
namespace {

TEST(WorkerPool, RunsEveryUnitOnceOnAsManyThreadsAsAskedAcrossFanOuts) {
    WorkerPool pool(4);
    for (int round = 0; round < 300; ++round) {
        // Short fan-outs back to back, with more and fewer threads and units than the pool has.
        const std::size_t count = round % 9 == 8 ? 1000 : static_cast<std::size_t>(round % 7);
        const int workers = 1 + round % 6;
        if (round % 11 == 0)
            pool.warmUp();
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> highestWorker = -1;
        pool.run(count, workers,
                 [&](int worker, std::size_t unit) {
                     runs[unit].fetch_add(1);
                     for (int seen = highestWorker;
                          seen < worker && !highestWorker.compare_exchange_weak(seen, worker);)
                         ;
                 },
                 {});
        for (std::size_t unit = 0; unit < count; ++unit)
            ASSERT_EQ(runs[unit], 1) << "round " << round << ", unit " << unit;
        ASSERT_LT(highestWorker, std::min(workers, 4)) << "round " << round;
    }
}

TEST(WorkerPool, KeepsTheCallerWaitingAliveAndDropsAUnitThatThrows) {
    WorkerPool pool(3);
    std::atomic<int> finished = 0;
    int waits = 0;
    pool.run(
        6, 3,
        [&](int, std::size_t unit) {
            if (unit == 2)
                throw std::runtime_error("no result");
            if (unit == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(160));
            ++finished;
        },
        [&] { ++waits; });
    EXPECT_EQ(finished, 5);
    EXPECT_GE(waits, 2) << "about every 50 ms while a unit takes long";
}

TEST(WorkerPool, KeepsTheCallerWaitingAliveAcrossFanOutsShorterThanItsCadence) {
    // A run of one object is a string of fan-outs of a few milliseconds each, with nothing in between.
    WorkerPool pool(2);
    int waits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int fanOut = 0; fanOut < 40; ++fanOut)
        pool.run(
            2, 2, [](int, std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(8)); },
            [&] { ++waits; });
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waits, took / std::chrono::milliseconds(50) / 2) << "about every 50 ms of the whole string";
    EXPECT_GE(waits, 2);
}

}  // namespace
}  // namespace morvalen
