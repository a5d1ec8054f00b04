/*
 * Locks the database through a second SQLite connection and watches how the program's own calls
 * wait for it. While a call waits, a DatabaseWaitLine puts a notice on the status line and keeps
 * the program marked busy; past its bound it gives up and the call fails. The notice and the
 * given-up state are cleared when the notifier gets to run, so the tests go through waitUntil()
 * before they expect a fresh start.
 */
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "ShellTest.h"
#include "app/shell/bars/BarTexts.h"
#include "app/shell/bars/DatabaseWaitLine.h"
#include "database/api/InfoCalls.h"
#include "database/sql/RecTable.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

using DatabaseWait = ShellTest;

/// Another program's write, which keeps every other program out of the file until it ends.
class OtherProgramsWrite {
public:
    OtherProgramsWrite() {
        EXPECT_EQ(sqlite3_open(path::toNative(RecTable::databasePath()).c_str(), &connection_), SQLITE_OK);
        // An exclusive transaction takes the lock at once, where a plain BEGIN would wait for the
        // first write.
        EXPECT_EQ(sqlite3_exec(connection_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    OtherProgramsWrite(const OtherProgramsWrite&) = delete;
    OtherProgramsWrite& operator=(const OtherProgramsWrite&) = delete;
    ~OtherProgramsWrite() { end(); }

    // May be called twice, by a test and then by the destructor: the exchange leaves a null
    // connection, for which the rollback is skipped and closing does nothing.
    void end() {
        if (connection_)
            sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(connection_, nullptr));
    }

private:
    sqlite3* connection_ = nullptr;
};

InfoDataRec noteOn(std::string_view code) {
    InfoDataRec note{};
    note.tag = QXTagNote;
    copyText(code, note.objectCode);
    copyText("2026-12-31", note.date);
    copyText("Ny anteckning", note.title);
    return note;
}

TEST_F(DatabaseWait, TheStatusLineTellsOfTheWaitUnderTheWaitCursorUntilTheWorkIsOver) {
    start();
    VNotifier& notifier = VNotifier::instance();
    InformLine& line = frame().statusLine();
    const std::string before = line.message();
    // The bound of ten seconds is far above the 0.8 seconds that the lock is held, so this wait
    // ends by success.
    const DatabaseWaitLine waiting(line, 10'000);
    const InfoDataRec note = noteOn("ALFA");
    OtherProgramsWrite other;
    // infoAdd() blocks this thread until the lock is gone, so the lock has to be ended from
    // another.
    std::thread otherProgram([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        other.end();
    });
    EXPECT_TRUE(infoAdd(frame().context().infoSession(), &note, "Text"));
    // Joined before `other` goes out of scope, as both would otherwise use the same connection.
    otherProgram.join();
    // The work that waited may go on for a while: the notice stays until it is over.
    EXPECT_EQ(line.message(), text(Text::WaitingForDatabase));
    EXPECT_TRUE(notifier.isBusy());
    ASSERT_TRUE(notifier.waitUntil([&] { return !waiting.isShown(); }));
    EXPECT_EQ(line.message(), before);
    EXPECT_FALSE(notifier.isBusy());
}

TEST_F(DatabaseWait, TheWorkWaitsItsBoundOnceAndLeavesNothingBehind) {
    using namespace std::chrono;
    start();
    InformLine& line = frame().statusLine();
    const std::string before = line.message();
    // The frame's own waiter gives up when the database does; this one sooner.
    const DatabaseWaitLine waiting(line, 1000);
    const InfoDataRec note = noteOn("ALFA");
    const int session = frame().context().infoSession();
    {
        const OtherProgramsWrite other;
        // As a new note is first looked for, then added.
        const auto start = steady_clock::now();
        EXPECT_FALSE(infoQuickLocate(session, note.objectCode, note.date, note.title));
        EXPECT_GE(steady_clock::now() - start, milliseconds(1000));
        EXPECT_TRUE(waiting.hasGivenUp());
        // Having given up once, the wait is not repeated for the second call of the same piece of
        // work, which fails at once instead of taking another second.
        const auto then = steady_clock::now();
        EXPECT_FALSE(infoAdd(session, &note, "Text"));
        EXPECT_LT(steady_clock::now() - then, milliseconds(500));
        EXPECT_FALSE(waiting.isShown());
        EXPECT_EQ(line.message(), before);
        EXPECT_FALSE(VNotifier::instance().isBusy());
    }
    // The next piece of work waits again.
    ASSERT_TRUE(VNotifier::instance().waitUntil([&] { return !waiting.hasGivenUp(); }));
    // The lock is gone by now; the note is not found because adding it failed above.
    EXPECT_FALSE(infoQuickLocate(session, note.objectCode, note.date, note.title));
    EXPECT_TRUE(infoAdd(session, &note, "Text"));
}

TEST_F(DatabaseWait, TheFrameWaitsWithItsStatusLineForAsLongAsTheDatabaseDoes) {
    start();
    // The setter returns the waiter it replaces, so the current one is read by setting null and
    // then put back.
    const files::LockWaiter frames = files::setLockWaiter(nullptr);
    files::setLockWaiter(frames);
    EXPECT_NE(frames, nullptr);
    stop();
    // Stopping the shell has taken its waiter away again.
    EXPECT_EQ(files::setLockWaiter(nullptr), nullptr);
}

}  // namespace
}  // namespace morvalen
