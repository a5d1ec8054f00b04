// Class records, copying, strings and the buffer heap.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "foundation/core/VClassTable.h"
#include "foundation/core/VString.h"
#include "foundation/core/streams/VTokenStream.h"
#include "platform/CodePage.h"
#include "support/World.h"

namespace morvalen {
namespace {

// Pins down how an object knows its class, what a clone and an error message contain, and how
// strings compare, hash, grow and edit their text. Class records are compared by address, and a
// record that cannot make an instance answers null. World collects what reportError shows, so the
// messages can be read back. Texts with Swedish letters go through _1252 and hold one byte per
// character, so lengths and positions count bytes. The heap is tested by filling blocks with known
// bytes and resizing them from two threads at once.
TEST(VClassInfo, KnowsNamesBasesAndFactories) {
    const VTokenStream stream;
    EXPECT_EQ(stream.classInfo().name(), "VTokenStream");
    EXPECT_TRUE(stream.classInfo().isKindOf(VString::staticClassInfo()));
    EXPECT_FALSE(VObject::staticClassInfo().isKindOf(VString::staticClassInfo()));
    EXPECT_TRUE(VClassTable::instance().contains(stream.classInfo()));
    EXPECT_EQ(&stream.classInfo().newInstance()->classInfo(), &stream.classInfo());
    EXPECT_EQ(VCollection::staticClassInfo().newInstance(), nullptr);
}

TEST(VObject, ACloneOwnsItsContentsAndIsNeverSliced) {
    auto original = std::make_unique<VString>("Volvo B");
    const std::unique_ptr<VObject> copy = original->clone();
    original.reset();
    EXPECT_TRUE(copy->isEqual(VString("Volvo B")));

    // With no class record of its own this type answers with that of VString, so a clone could
    // only be a sliced VString. Null is given instead.
    struct Undeclared : VString {};
    EXPECT_EQ(Undeclared().clone(), nullptr);
}

TEST(VObject, AnErrorOfAnyLengthIsCutAfter300Characters) {
    test::World world;
    reportError("%s", std::string(300, 'a').c_str());
    reportError("%s", std::string(5000, 'a').c_str());
    ASSERT_EQ(world.messages().size(), 2u);
    EXPECT_EQ(world.messages()[0].text, std::string(300, 'a'));
    EXPECT_EQ(world.messages()[1].text, std::string(300, 'a') + "...");
    EXPECT_EQ(world.messages()[1].caption, "ERROR!");
}

TEST(VString, ComparesWithoutCaseButHashesWithIt) {
    const VString lower("köp"_1252), upper("KÖP"_1252);
    EXPECT_TRUE(lower.isEqual(upper));
    // Equal strings may have different hashes, so a lookup that goes by hash can miss a text that
    // differs only in case.
    EXPECT_NE(lower.hash(), upper.hash());
    EXPECT_NE(lower.compareText(upper), 0);
    // Swedish puts å before ä, while code page 1252 has Ä at 0xC4 and Å at 0xC5, so comparing
    // bytes after folding case would turn the two round.
    EXPECT_LT(VString("Åre"_1252).compare(VString("ängel"_1252)), 0);
    EXPECT_EQ(VString().hash(), 0);
    EXPECT_EQ(VString("a").hash(), 0x00610000);
    // The first letter, 0x61, sits in the upper 16 bits and the second, 0x62, in the lower.
    EXPECT_EQ(VString("ab").hash(), 0x00610062);
    EXPECT_EQ(VString("abc").hash(), 0x0C210C60);
}

TEST(VString, GrowsWithoutLimitAlsoFromItsOwnText) {
    VString text("ab");
    // The source lies in the buffer that has to grow, so it must survive the move. Seventeen
    // doublings of 2 characters give 2 to the 18th.
    for (int i = 0; i < 17; ++i)
        text.append(text.chars());
    EXPECT_EQ(text.length(), 1 << 18);
    // Each seam joins "ab" to "ab", so a "bb" would mean that a copy started in the wrong place.
    EXPECT_EQ(text.view().find("bb"), std::string_view::npos);
    EXPECT_EQ(text.format("%s:%.1f", text.chars(), 99.5), (1 << 18) + 5);
    text.assign(text.view().substr(1 << 18));
    EXPECT_STREQ(text.chars(), ":99.5");
    text.assign(nullptr);
    EXPECT_STREQ(text.chars(), "");
}

TEST(VString, EditsAndCopiesOut) {
    VString text("  \tå,bc\r\n"_1252);
    text.trim();
    text.toUpper();
    EXPECT_EQ(text.view(), "Å,BC"_1252);
    // Position 4 is the terminator, and past it the answer is 0xFF.
    EXPECT_EQ(text.charAt(4), '\0');
    EXPECT_EQ(text.charAt(5), '\xFF');
    char buffer[4];
    EXPECT_EQ(text.getText(buffer, 3), 3);
    EXPECT_EQ(text.copyUntil(buffer, sizeof buffer, ','), 1);
    // With no ';' to stop at, the copy ends one short of the buffer's four bytes.
    EXPECT_EQ(text.copyUntil(buffer, sizeof buffer, ';'), 3);
    EXPECT_EQ(text.loadResource(-5), 0);
    EXPECT_EQ(text.concat("!").view(), "Å,BC!"_1252);
}

void churnTheHeap(unsigned seed) {
    struct Held {
        char* block = nullptr;
        std::size_t size = 0;
        char fill = 0;
    };
    std::mt19937 random(seed);
    std::vector<Held> all(200);
    for (int round = 0; round < 20000; ++round) {
        Held& held = all[random() % all.size()];
        // A quarter of the sizes are zero. The others are drawn below a random power of two from 2
        // to 131072, so small blocks are as well tried as large ones.
        const std::size_t size = random() % 4 == 0 ? 0 : random() % (2u << random() % 17);
        held.block = static_cast<char*>(VMemory::reallocate(held.block, size));
        // Only the shorter of the old and new sizes must have survived, and it is checked against
        // the old fill before the block is filled anew.
        const std::string_view kept(held.block, std::min(size, held.size));
        ASSERT_EQ(kept.find_first_not_of(held.fill), std::string_view::npos);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(held.block) % 16, 0u);
        held.size = size;
        held.fill = static_cast<char>(round);
        std::fill_n(held.block, size, held.fill);
    }
    for (const Held& held : all)
        VMemory::release(held.block);
}

TEST(VMemory, BlocksKeepTheirContentsWhileThreadsResizeThem) {
    // Each thread resizes only its own blocks, so the heap itself is all they share. The jthread
    // joins when the test ends.
    const std::jthread other(churnTheHeap, 1u);
    churnTheHeap(2);
}

}  // namespace
}  // namespace morvalen
