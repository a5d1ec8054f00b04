// The parameter tree in memory.
#include "foundation/core/ParameterBlock.h"

#include <gtest/gtest.h>

namespace morvalen {
namespace {

// Builds the tree that most of these tests start from, in which nodes carry a name, an optional
// tag, a type and a value. Tag 9 sits on the Period inside Inner, on the outer Period and on the
// float Level, so a search by tag meets several nodes, of two types and at two depths, while Note
// and the graphSpec block have no tag. The tests change the tree through names, tags or whole
// blocks and read it back through the getters. Names are matched without regard to case, and the
// setters and getters by tag answer 0 for success.
ParameterBlock taggedTree() {
    return ParameterBlock::fromText(R"(
        ("Inner", 4, PARAMETERBLOCK, [("Period", 9, INT, 1) ("graphSpec #1", PARAMETERBLOCK, [("G", INT, 3)])])
        ("Period", 9, INT, 2) ("Level", 9, FLOAT, 0.5) ("Code", 7, STRING, "ERIC") ("Note", STRING, "n"))");
}

TEST(ParameterBlock, ANodeSetAgainKeepsItsPlaceNameAndTag) {
    ParameterBlock block;
    block.setInt("Width", 5);
    block.setText("Title", "t", 3);
    // The node takes the new type and value but keeps its place and the name "Width". Tag 7
    // replaces the old tag because it is given; setTime below gives none, so Title keeps its 3.
    // Read as an integer, -2.7 is cut toward zero to -2.
    block.setFloat("WIDTH", -2.7f, 7);
    block.setTime("title", Time::date(2024, 1, 5));
    ASSERT_EQ(block.count(), 2);
    EXPECT_EQ(block.nodeAt(0)->name, "Width");
    EXPECT_EQ(block.nodeAt(0)->tag, 7);
    EXPECT_EQ(block.nodeAt(1)->tag, 3);
    EXPECT_EQ(block.intOr("width"), -2);
    EXPECT_EQ(block.timeOr("Title"), Time::date(2024, 1, 5));
}

TEST(ParameterBlock, GettersAnswerZeroAndOtherwiseLeaveTheirArgument) {
    ParameterBlock block = taggedTree();
    float number = 42;
    // A text is no number and answers -1 as a missing node does, while a null name answers 1. In
    // all three cases the 42 stays.
    EXPECT_EQ(block.getFloat("Code", number), -1);
    EXPECT_EQ(block.getFloat("Missing", number), -1);
    EXPECT_EQ(block.getFloat(nullptr, number), 1);
    EXPECT_EQ(number, 42);
    // A lookup by name stays on its own level: this is the outer Period, 2, not the 1 inside
    // Inner.
    EXPECT_EQ(block.getFloat("Period", number), 0);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(block.textOr("Period", "none"), "none");
}

TEST(ParameterBlock, OnlyANullValueRemovesAndTheCursorSurvivesIt) {
    ParameterBlock block = taggedTree();
    block.rewind();
    // The name passed in belongs to the node being removed, so it must not be read once the node
    // is gone.
    block.setBlock(block.nodeAt(0)->name, nullptr);
    block.setText("PERIOD", nullptr);
    // An empty text is still a value, so Code stays. Of five nodes Level, Code and Note remain,
    // and the cursor, which stood on the removed Inner, goes on to Level.
    block.setText("Code", std::string_view());
    EXPECT_EQ(block.count(), 3);
    EXPECT_EQ(block.nextNode()->name, "Level");
}

TEST(ParameterBlock, TagsReachTheWholeTreeDepthFirst) {
    ParameterBlock block = taggedTree();
    int period = 0;
    // Inner comes first and is searched before the nodes behind it, so its Period, 1, is found and
    // not the outer 2.
    EXPECT_EQ(block.getIntByTag(9, period), 0);
    EXPECT_EQ(period, 1);
    // The setter changes each integer with the tag, giving 30 + 30, but leaves the float Level
    // alone although it has the same tag.
    EXPECT_EQ(block.setIntByTag(9, 30), 0);
    EXPECT_EQ(block.intOr("Period") + block.block("Inner")->intOr("Period"), 60);
    EXPECT_EQ(block.floatOr("Level"), 0.5f);
    EXPECT_EQ(block.setIntByTag(8, 1), 1);
    // For integers tag 0 answers success, yet the untagged G keeps its 3. For texts, below, tag 0
    // does reach the untagged Note.
    EXPECT_EQ(block.setIntByTag(0, 1), 0);
    EXPECT_EQ(block.findGraphSpec()->intOr("G"), 3);
    EXPECT_EQ(block.setTextByTag(0, "untagged"), 0);
    EXPECT_EQ(block.textOr("Note") + block.textOr("Code"), "untaggedERIC");
    // The replacement lies inside the block it replaces, so its content must be secured before
    // Inner is let go.
    EXPECT_EQ(block.replaceBlockByTag(4, *block.findGraphSpec()), 0);
    EXPECT_EQ(block.block("Inner")->intOr("G"), 3);
}

TEST(ParameterBlock, EqualityRespectsOrderAndIgnoresTagsAndCase) {
    const auto block = ParameterBlock::fromText(R"(("A",INT,1)("B",STRING,"x"))");
    EXPECT_TRUE(block.isEqual(ParameterBlock::fromText(R"(("a",5,INT,1)("b",STRING,"X"))")));
    EXPECT_FALSE(block.isEqual(ParameterBlock::fromText(R"(("B",STRING,"x")("A",INT,1))")));
    EXPECT_FALSE(block.isEqual(ParameterBlock::fromText(R"(("A",FLOAT,1)("B",STRING,"x"))")));
    EXPECT_FALSE(block.isEqual(ParameterBlock::fromText(R"(("A",INT,1))")));

    // Times compare as times do: a date is every moment of its day.
    const auto at = [](Time time) {
        ParameterBlock dated;
        dated.setTime("From", time);
        return dated;
    };
    // Equality is therefore not transitive: 10:00 and 11:00 both equal their date but not each
    // other.
    EXPECT_TRUE(at(Time::date(2023, 5, 1)).isEqual(at(Time::dateTime(2023, 5, 1, 10, 0, 0))));
    EXPECT_FALSE(at(Time::dateTime(2023, 5, 1, 10, 0, 0)).isEqual(at(Time::dateTime(2023, 5, 1, 11, 0, 0))));
    EXPECT_FALSE(at(Time::date(2023, 5, 1)).isEqual(at(Time::date(2023, 5, 2))));
}

TEST(ParameterBlock, ACloneKeepsARunOfSharingWhereACopyDoesNot) {
    const auto shared = std::make_shared<ParameterBlock>(taggedTree());
    ParameterBlock owner;
    owner.setBlockShared("A", shared);
    owner.setBlockShared("B", shared);
    const auto clone = owner.clone();
    const ParameterBlock copy = owner;
    // In the clone A and B are one new block, apart from the original's; in the copy they are two
    // blocks.
    EXPECT_EQ(clone->block("A"), clone->block("B"));
    EXPECT_NE(clone->block("A"), shared.get());
    EXPECT_NE(copy.block("A"), copy.block("B"));
    EXPECT_TRUE(copy.isEqual(*clone));
    owner.clearNodes();
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(ParameterBlock, TakesValuesFromItsOwnNodes) {
    ParameterBlock block = taggedTree();
    // The new text is a view into the node's old one: "RIC" out of "ERIC".
    block.setText("Code", block.findNode("Code")->asText()->substr(1));
    EXPECT_EQ(block.textOr("Code"), "RIC");
    // The block first holds a copy of itself as Inner, then becomes that copy again, and last
    // becomes the original Inner, whose Period is 1. In each step the source is part of the
    // target.
    block.setBlock("Inner", block);
    block.assign(*block.block("Inner"));
    block = std::move(*block.block("Inner"));
    EXPECT_EQ(block.intOr("Period"), 1);
}

}  // namespace
}  // namespace morvalen
