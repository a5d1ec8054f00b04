/*
 * Starts the real launcher as a process of its own and judges it by its exit code and by the
 * settings it leaves behind. Each test prepares a fresh world of folders, settings and libraries,
 * launches, and then reads the result. The cases cover a normal start, a lock held by another
 * copy, libraries that cannot be loaded and the temporary starter.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/Environment.h"
#include "platform/IniFile.h"
#include "platform/NamedLock.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "support/World.h"

namespace morvalen {
namespace {

class Launcher : public testing::Test {
protected:
    Launcher() { ini.setInt("Orvex", "AutoClose", 1); }

    static std::optional<int> launch(std::vector<std::string> arguments = {}) {
        return runProgram({programFolder() + "MorvalenLauncher", std::move(arguments), {}});
    }
    static std::string inBin(const char* name) { return directoryPath(DirectoryKind::Bin) + name; }

    test::World world{test::Defaults::All};
    IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
};

TEST_F(Launcher, RunsTheApplicationAfterTheFirstRunStep) {
    EXPECT_EQ(launch({"HIDE", "more"}), 0);
    EXPECT_EQ(IniFile(directoryPath(DirectoryKind::Settings) + "quofeed.ini").getInt("User", "FirstTime"), 1);
    // Serves below as the sign that the launcher got as far as its settings.
    EXPECT_EQ(ini.getInt("Quexal", "ShowUpdateIntraday"), 1);
}

TEST_F(Launcher, LeavesASecondInstanceAlone) {
    // Takes the lock that marks a running copy, so the launcher ends with 255 and touches nothing.
    NamedLock first("VuzudovarIziro");
    ASSERT_TRUE(first.tryLock());
    EXPECT_EQ(launch(), 255);
    EXPECT_FALSE(ini.find("Quexal", "ShowUpdateIntraday"));
}

TEST_F(Launcher, RunsWhenTheFirstCopyWasKilled) {
    // With --no-fork, flock becomes the sleep command itself while keeping the lock, so kill()
    // below strikes the very process that holds it.
    const auto firstCopy = Process::start(
        {"flock", {"--no-fork", path::toNative(runtimeFolder() + "VuzudovarIziro.lock"), "sleep", "60"}});
    // Waits up to 500 * 10 ms = 5 seconds for the other process to take the lock.
    for (int tries = 0; tries < 500 && !NamedLock::isHeld("VuzudovarIziro"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(launch(), 255);
    firstCopy->kill();
    firstCopy->wait();
    EXPECT_EQ(launch(), 0);
}

TEST_F(Launcher, FailsWhenTheStarterOrTheApplicationCannotRun) {
    for (const char* library : {"libRenewex.so", "libMorval32.so"}) {
        world.write(inBin(library), "no library");
        EXPECT_EQ(launch(), 1) << library;
        // Removed again, so that the next round fails by its own library alone.
        files::remove(inBin(library));
    }
    // No folder can be made below a plain file.
    ini.setString("Quexal", "NewModLangDir", world.write("plain file", "") + "/below");
    EXPECT_EQ(launch(), 1);
}

TEST_F(Launcher, FallsBackOnTheTemporaryStarterAndRunsAllItsStages) {
    world.write(inBin("libRenewex.so"), "no library");
    ASSERT_TRUE(files::copy(path::fromNative(STAGED_STARTER), inBin("libRenewex.tmp.so")));
    // The other tests see 0, 1 and 255, so 42 can only come from the staged starter.
    EXPECT_EQ(launch({"one", "two words"}), 42);
}

}  // namespace
}  // namespace morvalen
