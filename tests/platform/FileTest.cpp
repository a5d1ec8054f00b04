/*
 * Tries the path lookup, reading, saving, kept folders and trash on real files. A test that
 * touches the disk first makes a World, and relative names then mean the same file to the World,
 * to the files and path functions, and to std::filesystem. That lets a test make something by one
 * route and check it by another. Some tests need Linux itself: pipes, symbolic links, resource
 * limits and /proc.
 */
#include "platform/File.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Numbers.h"
#include "platform/Path.h"
#include "support/World.h"

namespace morvalen {
namespace {

namespace fs = std::filesystem;

TEST(Path, FindsNamesWithoutRegardToCaseOrSeparator) {
    test::World world;
    world.write("QXDATA/ilist.qxi", "list");
    EXPECT_EQ(path::toNative("QXDATA\\ILIST.QXI"), "QXDATA/ilist.qxi");
    // A part that is not found keeps the spelling it was given, and the closing separator stays.
    EXPECT_EQ(path::toNative("qxdata\\New\\"), "QXDATA/New/");

    world.write("qxdata/Öre"_1252, "made just after the folder was listed");
    EXPECT_EQ(path::toNative("qxdata/öRE"_1252), "QXDATA/Öre");
    // A rename that changes only the case must give one file with the new spelling, not two.
    ASSERT_TRUE(files::rename("qxdata/ilist.qxi", "qxdata/IList.qxi"));
    EXPECT_THAT(files::list("qxdata"), testing::ElementsAre("IList.qxi", "Öre"_1252));
}

TEST(Path, IsSpelledAsTheFilesThatItFindsAreNamed) {
    test::World world;
    world.write("Scripts/Prov.qxp", "");
    // Two files whose names differ only in case: the test needs a file system that tells them
    // apart.
    world.write("Scripts/Both.QXP", "");
    world.write("Scripts/Both.qxp", "");
    const struct {
        const char* path;
        const char* found;
    } cases[] = {
        {"scripts/prov.QXP", "Scripts/Prov.qxp"},
        {"Scripts\\Prov.qxp", "Scripts\\Prov.qxp"},  // found as written: left as it stands
        {"Scripts/Both.QXP", "Scripts/Both.QXP"},    // the file of this very name, not its twin
        {"scripts/Ny.QXP", "Scripts/Ny.QXP"},        // a file yet to be made lies in the folder found
        {"Inget/Ny.QXP", "Inget/Ny.QXP"},
    };
    for (const auto& [path, found] : cases)
        EXPECT_EQ(path::asFound(path), found) << path;
}

TEST(Path, FindsTheFilesThatItMakesAndThoseOfOthers) {
    test::World world;
    ASSERT_TRUE(files::createFolders("Many/Sub"));
    EXPECT_EQ(path::toNative("MANY/sub"), "Many/Sub");
    for (int number = 0; number < 20; ++number) {
        const std::string name = formatText("Many/Made%d", number);
        // Odd numbers are made through File and even ones through files::save, since the lookup
        // must notice both at once.
        ASSERT_TRUE(number % 2 ? File(name, File::Mode::Create).isOpen() : files::save(name, "saved"));
        EXPECT_EQ(path::toNative(formatText("many/MADE%d", number)), name);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::ofstream("Many/Other") << "made by another program";
    EXPECT_EQ(path::toNative("MANY/other"), "Many/Other");
}

TEST(Read, RefusesAPipeInPlaceOfAFileButReadsOneToItsEndOnRequest) {
    test::World world;
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_FALSE(files::read("pipe"));  // at once: no writer is waited for
    // Opening a pipe for writing waits until it is opened for reading, so the writer needs its own
    // thread.
    std::jthread writer([] { std::ofstream("pipe") << "a script"; });
    EXPECT_EQ(files::readToEnd("pipe"), "a script");
    EXPECT_EQ(files::readToEnd(world.write("plain", "text")), "text");
}

TEST(KeptFolders, ReadWhatTheirPathsWouldWhileTheyLast) {
    test::World world;
    const auto at = [&](std::string_view name) { return world.path(name); };
    // The listing itself holds a descriptor open, but it does so in both counts and cancels out.
    const auto openDescriptors = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openDescriptors();
    world.write("Data/7/1/A", "first");
    {
        const KeptFolders folders;
        EXPECT_EQ(files::read(at("Data/7/1/A")), "first");
        // Files that come, change and go in a kept folder are seen, as are files of folders made meanwhile
        // and names that differ in case.
        world.write("Data/7/1/B", "made later");
        EXPECT_EQ(files::read(at("Data/7/1/B")), "made later");
        ASSERT_TRUE(files::save(at("Data/7/1/A"), "saved over"));
        EXPECT_EQ(files::read(at("Data/7/1/A")), "saved over");
        ASSERT_TRUE(files::remove(at("Data/7/1/B")));
        EXPECT_FALSE(files::read(at("Data/7/1/B")));
        // This miss must not be remembered, for the folder is made right after it.
        EXPECT_FALSE(files::read(at("Data/8/0/C")));
        world.write("Data/8/0/C", "a new folder");
        EXPECT_EQ(files::read(at("Data/8/0/C")), "a new folder");
        EXPECT_EQ(files::read(at("DATA/7/1/a")), "saved over");
        {
            // When the inner object ends, the outer one must still serve its folders.
            const KeptFolders inner;
            EXPECT_EQ(files::read(at("Data/8/0/C")), "a new folder");
        }
        EXPECT_EQ(files::read(at("Data/7/1/A")), "saved over");
        // Writing opens by the whole path.
        File update(at("Data/7/1/A"), File::Mode::Update);
        EXPECT_TRUE(update.writeAt(0, "S"));
    }
    EXPECT_EQ(openDescriptors(), before) << "every kept folder is let go";
    EXPECT_EQ(files::read(at("Data/7/1/A")), "Saved over");
}

TEST(Path, EveryNativeNameHasANarrowSpelling) {
    // The last name is split because a hexadecimal escape takes in all the hex digits after it,
    // and C5 must stay two letters.
    for (const char* native : {"Börs/Łódź", "日本😀", "back\\slash", "not \xF6 UTF-8",
                               "\xC2\x81"
                               "C5"}) {
        EXPECT_EQ(path::toNative(path::fromNative(native)), native);
    }
    // 2F is the ASCII code of a slash: a narrow name must not be able to spell a path separator
    // this way.
    EXPECT_EQ(path::nativeSpelling("\x81"
                                   "2F")
                  .find('/'),
              std::string::npos);
}

TEST(Path, TellsWhatStaysInsideAFolder) {
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb"})
        EXPECT_FALSE(path::isPlainName(name)) << name;
    EXPECT_TRUE(path::isInside("/a/B\\c", "/a/b"));
    // A shared prefix is not enough: /a/bc only begins like /a/b. The folder itself does not count
    // as inside either.
    for (const char* outside : {"/a/b/../c", "/a/bc", "/a/b/"})
        EXPECT_FALSE(path::isInside(outside, "/a/b")) << outside;
    EXPECT_TRUE(path::matches("a.b.ZIP", "*.z?p"));
    EXPECT_FALSE(path::matches("a.zip.txt", "*.zip"));
}

TEST(Path, TellsWhetherAWriteLandsInsideFolders) {
    test::World world;
    for (const char* folder : {"Home/Pics/Sub", "Home/pics", "Out"})
        std::filesystem::create_directories(folder);
    // A link's target is read from the folder of the link, so both of these point into Out at the
    // top.
    std::filesystem::create_symlink("../../Out", "Home/Pics/away");
    std::filesystem::create_symlink("../../Out/x.BMP", "Home/Pics/dangling.BMP");
    for (const char* inside : {"Home/Pics/a.BMP", "Home/Pics/SUB/a.bmp", "Home/Pics/Sub/../b.BMP",
                               "Home/Pics/new/c.BMP", "Home/Pics/dangling.BMP"})
        EXPECT_TRUE(files::landsInside(inside, {"Out/none", "Home/Pics"})) << inside;
    // The empty folder name in the list must not let everything in, and Home/pics is a folder of
    // its own beside Home/Pics.
    for (const char* outside : {"Home/Pics/../x.BMP", "Home/Pics/away/x.BMP", "Home/pics/x.BMP",
                                "Home/PicsMore/x.BMP", "Home/Pics", "/tmp/x.BMP"})
        EXPECT_FALSE(files::landsInside(outside, {"", "Home/Pics"})) << outside;

    // A link that points nowhere yet is replaced by what is saved there, and nothing lands outside.
    ASSERT_TRUE(files::save("Home/Pics/dangling.BMP", "picture"));
    EXPECT_FALSE(std::filesystem::is_symlink("Home/Pics/dangling.BMP"));
    EXPECT_TRUE(std::filesystem::is_empty("Out"));
}

TEST(Save, LeavesTheOldFileWholeWhenItFailsOrIsKilled) {
    test::World world;
    world.write("prices", "old");
    // Each EXPECT_EXIT runs this in a child process, so the limits and the signal handling end
    // with it. The 5000 bytes pass the limit of 1000: with the signal ignored the write fails and
    // save returns false, otherwise the child is killed in the middle of it.
    const auto saveBeyondLimit = [](sighandler_t onLimit) {
        const rlimit noCore{0, 0}, small{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, onLimit);
        _exit(files::save("prices", std::string(5000, 'n')) ? 0 : 1);
    };
    EXPECT_EXIT(saveBeyondLimit(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(saveBeyondLimit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(world.read("prices"), "old");

    // The killed child had no chance to tidy up, yet no hidden copy may remain.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_FALSE(entry.path().filename().native().starts_with('.')) << "a half-written copy is left";
}

TEST(Save, NeverTouchesAFileNamedAsItsOwnNextCopy) {
    test::World world;
    world.write("prices", "old");
    // Whatever its counter stands at, the next names that this process would give its copies are taken,
    // one of them by a link to the file being saved.
    const auto planted = [](int number) { return formatText(".save-%d-%d", getpid(), number); };
    for (int number = 0; number < 500; ++number)
        std::ofstream(planted(number)) << "another's";
    // If save opened this name for its copy, the write would go through the link into prices
    // itself.
    std::filesystem::remove(planted(250));
    std::filesystem::create_symlink("prices", planted(250));
    ASSERT_TRUE(files::save("prices", "new"));
    EXPECT_EQ(world.read("prices"), "new");
    for (int number = 0; number < 500; ++number) {
        if (number != 250) {
            EXPECT_EQ(world.read(planted(number)), "another's") << number;
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(planted(250)));
}

TEST(Save, RespectsReadOnlyFilesAndLinks) {
    test::World world;
    world.write("real", "old");
    std::filesystem::create_symlink("real", "link");
    ASSERT_TRUE(files::save("link", "new"));
    EXPECT_FALSE(files::copy("morvalen.ini", "real", false));

    ASSERT_TRUE(files::setReadOnly("real", true));
    // Cleared first, so that the value checked afterwards comes from this call.
    errno = 0;
    EXPECT_FALSE(files::save("real", "lost"));
    EXPECT_EQ(errno, EACCES);  // the reason stays for the caller to show
    errno = 0;
    EXPECT_FALSE(files::save("no-such-folder/file", "lost"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(File("real", File::Mode::Create));
    EXPECT_FALSE(files::remove("real"));
    // The save through the link must have reached the file behind it, and the refused calls must
    // have changed nothing.
    EXPECT_EQ(world.read("real"), "new");
}

TEST(Save, SettingAsideNeverReplacesAnEarlierFile) {
    test::World world;
    for (const char* content : {"first", "second"})
        ASSERT_TRUE(files::setAside(world.write("a.pb", content)));
    // The first file becomes a.pb.bad, and the second, finding that name taken, a.pb.bad2.
    EXPECT_EQ(world.read("a.pb.bad") + world.read("a.pb.bad2"), "firstsecond");
}

TEST(Trash, TakesADeletedFileEvenWhenTheUsersDataFolderIsMissing) {
    test::World world;
    ASSERT_TRUE(files::removeTree(world.path("home/share")));
    const std::string chart = world.write("Documents/Charts/Prov.QXC", "chart");
    ASSERT_TRUE(files::moveToTrash(chart));
    EXPECT_FALSE(files::exists(chart));
    EXPECT_EQ(world.read("home/share/Trash/files/Prov.QXC"), "chart");
    // Nor may the trash's own folder turn up at the top of the world when its parent is missing.
    EXPECT_FALSE(files::exists(world.path("files")));
}

}  // namespace
}  // namespace morvalen
