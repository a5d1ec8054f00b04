// Does what a user of the database manager does to its price files, through the manager's own core, so
// that tools/dbman-soak can kill it or fill its disk at any moment of the writing:
//
//     kasdb_soak_driver make N DAYS       a market of N instruments with DAYS weekdays each
//     kasdb_soak_driver prices [--again]  edits every instrument as below and saves it
//     kasdb_soak_driver split-apply ...   adds a split to every instrument
//     kasdb_soak_driver split-move ...    moves every instrument's split to a later date
//     kasdb_soak_driver close-day ...     closes a trading day for all instruments
//
// Instrument i has day k (the k-th weekday from 2010-01-04) with low k + 10, close k + 11, high k + 12 and
// open k + 11. Day 10 is closed, day 20 has a second record with close k + 111, and day 70 has none. An edit
// clears the open of day 5, sets the close of day 6 to k + 11.5, opens day 10 again with the close k + 11,
// deletes the second record of day 20 and closes day 30; it does only what the grid still needs, so running
// it again after a crash ends where an unbroken run ends. A line "saved CODE" or "failed CODE" follows each
// instrument. With --again the driver then reads a line and saves once more what was not stored, without
// loading anything again, as a user does who makes room on the disk and presses "Spara" again.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "database/prices/QXRec.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/prices/CloseDay.h"
#include "dbmanager/core/prices/PriceEditor.h"
#include "dbmanager/core/splits/StoreSplit.h"
#include "platform/Numbers.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

Time weekday(int index) {
    Time date = Time::date(2010, 1, 4);
    return date.add(TimeUnit::Days, index / 5 * 7 + index % 5);
}

std::string code(int index) {
    return "S" + std::to_string(index);
}

QXRec day(int index, float offset = 0) {
    const auto k = static_cast<float>(index);
    return {weekday(index), k + 12 + offset, k + 10 + offset, k + 11 + offset,
            1000,           undefinedFloat,  k + 11 + offset};
}

SplitEntry halving(int index, bool on = true) {
    const Time date = weekday(index);
    return {date.getYear(), date.getMonth(), date.getDay(), on ? 1 : 0, 0, 0.5F, 2, 0, 1, 2};
}

int make(tools::TKessaDB& db, int instruments, int days, bool withSplit) {
    for (int i = 0; i < instruments; ++i) {
        if (!db.SetObjData(code(i), "Soak " + std::to_string(i), 1, 46, 1, 1))
            return 1;
        std::vector<QXTime> dates;
        std::vector<QXRec> records;
        for (int k = 0; k < days; ++k) {
            // A holiday, which closing the day inserts.
            if (k == 70)
                continue;
            dates.push_back(weekday(k));
            if (k == 10) {
                records.push_back(undefinedRecord(Time::date(weekday(k).getYear(), weekday(k).getMonth(),
                                                             weekday(k).getDay(), QXKindEvent)));
                continue;
            }
            records.push_back(day(k));
            if (k == 20)
                records.push_back(day(k, 100));
        }
        if (!db.ReplaceDays(code(i), dates, records) || (withSplit && !db.AddSplit(code(i), halving(50))))
            return 1;
    }
    return 0;
}

std::string dateText(int index) {
    const Time date = weekday(index);
    return formatText("%04d-%02d-%02d", date.getYear(), date.getMonth(), date.getDay());
}

/// The row of a date whose column shows the text, or that is of the kind; 0 when there is none.
int findRow(const PriceEditor& editor, int index, RowKind kind, int column = 0,
            const std::string& text = "") {
    const PriceRows& rows = editor.rows();
    for (int row = 1; row <= rows.lastRow(); ++row)
        if (rows.dateText(row) == dateText(index) && rows.row(row).kind == kind &&
            (text.empty() || rows.text(row, column) == text))
            return row;
    return 0;
}

/// What the user changes in the grid of an instrument, where it still needs it.
void edit(PriceEditor& editor) {
    if (const int row = findRow(editor, 5, RowKind::Open);
        row > 0 && editor.rows().text(row, OpenColumn) != "*")
        editor.CommitValue(row, OpenColumn, "*", editor.rows().text(row, OpenColumn));
    if (const int row = findRow(editor, 6, RowKind::Open); row > 0)
        editor.CommitValue(row, CloseColumn, "17,5", editor.rows().text(row, CloseColumn));
    if (const int row = findRow(editor, 10, RowKind::Closed); row > 0)
        editor.CommitValue(row, CloseColumn, "21", "*");
    if (const int row = findRow(editor, 20, RowKind::Open, CloseColumn, "131,00"); row > 0)
        editor.deleteDay(row);
    if (const int row = findRow(editor, 30, RowKind::Open); row > 0)
        editor.closeDay(row);
}

