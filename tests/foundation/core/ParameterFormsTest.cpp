// The binary, record and text forms of a parameter block.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "foundation/core/ParameterBlock.h"
#include "foundation/core/collections/CharArray.h"
#include "foundation/core/parameters/ModelStore.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/World.h"

namespace morvalen {
namespace {

using namespace std::string_literals;

// Writes parameter blocks out as binary, record and text and reads them back, with random trees
// for breadth and hand-built bytes for the exact layout and its limits. RandomTrees makes nested
// blocks of each value type, some of them shared, from a fixed seed, so a failure can be repeated.
// The small helpers below it build the blocks and byte strings that the tests compare. Binary and
// record reads are all or nothing and leave the target as it was on failure, while the text parser
// keeps the entries before the error. The last part stores models through an installed ModelStore.
class RandomTrees {
public:
    ParameterBlock next(int depth = 0) {
        ParameterBlock block;
        // Draws one to six nodes. A name drawn twice, often the empty one, replaces the earlier
        // node, so the block may end up with fewer.
        for (int count = 1 + below(6); count > 0; --count)
            addNode(block, anyText(), below(1000), depth);
        return block;
    }

private:
    int below(unsigned limit) { return static_cast<int>(random_() % limit); }

    // One text in twenty has 300 characters, the rest at most seven. No character is zero, since a
    // zero byte ends a name in the written forms.
    std::string anyText() {
        std::string text(static_cast<std::size_t>(below(20) == 0 ? 300 : below(8)), ' ');
        for (char& character : text)
            character = static_cast<char>(1 + below(255));
        return text;
    }

    void addNode(ParameterBlock& block, const std::string& name, int tag, int depth) {
        // From depth 3 on only the four plain values are drawn, which ends the recursion. Case 5
        // has no label and falls through to the shared block below.
        switch (below(depth < 3 ? 6 : 4)) {
        case 0: return block.setInt(name, static_cast<int>(random_()), tag);
        case 1: return block.setFloat(name, static_cast<float>(below(99999) - 50000) / 7, tag);
        case 2: return block.setText(name, anyText(), tag);
        case 3: return block.setTime(name, Time(static_cast<std::uint32_t>(random_())), tag);
        case 4: return block.setBlock(name, below(5) == 0 ? ParameterBlock() : next(depth + 1), tag);
        }
        // About half the draws reuse the last shared block, also across trees. A new one is built
        // at depth 3 and so holds plain values only, which means no shared block is drawn while
        // this one is being made.
        if (!shared_ || below(2) == 0)
            shared_ = std::make_shared<ParameterBlock>(next(3));
        block.setBlockShared(name, shared_, tag);
    }

