/*
 * Checks that changing one value in an ini file keeps the other lines, first for one writer, then
 * for refused input and for several threads at once. IniFile works on a file of a World,
 * IniDocument on text in memory.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/World.h"

namespace morvalen {
namespace {

TEST(IniFile, KeepsCommentsOrderAndSpelling) {
    test::World world;
    const IniFile ini(world.write("a.ini", "; top\n[One]\n Key = \" a \"\n;Off=1\n\n[Two]\nn=12abc\nn=2\n"));
    EXPECT_EQ(ini.getString("ONE", "key"), " a ");
    EXPECT_EQ(ini.getInt("two", "N"), 12);
    EXPECT_FALSE(ini.find("One", ";Off"));

    ASSERT_TRUE(ini.setString("one", "KEY", "b") && ini.setInt("One", "New", -1) &&
                ini.setString("Three", "k", " v"));
    // Both lines named n go. Until then the first had won: 12abc read as 12.
    ASSERT_TRUE(ini.removeKey("Two", "n"));
    EXPECT_EQ(world.read("a.ini"),
              "; top\r\n[One]\r\nKey=b\r\nNew=-1\r\n;Off=1\r\n\r\n[Two]\r\n[Three]\r\nk=\" v\"\r\n");
}

TEST(IniFile, RefusesWhatWouldDamageOtherLines) {
    IniDocument document;
    for (const char* key : {"", "a=b", "[a", ";a", "a\nb"})
        EXPECT_FALSE(document.set("s", key, "v")) << key;
    EXPECT_FALSE(document.set("s", "k", "v\n[Other]"));
    EXPECT_FALSE(document.set("s]\n[t", "k", "v"));
    EXPECT_EQ(document.text(), "");
}

TEST(IniFile, WritersLoseNothingOfEachOthers) {
    test::World world;
    const IniFile ini(world.path("a.ini"), {.sync = false});
    {
        // Each thread counts under a key of its own, so a count below 50 means that one writer's
        // save undid another's.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer)
            writers.emplace_back([&ini, key = std::to_string(writer)] {
                for (int i = 0; i < 50; ++i)
                    ini.setInt("Counts", key, ini.getInt("Counts", key) + 1);
            });
    }
    for (const char* key : {"0", "1", "2", "3"})
        EXPECT_EQ(ini.getInt("Counts", key), 50);
}

}  // namespace
}  // namespace morvalen
