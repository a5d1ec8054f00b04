// The optimisation of "Korsande medelvärden" against a plain loop over the same pairs of averages, on one
// worker and on eight, with and without its dialog; mean passes; and saving the best rows.
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <random>

#include "app/indicators/operators/OperatorBag.h"
#include "app/matrices/store/Matrix.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/models/data/DataProvider.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/OptStore.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/XMSigMTM.h"
#include "app/optimise/tables/XParOptDBMTM.h"
#include "app/optimise/tables/XParOptMTM.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "platform/Path.h"
#include "support/Ratio.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

// Times whole optimisations, tables and stores through Desk, which hosts the settings of one
// chosen model over one generated price series. A benchmark sets ranges and options on the desk
// and then calls runOptimisation, fills a table or saves rows; the plain functions do comparable
// work without the program. Ratio pairs two bodies that each build what they need. CallRatio
// instead times two calls on a desk kept in a shared slot, which its set-up must fill first.
constexpr int barCount = 5000;

/// A random walk of weekdays.
std::vector<float> walk(int bars) {
    // The seed is fixed, so two calls with the same count give the same prices. The desk and the
    // plain loop therefore work on the same series.
    std::mt19937 random(1);
    std::normal_distribution<float> change(0.0003F, 0.015F);
    std::vector<float> closes;
    float price = 100;
    // Each step compounds: a change of 0.01 takes 100 to 101, and the next change applies to 101.
    for (int bar = 0; bar < bars; ++bar)
        closes.push_back(price *= 1 + change(random));
    return closes;
}

// Owns the program context, the operator bag and the settings, and is itself the host those
// settings call back. It must therefore stay at one address for as long as the settings live.
class Desk : public OptimiseHost {
public:
    // The login and the prices come before the settings. Clearing the chosen models first puts the
    // added model at index 0, where job() looks for it, and clearing the objects leaves WALK as
    // the only one.
    explicit Desk(int bars = barCount) {
        FXLogin("bench", directoryPath(DirectoryKind::NewModel).c_str(), "", FX_LANGUAGE_SWEDISH,
                modelDataCallback, nullptr);
        app.addCloses("WALK", walk(bars));
        settings = std::make_unique<XParOpt>(app.context, *this);
        settings->clearChosen();
        settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
        settings->clearObjects();
        settings->addObject("WALK");
        settings->toTable = true;
        settings->numberInTable = 5;
        settings->profitTest.startOffset = 0;
    }
    // The settings were given a reference to this desk, so a copy would share a host with the
    // original. Deleting the copy also rules out a move, which is why the held desks sit behind a
    // unique_ptr.
    Desk(const Desk&) = delete;
    // The settings go first, while the presentation file, the login, the bag and the context they
    // were built on still exist. The bag and the app follow as members, after this body.
    ~Desk() override {
        settings.reset();
        XPresentationFile::destroyInstance();
        FXLogout();
    }

    // The cast is unchecked: the first chosen entry must be an optimisation job, as the
    // constructor arranges. It needs settings, so it can't be called once they have been moved out
    // of the desk.
    XOptPresentation& job() const { return *static_cast<XOptPresentation*>(settings->getChosen(0)); }
    // Both ends of a range count, with step 1. The call (1, 50, 20, 219) gives 50 short lengths
    // and 200 long ones, thus 10,000 pairs, including those where the short length is not below
    // the long one.
    void setPairs(int shortest, int longest, int firstLong, int lastLong) const {
        job().setRanges({{.start = double(shortest),
                          .lower = double(shortest),
                          .upper = double(longest),
                          .step = 1,
                          .optimise = true,
                          .isInteger = true},
                         {.start = double(firstLong),
                          .lower = double(firstLong),
                          .upper = double(lastLong),
                          .step = 1,
                          .optimise = true,
                          .isInteger = true}});
    }

    OperatorBag& operatorBag() override { return bag; }
    Guard* guard() override { return nullptr; }
    VWindow* dialogParent() override { return nullptr; }
    [[nodiscard]] bool isScriptRunning() const override { return true; }
    // Answers from the flag at the time of the call, so a benchmark sets it before it starts the
    // run.
    [[nodiscard]] bool showsProgress() const override { return dialog; }
    void openChart(XPresentation&, std::string_view, std::optional<int>, bool) override {}
    void showProfitReport(std::string_view, std::string_view, std::span<const Time>) override {}

