/*
 * Runs the directory lookup in separate test worlds and checks the paths it returns, the folders
 * and default files it creates, and the user's files it must leave alone. Most tests write their
 * input first, often a morvalen.ini, then ask for a path or call InitDirectoryPaths, and finally
 * look at the disk. Relative names in the checks depend on the current folder.
 */
#include "base/DirectoryPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/File.h"
#include "platform/Path.h"
#include "support/World.h"

extern "C" const char* directoryFromC(int kind);

namespace morvalen {
namespace {

TEST(DirectoryPath, FirstStartFillsAFolderWithAnyUnicodeName) {
    test::World world;
    // The converted name goes to the world and into the expected paths, while std::filesystem gets
    // the native spelling of the same folder.
    const std::string home = path::fromNative("Börs/Łódź/");
    world.write(home + "morvalen.ini", "[Morvalen]\nbasePath=.\n");
    std::filesystem::current_path("Börs/Łódź");

    EXPECT_EQ(directoryFromC(0), world.path(home + "AppData/Settings/"));
    EXPECT_TRUE(std::filesystem::exists("AppData/Settings/morval40.ini"));
    EXPECT_TRUE(std::filesystem::exists("Documents/Models/Exempel.qxm"));
    // Kinds 0 to 18 each have a folder; 19 is past the end and is answered like kind 0 at the end
    // of this test.
    for (int kind = 0; kind < 19; ++kind)
        EXPECT_TRUE(files::isFolder(directoryFromC(kind))) << kind;
    const std::string allow = world.read(std::string(directoryFromC(1)) + "ALLOW.SYS");
    // The 12 characters of the name fill bytes 232 to 243, so the string comparison also needs a
    // null byte at 244, inside the 252.
    EXPECT_EQ(allow.size(), 252u);
    EXPECT_STREQ(allow.c_str() + 232, "morval40.ini");
    EXPECT_STREQ(GetDirectoryPathA(19), GetDirectoryPathA(0));
}

TEST(DirectoryPath, FollowsTheKeysOfTheIniFile) {
    // Folders are relative to the world. With basePath=inv and dataPath=d, Settings lies in
    // inv/d/Settings/, but Data itself is d/ without the base. A base path of 259 characters is
    // not used: General then gets the same home/share/Morvalen/ root as without keys.
    const struct {
        std::string keys;
        DirectoryKind kind;
        const char* folder;
    } cases[] = {
        {"", DirectoryKind::Settings, "home/share/Morvalen/Settings/"},
        {"", DirectoryKind::NewModel, "home/Documents/Morvalen/Models/NEWMODEL/"},
        {"basePath=inv", DirectoryKind::Bin, "inv/AppData/Bin/"},
        {"basePath=inv", DirectoryKind::General, "inv/AppData/"},
        {"basePath=%HOME%\\x\\..\\y", DirectoryKind::Sets, "home/y/Documents/Sets/"},
        {"basePath=inv\ndataPath=d", DirectoryKind::Settings, "inv/d/Settings/"},
        {"basePath=inv\ndataPath=d", DirectoryKind::Data, "d/"},  // the key also names the kind
        {"basePath=inv\ndocumentsPath=docs", DirectoryKind::Filter, "inv/docs/Filter/"},
        {"basePath=inv\ndocumentsPath=docs", DirectoryKind::Documents, "docs/"},
        {"basePath=inv\nlogPath=logs", DirectoryKind::Log, "logs/"},
        {"basePath=Börs\\x"_1252, DirectoryKind::General, "Börs/x/AppData/"_1252},
        {"basePath=Börs\\x", DirectoryKind::General, "Börs/x/AppData/"_1252},  // saved as UTF-8
        {"basePath=Börs\\x\n; pasted \uFFFD", DirectoryKind::General, "Börs/x/AppData/"_1252},
        {"basePath=" + std::string(259, 'x'), DirectoryKind::General, "home/share/Morvalen/"},
    };
    for (const auto& [keys, kind, folder] : cases) {
        // A world per case keeps the folders and ini file of one set of keys from answering for
        // the next.
        test::World world;
        world.write("morvalen.ini", "[Morvalen]\n" + keys);
        EXPECT_EQ(directoryPath(kind), world.path(folder)) << keys;
    }
}

TEST(DirectoryPath, TheIniFileMayNameAnyUnicodeFolder) {
    test::World world;
    // The byte order mark stands before the section header and must not hide it. Ł and ź have no
    // Windows-1252 code, so this name cannot pass through that code page.
    world.write("morvalen.ini", "\uFEFF[Morvalen]\nbasePath=Łódź\n");
    InitDirectoryPaths();
    EXPECT_TRUE(std::filesystem::exists("Łódź/AppData/Data/allow.sys"));
    EXPECT_TRUE(std::filesystem::exists("Łódź/Documents/Models/Exempel.qxm"));
}

TEST(DirectoryPath, AnInterruptedFirstCopyIsCompletedOnce) {
    test::World world(test::Defaults::None);
    // The marker alone represents a first copy that was cut short. That allow.sys can be removed
    // after the first call proves that the copy was completed.
    world.write("AppData/.Data.unfinished", "");
    InitDirectoryPaths();
    ASSERT_TRUE(files::remove("AppData/Data/allow.sys"));

    // The reset lets the second call work as a new start; with the copy completed, it must not
    // bring the file back.
    resetDirectoryPaths();
    InitDirectoryPaths();
    EXPECT_FALSE(files::exists("AppData/Data/allow.sys")) << "what the user removed stays removed";
}

TEST(DirectoryPath, CopyingDefaultsOverwritesNothingAndSkipsHiddenFiles) {
    test::World world;
    for (const char* name : {"from/a", "from/b", "from/sub/c", "from/.hidden"})
        world.write(name, "default");
    // The existing A differs from the default a only in case, and must still count as the same
    // file and keep its content.
    world.write("x/to/A", "mine");

    EXPECT_EQ(CopyDefaultsTree("x/to", "from"), 0);
    EXPECT_EQ(world.read("x/to/a"), "mine");
    EXPECT_EQ(world.read("x/to/sub/c"), "default");
    EXPECT_FALSE(files::exists("x/to/.hidden"));
    // from/a is a plain file, so no folder can be made below it and the copy has to report an
    // error.
    EXPECT_NE(CopyDefaultsTree("from/a/below-a-file", "from"), 0);
}

TEST(DirectoryPath, CreatesEveryMissingLevelOfAPath) {
    test::World world(test::Defaults::None);
    // Only b and c are missing here; the path also comes with backslashes and a trailing
    // separator.
    ASSERT_TRUE(files::createFolders("a"));
    CreatePathIfNotExist("a\\b\\c\\");
    EXPECT_TRUE(files::isFolder("a/b/c"));
}

}  // namespace
}  // namespace morvalen
