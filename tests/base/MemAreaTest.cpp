/*
 * Tests the pooled allocator through its public calls: blocks are taken, measured, resized and
 * released with MemArea, while MemoryHandler gives back unused pools, by request or from its
 * clean-up thread. SizeOfMemory serves as the probe for ownership, since it answers 0 for an
 * address that lies in no pool. The handler is shared by the whole process, so a test that stops
 * its thread starts it again.
 */
#include "base/MemArea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

namespace morvalen {
namespace {

TEST(MemArea, BlocksStayApartUnderThreadsAndCleanUp) {
    // Each thread writes its own mark into the first and last byte of its blocks, so blocks that
    // overlap show up as a foreign mark on a later visit.
    const auto churn = [](char mark) {
        constexpr std::size_t sizes[] = {0, 1, 24, 1047, 70'000, 1 << 20};
        std::minstd_rand random(mark);
        // The 200 entries start as null with size 0, so first visits also check that null has size
        // 0 and may be released.
        std::vector<std::pair<char*, std::size_t>> held(200);
        for (int step = 0; step < 3000; ++step) {
            auto& [block, size] = held[random() % held.size()];
            EXPECT_EQ(MemArea::SizeOfMemory(block), size);
            EXPECT_TRUE(size == 0 || (block[0] == mark && block[size - 1] == mark));
            MemArea::ReleaseMemory(block);
            size = sizes[random() % std::size(sizes)];
            block = static_cast<char*>(MemArea::GetMemory(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
            if (size > 0)
                block[0] = block[size - 1] = mark;
            // Unused pools are freed in steps 0, 500 and so on to 2500, while the other threads
            // are still allocating.
            if (step % 500 == 0)
                MemoryHandler::FreeUnused();
        }
        for (const auto& [block, size] : held)
            MemArea::ReleaseMemory(block);
    };
    // The clean-up thread runs from the first pool on.
    const std::jthread a(churn, 'a'), b(churn, 'b'), c(churn, 'c');
}

TEST(MemArea, GivesIdlePoolsBackByItself) {
    void* block = MemArea::GetMemory(777);
    ASSERT_EQ(MemArea::SizeOfMemory(block), 777u);
    MemArea::ReleaseMemory(block);
    // The address is only looked up, never read: once the pool is gone it is no longer ours.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The moment of the clean-up is not fixed, so the loop polls for up to ten seconds and leaves
    // the verdict to the check below it.
    while (MemArea::SizeOfMemory(block) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(MemArea::SizeOfMemory(block), 0u);

    MemoryHandler::StopCleanupThread(true);
    MemoryHandler::StartCleanupThread();
}

TEST(MemArea, EmptyRequestsGetBlocksOfTheirOwn) {
    void* first = MemArea::GetMemory(0);
    void* second = MemArea::GetMemory(0);
    EXPECT_TRUE(first && second && first != second);
    MemArea::ReleaseMemory(first);
    MemArea::ReleaseMemory(second);
}

TEST(MemArea, ResizesItsOwnAndForeignBlocks) {
    void* block = std::strcpy(static_cast<char*>(MemArea::GetMemory(8)), "content");
    EXPECT_EQ(MemArea::ResizeMemory(block, 8), block);
    // A request that cannot be met returns null and leaves the old block intact; the next call
    // still resizes it and finds its content.
    EXPECT_EQ(MemArea::ResizeMemory(block, SIZE_MAX), nullptr);
    block = MemArea::ResizeMemory(block, 2 << 20);
    EXPECT_STREQ(static_cast<char*>(block), "content");
    // Resizing to 0 returns null, whereas GetMemory(0) returns a real block.
    EXPECT_EQ(MemArea::ResizeMemory(block, 0), nullptr);

    // A block from malloc may be resized and released here, but stays outside the pools, hence its
    // size of 0.
    void* foreign = MemArea::ResizeMemory(std::malloc(4), 400);
    EXPECT_EQ(MemArea::SizeOfMemory(foreign), 0u);
    MemArea::ReleaseMemory(foreign);
}

TEST(MemArea, StillServesAfterClosing) {
    // This block must outlive both closings with its size known: 40 for it and 40 for the later
    // one make 80.
    void* before = MemArea::GetMemory(40);
    MemoryHandler::CloseMemoryHandling();
    MemoryHandler::CloseMemoryHandling();
    void* after = MemArea::GetMemory(40);
    EXPECT_EQ(MemArea::SizeOfMemory(before) + MemArea::SizeOfMemory(after), 80u);
    MemArea::ReleaseMemory(before);
    MemArea::ReleaseMemory(after);
}

TEST(MemArea, NamedBlocksAreFoundByPrefix) {
    void* block = MemArea::GetNamedMemory(4, "Counter", [](void* made) { *static_cast<int*>(made) = 7; });
    // "Count" is a prefix of "Counter", so the existing block comes back and the initialiser must
    // not run a second time.
    EXPECT_EQ(MemArea::GetNamedMemory(4, "Count", [](void*) { FAIL(); }), block);
    EXPECT_EQ(*static_cast<int*>(block), 7);
}

}  // namespace
}  // namespace morvalen