    // The order of these members matters: the bag is built from the context in app, and the
    // constructor body then makes the settings from both. Destruction runs the other way.
    test::App app{{.defaults = test::Defaults::All}};
    OperatorBag bag{app.context};
    std::unique_ptr<XParOpt> settings;
    bool dialog = false;
};

bench::Body optimisation(int workers, bool dialog = false) {
    // The desk is built outside the timed loop, so neither the login nor the choice of model
    // counts.
    return [=](benchmark::State& state) {
        Desk desk;
        desk.setPairs(1, 50, 20, 219);
        desk.settings->workers = workers;
        desk.dialog = dialog;
        for (auto _ : state)
            benchmark::DoNotOptimize(runOptimisation(*desk.settings));
        // A run that yields nothing would look very fast, so it is reported as an error. The 5
        // here must match numberInTable in the desk's constructor.
        if (desk.job().resultLists().empty() || desk.job().resultLists().front().rows.size() != 5)
            state.SkipWithError("the run found no rows");
    };
}

/// Both averages anew for each pair, and a long-only crossover filled at the next bar, with courtage,
/// equity and drawdown.
double plainPairs(const std::vector<float>& close) {
    // The two buffers are allocated once and overwritten for each pair, so allocation does not
    // weigh on the loop.
    std::vector<float> fast(barCount), slow(barCount);
    const auto average = [&](int length, std::vector<float>& out) {
        double sum = 0;
        for (int bar = 0; bar < barCount; ++bar) {
            // A running sum makes the cost independent of the length. With length 3, bar 3 adds
            // close[3] and takes away close[0], leaving bars 1 to 3.
            sum += close[bar];
            if (bar >= length)
                sum -= close[bar - length];
            // Until there are enough bars the average is 0; with length 3 the first real value is
            // at bar 2.
            out[bar] = bar + 1 >= length ? static_cast<float>(sum / length) : 0;
        }
    };
    // Lower than any score here, so the first pair replaces it.
    double best = -1e30;
    for (int shortLength = 1; shortLength <= 50; ++shortLength) {
        for (int longLength = 20; longLength <= 219; ++longLength) {
            average(shortLength, fast);
            average(longLength, slow);
            double cash = 100, shares = 0, peak = 100, drawdown = 0;
            int pending = 0;
            for (int bar = 1; bar < barCount; ++bar) {
                // The signal comes from the bar before and is filled at this bar's close. A
                // purchase needs an empty position and a sale needs a held one, so a downward
                // cross before the first purchase does nothing.
                if (pending > 0 && shares == 0) {
                    // The cost is 0.2 per cent each way. At a close of 100, cash of 100 buys about
                    // 0.998 shares, and selling them at the same price brings back about 99.6.
                    shares = cash / (close[bar] * 1.002);
                    cash = 0;
                } else if (pending < 0 && shares != 0) {
                    cash = shares * close[bar] * 0.998;
                    shares = 0;
                }
                // Cleared before the new signal is decided, so that a signal lasts for one bar
                // only.
                pending = 0;
                // The test also looks at the previous bar, so it starts one bar after the slow
                // average is complete: for length 20 that average begins at bar 19 and the first
                // comparison is at bar 20.
                if (bar >= longLength) {
                    const bool above = fast[bar] > slow[bar];
                    const bool wasAbove = fast[bar - 1] > slow[bar - 1];
                    // Only a change of side gives a signal; staying above gives 0. Equal averages
                    // count as not above.
                    pending = above && !wasAbove ? 1 : !above && wasAbove ? -1 : 0;
                }
                const double equity = cash + shares * close[bar];
                peak = std::max(peak, equity);
                // The fall is a fraction of the highest equity so far: a peak of 120 and an equity
                // of 90 give 0.25. The peak starts at 100, so the division is never by zero.
                drawdown = std::max(drawdown, (peak - equity) / peak);
            }
            // Because the drawdown enters the score, its calculation can't be dropped as unused.
            best = std::max(best, cash + shares * close.back() - drawdown);
        }
    }
    return best;
}

