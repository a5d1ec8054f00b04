// The real program, without a display.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "database/session/Configuration.h"
#include "database/session/QXDatabase.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/NamedLock.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "support/market/MarketWorld.h"

namespace morvalen::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Both numbers carry conditions that other code relies on. The days divide by 6, and a third of
// them, 400, is even, so the 2-day step from day 400 meets exactly the even days that
// isStoredFirst names.
constexpr int instruments = 40;
constexpr int days = 1200;

Command converter(std::vector<std::string> arguments) {
    return {programFolder() + "winztcnv", std::move(arguments)};
}

// With 2000 names in bigUpdate the codes run from I0 to I1999, but prices exist only for I0 to
// I39.
std::string codeOf(int instrument) {
    return "I" + std::to_string(instrument);
}

Time dateOf(int day) {
    return Time::date(2015, 1, 1).add(TimeUnit::Days, day);
}

/// A day's close is its number, from 1.
std::string priceLines(int firstDay, int endDay, int step) {
    std::string text;
    for (int day = firstDay; day < endDay; day += step) {
        // A date line applies to the price lines after it, so one is enough for the 40 instruments
        // of a day. Day 0 begins "#20150101", then "I0,0,0,1".
        text += formatText("#%d\n", dateOf(day).toYyyymmdd());
        for (int instrument = 0; instrument < instruments; ++instrument)
            text += formatText("%s,0,0,%d\n", codeOf(instrument), day + 1);
    }
    return text;
}

/// Every other day of the middle third is stored first.
bool isStoredFirst(int day) {
    // That is 400, 402 up to 798, or 200 days for an instrument. It must pick the same days as the
    // text in firstDays, or expectSound counts wrongly.
    return day >= days / 3 && day < 2 * days / 3 && day % 2 == 0;
}

/// Adds rows, inserts days before and between the stored ones, and appends later ones.
std::string bigUpdate() {
    std::string text;
    for (int instrument = 0; instrument < 50 * instruments; ++instrument)
        text += formatText("+%s,Name %d\n", codeOf(instrument), instrument);
    text += priceLines(0, days / 2, 1);
    // The split is dated before the first price in 2015, so no earlier price exists for it to
    // change and a close remains day + 1. It stands between the two halves of the prices, so a
    // kill can also fall around the split rows.
    for (int instrument = 0; instrument < instruments; instrument += 2)
        text += formatText("&S%s,20000101,0.5,0\n", codeOf(instrument));
    return text + priceLines(days / 2, days, 1);
}

class Program : public testing::Test {
protected:
    void storeFirstDays() {
        // Price files and rows go together, so that a round doesn't start with names, splits or
        // days from the round before.
        files::removeTree(world.database().getPDBAPath());
        world.database().database().run("DELETE FROM SECUR2");
        world.database().database().run("DELETE FROM SPLIT2");
        ASSERT_EQ(world.import(firstDays), 0);
    }

    /// Whatever else a series holds, it is in order, right, and has lost none of the first days.
    void expectSound(int instrument) {
        const Series series = world.load(codeOf(instrument).c_str());
        int firstDaysFound = 0;
        for (std::size_t at = 0; at < series.close.size(); ++at) {
            // The day is recovered from the stored date, so a close filed under a wrong date fails
            // as well as a wrong close.
            const int day = series.dates[at].dayNumber() - dateOf(0).dayNumber();
            ASSERT_EQ(series.close[at], day + 1) << instrument;
            ASSERT_TRUE(at == 0 || series.dates[at - 1] < series.dates[at]) << instrument;
            firstDaysFound += isStoredFirst(day);
        }
        // 1200 / 6 = 200. Days of the update may be present or absent, depending on how far the
        // import came, but these were stored before it began.
        EXPECT_EQ(firstDaysFound, days / 6) << instrument;
    }

    // Gathers the raw bytes of the price files, then the instrument rows as one text, then
    // SQLite's integrity check. The check must stay last, because killAndRunAgain reads it with
    // back().
    std::vector<std::string> snapshot() {
        std::vector<std::string> state;
        for (int instrument = 0; instrument < instruments; ++instrument)
            state.push_back(world.read(world.priceFile(codeOf(instrument))));
        const db::Database& tables = world.database().database();
        // group_concat gives NULL for a table without rows, which becomes an empty text here.
        state.push_back(
            tables.text("SELECT group_concat(RECID || Itemcode || ItemName) FROM SECUR2").value_or(""));
        state.push_back(tables.text("PRAGMA integrity_check").value_or(""));
        return state;
    }

