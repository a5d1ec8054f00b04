// The database manager with a large register: its start, a page of the chooser, and sorting a list by name.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "database/Qxdll.h"
#include "database/api/SessionTable.h"
#include "database/sql/Transaction.h"
#include "dbmanager/objects/TFrmGetObj.h"
#include "platform/Environment.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/screen/Screen.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/widgets/TSmartListBox.h"

namespace morvalen {
namespace {

/// Distinct, and in no order.
std::string codeOf(int number) {
    // 100,003 is prime, so numbers below it give different remainders. Number 1 becomes I07919,
    // and number 13 becomes 102,947 - 100,003, or I02944, which breaks the order.
    return formatText("I%05d", number * 7919 % 100'003);
}

// Uses a session of its own and logs off at the end, so callers open theirs on a register that is
// already filled.
void addInstruments(int count) {
    const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    QXDatabase& database = *db::sessionOf(session);
    db::Transaction batch(database.database());
    for (int number = 0; number < count; ++number)
        database.addInstrument(codeOf(number), "COMPANY " + codeOf(number), {1, 2, 3, 4});
    benchmark::DoNotOptimize(batch.commit());
    KessaDBLogoff(session);
}

QApplication& application() {
    // Qt keeps references to the count and the words for as long as the application lives, hence
    // the statics. The application is created on the first call and never deleted, as a process
    // may have only one at a time.
    static int count = 1;
    static char name[] = "kasdb_bench";
    static char* words[] = {name, nullptr};
    static QApplication* instance = new QApplication(count, words);
    return *instance;
}

/// A program's window is shown when the window manager has mapped one of its class.
void startUntilShown(benchmark::State& state, const std::string& program) {
    const test::World world;
    addInstruments(20'000);
    const test::Screen screen(world);
    // xdotool prints the windows it finds, so empty output means that none is visible yet.
    const auto shown = [&] { return !screen.xdotool("search --onlyvisible --classname " + program).empty(); };
    const auto start = [&] {
        std::unique_ptr<Process> process = Process::start({programFolder() + program});
        if (!test::comesTrue(shown))
            state.SkipWithError("nothing was shown");
        return process;
    };
    // Takes over the process and ends it, then waits until its window is gone. Otherwise the next
    // start could find the old window and stop the clock too early.
    const auto end = [&](std::unique_ptr<Process> process) {
        process.reset();
        if (!test::comesTrue([&] { return !shown(); }))
            state.SkipWithError("the window stayed");
    };
    end(start());  // the first start fills the font cache
    for (auto _ : state) {
        std::unique_ptr<Process> process = start();
        // Only the start is timed; closing the program happens while the clock stands.
        state.PauseTiming();
        end(std::move(process));
        state.ResumeTiming();
    }
}

// Both sides start a process and wait for its window in the same way, so that cost is part of
// both. The limit lets kasdb take four times as long as the plain window.
const bench::Ratio start{"kasdb from start to its window, 20,000 instruments", 4.0,
                         [](benchmark::State& state) { startUntilShown(state, "kasdb"); },
                         [](benchmark::State& state) { startUntilShown(state, "empty_window"); }};

/// Pages down through the chooser and back, as a user does.
bench::Body paging(int instruments) {
    return [instruments](benchmark::State& state) {
        // Qt needs the application before any widget is made, so this comes ahead of the list box.
        application();
        const test::World world;
        addInstruments(instruments);
        tools::TKessaDB db;
        // The pager refers to `db` and the box is connected to the pager. Declared in this order,
        // they are destroyed in reverse, the box first.
        kasdb::FilterPager pager(db);
        tools::TSmartListBox box;
        box.setVisibleRows(16);
        pager.connect(box);
        box.SetCount(db.FilterSize());
        box.SetRedraw(true);
        box.show();
        // Starting in the middle leaves rows on both sides. Even with 200 instruments, row 100 is
        // several pages of 16 rows from either end.
        box.GotoItem(instruments / 2);
        bool down = true;
        for (auto _ : state) {
            // The direction alternates, so the position stays around the middle. sendEvent returns
            // after the key has been handled, which keeps that work within the iteration.
            QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
            QApplication::sendEvent(&box.searchEdit(), &key);
            down = !down;
        }
    };
}

// A hundred times the instruments may at most double the time, so a page must not cost a pass over
// the whole register.
const bench::Ratio page{"a page of the chooser, 20,000 instruments against 200", 2.0, paging(20'000),
                        paging(200)};

bench::Body sorting(int count) {
    return [count](benchmark::State& state) {
        const test::World world;
        addInstruments(count);
        tools::TKessaDB db;
        for (auto _ : state) {
            state.PauseTiming();
            // A new list is filled off the clock for each iteration, since sorting again would
            // start from a list already in order.
            tools::TMemObject list(db, false);
            for (int number = 0; number < count; ++number)
                list.Add(codeOf(number));
            state.ResumeTiming();
            list.SortByName();
        }
    };
}

// A sort of n log n steps grows by about 13 from 2,000 to 20,000 items, so 15 leaves a little room
// above it.
const bench::Ratio sort{"sorting a list by name, 20,000 against 2,000", 15.0, sorting(20'000),
                        sorting(2'000)};

}  // namespace
}  // namespace morvalen
