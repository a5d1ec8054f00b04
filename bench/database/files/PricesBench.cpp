// The import and the loading of prices, each against the plainest way to move the same data.
#include <fcntl.h>
#include <unistd.h>

#include "database/session/QXDatabase.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "support/Ratio.h"
#include "support/market/MarketWorld.h"

namespace morvalen::bench {
namespace {

// Together these make 1,000 x 2,500 = 2.5 million rows in each form of the history.
constexpr int historyInstruments = 1000;
constexpr int historyDays = 2500;
constexpr int updateInstruments = 10'000;
constexpr int loadedDays = 10'000;

// Shared by all benchmarks here, so the history files, the database and the imported instruments
// outlast a single body.
test::MarketWorld& world() {
    static test::MarketWorld world;
    return world;
}

// Five digits with leading zeros keep text order and number order the same: S00009 comes before
// S00010.
std::string codeOf(int instrument) {
    return formatText("S%05d", instrument);
}

// Day 0 is 19950101 and day 31 is 19950201. Calendar days are counted, weekends included.
std::string dateOf(int day) {
    return std::to_string(Time::date(1995, 1, 1).add(TimeUnit::Days, day).toYyyymmdd());
}

// The rows are formatted once and then picked by index, which keeps the writing of millions of
// lines quick. The first is "22.00,18.00,20.00,14620,*,19.00": high, low, close, volume, an
// asterisk and open. The reference points into a static vector and stays valid.
const std::string& pricesOf(int instrument, int day) {
    static const std::vector<std::string> choice = [] {
        std::vector<std::string> made;
        for (double close = 20; close < 400; close += 0.37)
            made.push_back(formatText("%.2f,%.2f,%.2f,%.0f,*,%.2f\n", close + 2, close - 2, close,
                                      close * 731, close - 1));
        return made;
    }();
    // Instrument 2 on day 5 takes row 67. The next day takes the next row, and the index wraps at
    // the end of the list.
    return choice[(instrument * 31 + day) % choice.size()];
}

// ByDate writes a '#' line with the date and then all instruments of that day. ByCode writes the
// days of one instrument after another, so each row needs its own '#' line. Table has no '#' lines
// and puts the date in the second column.
enum class Layout { ByDate, ByCode, Table };

/// Writes the history in one of its forms, and answers the file's name.
std::string writeHistory(Layout layout) {
    const std::string name = formatText("history%d.txt", layout);
    // A file from an earlier call is reused. The layout's number in the name keeps the three forms
    // apart.
    if (files::exists(world().path(name)))
        return name;
    std::string text;
    for (int line = 0; line < historyInstruments * historyDays; ++line) {
        const bool byDate = layout == Layout::ByDate;
        const int instrument = byDate ? line % historyInstruments : line / historyDays;
        const int day = byDate ? line / historyInstruments : line % historyDays;
        if (layout == Layout::ByCode || (byDate && instrument == 0))
            text += '#' + dateOf(day) + '\n';
        text += codeOf(instrument) + ',' + (layout == Layout::Table ? dateOf(day) + ',' : "");
        text += pricesOf(instrument, day);
    }
    world().write(name, text);
    return name;
}

/// Times a shell command that makes `output` from nothing.
void timeCommand(benchmark::State& state, const std::string& output, const std::string& command) {
    for (auto _ : state) {
        state.PauseTiming();
        // The output is removed off the clock, so that each run builds it anew instead of adding
        // to the last one.
        files::removeTree(output);
        state.ResumeTiming();
        if (runProgram({"sh", {"-c", command}}) != 0)
            state.SkipWithError("the command failed");
    }
}

/// The converter fails if it needs more than 256 MB.
Body importHistory(Layout layout) {
    return [layout](benchmark::State& state) {
        // The history is written while the arguments are evaluated, before any timing starts. The
        // limit of 262,144 kilobytes and the unset variables hold for this shell and the converter
        // it starts, not for the benchmark itself.
        timeCommand(
            state, world().database().getPDBAPath(),
            formatText(
                "ulimit -d 262144; unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; '%swinztcnv' %s >/dev/null",
                programFolder(), writeHistory(layout)));
    };
}

void importIntoTable(benchmark::State& state) {
    // The eight columns follow the order of the fields in a Table row. The command names its files
    // without a folder, so it must run in the world's folder, where `output` is removed.
    timeCommand(
        state, world().path("table.db"),
        "sqlite3 table.db 'CREATE TABLE prices (code TEXT, day INTEGER, high REAL, low REAL, close REAL, "
        "volume REAL, quantity2 REAL, open REAL, PRIMARY KEY (code, day)) WITHOUT ROWID' '.import --csv " +
            writeHistory(Layout::Table) + " prices'");
}

std::string nextDaysUpdate() {
    // The day lives on between calls, so no date is written twice: the first call gives day 2501,
    // past the 2,500 days of the history. The file is overwritten, so an update must be imported
    // before the next one is made.
    static int day = historyDays;
    std::string text = '#' + dateOf(++day) + '\n';
    for (int instrument = 0; instrument < updateInstruments; ++instrument)
        text += codeOf(instrument) + ',' + pricesOf(instrument, day);
    return world().write("update.txt", text);
}

void importOneDay(benchmark::State& state) {
    // An untimed first day introduces the 10,000 instruments, so that the loop measures updates of
    // known ones.
    world().importFile(nextDaysUpdate());
    for (auto _ : state) {
        state.PauseTiming();
        const std::string update = nextDaysUpdate();
        state.ResumeTiming();
        world().importFile(update);
    }
}

void appendToEachFile(benchmark::State& state) {
    const HashDir folder(world().path("AppData/Data/plain"));
    folder.createTree();
    std::vector<std::string> paths;
    // The paths are made beforehand, which leaves opening, writing and closing in the timed part.
    for (int instrument = 0; instrument < updateInstruments; ++instrument)
        paths.push_back(path::toNative(folder.filePath(codeOf(instrument))));
    const auto appendAll = [&] {
        for (const std::string& path : paths) {
            const char record[28] = {};
            const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666);
            benchmark::DoNotOptimize(write(file, record, sizeof record));
            close(file);
        }
    };
    // The first pass creates the files, so the timed passes append to existing ones.
    appendAll();
    for (auto _ : state)
        appendAll();
}

std::string longHistoryFile() {
    world().importCloses("LONG", std::vector<float>(loadedDays, 100));
    world().import("&SLONG,20000103,0.5,0\n&SLONG,20240103,0.25,0");
    return path::toNative(world().priceFile("LONG"));
}

void loadAdjustedDays(benchmark::State& state) {
    longHistoryFile();
    test::Series series = world().load("LONG");
    for (auto _ : state) {
        // Both ends are passed by address, so each iteration starts from fresh copies of the full
        // range.
        Time first = series.dates.front();
        Time last = series.dates.back();
        if (KessaDBLoadPriceData(world().session(), QXKindDay, "LONG", series.high.data(), series.low.data(),
                                 series.open.data(), series.close.data(), series.volume.data(),
                                 series.quantity2.data(), nullptr, nullptr, series.dates.data(), &first,
                                 &last, loadedDays) != loadedDays)
            state.SkipWithError("days are missing");
    }
}

void readTheFile(benchmark::State& state) {
    const std::string path = longHistoryFile();
    // The buffer has the size of the whole file, so that one read can take it all.
    std::vector<char> bytes(world().read(world().priceFile("LONG")).size());
    for (auto _ : state) {
        const int file = open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(read(file, bytes.data(), bytes.size()));
        close(file);
    }
}

// The limit is a share of the other's time: the import may take 15 percent of what sqlite3 needs
// for the same rows.
const Ratio byDate{"import 1,000 x 2,500 days in date order, against sqlite3", 0.15,
                   importHistory(Layout::ByDate), importIntoTable};
const Ratio byCode{"import 1,000 x 2,500 days in code order, against sqlite3", 0.15,
                   importHistory(Layout::ByCode), importIntoTable};
// The yardstick appends one 28-byte record to each of 10,000 files; the import may take three
// times as long.
const Ratio oneDay{"import one day of 10,000 instruments", 3, importOneDay, appendToEachFile};
const Ratio load{"load 10,000 adjusted days", 10, loadAdjustedDays, readTheFile};

}  // namespace
}  // namespace morvalen::bench
