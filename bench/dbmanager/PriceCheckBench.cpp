// The price-data check of the check dialog against a plain read of the same price files, and the price-data
// editor opened on a long history against a short one.
#include <QApplication>
#include <QTimer>

#include "database/Qxdll.h"
#include "database/api/SessionTable.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "dbmanager/checks/CheckForms.h"
#include "dbmanager/core/checks/CheckData.h"
#include "dbmanager/prices/TFrmEditData.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/World.h"

namespace morvalen {
namespace {

// Each body fills a new test world through addInstruments before its loop starts, so only the
// dialogs or the file reads are timed. The check and the editor run through runShown, which blocks
// in the dialog's own event loop until a queued action closes it. The plain reading asks the
// database for the price file paths first and then reads nothing but those files. The ratios pair
// the bodies, and the histories they share end on the day below.
constexpr Time lastDay = Time::date(2024, 6, 14);

// QApplication keeps references to the argument count and words, so these are static like the
// instance itself. The bodies that show dialogs call this first, since no widget can be made
// before the application exists; later calls return the same one.
QApplication& application() {
    static int count = 1;
    static char name[] = "kasdb_price_bench";
    static char* words[] = {name, nullptr};
    static QApplication* instance = new QApplication(count, words);
    return *instance;
}

// Pads to five digits, so 42 gives P00042 and every number below 100,000 gets a code of equal
// length.
std::string codeOf(int number) {
    return formatText("P%05d", number);
}

/// Weekdays up to the last day, oldest first; a flawed history has one day of twice the prices.
std::vector<QXRec> history(int days, int seed, bool flawed = false) {
    // The records are filled from the back, the newest at the last index. The count must be at
    // least 1, because addInstruments takes the date of the first record.
    std::vector<QXRec> records(static_cast<std::size_t>(days));
    Time day = lastDay;
    for (int index = days - 1; index >= 0; --index) {
        // Closes stay between 100 and 122 and differ by seed. With seed 0, index 1 gives 37 % 23 =
        // 14 and a close of 114, index 2 gives 74 % 23 = 5 and 105; from day to day the close
        // rises by 14 or falls by 9.
        const float close = 100 + static_cast<float>((index * 37 + seed) % 23);
        records[static_cast<std::size_t>(index)] = {day,  close + 1,      close - 1, close,
                                                    1000, undefinedFloat, close};
        // Weekday 0 is Monday, from which three days back is Friday: 14 June, a Friday, is
        // followed by 13, 12, 11 and 10 June and then by 7 June.
        day = day.subtract(TimeUnit::Days, day.weekday() == 0 ? 3 : 1);
    }
    if (flawed) {
        // The middle record has ordinary days on both sides. All four prices double together, so
        // the day stays consistent in itself and only the step from its neighbours stands out: for
        // seed 0 and 100 days, the close goes from 119 to 220.
        QXRec& jump = records[static_cast<std::size_t>(days / 2)];
        for (float* price : {&jump.high, &jump.low, &jump.close, &jump.open})
            *price *= 2;
    }
    return records;
}

void addInstruments(int count, int days, bool flawed = false) {
    const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    QXDatabase& database = *db::sessionOf(session);
    {
        // One transaction takes all the instruments, and its scope ends before the price records
        // are written.
        db::Transaction batch(database.database());
        for (int number = 0; number < count; ++number)
            database.addInstrument(codeOf(number), "COMPANY " + codeOf(number), {1, 2, 3, 4});
        benchmark::DoNotOptimize(batch.commit());
    }
    for (int number = 0; number < count; ++number) {
        // The number serves as the seed, so neighbouring instruments get different prices.
        const std::vector<QXRec> records = history(days, number, flawed);
        database.getPDBA().replaceRecordsFrom(codeOf(number), records.front().date, records);
    }
    KessaDBLogoff(session);
}

/// Runs a dialog; `actions` run once it shows, and then it is closed.
template <class Dialog>
void runShown(Dialog& dialog, const std::function<void()>& actions) {
    // The timer must be set before exec, which blocks; it fires as soon as the dialog's event loop
    // runs. Capturing by reference is sound because exec returns only after the lambda has called
    // done.
    QTimer::singleShot(0, &dialog, [&] {
        actions();
        // The cast looks done up in QDialog, so a dialog class that hides the name or narrows its
        // access can still be closed here.
        static_cast<QDialog&>(dialog).done(QDialog::Rejected);
    });
    dialog.exec();
}

constexpr int checkedInstruments = 20'000;

kasdb::Settings stopOnTheLastDay() {
    kasdb::Settings settings;
    settings.DateRange = true;
    // This is lastDay as text; the two must change together.
    settings.StopText = "2024-06-14";
    settings.applyRange();
    return settings;
}

bench::Body checking(int days, int instruments = checkedInstruments, bool flawed = false) {
    // The lambda copies the arguments, because the body runs long after this function has
    // returned.
    return [=](benchmark::State& state) {
        application();
        const test::World world;
        addInstruments(instruments, days, flawed);
        tools::TKessaDB db;
        const kasdb::Settings settings = stopOnTheLastDay();
        bool failed = false;
        tools::TRawData raw(db, settings.MaxVecLen, 100, failed);
        kasdb::TFrmCheck dialog(nullptr, db, raw, settings);
        // Every iteration checks with a new object, while the dialog, the database and the raw
        // data are reused. The dialog holds the address of this local, so it gets the new one
        // before it is shown again.
        for (auto _ : state) {
            kasdb::TCheckData check(settings);
            check.SetDBObj(&db);
            check.SetRawData(&raw);
            check.SetOptions(true, false, true, true, "15", true);
            dialog.SetCheckData(&check);
            dialog.SetDataChecks(true, true);
            dialog.SetObjMode(false);
            runShown(dialog, [] { QApplication::processEvents(); });
            benchmark::DoNotOptimize(dialog.lines().size());
        }
    };
}

bench::Body plainReading(int days) {
    return [days](benchmark::State& state) {
        const test::World world;
        addInstruments(checkedInstruments, days);
        tools::TKessaDB db;
        std::vector<std::string> paths;
        // The lookups stay outside the timed loop, so the reference is the bare cost of reading
        // the files.
        for (int number = 0; number < checkedInstruments; ++number) {
            std::string path;
            std::int32_t size = 0;
            QXTime date;
            db.GetPriceInfo(codeOf(number), path, size, date);
            paths.push_back(path);
        }
        for (auto _ : state) {
            std::size_t bytes = 0;
            for (const std::string& path : paths)
                bytes += files::read(path).value_or(std::string()).size();
            benchmark::DoNotOptimize(bytes);
        }
    };
}

const bench::Ratio check100{
    "a price-data check of 20,000 instruments of 100 days against reading their files", 6.0, checking(100),
    plainReading(100)};
// The list of findings grows by a line for every instrument.
const bench::Ratio checkFindings{
    "a price-data check of 50,000 instruments with a finding each against one finding none", 2.0,
    checking(100, 50'000, true), checking(100, 50'000)};
// Ten times the days of the first ratio, 20 million records instead of 2 million, so the cost of
// each record weighs more than that of opening a file.
const bench::Ratio check1000{
    "a price-data check of 20,000 instruments of 1,000 days against reading their files", 6.0, checking(1000),
    plainReading(1000)};

bench::Body editing(int days) {
    return [days](benchmark::State& state) {
        application();
        const test::World world;
        addInstruments(1, days);
        tools::TKessaDB db;
        kasdb::Settings settings;
        // The limit is raised before the raw data object is built from it.
        settings.MaxVecLen = kasdb::Settings::MaxVectorLength;
        bool failed = false;
        tools::TRawData raw(db, settings.MaxVecLen, 100, failed);
        tools::TMemObject one(db, true);
        one.Add(codeOf(0));
        kasdb::TFrmEditData editor(nullptr, raw, settings);
        editor.SetDBObj(&db);
        editor.SetObjList(&one);
        editor.SetBrowseMode(true);
        for (auto _ : state) {
            runShown(editor, [&] {
                // Pending events are handled first; repaint then paints at once instead of
                // queueing a request that closing the dialog could overtake.
                QApplication::processEvents();
                editor.StringGrid->viewport()->repaint();
            });
            benchmark::DoNotOptimize(editor.editor().rows().rowCount());
        }
    };
}

// The history is a hundred times longer, so work that grows with the rows would soon pass the
// factor of 3.
const bench::Ratio edit{"the price-data editor opened and painted on 16,000 days against 160", 3.0,
                        editing(16'000), editing(160)};

}  // namespace
}  // namespace morvalen