    std::mt19937 random_{7};
    std::shared_ptr<ParameterBlock> shared_;
};

std::string recordOf(const ParameterBlock& block) {
    CharArray bytes;
    int length = 0;
    EXPECT_EQ(block.writeRecord(length, bytes), 0);
    // The array may have more capacity than was written, so the length that writeRecord leaves
    // behind decides where the record ends.
    return {bytes.elements<char>().data(), static_cast<std::size_t>(length)};
}

ParameterBlock width(int value) {
    ParameterBlock block;
    block.setInt("Width", value);
    return block;
}

ParameterBlock nested(int levels) {
    ParameterBlock top;
    // Each level holds a single node with an empty name, so the result has that many blocks below
    // its top.
    for (ParameterBlock* block = &top; levels > 0; --levels)
        block = &block->addBlock("");
    return top;
}

/// The start of a binary node with an empty name and no tag.
std::string nodeOfCode(char code) {
    // The name length, 1, counts the terminator. Then come the terminator itself, two bytes of tag
    // and two of type code.
    return "\1\0\0\0\0"s + code + '\0';
}

TEST(ParameterForms, HaveTheirExactBytes) {
    test::World world;
    ASSERT_TRUE(width(5).writeFile(world.path("a.blk")));
    // In order: one node, name length 6 with the terminator, the name, tag, type and the value,
    // low byte first. The record form widens the count and the name length to four bytes.
    EXPECT_EQ(world.read("a.blk"), "\1\0\6\0Width\0\0\0\0\0\5\0\0\0"s);
    EXPECT_EQ(recordOf(width(5)), "\1\0\0\0\6\0\0\0Width\0\0\0\0\0\0\0\5\0\0\0"s);
}

TEST(ParameterForms, RandomTreesSurviveBoth) {
    RandomTrees trees;
    for (int round = 0; round < 300; ++round) {
        const ParameterBlock tree = trees.next();
        ParameterBlock fromBinary;
        ASSERT_TRUE(fromBinary.readBinary(tree.writeBinary().value()));
        ASSERT_TRUE(fromBinary.isEqual(tree));
        // isEqual ignores tags and case, so the record bytes are compared as well.
        ASSERT_EQ(recordOf(fromBinary), recordOf(tree)) << "tags and case are kept too";

        CharArray bytes;
        // Records can start at any place in a buffer. Both calls move the position on from 3 and
        // must stop at the same byte, or a following record would be read from the wrong place.
        int written = 3, read = 3;
        ParameterBlock fromRecord;
        ASSERT_EQ(tree.writeRecord(written, bytes), 0);
        ASSERT_EQ(fromRecord.readRecord(bytes, read), 0);
        ASSERT_EQ(read, written);
        ASSERT_TRUE(fromRecord.isEqual(tree));
    }
}

TEST(ParameterForms, EveryTruncationIsRefusedAndChangesNothing) {
    RandomTrees trees;
    ParameterBlock target = width(5);
    for (int round = 0; round < 5; ++round) {
        const ParameterBlock tree = trees.next(2);
        // One byte is taken off at a time until none are left, and even the empty string is
        // refused.
        for (std::string bytes = *tree.writeBinary(); !bytes.empty();) {
            bytes.pop_back();
            ASSERT_FALSE(target.readBinary(bytes));
        }
        CharArray record;
        record.appendText(recordOf(tree));
        for (int length = record.length() - 1, position = 0; length >= 0; --length) {
            // Cutting the capacity cuts the record itself, from one byte short down to nothing.
            record.setCapacity(length);
            ASSERT_EQ(target.readRecord(record, position), 1);
        }
    }
    // One check at the end is enough, because a change made by an earlier failure would still be
    // there.
    EXPECT_TRUE(target.isEqual(width(5)));
}

TEST(ParameterForms, TheFirstThirtySharedBlocksReadBackShared) {
    ParameterBlock tree;
    // Each block is used twice, once at the top and once in Inner, so sharing is tested across
    // levels. There is room for 30 of them, with indexes 0 to 29.
    for (int i = 0; i < 31; ++i) {
        const auto shared = std::make_shared<ParameterBlock>(width(i));
        tree.setBlockShared("A" + std::to_string(i), shared);
        tree.ensureBlock("Inner").setBlockShared(std::to_string(i), shared);
    }
    tree.setBlockShared("Again", tree.sharedBlock("A0"));
    ParameterBlock read;
    ASSERT_TRUE(read.readBinary(*tree.writeBinary()));
    EXPECT_TRUE(read.isEqual(tree));
    EXPECT_EQ(read.block("Again"), read.block("A0"));
    EXPECT_EQ(read.block("A29"), read.block("Inner")->block("29"));
    // The thirty-first block, A30, is written out in both places and reads back as two equal
    // blocks.
    EXPECT_NE(read.block("A30"), read.block("Inner")->block("30"));
}

TEST(ParameterForms, HostileFilesAreRefused) {
    const std::string one = "\1\0"s;
    // Code 3 opens a nested block, code 5 defines a shared block under an index and code 6 refers
    // to one. The first of the 30 nodes here, octal 36, defines index 0 as an empty block.
    std::string deep, multiplying = "\36\0"s + nodeOfCode(5) + "\0\0\0\0"s;
    for (int level = 0; level < 100000; ++level)
        deep += one + nodeOfCode(3);
    // Each block refers three times to the one before it, so little more than a thousand bytes
    // describe a tree whose full walk would reach the empty block 3 to the 29th times.
    for (char index = 1; index < 30; ++index) {
        const std::string reference = nodeOfCode(6) + char(index - 1) + '\0';
        multiplying += nodeOfCode(5) + index + "\0\3\0"s + reference + reference + reference;
    }
    // The 70000 zeros after the negative length would be enough for it read as 65535, so the
    // refusal cannot come from running out of bytes. The block that contains itself refers to
    // index 0 before that block is complete.
    const std::pair<const char*, std::string> cases[] = {
        {"negative count", "\xFF\xFF"s},
        {"negative length", one + "\xFF\xFF" + std::string(70000, '\0')},
        {"no terminator", one + "\1\0x\0\0\0\0\0\0\0\0"s},
        {"index too large", one + nodeOfCode(5) + "\36\0\0\0"s},
        {"index never defined", one + nodeOfCode(6) + "\0\0"s},
        {"contains itself", one + nodeOfCode(5) + "\0\0"s + one + nodeOfCode(6) + "\0\0"s},
        {"too deep", deep + "\0\0"s},
        {"endless when walked", multiplying},
    };
    for (const auto& [fault, bytes] : cases)
        EXPECT_FALSE(ParameterBlock().readBinary(bytes)) << fault;
    EXPECT_TRUE(ParameterBlock().readBinary(one + nodeOfCode(7))) << "an unknown code has no value";
}

TEST(ParameterForms, WritersRefuseExactlyWhatReadersWould) {
    ParameterBlock large;
    // More nodes than a single byte can count, and a text that with its terminator is 32767 long,
    // the most a signed 16-bit length can hold.
    for (int i = 0; i < 300; ++i)
        large.setInt(std::to_string(i), i);
    large.setText("Text", std::string(32766, 'x'));
    // The 199 levels and Deep itself make 200 below the root, which is the limit.
    large.setBlock("Deep", nested(199));
    ParameterBlock read;
    EXPECT_TRUE(read.readBinary(large.writeBinary().value()) && read.isEqual(large));

    // Deep is also written at an allowed depth, but by this second path its lowest block lies at
    // 201, so depth has to be counted through shared blocks too.
    large.addBlock("Deeper").setBlockShared("", large.sharedBlock("Deep"));
    EXPECT_FALSE(large.writeBinary());
    EXPECT_FALSE(nested(201).writeBinary());

    test::World world;
    const std::string path = world.path("a.blk");
    ASSERT_TRUE(width(5).writeFile(path));
    // One character more no longer fits the length. The write must fail before it touches the file
    // already there.
    read.setText("Text", std::string(32767, 'x'));
    EXPECT_FALSE(read.writeFile(path, true));
    EXPECT_TRUE(read.readFile(path) && read.isEqual(width(5))) << "the old file is whole";
}

TEST(ParameterForms, FileFailuresAreReportedUnlessQuiet) {
    test::World world;
    const std::string path = world.path("missing/a.blk");
    ParameterBlock block;
    // The folder does not exist, so both calls fail, and with the quiet flag neither adds a
    // message to the two expected below.
    EXPECT_FALSE(block.readFile(path, true) || block.writeFile(path, true));
    EXPECT_FALSE(block.readFile(path) || block.writeFile(path));
    ASSERT_EQ(world.messages().size(), 2u);
    EXPECT_EQ(world.messages()[0].text, "Could not open file '" + path + "'. Filename might be invalid.");
    EXPECT_EQ(world.messages()[1].text, "Could not create file. Filename might be invalid.");
}

TEST(ParameterForms, AReadOnlyFileCanBeRead) {
    test::World world;
    const std::string path = world.path("a.blk");
    ASSERT_TRUE(width(5).writeFile(path));
    // An open that also asked for write access would fail here.
    ASSERT_TRUE(files::setReadOnly(path, true));
    EXPECT_TRUE(ParameterBlock().readFile(path));
}

// Is the installed store for as long as it lives and leaves none behind, so a test decides by its
// scope when models can be saved.
struct MemoryStore : ModelStore {
    MemoryStore() { install(this); }
    ~MemoryStore() override { install(nullptr); }

