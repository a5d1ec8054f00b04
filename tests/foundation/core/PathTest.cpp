// Path strings and the path helpers.
#include <gtest/gtest.h>

#include "foundation/core/PathName.h"
#include "foundation/core/VPathString.h"
#include "foundation/core/collections/VOrdCollect.h"
#include "support/World.h"

namespace morvalen {
namespace {

// The base name ends at the first dot, so "b.c.txt" gives base "b" and extension "txt", and the
// two do not add up to the file name again. The directory loses its last separator unless it is
// the root, as "/b.txt" shows. ".profile" and "a..b" have no extension, and a dot in a directory
// name, as in "dir.x/file", does not count as one.
TEST(VPathString, TakesAPathApart) {
    const struct {
        const char *path, *drive, *directory, *name, *base, *extension;
    } cases[] = {
        {R"(c:\a\b.c.txt)", "c:", R"(\a)", "b.c.txt", "b", "txt"},
        {"/b.txt", "", "/", "b.txt", "b", "txt"},
        {"c:x.y", "c:", "", "x.y", "x", "y"},
        {"dir.x/file", "", "dir.x", "file", "file", ""},
        {".profile", "", "", ".profile", "", ""},
        {"a..b", "", "", "a..b", "a", ""},
        {"", "", "", "", "", ""},
    };
    for (const auto& [text, drive, directory, name, base, extension] : cases) {
        SCOPED_TRACE(text);
        const VPathString path(text);
        EXPECT_EQ(path.drive(), drive);
        EXPECT_EQ(path.directory(), directory);
        EXPECT_EQ(path.fileName(), name);
        EXPECT_EQ(path.baseName(), base);
        EXPECT_EQ(path.extension(), extension);
    }
}

TEST(VPathString, PutsAPathTogether) {
    test::World world;
    VPathString path("/a/b.txt");
    // The path is source and target of the same call, so compose has to take over its parts before
    // it overwrites them. ownPart keeps what the path already has.
    path.compose(path, VPathString::ownPart, VPathString::ownPart, "c");
    path.setExtension("bak");
    EXPECT_EQ(path.view(), "/a/c.bak");
    path.setExtension(nullptr);
    // Drive and directory come without their punctuation. The colon and the separator before the
    // name are put in, which gives "d:/data/c".
    path.compose(path, "d", "/data", VPathString::ownPart);
    EXPECT_EQ(path.view(), "d:/data/c");

    // "A\.." cancels itself, "." and the doubled separator drop out, and the backslashes become
    // slashes, so that X/ and the name remain under the world's directory. The 400 characters of
    // the name must come through uncut.
    const std::string longName(400, 'N');
    path.assign(R"(A\..\X\.\\)" + longName);
    path.makeAbsolute();
    EXPECT_EQ(path.view(), world.path("X/" + longName));
}

TEST(VPathString, AFailedRenameKeepsTheTarget) {
    test::World world;
    const std::string target = world.write("old.txt", "old");
    // The source is missing here, so a rename that removed the target before looking at the source
    // would lose "old". The second rename shows that an existing target is otherwise replaced.
    EXPECT_FALSE(VPathString("missing.txt").renameTo(target));
    EXPECT_EQ(world.read("old.txt"), "old");
    EXPECT_TRUE(VPathString(world.write("new.txt", "new")).renameTo(target));
    EXPECT_EQ(world.read("old.txt"), "new");
}

TEST(VPathString, FindsFilesUnderTheirOwnSpelling) {
    test::World world;
    const std::string file = world.write("Lists/Banks.QXS", "");
    world.write("Lists/Banks.txt", "");
    VOrdCollect names;
    // The pattern is in lower case while directory and file are not. The match ignores case, and
    // the name is reported without its directory and as it is spelt on disk.
    VPathString("lists/*.qxs").findFiles(names);
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at<VString>(0)->view(), "Banks.QXS");
    names.deleteAll();

    // The entry holds directories separated by semicolons. "None" does not exist and must be
    // passed over to reach "Lists".
    world.write(directoryPath(DirectoryKind::Settings) + "profile.ini", "[Graphmoth]\nPath=None;Lists\n");
    VPathString wanted("Banks.QXS");
    // After a failed search the name must still be fit for the next one. A successful search
    // replaces it with the full path.
    EXPECT_FALSE(wanted.searchPath(nullptr));
    EXPECT_TRUE(wanted.searchPath("Path"));
    EXPECT_EQ(wanted.view(), file);
}

TEST(VPathString, ATemporaryNameIsNeverThatOfAFile) {
    test::World world;
    for (int i = 0; i < 120; ++i) {
        VPathString name;
        name.makeTempName();
        ASSERT_FALSE(name.exists());
        // Writing the file takes the name, so the next round has to come up with another one.
        world.write(name, "");
    }
}

TEST(DefaultDirectory, IsGivenToRelativePathsAndTakenOffAgain) {
    test::World world;
    const std::string sets = world.path("Lists");
    ASSERT_TRUE(createDirectoriesA(sets + "/Nordic"));
    VString path("Nordic/a.qxs");
    // The result tells whether the path was changed. A relative default directory is refused, and
    // a path that has become absolute is not extended a second time.
    EXPECT_FALSE(applyDefaultDirectory(path, "Lists"));
    EXPECT_TRUE(applyDefaultDirectory(path, sets));
    EXPECT_FALSE(applyDefaultDirectory(path, sets));
    EXPECT_EQ(path.view(), sets + "/Nordic/a.qxs");
    // The base may end in a separator or not, name a file in the directory, or differ in case and
    // kind of separator.
    for (const std::string& base : {sets, sets + "/", sets + "/other.qxs", world.path("LISTS\\")})
        EXPECT_EQ(relativePath(path, base).view(), "Nordic/a.qxs") << base;
    // "Lists2" begins with the same letters as "Lists" but is another directory, so the comparison
    // must end at a separator and the path comes back whole.
    EXPECT_EQ(relativePath(sets + "2/a.qxs", sets).view(), sets + "2/a.qxs");
}

TEST(PathHelpers, GiveParentsAndHexadecimalText) {
    EXPECT_EQ(PathName(R"(C:\Data\file.txt)").parentDirectory().text(), R"(C:\Data)");
    // A closing separator counts as the end of the directory, so "/data/" yields "/data" and not
    // the root.
    EXPECT_EQ(PathName("/data/").parentDirectory().text(), "/data");
    EXPECT_EQ(PathName("file.txt").parentDirectory().text(), "");
    // Each byte gives two digits: 0x01 keeps its leading zero, and 0xE5 must not be widened as a
    // negative char.
    EXPECT_EQ(binaryToHexString("\x01\xE5"), u"01e5");
}

}  // namespace
}  // namespace morvalen