void plainLoop(benchmark::State& state) {
    const std::vector<float> close = walk(barCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainPairs(close));
}

/// One desk for the calls of a race, which are timed in turn so that a busy machine slows both sides alike.
using HeldDesk = std::shared_ptr<std::unique_ptr<Desk>>;

bench::SetUp makeDesk(const HeldDesk& held, int lastLong) {
    return [held, lastLong] {
        *held = std::make_unique<Desk>();
        (*held)->setPairs(1, 50, 20, lastLong);
        // The returned pointer is null but still owns its deleter, which runs when the last copy
        // goes and then destroys the desk. The deleter holds a copy of the slot, so the slot is
        // there when it runs.
        return std::shared_ptr<void>(nullptr, [held](void*) { held->reset(); });
    };
}

std::function<void()> runOn(const HeldDesk& held, int workers, int kept = 5) {
    return [held, workers, kept] {
        // The desk is looked up at the call, not when the function is made, since the slot is
        // still empty then. The set-up must have run before this.
        Desk& desk = **held;
        // Both sides of a race may share one desk, so each call sets the worker count and the rows
        // kept again, undoing what the other side left.
        desk.settings->workers = workers;
        desk.settings->numberInTable = kept;
        benchmark::DoNotOptimize(runOptimisation(*desk.settings));
    };
}

bench::Body meanRun(int lastLong) {
    return [=](benchmark::State& state) {
        Desk desk(500);
        // 80 short lengths with 200 long ones, up to 219, make 16,000 combinations; with 600, up
        // to 619, they make 48,000.
        desk.setPairs(1, 80, 20, lastLong);
        desk.settings->mean = true;
        desk.settings->workers = 8;
        for (auto _ : state)
            benchmark::DoNotOptimize(runOptimisation(*desk.settings));
    };
}

