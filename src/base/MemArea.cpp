/*
 * Serves small blocks from pools of equal blocks, and large ones, or all once pooling is off, from
 * the heap. One `Allocator` under a mutex finds a block's pool or recorded size by its address, so
 * blocks carry no header. The first pool starts a detached thread that returns idle pools pass by
 * pass. After closing, a pool goes when its last block is released. Where both mutexes are held,
 * the allocator's is taken before the cleaner's.
 */
#include "base/MemArea.h"

#include <pthread.h>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace morvalen {
namespace {

constexpr std::size_t alignment = 16;
constexpr std::size_t mostBytesPerPool = 1 << 20;
constexpr std::size_t mostBlocksPerPool = 1000;
constexpr std::size_t poolsPerPass = 10;
constexpr std::size_t largestRequest = PTRDIFF_MAX;

#ifdef MORVALEN_SANITIZED
constexpr bool poolingWanted = false;  // the sanitizers must see every block
#else
constexpr bool poolingWanted = true;
#endif

std::uintptr_t addressOf(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

/// One chunk of equal blocks. A block is touched only when it is first handed out.
class MemPool {
public:
    using List = std::list<MemPool*>;

    // Rounds up to a multiple of 16 and counts 0 as 1, so 0 and 1 give 16, and 24 gives 32. This
    // keeps the blocks aligned and leaves room for a `FreeBlock` in the smallest.
    static std::size_t strideFor(std::size_t size) {
        return (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    }
    // For 24 bytes the stride is 32 and the limit of 1000 blocks applies: 32000 bytes. For 2000
    // bytes the byte limit applies: 1048576 / 2000 gives 524 blocks. A size under
    // `mostBytesPerPool` has a stride of at most that, so the chunk holds at least one block.
    static std::size_t chunkSizeFor(std::size_t size) {
        return strideFor(size) * std::min(mostBlocksPerPool, mostBytesPerPool / strideFor(size));
    }

    MemPool(void* chunk, std::size_t blockSize)
        : chunk_(static_cast<char*>(chunk)),
          fresh_(chunk_),
          end_(chunk_ + chunkSizeFor(blockSize)),
          blockSize_(blockSize) {}
    MemPool(const MemPool&) = delete;
    ~MemPool() { std::free(chunk_); }

    // The pool must not be full. Returned blocks are reused before fresh ones, so the unused end
    // of the chunk stays untouched as long as possible.
    void* take() {
        ++used_;
        if (firstFree_)
            return std::exchange(firstFree_, firstFree_->next);
        return std::exchange(fresh_, fresh_ + strideFor(blockSize_));
    }

    // The link of the free list is written into the block itself, over the start of its old
    // contents.
    void giveBack(void* block) {
        --used_;
        firstFree_ = new (block) FreeBlock{firstFree_};
    }

    std::uintptr_t start() const { return addressOf(chunk_); }
    bool endsAfter(const void* block) const { return addressOf(block) < addressOf(end_); }
    bool isFull() const { return !firstFree_ && fresh_ == end_; }
    bool isIdle() const { return used_ == 0; }
    std::size_t blockSize() const { return blockSize_; }

    List::iterator place;  ///< in the list of its size, while it is not full

private:
    struct FreeBlock {
        FreeBlock* next = nullptr;
    };

    char* chunk_ = nullptr;
    char* fresh_ = nullptr;
    char* end_ = nullptr;
    FreeBlock* firstFree_ = nullptr;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
};

enum class Pass { TenFreed, RanEmpty, Closed };

void startCleaningUp();

/// Knows its blocks by their addresses, so it never reads memory that is not its own.
class Allocator {
public:
    void* get(std::size_t size) {
        if (size > largestRequest)
            return nullptr;
        const std::lock_guard lock(mutex_);
        return pooling_ && size < mostBytesPerPool ? getPooled(size) : getSingle(size);
    }

    void release(void* block) {
        const std::lock_guard lock(mutex_);
        MemPool* pool = poolOf(block);
        if (!pool) {
            singles_.erase(singleKey(block));
            std::free(block);
            return;
        }
        // This has to be asked before `giveBack`: a full pool is in no list, and once the block is
        // back it no longer looks full, so it would not be offered again.
        if (pool->isFull())
            offer(*pool);
        pool->giveBack(block);
        // Once pooling has ended, cleaning passes free nothing more, so the last release has to
        // free the pool.
        if (pool->isIdle() && !pooling_)
            destroy(*pool);
    }

    std::optional<std::size_t> sizeOf(const void* block) {
        const std::lock_guard lock(mutex_);
        if (const MemPool* pool = poolOf(block))
            return pool->blockSize();
        const auto single = singles_.find(singleKey(block));
        return single == singles_.end() ? std::nullopt : std::optional(single->second);
    }

    Pass cleanUpPass() {
        const std::lock_guard lock(mutex_);
        if (!pooling_)
            return Pass::Closed;
        return freeIdlePools(poolsPerPass) == poolsPerPass ? Pass::TenFreed : Pass::RanEmpty;
    }

    /// A child of a fork gets the lock free, whichever thread held it.
    void lockForFork() { mutex_.lock(); }
    void unlockAfterFork() { mutex_.unlock(); }

    void close() {
        const std::lock_guard lock(mutex_);
        pooling_ = false;
        freeIdlePools(pools_.size());
    }

private:
    /// Inverted, or the leak checker would take the table for an owner of the block.
    static std::uintptr_t singleKey(const void* block) { return ~addressOf(block); }

    void* fromHeap(std::size_t size) {
        void* memory = std::malloc(size);
        // The idle pools are given up only when the heap refuses, and the second attempt is made
        // only if that freed something.
        return memory || freeIdlePools(pools_.size()) == 0 ? memory : std::malloc(size);
    }

    void* getSingle(std::size_t size) {
        void* block = fromHeap(std::max<std::size_t>(size, 1));
        // Records the size asked for, so a request of 0 is reported as 0 although one byte was
        // taken.
        if (block)
            singles_[singleKey(block)] = size;
        return block;
    }

    void* getPooled(std::size_t size) {
        MemPool::List& withRoom = poolsWithRoom_[size];
        if (withRoom.empty()) {
            void* chunk = fromHeap(MemPool::chunkSizeFor(size));
            if (!chunk)
                return nullptr;
            // Runs with `mutex_` held and locks the cleaner's mutex in turn, the order that the
            // fork handlers also follow.
            if (!std::exchange(hasPooled_, true))
                startCleaningUp();
            offer(pools_.try_emplace(addressOf(chunk), chunk, size).first->second);
        }
        MemPool& pool = *withRoom.front();
        void* block = pool.take();
        if (pool.isFull())
            withRoom.pop_front();
        return block;
    }

    /// A pool that was just full goes first, which lets the emptier ones run idle.
    void offer(MemPool& pool) {
        MemPool::List& withRoom = poolsWithRoom_[pool.blockSize()];
        pool.place = withRoom.insert(withRoom.begin(), &pool);
    }

    MemPool* poolOf(const void* block) {
        // The map is sorted downwards, so `lower_bound` finds the highest start that is not above
        // the block. With chunks at 1000 and 5000, address 5032 gives the one at 5000, and 4000
        // the one at 1000, where `endsAfter` then decides.
        const auto found = pools_.lower_bound(addressOf(block));
        return found != pools_.end() && found->second.endsAfter(block) ? &found->second : nullptr;
    }

    void destroy(MemPool& pool) {
        // `place` is valid here because an idle pool has room and is therefore listed.
        poolsWithRoom_[pool.blockSize()].erase(pool.place);
        pools_.erase(pool.start());
    }

    std::size_t freeIdlePools(std::size_t most) {
        std::size_t freed = 0;
        for (auto next = pools_.begin(); next != pools_.end() && freed < most;) {
            // Steps on before `destroy` erases the entry, which would invalidate the iterator.
            if (MemPool& pool = (next++)->second; pool.isIdle()) {
                destroy(pool);
                ++freed;
            }
        }
        return freed;
    }

    std::mutex mutex_;
    bool pooling_ = poolingWanted;
    bool hasPooled_ = false;
    std::map<std::uintptr_t, MemPool, std::greater<>> pools_;
    std::unordered_map<std::size_t, MemPool::List> poolsWithRoom_;
    std::unordered_map<std::uintptr_t, std::size_t> singles_;
};

Allocator& allocator() {
    static Allocator& instance = *new Allocator;  // static objects release blocks to the very end
    return instance;
}

/// The thread that gives idle pools back. It is detached, and its state is never destroyed, so that the
/// process may end or fork while it sleeps.
class Cleaner {
public:
    void start() {
        const std::lock_guard lock(mutex_);
        // A thread that was told to stop but has not yet noticed sees the flag cleared and carries
        // on, so no second one is started.
        stopping_ = false;
        if (running_)
            return;
        try {
            std::thread([this] { run(); }).detach();
            running_ = true;
        } catch (const std::system_error&) {
            // Without the thread, idle pools wait for `FreeUnused`.
        }
    }

    void stop(bool wait) {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        if (wait)
            changed_.wait(lock, [&] { return !running_; });
    }

    void lockForFork() { mutex_.lock(); }
    void unlockAfterFork() { mutex_.unlock(); }
    /// A child of a fork has no such thread.
    void unlockInChild() {
        // Otherwise `stop(true)` in the child would wait for good, and `start` would launch
        // nothing.
        running_ = false;
        mutex_.unlock();
    }

private:
    void run() {
        using namespace std::chrono_literals;
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // The cleaner's mutex is let go before the pass takes the allocator's. `getPooled`
            // locks them the other way round, so holding both here could deadlock.
            lock.unlock();
            const Pass pass = allocator().cleanUpPass();
            lock.lock();
            if (pass == Pass::Closed)
                break;
            changed_.wait_for(lock, pass == Pass::TenFreed ? 250ms : 1000ms, [&] { return stopping_; });
        }
        running_ = false;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool running_ = false;
    bool stopping_ = false;
};

Cleaner& cleaner() {
    static Cleaner& instance = *new Cleaner;
    return instance;
}

/// From the first pool on, a thread gives idle pools back, and pooling ends with the program.
void startCleaningUp() {
    static const bool started = [] {
        pthread_atfork([] { allocator().lockForFork(), cleaner().lockForFork(); },
                       [] { cleaner().unlockAfterFork(), allocator().unlockAfterFork(); },
                       [] { cleaner().unlockInChild(), allocator().unlockAfterFork(); });
        std::atexit(MemoryHandler::CloseMemoryHandling);
        return true;
    }();
    static_cast<void>(started);
    cleaner().start();
}

}  // namespace

void* MemArea::GetMemory(std::size_t size) {
    return allocator().get(size);
}

void MemArea::ReleaseMemory(void* block) {
    if (block)
        allocator().release(block);
}

void* MemArea::ResizeMemory(void* block, std::size_t size) {
    if (size == 0) {
        ReleaseMemory(block);
        return nullptr;
    }
    if (!block)
        return GetMemory(size);
    const auto oldSize = allocator().sizeOf(block);
    if (!oldSize)
        return std::realloc(block, size);
    if (*oldSize == size)
        return block;
    void* resized = GetMemory(size);
    // On failure the old block stays valid with its contents, and the answer is null.
    if (resized) {
        std::memcpy(resized, block, std::min(*oldSize, size));
        ReleaseMemory(block);
    }
    return resized;
}

std::size_t MemArea::SizeOfMemory(const void* block) {
    return allocator().sizeOf(block).value_or(0);
}

void* MemArea::GetNamedMemory(std::size_t size, const char* name, void (*init)(void*)) {
    static std::recursive_mutex mutex;  // held through `init`, which may ask for another named block
    static auto& named = *new std::list<std::pair<std::string, void*>>;

    const std::lock_guard lock(mutex);
    for (const auto& [storedName, block] : named)
        if (storedName.starts_with(name))
            return block;
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (!block)
        return nullptr;
    // Listed before `init` runs, so a request for the same name from within `init` finds the block
    // instead of making another.
    named.emplace_front(name, block);
    if (init)
        init(block);
    return block;
}

void MemArea::CloseHeader() {
    allocator().close();
}

void MemoryHandler::FreeUnused(void (*betweenPasses)()) {
    // Ends when a pass frees fewer than ten pools or pooling is closed. `betweenPasses` runs
    // without the allocator's lock, so other threads can get memory meanwhile.
    while (allocator().cleanUpPass() == Pass::TenFreed)
        if (betweenPasses)
            betweenPasses();
}

void MemoryHandler::CloseMemoryHandling() {
    // Pooling ends first, so a pass that comes later answers `Closed` and ends the thread. The
    // stop does not wait for that.
    MemArea::CloseHeader();
    StopCleanupThread(false);
}

void MemoryHandler::StartCleanupThread() {
    cleaner().start();
}

void MemoryHandler::StopCleanupThread(bool wait) {
    cleaner().stop(wait);
}

}  // namespace morvalen