    std::optional<std::string> readModel(int kind, std::string_view name) override {
        const auto found = records.find({kind, std::string(name)});
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }
    bool writeModel(int kind, std::string_view name, std::string_view record) override {
        records[{kind, std::string(name)}] = record;
        return true;
    }

    std::map<std::pair<int, std::string>, std::string> records;
};

TEST(ParameterForms, ModelsAreStoredByKindAndName) {
    ParameterBlock model(0x10007, "Trend");
    model.setInt("Width", 5);
    // With no store installed a save fails and says so.
    EXPECT_FALSE(model.saveModel());
    MemoryStore store;
    ASSERT_TRUE(model.saveModel());
    // The constructor loads the model, and only the low 16 bits of the kind count: 0x10007 is
    // found as 7.
    EXPECT_TRUE(ParameterBlock(7, "Trend").isEqual(model));

    // The record loses its last byte and is refused. Neither this nor the missing kind 8 changes
    // the model, which still has Width 5.
    store.records.begin()->second.pop_back();
    EXPECT_EQ(model.loadModel(0, nullptr), 1) << "damaged";
    EXPECT_EQ(model.loadModel(8, "Trend"), 1) << "missing";
    EXPECT_TRUE(model.isEqual(width(5)));
}

TEST(ParameterText, ReadsEveryType) {
    ParameterBlock block;
    // Spaces around the parts are free, the tag may be left out, a doubled quote stands for one, a
    // float may be written without decimals and a block may be empty.
    ASSERT_EQ(block.parseText(R"( ("A",INT,-5) ( "B" , 7 , STRING , "x""y" )
        ("C",PARAMETERBLOCK,[("D",FLOAT,-1.5)("E",FLOAT,2)("",PARAMETERBLOCK,[])])("T",TIME,"1980-01-01"))"),
              0);
    ParameterBlock expected;
    expected.setInt("A", -5);
    expected.setText("B", "x\"y", 7);
    ParameterBlock& inner = expected.addBlock("C");
    inner.setFloat("D", -1.5f);
    inner.setFloat("E", 2);
    inner.addBlock("");
    expected.setTime("T", Time::date(1980, 1, 1));
    // Comparing records rather than blocks also checks the tags and the case of the names.
    EXPECT_EQ(recordOf(block), recordOf(expected));
}

TEST(ParameterText, TakesQuotedTextVerbatim) {
    const std::string texts[] = {std::string("Köp på börsen"_1252), std::string(200, 'w'), "",
                                 "),[(\t\x01 INT"};
    for (const std::string& text : texts) {
        // The same text serves as name and value. Brackets, commas, a control character and a type
        // word inside quotes must not be taken for syntax, and the empty text must be found rather
        // than answered with "missing".
        const auto block = ParameterBlock::fromText("(\"" + text + "\",STRING,\"" + text + "\")");
        EXPECT_EQ(block.textOr(text, "missing"), text);
    }
}

TEST(ParameterText, KeepsTheEntriesBeforeAnError) {
    // Lists opened 10000 deep and never closed must end in an error like the rest, not in a
    // recursion without bounds.
    std::string deep;
    for (int level = 0; level < 10000; ++level)
        deep += R"(("B",PARAMETERBLOCK,[)";
    for (const std::string& fault :
         {R"(("B",INT,5.5))"s, R"(("B",STRING,"open))"s, R"(("B",LONG,5))"s, R"(("B" INT,5))"s,
          R"(("B",70000,INT,5))"s, R"(("B",PARAMETERBLOCK,[("C",INT,1))"s, "x"s, deep}) {
        ParameterBlock block = width(1);
        // Width goes from 1 to 5 before the fault is met and stays so, while nothing of B is kept,
        // not even a block whose inner entry was read. The tag 70000 is refused because it does
        // not fit in 16 bits.
        EXPECT_EQ(block.parseText(R"(("Width",INT,5))" + fault), 1) << fault;
        EXPECT_TRUE(block.isEqual(width(5))) << fault;
    }
}

}  // namespace
}  // namespace morvalen