void saveBestRows(benchmark::State& state) {
    Desk desk(50);
    XOptPresentation& job = desk.job();
    desk.settings->toTable = false;
    // The results are made by hand, one row for each of 1,000 objects, so that only the saving is
    // measured and no optimisation runs.
    for (int object = 0; object < 1000; ++object) {
        OptResultList list{.code = formatText("O%d", object),
                           .firstDate = Time::date(2000, 1, 1),
                           .lastDate = Time::date(2024, 1, 1)};
        list.rows.push_back({.values = {double(object % 50), double(object % 200)}, .rankingValue = 1.5f});
        job.resultLists().push_back(std::move(list));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(job.saveResultsToStore(true));
}

void preparedInserts(benchmark::State& state) {
    const test::World world;
    sqlite3* database = nullptr;
    sqlite3_open(world.path("plain.db").c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TABLE p (code TEXT, model INT, scale INT, type INT, start INT, stop INT, flags INT, "
                 "parameters TEXT, PRIMARY KEY (code, model, scale, type))",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO p VALUES (?, 1, 0, 0, 1, 2, 0, ?)", -1, &insert,
                       nullptr);
    for (auto _ : state) {
        // One transaction holds all 1,000 rows, so there is one commit for each pass instead of
        // one for each row.
        sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
        for (int object = 0; object < 1000; ++object) {
            const std::string code = formatText("O%d", object);
            const std::string values = formatText("%d,%d", object % 50, object % 200);
            // SQLITE_TRANSIENT makes SQLite copy the text. A binding outlives sqlite3_reset, while
            // these strings end with the loop step.
            sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, values.c_str(), -1, SQLITE_TRANSIENT);
            // The keys are the same in every pass, so the first pass inserts rows and later ones
            // replace them.
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The statement goes before the connection, as sqlite3_close refuses to close while a
    // statement remains.
    sqlite3_finalize(insert);
    sqlite3_close(database);
}

constexpr int tableObjects = 1000;
constexpr int rowsPerObject = 16;

/// 16,000 rows: 1,000 objects of 16.
void addResultRows(XOptPresentation& job) {
    for (int object = 0; object < tableObjects; ++object) {
        OptResultList list{.code = formatText("O%d", object),
                           .firstDate = Time::date(2000, 1, 1),
                           .lastDate = Time::date(2024, 1, 1)};
        for (int row = 0; row < rowsPerObject; ++row)
            list.rows.push_back({.values = {double(row), double(object % 200)},
                                 .yearlyReturn = float(row),
                                 .deals = 30,
                                 .profitableDeals = 12,
                                 .timeInMarket = 50});
        job.resultLists().push_back(std::move(list));
    }
}

void fillResultTable(benchmark::State& state) {
    Desk desk(50);
    addResultRows(desk.job());
    desk.settings->numberInTable = rowsPerObject;
    // The table takes over the settings, so desk.job() is of no use from here on. The table is
    // declared after the desk and so is destroyed before the host its settings refer to.
    XParOptMTM table(std::move(desk.settings), "Resultat");
    for (auto _ : state) {
        // Each change of the count fills the table anew.
        table.setResultsPerObject(rowsPerObject - 1);
        // The count goes down to 15 and back to 16, so both calls are real changes. One pass fills
        // 15,000 and then 16,000 rows.
        table.setResultsPerObject(rowsPerObject);
    }
}

/// The same cells, twice, straight into a matrix.
void fillMatrix(benchmark::State& state) {
    for (auto _ : state) {
        // The same two sizes as in fillResultTable, so both sides write 31,000 rows in a pass.
        for (const int perObject : {rowsPerObject - 1, rowsPerObject}) {
            Matrix matrix(tableObjects * perObject, 9);
            for (int object = 0; object < tableObjects; ++object) {
                const std::string code = formatText("O%d", object);
                for (int r = 0; r < perObject; ++r) {
                    const int row = matrix.appendRow(code, code);
                    for (int position = 0; position < 9; ++position)
                        matrix.setCell(row, position, floatCell(float(r + position)));
                    matrix.setRowAttribute(row, 2, timeCell(Time::date(2000, 1, 1)));
                    matrix.setRowAttribute(row, 3, timeCell(Time::date(2024, 1, 1)));
                }
            }
            benchmark::DoNotOptimize(matrix.rowCount());
        }
    }
}

/// A scan's settings with `signals` signals of one job, each of its own object.
std::unique_ptr<XMSig> signalSettings(Desk& desk, int signals) {
    // The settings refer to the desk as their host, so the desk must outlive whatever takes them
    // over.
    auto settings = std::make_unique<XMSig>(desk.app.context, desk);
    settings->clearChosen();
    settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
    auto& job = *static_cast<XMSigPresentation*>(settings->getChosen(0));
    for (int n = 0; n < signals; ++n)
        job.addRow({.code = formatText("S%05d", n),
                    .referenceTime = Time::date(2024, 6, 13),
                    .referencePrice = 100,
                    .triggerPrice = n % 2 == 0 ? 103.0F : 97.0F});
    return settings;
}

/// Paints the first screenful of the signal table, in which every row shows a comment.
bench::Body paintSignals(int signals) {
    return [=](benchmark::State& state) {
        Desk desk(50);
        // Declared before the view, so that the parent window is still there when the view is
        // destroyed.
        VView window({0, 0, 800, 600}, nullptr);
        MatrixTableView view(std::make_shared<XMSigMTM>(signalSettings(desk, signals), "Signaler"),
                             {0, 0, 780, 580}, &window, 0);
        for (auto _ : state) {
            // Both panes are marked anew in each pass; without that, later passes would have
            // nothing to paint. The painting itself is done when the messages are processed below.
            view.cellPane()->invalidate();
            view.rowHeaderPane()->invalidate();
            VNotifier::instance().processPaintMessages();
        }
    };
}

/// A new stored-parameter table over `objects` objects, of which every tenth has stored parameters.
bench::Body fillStoredParameters(int objects) {
    return [=](benchmark::State& state) {
        Desk desk(50);
        const auto presentation =
            XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
        const OptStore store = programOptStore();
        const StdParameter parameters[2]{};
        optSetStdParams(store, presentation->getOptName(), parameters);
        // The result is dereferenced at once, so the model must have a number by now; its standard
        // parameters are stored first.
        const int model = *optModelNumber(store, presentation->getOptName());
        Portfolio list;
        for (int n = 0; n < objects; ++n) {
            const std::string code = formatText("P%05d", n);
            list.addItem(code);
            // The share with stored parameters stays the same at both sizes: 200 of 2,000 objects
            // and 20 of 200.
            if (n % 10 == 0) {
                const OptValue values[]{{30, true}, {2.5, false}};
                storeOptimalParameters(store, {code, model, 0, 0}, Time::date(2020, 1, 2),
                                       Time::date(2023, 1, 2), values, 10);
            }
        }
        // The file name is appended directly, so the folder text must end with a separator. The
        // saved block below names the file without its folder.
        const std::string path = desk.app.context.folders().sets + "BENCH.QXS";
        static_cast<void>(list.save(path));
        ParameterBlock saved;
        saved.setText("OptName", presentation->getOptName());
        saved.setText("PORTFOLIO", "BENCH.QXS");
        saved.setInt("Scales", 1);
        saved.setInt("Types", 3);
        for (auto _ : state) {
            XParOptDBMTM table(desk, "Optimala parametrar", nullptr, &saved);
            benchmark::DoNotOptimize(table.rowCount());
        }
    };
}

const bench::Ratio signalPage{"painting a screenful of the signal table, 16,000 signals against 160", 1.2,
                              paintSignals(16'000), paintSignals(160)};
const bench::Ratio storedParameters{"filling the stored-parameter table for 2,000 objects, against 200", 12.0,
                                    fillStoredParameters(2'000), fillStoredParameters(200)};

const bench::Ratio eightWorkers{"optimisation of 10,000 pairs on 8 workers, against a plain loop on one core",
                                1.0, optimisation(8), plainLoop};
// Objects at this level are initialised from top to bottom, so a slot must be declared above the
// ratio that copies it; a copy taken earlier would be null.
const HeldDesk oneWorkerDesk = std::make_shared<std::unique_ptr<Desk>>();
// The prices are generated once, when the lambda is made, so they are not part of the timed call.
const bench::CallRatio oneWorker{"the same on 1 worker, against the plain loop", 0.5, runOn(oneWorkerDesk, 1),
                                 [close = walk(barCount)] { benchmark::DoNotOptimize(plainPairs(close)); },
                                 makeDesk(oneWorkerDesk, 219)};
const HeldDesk scalingDesk = std::make_shared<std::unique_ptr<Desk>>();
// 1.0 / 6.5 is about 0.154: eight workers are measured against a speed-up of 6.5 times, not the
// full 8.
const bench::CallRatio scaling{"the same on 8 workers, against 1", 1.0 / 6.5, runOn(scalingDesk, 8),
                               runOn(scalingDesk, 1), makeDesk(scalingDesk, 219)};
const HeldDesk allRowsDesk = std::make_shared<std::unique_ptr<Desk>>();
// Long lengths from 20 to 819 are 800, which with 50 short ones gives 40,000 pairs. A limit of
// 40,000 kept rows therefore leaves none out.
const bench::CallRatio allRows{"40,000 pairs on 8 workers keeping every row, against keeping 5", 1.3,
                               runOn(allRowsDesk, 8, 40'000), runOn(allRowsDesk, 8, 5),
                               makeDesk(allRowsDesk, 819)};
const bench::Ratio inDialog{"the same in its progress dialog, against without", 1.05, optimisation(8, true),
                            optimisation(8)};
// The work is three times as large, and 3.3 leaves a tenth on top of that.
const bench::Ratio meanPasses{"a mean run of 48,000 combinations, against one of 16,000", 3.3, meanRun(619),
                              meanRun(219)};
const bench::Ratio resultTable{
    "filling the optimisation table with 16,000 rows, against the same cells in a matrix", 3.0,
    fillResultTable, fillMatrix};
const bench::Ratio saving{"saving the best rows of 1,000 objects, against prepared inserts", 3.0,
                          saveBestRows, preparedInserts};

}  // namespace
}  // namespace morvalen
