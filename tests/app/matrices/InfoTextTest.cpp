/*
 * Checks the rules behind clickable addresses and the files that hold a user's own texts. A word
 * is first cut out of the line at the caret, and only then judged as an address. Likewise an
 * object's code is first made into a file name, and the text is then read and written under a
 * path.
 */
#include <gmock/gmock.h>

#include "app/matrices/info/InfoLinks.h"
#include "app/matrices/info/OwnText.h"
#include "platform/File.h"
#include "support/World.h"

namespace morvalen {
namespace {

TEST(InfoLinks, OnlyAddressesOfTheWebAndOfFileTransferOpen) {
    const struct {
        const char* word;
        const char* opens;  // null: nothing
    } cases[] = {
        {"www.exempel.se", "http://www.exempel.se"},
        {"WWW.EXEMPEL.SE", "http://WWW.EXEMPEL.SE"},
        {"http:", nullptr},  // five characters
        {"http:x", nullptr},
        {"http://", nullptr},
        {"HTTP://X.SE", "HTTP://X.SE"},
        {"https://bank.se/a?b=c", "https://bank.se/a?b=c"},
        {"ftps://filer.exempel.se", "ftps://filer.exempel.se"},
        {"ftp://filer.se", "ftp://filer.se"},
        {"ftp.sh", nullptr},  // a file of that name would run
        {"httpd.conf", nullptr},
        {"file:///etc/passwd", nullptr},
    };
    for (const auto& [word, opens] : cases) {
        const auto address = linkAddress(word);
        if (opens)
            EXPECT_EQ(address, opens) << word;
        else
            EXPECT_FALSE(address) << word;
    }
}

TEST(InfoLinks, TheWordRunsFromTheBlankBeforeTheCaretToTheFirstControlCharacterAfterIt) {
    // The address fills positions 3 to 16 and the tab stands at 17, so the carets 3 and 5 find the
    // same word.
    const std::string line = "Se www.exempel.se\tidag";
    EXPECT_EQ(wordAtCaret(line, 5), "www.exempel.se");
    EXPECT_EQ(wordAtCaret(line, 3), "www.exempel.se");
    EXPECT_EQ(wordAtCaret(line, 0), "Se");
    EXPECT_EQ(wordAtCaret(line, 2), "");  // on the blank
    EXPECT_EQ(wordAtCaret(line, static_cast<int>(line.size())), "");
    EXPECT_EQ(wordAtCaret("", 0), "");
}

TEST(OwnText, TheFileIsNamedAsAShortNameWithSeparatorsAsUnderscores) {
    const struct {
        const char* code;
        const char* file;  // null: none
    } cases[] = {
        {"ERIC-B", "ERIC-B"},
        {"ABCDEFGH", "ABCDEFGH"},
        {"ABCDEFGHIJK", "ABCDEFGH.IJK"},
        {"ABCDEFGHIJ", "ABCDEFGH.IJ"},
        {"../../x", ".._.._x"},
        {"A\\B/C", "A_B_C"},
        {"..", nullptr},
        {".", nullptr},
        {"", nullptr},
    };
    // Eleven characters split into eight and three around a dot. Separators become underscores, so
    // "../../x" remains one name in its folder.
    for (const auto& [code, file] : cases) {
        const auto name = ownTextFileName(code);
        if (file)
            EXPECT_EQ(name, file) << code;
        else
            EXPECT_FALSE(name) << code;
    }
}

TEST(OwnText, AFileIsShownAsItIsAndSavedBackByteForByte) {
    test::World world;
    const std::string path = world.write("Notes/AB", "a\r\nb\r\n");
    const std::string text = readOwnText(path);
    EXPECT_EQ(text, "a\r\nb\r\n");  // an editor shows a, b and an empty third line
    ASSERT_TRUE(writeOwnText(path, text));
    EXPECT_EQ(files::read(path), "a\r\nb\r\n");

    const std::string longLine(400, 'x');
    ASSERT_TRUE(writeOwnText(path, longLine + "\r\n"));
    EXPECT_EQ(readOwnText(path), longLine + "\r\n");

    // Single line feeds are read as pairs, and a missing file reads as empty text.
    EXPECT_EQ(readOwnText(world.write("Notes/UNIX", "a\nb")), "a\r\nb");
    EXPECT_EQ(readOwnText(world.path("Notes/NONE")), "");
}

}  // namespace
}  // namespace morvalen
