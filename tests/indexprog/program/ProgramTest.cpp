// The real program with its command words, without a display.
#include <gmock/gmock.h>

#include <ctime>

#include "platform/Environment.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Process.h"
#include "support/portfolio/PortfolioWorld.h"

namespace morvalen::test {
namespace {

using namespace std::chrono_literals;

/// The child has the real clock, not the world's.
std::string realToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatText("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

class Program : public testing::Test {
protected:
    // The two price days let a test tell a value at the purchase price of 50 from one at the
    // latest price of 51.
    Program() {
        world.open();
        world.addInstrument("ALFA", "Alfa Industri");
        world.price("ALFA", Time::date(2007, 1, 2), 50);
        world.price("ALFA", Time::date(2007, 1, 3), 51);
    }

    // Runs the program with one command word and the world's root as its start folder, where the
    // tests look for the text files. A program that does not start, or is not done within 120
    // seconds, gives -1, which none of the tests expects.
    [[nodiscard]] int run(const std::string& word) const {
        const std::unique_ptr<Process> program =
            Process::start({programFolder() + "qxportf", {word}, world.root()});
        if (!program || !program->waitFor(120s))
            return -1;
        return program->wait();
    }

    // Opens the settings anew on each call, as the program writes them from its own process.
    [[nodiscard]] std::string lastDay(const char* code) const {
        return IniFile(directoryPath(DirectoryKind::Settings) + "morval40.ini").getString("QXPORT", code);
    }

    // Declared before the variables, so these are put back before the world is taken down.
    PortfolioWorld world;
    ScopedVariable noDisplay{"DISPLAY", nullptr};
    ScopedVariable noWayland{"WAYLAND_DISPLAY", nullptr};
    ScopedVariable noPlatform{"QT_QPA_PLATFORM", nullptr};
};

TEST_F(Program, AutoUpdatesEveryIndexAndEnds) {
    world.addFond("FOND1", "My Index 1", Time::date(2007, 1, 2));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 100), 1);
    world.addFond("FOND2", "Tech Index", Time::date(2007, 1, 2));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    // FOND1 has an earlier update day on record and FOND2 has none; both must end at today.
    IniFile(directoryPath(DirectoryKind::Settings) + "morval40.ini")
        .setString("QXPORT", "FOND1", "2007-01-02");
    world.close();
    EXPECT_EQ(run("AUTO"), 0);
    EXPECT_EQ(lastDay("FOND1"), realToday());
    EXPECT_EQ(lastDay("FOND2"), realToday());
    // The holding rose from 50 to 51, and 51 / 50 * 100 = 102.
    EXPECT_FLOAT_EQ(world.records("FOND1").at(1).close, 102);
}

// Having no index is a success for both words, and PRINT leaves no empty text file behind.
TEST_F(Program, AutoWithoutIndicesEndsAtOnce) {
    world.close();
    EXPECT_EQ(run("AUTO"), 0);
    EXPECT_EQ(run("PRINT"), 0);
    EXPECT_TRUE(files::list(world.root(), "*.txt").empty());
}

TEST_F(Program, PrintSavesTransactionsAndValues) {
    world.addFond("FOND1", "My Index 1", Time::date(2007, 1, 2));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 100), 1);
    world.addFond("FOND2", "Tech Index", Time::date(2007, 1, 2));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    world.close();
    EXPECT_EQ(run("PRINT"), 0);
    // 100 at the purchase price of 50 is 5000, shown in thousands as 5,00'. The byte E4 is the ä
    // of code page 1252.
    EXPECT_EQ(world.read("MyIndtr.txt"),
              "Datum\tObjekt\tAntal\tV\xE4rde\r\n\r\n2007-01-02\tAlfa Industri\t100,00\t5,00'\r\n");
    const std::string values = world.read("TechIn.txt");
    // Valued at the latest price, not the purchase price: 10 * 51 = 510, which is 0,51'.
    EXPECT_TRUE(values.ends_with("\r\nIndexv\xE4rde, 2007-01-03\t\t\t\t0,51'\r\n")) << values;
}

TEST_F(Program, AFileThatCannotBeWrittenEndsWithOne) {
    world.addFond("FOND1", "My Index 1", Time::date(2007, 1, 2));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 100), 1);
    world.close();
    // A folder that bears the file's name makes the writing of the transactions fail.
    ASSERT_TRUE(files::createFolders(world.path("MyIndtr.txt")));
    EXPECT_EQ(run("PRINT"), 1);
    // The failure is reported in the exit code but does not keep the value table from being
    // written.
    EXPECT_TRUE(files::isFile(world.path("MyInde.txt")));
}

TEST_F(Program, AWordInLowerCaseAsksForTheWindow) {
    world.close();
    // Command words are matched by case, so "auto" is not AUTO. The program then goes for its
    // window, and without a display it ends with 1.
    EXPECT_EQ(run("auto"), 1);
}

}  // namespace
}  // namespace morvalen::test
