/*
 * Drives the binary and the text file calls through whole cycles of open, transfer and close, and
 * checks the counts and flags by which they report refusal or failure. Both kinds of handle are a
 * QXFile*, so a text handle takes BinFileWrite too.
 */
#include "database/api/FileApi.h"

#include <gmock/gmock.h>

#include "support/World.h"

namespace morvalen {
namespace {

// 70,000 is above 65,535: a count kept in 16 bits would wrap to 4,464.
TEST(BinFile, MovesMoreThan64KAndRefusesTheWrongDirection) {
    test::World world;
    std::string bytes(70'000, 'x');
    QXFile* file = BinFileOpen("a.bin", BINFILE_CREATE);
    EXPECT_EQ(BinFileWrite(file, bytes.data(), 70'000), 70'000);
    EXPECT_EQ(BinFileSize(file), 70'000);
    EXPECT_TRUE(BinFileSeek(file, 0));
    EXPECT_EQ(BinFileRead(file, bytes.data(), 1), 0);
    EXPECT_TRUE(BinFileClose(file));

    // Opening a.bin as A.BIN shows that the lookup ignores case.
    file = BinFileOpenNoBuffer("A.BIN", BINFILE_READ);
    EXPECT_EQ(BinFileWrite(file, "y", 1), 0);
    EXPECT_EQ(BinFileRead(file, bytes.data(), 70'000), 70'000);
    EXPECT_TRUE(BinFileClose(file));
    EXPECT_EQ(BinFileOpen("missing", BINFILE_UPDATE), nullptr);
}

TEST(TextFile, AppendsAndReadsLinesOfAnyEnding) {
    test::World world;
    world.write("a.txt", "unix\n\r\nmuch too long\r\n");
    QXFile* file = TextFileOpen("a.txt", TEXTFILE_APPEND);
    EXPECT_TRUE(TextFileWriteLine(file, "added"));
    // No line ending follows, so the last read meets an unterminated line.
    EXPECT_EQ(BinFileWrite(file, "last", 4), 4);
    EXPECT_TRUE(TextFileClose(file));

    file = TextFileOpen("a.txt", TEXTFILE_READ);
    std::vector<std::string> lines;
    // Nine bytes hold eight characters and the terminator; the rest of a longer line is dropped,
    // not returned as the next one.
    for (char line[9]; TextFileReadLine(file, line, sizeof line);)
        lines.emplace_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("unix", "", "much too", "added", "last"));
    EXPECT_FALSE(TextFileWriteLine(file, "refused"));
    TextFileClose(file);
}

// /dev/full opens normally but fails each write, so a buffered line meets the error only when
// closing flushes it.
TEST(TextFile, ClosingReportsAFullDisk) {
    QXFile* file = TextFileOpen("/dev/full", TEXTFILE_APPEND);
    ASSERT_TRUE(TextFileWriteLine(file, "still in the buffer"));
    EXPECT_FALSE(TextFileClose(file));
}

}  // namespace
}  // namespace morvalen
