/*
 * Runs real programs, takes named locks and opens shared libraries to check the platform's
 * wrappers for them.
 */
#include "platform/Process.h"

#include <gtest/gtest.h>

#include "platform/Environment.h"
#include "platform/NamedLock.h"
#include "platform/SharedLibrary.h"
#include "support/World.h"

namespace morvalen {
namespace {

TEST(Process, ArgumentsReachTheProgramUnchanged) {
    test::World world;
    const std::string awkward = "Köp; $(touch x) 'a b'"_1252;
    // A shell would split this name and run the command in it; the single file listed afterwards
    // shows that it arrived as one argument.
    EXPECT_EQ(runProgram({"touch", {awkward}, world.path("home")}), 0);
    EXPECT_EQ(files::list("home"), std::vector{awkward});
    EXPECT_EQ(runProgram({"false"}), 1);
    EXPECT_FALSE(runProgram({"./missing"}));

    const auto sleeper = Process::start({"sleep", {"60"}});
    EXPECT_FALSE(sleeper->waitFor(std::chrono::milliseconds(1)));
    sleeper->kill();
    // A killed program has no exit code of its own, and -1 stands for that.
    EXPECT_EQ(sleeper->wait(), -1);
}

TEST(NamedLock, HasOneHolder) {
    test::World world;
    NamedLock second("Global\\Name");
    {
        NamedLock first("Global\\Name");
        ASSERT_TRUE(first.tryLock());
        EXPECT_FALSE(second.tryLock());
        EXPECT_TRUE(NamedLock::isHeld("Global\\Name"));
    }
    // The first holder's lock ended with its block.
    EXPECT_TRUE(second.tryLock());
}

TEST(SharedLibrary, BindsByName) {
    const SharedLibrary library(programFolder() + SharedLibrary::fileNameOf("kbx.dll"));
    EXPECT_TRUE(library.function<int(int, char*)>("GetDirectoryPath2"));
    EXPECT_FALSE(library.function<void()>("Missing"));
    EXPECT_NE(SharedLibrary("/missing.so").error(), "");
}

}  // namespace
}  // namespace morvalen
