// The shared store of standard functions' vectors: what it keeps, under many runs at once.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "modellang/api/StandardResults.h"

namespace morvalen::test {
namespace {

using modellang::StandardResults;

/// A vector of four words that tells its key.
std::vector<std::byte> vectorOf(std::uint64_t key) {
    // Key 5 gives the words 20, 21, 22 and 23, so no two keys share a word and a vector mixed from
    // two of them would be noticed.
    std::vector<std::byte> bytes(4 * sizeof key);
    for (std::size_t word = 0; word < 4; ++word) {
        const std::uint64_t value = key * 4 + word;
        std::memcpy(bytes.data() + word * sizeof value, &value, sizeof value);
    }
    return bytes;
}

// The second part of the key is 7 throughout. The size can be set apart from what was kept, to ask
// with a wrong length.
std::optional<std::vector<std::byte>> found(const StandardResults& kept, std::uint64_t key,
                                            std::size_t size = 4 * sizeof(std::uint64_t)) {
    std::vector<std::byte> bytes(size);
    if (!kept.find({key, 7}, bytes))
        return std::nullopt;
    return bytes;
}

TEST(StandardResults, FindsWhatAnyRunKeptWhileOthersRead) {
    // Far more keys than its first table holds, kept by runs that are finding at the same time.
    constexpr std::uint64_t keys = 3000;
    constexpr int runs = 6;
    StandardResults kept;
    {
        // The threads join at the end of this block, so the checks after it see every keep
        // finished.
        std::vector<std::jthread> threads;
        for (int run = 0; run < runs; ++run) {
            threads.emplace_back([&, run] {
                // Run 2 takes 2, 8, 14 and so on: together the runs keep every key once and no two
                // keep the same.
                for (std::uint64_t key = run; key < keys; key += runs) {
                    kept.keep({key, 7}, vectorOf(key));
                    // A vector is either not there yet or whole.
                    for (std::uint64_t other = key % 97; other < keys; other += 97) {
                        // Key 100 asks for 3, 100, 197 and so on, which are mostly kept by other
                        // runs.
                        const auto bytes = found(kept, other);
                        ASSERT_TRUE(!bytes || *bytes == vectorOf(other)) << other;
                    }
                    ASSERT_EQ(found(kept, key), vectorOf(key)) << key;
                }
            });
        }
    }
    for (std::uint64_t key = 0; key < keys; ++key)
        ASSERT_EQ(found(kept, key), vectorOf(key)) << key;
    EXPECT_EQ(kept.keptBytes(), keys * vectorOf(0).size());
}

TEST(StandardResults, KeepsTheFirstOfAKeyAndOnlyWithinItsLimit) {
    // Room for three vectors of 32 bytes. The second keep of key 1 must not count: keys 1, 2 and 3
    // then fill the 96 bytes exactly, and key 4 no longer fits.
    StandardResults kept(3 * vectorOf(0).size());
    kept.keep({1, 7}, vectorOf(1));
    kept.keep({1, 7}, vectorOf(2));
    EXPECT_EQ(found(kept, 1), vectorOf(1)) << "the first one stays";
    EXPECT_FALSE(found(kept, 1, 8)) << "a vector of another length is not that one";
    std::vector<std::byte> bytes(vectorOf(1).size());
    EXPECT_FALSE(kept.find({1}, bytes)) << "a shorter key is another key";
    kept.keep({2, 7}, vectorOf(2));
    kept.keep({3, 7}, vectorOf(3));
    kept.keep({4, 7}, vectorOf(4));
    EXPECT_TRUE(found(kept, 3));
    EXPECT_FALSE(found(kept, 4)) << "past the limit nothing more is kept";
    EXPECT_EQ(kept.keptBytes(), 3 * vectorOf(0).size());

    kept.clear();
    EXPECT_FALSE(found(kept, 1));
    EXPECT_EQ(kept.keptBytes(), 0U);
    kept.keep({4, 7}, vectorOf(4));
    EXPECT_EQ(found(kept, 4), vectorOf(4)) << "after a clear it keeps again";
}

}  // namespace
}  // namespace morvalen::test