    /// Wherever the import is killed, running it again must end as an unbroken run does.
    void killAndRunAgain(const std::string& update, const std::function<void()>& checkAfterKill) {
        // One unbroken run supplies both the expected state and the time that a run takes. Then
        // nine runs from the same starting state are killed at a tenth, two tenths and so on of
        // that time, checked, and repeated to the end with the same command.
        const Command command = converter({world.write("update.txt", update)});
        storeFirstDays();
        // The clock starts after the first days are stored, since the kills are timed from the
        // start of the program alone.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(runProgram(command), 0);
        const auto duration = std::chrono::steady_clock::now() - start;
        const std::vector<std::string> unbroken = snapshot();
        ASSERT_EQ(unbroken.back(), "ok");

        constexpr int moments = 10;
        for (int moment = 1; moment < moments; ++moment) {
            storeFirstDays();
            const auto process = Process::start(command);
            // For a run of 2 seconds the kills come after 0.2, 0.4 and up to 1.8 seconds.
            // Multiplying before dividing loses less than one clock tick.
            std::this_thread::sleep_for(duration * moment / moments);
            process->kill();
            // The killed process must be gone before its files are read and the next run starts.
            process->wait();

            // The session has to open again on whatever the killed run left, before anything
            // repairs it.
            ASSERT_TRUE(KessaDBReinit(world.session(), nullptr, nullptr, 0, nullptr));
            ASSERT_EQ(KessaDBStatus(world.session()), 0);
            checkAfterKill();
            ASSERT_EQ(runProgram(command), 0);
            // A plain truth check names the moment on failure, where EXPECT_EQ would print whole
            // price files.
            EXPECT_TRUE(snapshot() == unbroken) << "killed at moment " << moment;
        }
    }

    // Members are built in the order of declaration, so the environment is set before the world
    // exists and before a program is started in it.
    ScopedVariable noX{"DISPLAY", nullptr};
    ScopedVariable noWayland{"WAYLAND_DISPLAY", nullptr};
    ScopedVariable noPlatform{"QT_QPA_PLATFORM", nullptr};
    MarketWorld world;
    std::string firstDays = priceLines(days / 3, 2 * days / 3, 2);
};

TEST_F(Program, ImportsARelativeArchiveWithOrWithoutADisplay) {
    world.writeZip("alfa.zip", {{"alfa.txt", std::string(alfaUpdate)}});
    // The cast gives both list elements the type const char*. A bare nullptr beside a string would
    // leave the list without a common type.
    for (const char* platform : {static_cast<const char*>(nullptr), "offscreen"}) {
        const ScopedVariable display("QT_QPA_PLATFORM", platform);
        // Without this the second pass could succeed on the prices of the first.
        files::remove(world.priceFile("ALFA"));
        EXPECT_EQ(runProgram(converter({"alfa.zip"})), 0);
        EXPECT_THAT(world.load("ALFA").close, ElementsAre(100, 103, 104));
    }
}

TEST_F(Program, EveryFailureShowsInTheExitCode) {
    const std::string update = world.write("alfa.txt", alfaUpdate);
    // Before it logs on, it speaks the language that the session will.
    EXPECT_EQ(runProgram({"sh", {"-c", "'" + programFolder() + "winztcnv' none*.txt 2>said.txt"}}), 1);
    EXPECT_EQ(world.read("said.txt"), "WinZTConv: Kan inte öppna fil: none*.txt\n");
    EXPECT_EQ(runProgram(converter({world.write("bad.zip", "x")})), 1);
    {
        // The test itself plays the running copy. The block ends its hold on the lock, so the
        // failures further down have their own causes.
        NamedLock firstCopy("Winztcnv");
        ASSERT_TRUE(firstCopy.tryLock());
        EXPECT_EQ(runProgram(converter({update})), 1);
        EXPECT_FALSE(files::exists(world.priceFile("ALFA")));
    }
    // An empty price file that can't be written makes the save fail, although the update itself is
    // good.
    files::setReadOnly(world.write(world.priceFile("ALFA"), ""), true);
    EXPECT_EQ(runProgram(converter({update})), 1);
    // This comes last because it overwrites the database, after which no logon succeeds.
    world.write(RecTable::databasePath(), std::string(4096, 'x'));
    EXPECT_EQ(runProgram(converter({update})), 1) << "no logon";
}

