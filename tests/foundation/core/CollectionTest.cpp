// Containers, lists, sets and dictionaries.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

#include "foundation/core/VString.h"
#include "foundation/core/collections/CharArray.h"
#include "foundation/core/collections/VDictionary.h"
#include "foundation/core/collections/VOrdCollect.h"

namespace morvalen {
namespace {

// Checks the containers with small hand-worked cases, and the set and the sort also against a
// standard set and a plain exchange sort. The collections hold pointers, so the fixture owns the
// strings in a deque, whose elements stay where they are as it grows, and lends them out through
// word(). fill() turns letters into one-letter strings and joined() reads them back in walking
// order, so one expected string shows both content and order. Equal texts from separate word()
// calls are different objects, which lets a test tell equality from identity.
class Collections : public testing::Test {
protected:
    VString* word(std::string_view text) { return &words_.emplace_back(text); }

    /// Adds each letter as a string.
    void fill(VCollection& collection, std::string_view letters) {
        for (std::size_t i = 0; i < letters.size(); ++i)
            collection.add(word(letters.substr(i, 1)));
    }

    static std::string joined(const VCollection& collection) {
        std::string all;
        for (const VString* text : collection.items<VString>())
            all += text->view();
        return all;
    }

private:
    std::deque<VString> words_;
};

TEST_F(Collections, AContainerZeroesWhatItAddsEvenAfterShrinking) {
    VContainer numbers(2, sizeof(int));
    const int seven = 7;
    ASSERT_TRUE(numbers.setElement(5, &seven));
    EXPECT_EQ(numbers.capacity(), 6);
    VContainer tail(0, sizeof(int));
    // Both copies are clipped to what exists: 99 elements asked for from index 4 of 6 give two, 0
    // and 7. Written back at index 5 they grow the container to seven, with the 7 now at index 6.
    EXPECT_EQ(numbers.copyOut(4, tail, 99), 2);
    EXPECT_EQ(numbers.copyIn(5, tail, 99), 2);
    EXPECT_EQ(numbers.elements<int>()[6], 7);
    EXPECT_TRUE(numbers.clone()->isEqual(numbers));

    // Shrinking to 3 drops the 7, and the room won back must read as zero, not as the old bytes.
    numbers.setCapacity(3);
    numbers.setCapacity(7);
    EXPECT_TRUE(numbers.isEqual(VContainer(7, sizeof(int))));
    int out = 0;
    EXPECT_FALSE(numbers.getElement(7, &out) || numbers.getElement(-1, &out) || numbers.setElement(-1, &out));
}

TEST_F(Collections, ACharArrayGrowsByHalfAgain) {
    CharArray bytes;
    bytes.appendText("0123456789");
    EXPECT_EQ(bytes.capacity(), 10);
    // The eleventh byte finds no room, and the new capacity is half again what is needed: 11 gives
    // 16, and 100 below gives 150.
    bytes.appendByte('x');
    EXPECT_EQ(bytes.capacity(), 16);
    bytes.appendArray(bytes);
    EXPECT_EQ(bytes.writeAt(98, "ab", 2), 2);
    EXPECT_EQ(bytes.capacity(), 150);
    EXPECT_EQ(bytes.view(), "0123456789x0123456789x");
}

TEST_F(Collections, AnArrayFillsItsHolesFirst) {
    VObjArray array;
    for (int i = 0; i < 10; ++i)
        array.add(word("a"));
    // A null leaves a hole at 3 without moving the elements behind it. The next add takes the
    // hole, and the one after that goes to the end.
    array.putAt(3, nullptr);
    EXPECT_EQ(array.indexOf(array.add(word("b"))), 3);
    EXPECT_EQ(array.indexOfEqual(word("B")), 3);
    EXPECT_EQ(array.indexOf(array.add(word("c"))), 10);
    EXPECT_EQ(array.capacity(), 15);
}

TEST_F(Collections, AListInsertsRemovesAndWalksBothWays) {
    VOrdCollect list;
    fill(list, "abc");
    list.insertAt(1, word("x"));
    // A position outside the list, negative or too large, appends: a x b c is followed by y and
    // then z.
    list.insertAt(-5, word("y"));
    list.insertAt(99, word("z"));
    EXPECT_TRUE(list.removeAt(0)->isEqual(*word("a")));
    EXPECT_EQ(list.removeAt(5), nullptr);
    EXPECT_EQ(list.remove(word("b")), nullptr) << "removal goes by identity";
    list.replace(list.find(word("B")), word("q"));
    EXPECT_EQ(joined(list), "xqcyz");

    VIterator place;
    list.startAtEnd(place);
    VStack stack;
    while (VObject* element = place.previous())
        stack.push(element);
    EXPECT_EQ(stack.pop(), list.first());
    // The stack holds the same strings as the list, so the dots end up in the list's texts too.
    stack.forEach<VString>(&VString::appendChar, '.');
    EXPECT_EQ(joined(stack), "z.y.c.q.");
}

TEST_F(Collections, SortingLeavesTiesAsAnExchangeSortDoes) {
    VOrdCollect list;
    fill(list, "bBaA");
    list.sort(true);
    EXPECT_EQ(joined(list), "aAbB");
    list.sort(false);
    EXPECT_EQ(joined(list), "bBaA");
    // From b B a a stable sort would give abB. Exchanging b with a across the tied B leaves B in
    // front.
    list.removeAt(3);
    list.sort(true);
    EXPECT_EQ(joined(list), "aBb");

    for (const int distinct : {100, 7}) {
        VOrdCollect many;
        std::vector<VObject*> expected;
        // 37 and 100 share no factor, so the first round has no ties, while the second has only
        // seven values. Pointers are compared, so the order among ties counts.
        for (int i = 0; i < 100; ++i)
            expected.push_back(many.add(word(std::to_string(i * 37 % distinct))));
        for (auto a = expected.begin(); a != expected.end(); ++a) {
            for (auto b = a + 1; b != expected.end(); ++b) {
                if ((*a)->compare(**b) < 0)
                    std::iter_swap(a, b);
            }
        }
        many.sort(false);
        EXPECT_TRUE(std::ranges::equal(many, expected)) << distinct;
    }
}

TEST_F(Collections, ASetIsWalkedInSlotOrder) {
    // A letter's home among 15 slots is its code modulo 15: "i" 0, "a" and "p" 7, "b" 8, "h" and "w" 14.
    VSet set;
    // A taken home sends a letter on to the next free slot, and from the last slot round to 0: p
    // lands in 8, b in 9, w in 0 and i in 1. The second a is a duplicate and is not added.
    fill(set, "apbhwia");
    EXPECT_EQ(joined(set), "wiapbh");
    // Removal closes the gap: w moves home to 14 and i to 0. Left where they were, they would be
    // lost to a search that stops at an empty slot.
    set.remove(set.find(word("h")));
    EXPECT_EQ(joined(set), "iapbw");
    // Eight elements still fit in 15 slots, and the ninth doubles them.
    fill(set, "cde");
    EXPECT_EQ(set.capacity(), 15);
    fill(set, "f");
    EXPECT_EQ(set.capacity(), 30);
}

TEST_F(Collections, ASetLosesNothingThroughAddsAndRemovals) {
    for (const int size : {0, 1, 15}) {
        std::mt19937 random(1);
        VSet set(size);
        std::set<std::string> expected;
        for (int round = 0; round < 3000; ++round) {
            // Forty possible words make duplicates and removals of missing words frequent. For a
            // missing word find gives null, which remove must accept and answer with null.
            VString* const probe = word(std::to_string(random() % 40));
            ASSERT_EQ(set.find(probe) != nullptr, expected.contains(probe->str()));
            if (random() % 2)
                ASSERT_EQ(set.add(probe) != nullptr, expected.insert(probe->str()).second);
            else
                ASSERT_EQ(set.remove(set.find(probe)) != nullptr, expected.erase(probe->str()) > 0);
            ASSERT_EQ(set.count(), std::ssize(expected));
        }
    }
}

TEST_F(Collections, ADictionaryOwnsOnlyItsPairs) {
    VDictionary dictionary;
    VString* const value = word("1");
    EXPECT_TRUE(dictionary.add(word("one"), value));
    EXPECT_FALSE(dictionary.add(word("one"), word("2")));
    // The copy has pairs of its own that point to the same keys and values, so a removal from the
    // original leaves it whole.
    const VDictionary copy = dictionary;
    EXPECT_EQ(dictionary.removeKey(word("one")), value);
    EXPECT_EQ(dictionary.lookup(word("one")), nullptr);
    EXPECT_EQ(copy.lookup(word("one")), value);
    EXPECT_EQ(joined(copy.keys()), "one");
}

TEST_F(Collections, AnElementMayLeaveItsListAsItIsDeleted) {
    struct Child : VObject {
        Child(VOrdCollect& parent, int& living) : parent_(parent), living_(++living) { parent.add(this); }
        ~Child() override {
            parent_.remove(this);
            --living_;
        }
        VOrdCollect& parent_;
        int& living_;
    };
    VOrdCollect children;
    int living = 0;
    for (int i = 0; i < 5; ++i)
        new Child(children, living);
    // Each destructor takes its element out of the very list being emptied, so the deletion cannot
    // count on the list keeping its length.
    children.deleteAll();
    EXPECT_EQ(living, 0);
    EXPECT_TRUE(children.isEmpty());
}

}  // namespace
}  // namespace morvalen
