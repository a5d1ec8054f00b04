// The memory of one run. It is taken and given back like a stack, so a loop allocates in its first pass only.
#pragma once

#include "modellang/interpreter/CodeSet.h"

#include <cstddef>
#include <memory>

namespace morvalen::modellang {

class Arena {
    struct Top {
        std::byte* next = nullptr;
        std::size_t room = 0;
        std::size_t blocksInUse = 0;
        std::size_t setsInUse = 0;
    };

public:
    /// Gives back, when it ends, all that was taken while it lived.
    class Scope {
    public:
        explicit Scope(Arena& arena) : arena_(arena), top_(arena.top_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { arena_.top_ = top_; }

    private:
        Arena& arena_;
        Top top_;
    };

    explicit Arena(std::size_t blockSize) : blockSize_(blockSize) {}

    /// Uninitialised memory, aligned for any value.
    [[nodiscard]] void* allocate(std::size_t size) {
        size = (size + alignment - 1) / alignment * alignment;
        if (size > top_.room)
            openBlock(size);
        void* const memory = top_.next;
        top_.next += size;
        top_.room -= size;
        return memory;
    }

    [[nodiscard]] CodeSet& emptySet();

private:
    static constexpr std::size_t alignment = alignof(std::max_align_t);

    struct Block {
        std::unique_ptr<std::byte[]> memory;
        std::size_t size = 0;
    };

    void openBlock(std::size_t atLeast);

    std::size_t blockSize_ = 0;
    std::vector<Block> blocks_;
    std::vector<std::unique_ptr<CodeSet>> sets_;
    Top top_;
};

}  // namespace morvalen::modellang