TEST_F(Program, AnImportRemovesTheCopiesThatASaveCutShortLeftBesideThePriceFiles) {
    ASSERT_EQ(runProgram(converter({world.write("alfa.txt", alfaUpdate)})), 0);
    // The child exits at once, which yields a process number that was real but has ended.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child still occupies its process number and would look
    // alive.
    waitpid(ended, nullptr, 0);
    const std::string folder(path::folderOf(world.priceFile("ALFA")));
    const std::string leftover = world.write(folder + formatText(".save-%d-0", ended), "half a file");
    // The parent of the test process is still running, so a copy that bears its number may be in
    // use and must stay.
    const std::string running = world.write(folder + formatText(".save-%d-7", getppid()), "being written");
    const std::string other = world.write(folder + ".save-x-1", "not a copy");

    // Importing another instrument is enough to clear the leftovers, and ALFA's own file must come
    // through unchanged.
    ASSERT_EQ(runProgram(converter({world.write("beta.txt", "#20240105\nBETA,3,1,2")})), 0);
    EXPECT_FALSE(files::exists(leftover));
    EXPECT_TRUE(files::exists(running)) << running;
    EXPECT_TRUE(files::exists(other)) << other;
    EXPECT_THAT(world.load("ALFA").close, ElementsAre(100, 103, 104));
}

TEST_F(Program, OnTheOffscreenPlatformAnErrorGoesToStandardErrorAndTheRunEnds) {
    // The file starts with the signature of a zip entry, but no valid entry follows.
    world.write("bad.zip", "PK\3\4 damaged");
    const ScopedVariable offscreen("QT_QPA_PLATFORM", "offscreen");
    const std::string script = "timeout 60 '" + programFolder() + "winztcnv' bad.zip 2>said.txt";
    const int exitCode = runProgram({"sh", {"-c", script}}).value_or(-1);
    EXPECT_NE(exitCode, 0);
    // 124 is the exit code of timeout when it had to stop the command itself.
    EXPECT_NE(exitCode, 124) << "it waited for an answer";
    EXPECT_THAT(world.read("said.txt"), testing::HasSubstr("Kan inte packa upp"));
}

TEST_F(Program, KilledAtAnyMomentItLosesNothingAndCanBeRunAgain) {
    killAndRunAgain(bigUpdate(), [&] {
        for (int instrument = 0; instrument < instruments; ++instrument)
            expectSound(instrument);
    });
}

TEST_F(Program, KilledWhileSplitsRewriteThePricesItAppliesEachOnce) {
    // The setting is written before the reinit, so that the session starts afresh with it. The
    // programs started later find it in the file.
    IniFile(db::getAllowSys()).setInt("KessaDB", "DosMorSplits", 1);
    ASSERT_TRUE(KessaDBReinit(world.session(), nullptr, nullptr, 0, nullptr));
    std::string update = priceLines(0, days / 2, 1);
    // The split is dated after all prices, so it halves the whole series of each instrument.
    for (int instrument = 0; instrument < instruments; ++instrument)
        update += formatText("&S%s,20300101,0.5,0\n", codeOf(instrument));
    // Nothing is checked between kill and rerun, because a close may by then be halved or not and
    // day + 1 no longer holds.
    killAndRunAgain(update, [] {});
    // The first close is 1, so one split gives 0.5. A split applied again by the second run would
    // give 0.25.
    EXPECT_EQ(world.load("I0").close.front(), 0.5F);
}

TEST_F(Program, AReaderBesideItSeesValidData) {
    storeFirstDays();
    const auto process = Process::start(converter({world.write("update.txt", bigUpdate())}));
    // A wait of 0 ms only asks whether the program has ended, so reading goes on beside it. A
    // failure ends the loop early.
    for (int round = 0; !process->waitFor(0ms) && !HasFailure(); ++round) {
        const int instrument = round % instruments;
        expectSound(instrument);
        const std::string name = "NAME " + std::to_string(instrument);
        // A name that isn't stored yet counts as right, but one that is found must be complete and
        // in capitals.
        EXPECT_EQ(world.database().getItemNameSQL(codeOf(instrument)).value_or(name), name);
    }
    EXPECT_EQ(process->wait(), 0);
    EXPECT_EQ(world.load("I0").close.size(), days);
}

}  // namespace
}  // namespace morvalen::test
