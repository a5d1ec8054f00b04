// A first-fit sub-allocator over 64 KiB segments, with boundary tags to merge free neighbours.
#include "foundation/core/VMemory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

namespace morvalen {
namespace {

/// The boundary tag in front of every block of a segment. Sizes count the tag too.
struct alignas(16) Block {
    std::uint32_t size = 0;
    /// The size of the block just below; 0 for a segment's first.
    std::uint32_t lowerSize = 0;
    bool isFree = false;
};

/// A free block keeps its place in a free list where its payload was.
struct FreeBlock : Block {
    alignas(16) FreeBlock* next = nullptr;
    FreeBlock* previous = nullptr;
};

constexpr std::uint32_t segmentSize = 65536;
constexpr std::size_t largestPayload = segmentSize - sizeof(Block);

// A sanitizer sees overruns and leaks only in blocks of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(MORVALEN_SANITIZED)
constexpr bool useSegments = false;
#else
constexpr bool useSegments = true;
#endif

std::uintptr_t addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

Block* offsetFrom(Block* block, std::ptrdiff_t bytes) {
    return reinterpret_cast<Block*>(reinterpret_cast<char*>(block) + bytes);
}

Block* lowerNeighbour(Block* block) {
    return block->lowerSize == 0 ? nullptr : offsetFrom(block, -std::ptrdiff_t{block->lowerSize});
}

Block* upperNeighbour(Block* block) {
    Block* const upper = offsetFrom(block, block->size);
    return addressOf(upper) % segmentSize == 0 ? nullptr : upper;
}

void setSize(Block* block, std::uint32_t size) {
    block->size = size;
    if (Block* const upper = upperNeighbour(block))
        upper->lowerSize = size;
}

class SegmentHeap {
public:
    void* allocate(std::size_t bytes) {
        const auto size = static_cast<std::uint32_t>(sizeof(Block) * (2 + (bytes - 1) / sizeof(Block)));
        const std::lock_guard lock(mutex_);
        Block* block = takeFree(size);
        if (!block && !(block = newSegment()))
            return nullptr;
        if (const std::uint32_t rest = block->size - size; rest >= sizeof(FreeBlock)) {
            block->size = size;
            putFree(offsetFrom(block, size), rest, size);
        }
        return block + 1;
    }

    /// 0 for a block that is not in a segment.
    std::size_t payloadSize(void* payload) {
        const std::lock_guard lock(mutex_);
        return owns(payload) ? tagOf(payload)->size - sizeof(Block) : 0;
    }

    /// False for a block that is not in a segment.
    bool release(void* payload) {
        const std::lock_guard lock(mutex_);
        if (!owns(payload))
            return false;
        Block* const block = mergeWithNeighbours(tagOf(payload));
        // One empty segment is kept, or a buffer that comes and goes would cost a segment each time.
        if (block->size == segmentSize && listFor(segmentSize)) {
            segments_.erase(addressOf(block));
            std::free(block);
        } else {
            putFree(block, block->size, block->lowerSize);
        }
        return true;
    }

private:
    static constexpr int searchLimit = 8;

    static Block* tagOf(void* payload) { return static_cast<Block*>(payload) - 1; }

    /// Segments are aligned to their size, so the address alone tells.
    bool owns(const void* payload) const {
        return segments_.contains(addressOf(payload) / segmentSize * segmentSize);
    }

    /// There is one free list for each power of two, so that a search passes no blocks far too small.
    FreeBlock*& listFor(std::uint32_t size) { return freeLists_[std::bit_width(size)]; }

    Block* newSegment() {
        void* const segment = std::aligned_alloc(segmentSize, segmentSize);
        if (!segment)
            return nullptr;
        segments_.insert(addressOf(segment));
        return new (segment) Block{.size = segmentSize};
    }

    Block* takeFree(std::uint32_t size) {
        for (std::uint32_t sizeClass = std::bit_floor(size); sizeClass <= segmentSize; sizeClass *= 2) {
            FreeBlock* block = listFor(sizeClass);
            for (int tried = 0; block && tried < searchLimit; block = block->next, ++tried) {
                if (block->size >= size)
                    return unlink(block);
            }
        }
        return nullptr;
    }

    void putFree(void* place, std::uint32_t size, std::uint32_t lowerSize) {
        FreeBlock*& head = listFor(size);
        auto* const block = new (place) FreeBlock{{.lowerSize = lowerSize, .isFree = true}, head, nullptr};
        setSize(block, size);
        if (head)
            head->previous = block;
        head = block;
    }

    Block* unlink(Block* listed) {
        auto* const block = static_cast<FreeBlock*>(listed);
        (block->previous ? block->previous->next : listFor(block->size)) = block->next;
        if (block->next)
            block->next->previous = block->previous;
        block->isFree = false;
        return block;
    }

    Block* mergeWithNeighbours(Block* block) {
        if (Block* const upper = upperNeighbour(block); upper && upper->isFree)
            block->size += unlink(upper)->size;
        Block* const lower = lowerNeighbour(block);
        if (!lower || !lower->isFree)
            return block;
        unlink(lower)->size += block->size;
        return lower;
    }

    std::mutex mutex_;
    std::unordered_set<std::uintptr_t> segments_;
    std::array<FreeBlock*, std::bit_width(segmentSize) + 1> freeLists_{};
};

SegmentHeap& theHeap() {
    // Never destroyed: static strings give their buffers back while the process ends.
    static SegmentHeap& heap = *new SegmentHeap;
    return heap;
}

}  // namespace

void* VMemory::reallocate(void* block, std::size_t bytes) {
    if (bytes > 0)
        return block ? resize(block, bytes) : allocate(bytes);
    release(block);
    return nullptr;
}

void* VMemory::allocate(std::size_t bytes) {
    bytes = std::max<std::size_t>(bytes, 1);
    return useSegments && bytes <= largestPayload ? theHeap().allocate(bytes) : std::malloc(bytes);
}

void* VMemory::resize(void* block, std::size_t bytes) {
    const std::size_t held = theHeap().payloadSize(block);
    if (held == 0)
        return std::realloc(block, std::max<std::size_t>(bytes, 1));
    if (bytes <= held && bytes > held / 2)
        return block;
    void* const moved = allocate(bytes);
    if (moved) {
        std::memcpy(moved, block, std::min(held, bytes));
        release(block);
    }
    return moved;
}

void VMemory::release(void* block) {
    if (block && !theHeap().release(block))
        std::free(block);
}

bool VBuffer::grow(std::size_t bytes) {
    const std::size_t room = std::max(bytes, room_ + room_ / 2);
    void* const block = VMemory::reallocate(data_, room);
    if (!block)
        return false;
    data_ = static_cast<char*>(block);
    room_ = room;
    return true;
}

bool VBuffer::grow(std::size_t bytes, const char*& source) {
    const std::uintptr_t offset = addressOf(source) - addressOf(data_);
    const bool inside = offset < room_;
    if (!grow(bytes))
        return false;
    if (inside)
        source = data_ + offset;
    return true;
}

}  // namespace morvalen