void report(bool stored, const std::string& name) {
    std::printf("%s %s\n", stored ? "saved" : "failed", name.c_str());
    std::fflush(stdout);
}

/// Waits for the word to save again.
bool waitForRoom() {
    std::printf("waiting\n");
    std::fflush(stdout);
    std::string line;
    return static_cast<bool>(std::getline(std::cin, line));
}

int prices(tools::TKessaDB& db, tools::TRawData& raw, int instruments, bool again) {
    const Settings settings;
    std::vector<std::unique_ptr<PriceEditor>> editors;
    std::vector<int> failed;
    for (int i = 0; i < instruments; ++i) {
        auto& editor = *editors.emplace_back(std::make_unique<PriceEditor>(raw, settings));
        if (!editor.load(code(i), true, nullptr))
            return 1;
        edit(editor);
        const bool stored = editor.writeChanges();
        report(stored, code(i));
        if (!stored)
            failed.push_back(i);
    }
    if (again && waitForRoom())
        for (const int i : failed)
            report(editors[static_cast<std::size_t>(i)]->writeChanges(), code(i));
    static_cast<void>(db);
    return 0;
}

int splits(tools::TRawData& raw, int instruments, bool move, bool again) {
    std::vector<int> failed;
    const auto store = [&](int i) {
        std::optional<SplitPlace> from;
        if (move) {
            const Time old = weekday(50);
            from = SplitPlace{old.getYear(), old.getMonth(), old.getDay(), 0};
            // Run again after a crash, the split may already stand at its new date.
            for (const SplitEntry& split : raw.DB().LoadSplits(code(i)))
                if (split.year == weekday(60).getYear() && split.month == weekday(60).getMonth() &&
                    split.day == weekday(60).getDay())
                    from.reset();
        }
        return storeSplit(raw, code(i), halving(move ? 60 : 50), from);
    };
    for (int i = 0; i < instruments; ++i) {
        const bool stored = store(i);
        report(stored, code(i));
        if (!stored)
            failed.push_back(i);
    }
    if (again && waitForRoom())
        for (const int i : failed)
            report(store(i), code(i));
    return 0;
}

int closeDay(tools::TKessaDB& db, bool again) {
    const Time date = weekday(70);
    const tools::TUpdDate closed(date.getYear(), date.getMonth(), date.getDay());
    tools::TAllObject everything(db);
    ClosedDayFailures failures = closeTradingDay(everything, closed, {});
    for (const std::string& name : failures.names)
        report(false, name);
    if (!failures.names.empty())
        std::fprintf(stderr, "%s\n", closedDayReport(failures).c_str());
    if (again && waitForRoom() && !failures.names.empty()) {
        tools::TMemObject rest(db, false);
        for (const std::string& name : failures.names) {
            std::string found;
            if (db.GetObjCode(name, found))
                rest.Add(found);
        }
        failures = closeTradingDay(rest, closed, {});
        for (const std::string& name : failures.names)
            report(false, name);
    }
    std::printf("done\n");
    return 0;
}

int run(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    const bool again = argc > 2 && std::string(argv[argc - 1]) == "--again";
    JSetLanguage(QXSwedish);
    // The questions of a user who answers Yes.
    setConfirmations(false);
    tools::TKessaDB db;
    if (db.handle() == 0)
        return 1;
    bool failed = false;
    tools::TRawData raw(db, 4000, 100, failed);
    if (failed)
        return 1;
    const int instruments = db.FilterSize();
    if (mode == "make" && argc >= 4)
        return make(db, std::stoi(argv[2]), std::stoi(argv[3]),
                    argc > 4 && std::string(argv[4]) == "--split");
    if (mode == "prices")
        return prices(db, raw, instruments, again);
    if (mode == "split-apply" || mode == "split-move")
        return splits(raw, instruments, mode == "split-move", again);
    if (mode == "close-day")
        return closeDay(db, again);
    return 2;
}

}  // namespace
}  // namespace morvalen::kasdb

int main(int argc, char** argv) {
    return morvalen::kasdb::run(argc, argv);
}
