// The pooled allocator of class-library objects and of blocks that cross a library boundary.
// Thread-safe; blocks are aligned to 16 bytes and are not cleared.
#pragma once

#include <cstddef>

namespace morvalen {

class MemArea {
public:
    /// Null when memory is exhausted. A request for 0 bytes gives a distinct block.
    [[nodiscard]] static void* GetMemory(std::size_t size);

    /// Null is ignored, and a block from `malloc` goes to `free`.
    static void ReleaseMemory(void* block);

    /// As `realloc`: size 0 releases, and a failure answers null and keeps the old block.
    [[nodiscard]] static void* ResizeMemory(void* block, std::size_t size);

    /// The size that was asked for; 0 for null and for a block that is not ours.
    [[nodiscard]] static std::size_t SizeOfMemory(const void* block);

    /// A block that lives as long as the process, shared by all whose name is the beginning of its name.
    /// `init` is called once, when the block is made.
    [[nodiscard]] static void* GetNamedMemory(std::size_t size, const char* name, void (*init)(void*));

    /// Ends pooling for good. Blocks can still be taken and released.
    static void CloseHeader();
};

/// Gives pools whose blocks are all free back to the system.
class MemoryHandler {
public:
    /// Frees all idle pools, ten at a time, calling `betweenPasses` after each full ten.
    static void FreeUnused(void (*betweenPasses)() = nullptr);

    /// Closes the allocator and stops the clean-up thread.
    static void CloseMemoryHandling();

    static void StartCleanupThread();
    static void StopCleanupThread(bool wait);
};

}  // namespace morvalen
