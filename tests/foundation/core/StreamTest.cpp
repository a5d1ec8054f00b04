// Streams, files and the tokenizer.
#include <gtest/gtest.h>

#include "foundation/core/streams/VFile.h"
#include "foundation/core/streams/VTokenStream.h"
#include "support/World.h"

namespace morvalen {
namespace {

TEST(VStream, ReadsWritesAndSplits) {
    VStream stream;
    stream.writeText("0123456789");
    // A negative offset counts from the end: 10 characters and -1 give position 9.
    EXPECT_EQ(stream.seek(-1), 9);
    EXPECT_EQ(stream.getChar(), '9');
    EXPECT_EQ(stream.peekChar(), VStream::endOfStream);
    stream.seek(6);
    // The x replaces the 6 at the current position, giving "012345x789" and position 7.
    stream.append("x");
    // Both halves keep a usable position. The head's 7 is cut back to its new end at 4, and the
    // tail goes on at 7 - 4 = 3, where "789" is still unread.
    const auto tail = stream.split(4);
    EXPECT_STREQ(stream.chars(), "0123");
    EXPECT_EQ(stream.position(), 4);
    EXPECT_STREQ(tail->chars(), "45x789");
    char rest[9];
    EXPECT_EQ(tail->getText(rest, 8), 3);
    EXPECT_STREQ(rest, "789");
    stream.setLength(6);
    // Lengthening fills up with zero bytes, so the expected view needs an explicit length.
    EXPECT_EQ(stream.view(), std::string_view("0123\0\0", 6));
}

TEST(VStream, TakesOnlyItsSizeUnlessGrowable) {
    VStream stream;
    stream.reserve(10);
    stream.setGrowable(false);
    // The result is the number of characters taken, 10 of the 15, and not a plain failure.
    EXPECT_EQ(stream.writeText("0123456789abcde"), 10);
    EXPECT_FALSE(stream.putChar('x'));
    stream.setGrowable(true);
    EXPECT_TRUE(stream.putChar('x'));
    // size() is the room and not the text length: the eleventh character makes it grow from 10 to
    // 15.
    EXPECT_EQ(stream.size(), 15);
    // Source and target are one stream. The 22 characters do not fit into 15, so the buffer grows
    // while its own text is being copied, and the length to copy must be fixed beforehand.
    stream.writeString(stream);
    EXPECT_STREQ(stream.chars(), "0123456789x0123456789x");
}

TEST(VTagStream, EchoesWhatItReadsAndWritesTaggedValues) {
    VStream source, sink, value;
    source.writeText("abc");
    source.seek(0);
    value.writeText("42");
    VTagStream stream;
    stream.setSource(&source);
    stream.setSink(&sink);
    stream.getChar();
    // The b is read and put back, and the peek leaves it there. It must not stay in the sink,
    // which holds just the "a" before the tagged value.
    stream.ungetChar(static_cast<char>(stream.getChar()));
    EXPECT_EQ(stream.peekChar(), 'b');
    stream.writeValue(VTagStream::withTags | VTagStream::withNewLine, value);
    EXPECT_EQ(sink.view(), "a$42$\r\n");
}

TEST(VFile, ReadsWritesAndTruncatesInPlace) {
    test::World world;
    VFile file(world.path("data.bin"));
    EXPECT_FALSE(file.open(VFile::Mode::Read));
    ASSERT_TRUE(file.open(VFile::Mode::Create));
    EXPECT_EQ(file.writeText(std::string(3000, 'a')), 3000);
    EXPECT_EQ(file.getChar(), VStream::endOfStream);

    // The file is opened in another mode without a close in between, and the 3000 characters
    // written before must be there.
    ASSERT_TRUE(file.open(VFile::Mode::ReadWrite));
    EXPECT_EQ(file.seek(-10), 2990);
    EXPECT_EQ(file.seek(5000), 3000);
    EXPECT_TRUE(file.atEnd());
    // Reading moves to 2 and the peek stays there, so "bc" has to land at 2 and 3 even if more has
    // been read ahead. Truncating at 4 leaves "aabc".
    file.seek(1);
    EXPECT_EQ(file.getChar(), 'a');
    EXPECT_EQ(file.peekChar(), 'a');
    file.writeText("bc");
    EXPECT_TRUE(file.truncateAtPosition());
    EXPECT_EQ(file.length(), 4);
    EXPECT_TRUE(file.close());
    EXPECT_EQ(world.read(file.path()), "aabc");

    ASSERT_TRUE(file.open(VFile::Mode::Read));
    EXPECT_FALSE(file.putChar('x') || file.setLength(0));
}

/// Each token as "code:text ".
std::string tokensOf(std::string_view text, const VTokens* tokens = nullptr) {
    VTokenStream stream;
    if (tokens)
        stream.setTokens(*tokens);
    stream.writeText(text);
    // Writing leaves the position at the end, so without this no token would be found. Code 0 from
    // nextToken ends the loop.
    stream.seek(0);
    VString token, all;
    while (const int code = stream.nextToken(&token))
        all.appendFormat("%d:%s ", code, token.chars());
    return all.str();
}

TEST(VTokenStream, TellsTheClassesApart) {
    // A number takes the "e" but not the sign after it, so "12.5e-3" falls into 12.5e and the
    // integer -3. The blank is a token too, with code 11.
    EXPECT_EQ(tokensOf("7 12.5e-3"), "1:7 11:  2:12.5e 1:-3 ");
    // The byte 0xE5 ends the word before it and gives no token of its own.
    EXPECT_EQ(tokensOf("e5.x_1\xE5-.5"), "4:e5 3:. 4:x_1 2:-.5 ");
    EXPECT_EQ(tokensOf("1x<=\x01"), "4:1x 3:< 3:= 5:\x01 ");
    // A word is cut to 49 characters and its other 11 are dropped. They do not come back as a
    // second token.
    EXPECT_EQ(tokensOf(std::string(60, 'w')), "4:" + std::string(49, 'w') + " ");
}

TEST(VTokenStream, PrefersTheLongestKeywordAndSkipsTheRest) {
    VTokens tokens;
    tokens.addClass(VTokens::Integer);
    // A single character can be a class of its own, and its character code is then the token code,
    // 59 for the semicolon.
    EXPECT_TRUE(tokens.addClass(';'));
    EXPECT_FALSE(tokens.addClass(';'));
    EXPECT_TRUE(tokens.addToken(128, "<") && tokens.addToken(129, "<=") && tokens.addToken(130, "IF"));
    // Neither a text that is already there nor a code that belongs to a class is accepted.
    EXPECT_FALSE(tokens.addToken(131, "IF") || tokens.addToken(VTokens::Word, "x"));
    const VTokens copy = tokens;
    tokens.reset();
    // Since no word class was added, "abc" and "IS" are skipped as wholes, although IS begins like
    // IF. In "<<=" the first "<" cannot be lengthened, while the second one makes "<=".
    EXPECT_EQ(tokensOf("IF abc IS <<=;?3", &copy), "130:IF 128:< 129:<= 59:; 1:3 ");
}

}  // namespace
}  // namespace morvalen
