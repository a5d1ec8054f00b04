/*
 * Runs optimisations and signal scans and checks their rows, counts, progress, messages and stored
 * values. The Optimisation fixture gives its tests a world and settings with one chosen job over
 * three objects; they adjust ranges and flags, call runOptimisation, then read the job's result
 * lists or the store. RunProgress subclasses record what a run reports, and some cancel it from
 * inside. The SignalScan tests do likewise with XMSig and runSignals. The store links the two
 * kinds of run: a scan with best models needs an optimisation to have saved some first.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/optimise/jobs/WorkerValues.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "database/sql/Database.h"
#include "database/sql/RecTable.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

/// "Korsande medelvärden" over a few shares, with small ranges.
class Optimisation : public testing::Test {
protected:
    void SetUp() override {
        settings.clearChosen();
        // The model is added by name, and the count after it makes sure that the name matched
        // exactly one job, which job() relies on.
        ASSERT_EQ(settings.runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252), CommandResult::Done);
        ASSERT_EQ(settings.countChosen(), 1);
        settings.clearObjects();
        for (const char* code : {"TROLL", "DRAKE", "100136"})
            settings.addObject(code);
        // The ranges give 6, 8, 10, 12, 14 and 30, 35, 40, 45, 50, so 25 combinations for each
        // object.
        job().setRanges(
            {{.start = 10, .lower = 6, .upper = 14, .step = 2, .optimise = true, .isInteger = true},
             {.start = 40, .lower = 30, .upper = 50, .step = 5, .optimise = true, .isInteger = true}});
    }

    // Looks up the first chosen job at every call, so a test that clears the choice and adds
    // another model gets that model here. The list must not be empty, and the cast is unchecked.
    XOptPresentation& job() { return *static_cast<XOptPresentation*>(settings.getChosen(0)); }

    /// Every list's code and rows, bit for bit.
    std::vector<std::string> resultsWith(int workers) {
        settings.workers = workers;
        // EXPECT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(runOptimisation(settings));
        std::vector<std::string> rows;
        for (const OptResultList& list : job().resultLists()) {
            for (const OptResultRow& row : list.rows) {
                std::string line = list.code;
                for (const double value : row.values)
                    line += formatText(" %g", value);
                // The results go in as 32-bit patterns, since decimal text could give two
                // different floats the same digits; 1.0f, for example, becomes 3f800000. bit_cast
                // demands equal sizes, so these fields have to stay four bytes wide for this to
                // compile.
                line += formatText(" %08x %08x %d %d %08x", std::bit_cast<std::uint32_t>(row.score),
                                   std::bit_cast<std::uint32_t>(row.yearlyReturn), row.deals,
                                   row.profitableDeals, std::bit_cast<std::uint32_t>(row.rankingValue));
                rows.push_back(line);
            }
        }
        return rows;
    }

    // Has to stay declared before settings, which refers to it: members are built in this order
    // and destroyed in the reverse.
    test::OptimiseWorld world;
    XParOpt settings{world.app.context, world};
};

TEST_F(Optimisation, GivesTheSameBitsOnOneWorkerAndOnEight) {
    settings.toTable = true;
    // Three rows for each of three objects make the nine below. A mean run ranks the combinations
    // once for all objects together, so the same limit then leaves three rows in all.
    settings.numberInTable = 3;
    const auto one = resultsWith(1);
    ASSERT_EQ(one.size(), 9u);
    EXPECT_EQ(resultsWith(8), one);

    settings.mean = true;
    const auto meanOne = resultsWith(1);
    ASSERT_EQ(meanOne.size(), 3u);
    EXPECT_EQ(resultsWith(8), meanOne);
}

/// FNV-1a over the lines.
std::uint64_t digestOf(const std::vector<std::string>& lines) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string& line : lines) {
        // The newline is hashed too, so that "ab", "c" and "a", "bc" give different digests. The
        // cast keeps a char above 127, such as an å in code page 1252, from being sign-extended
        // into the upper bits.
        for (const char c : line + '\n')
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

TEST_F(Optimisation, KeepsTheBitsOfItsRowsOnAnyNumberOfWorkers) {
    // Every row kept, with ties among them; the digests were taken from a build that ranked by a linear
    // search and ran every average anew, so that neither the ranking's structure nor the reuse of a
    // function's vector can change a bit of what is stored.
    job().setRanges({{.start = 1, .lower = 1, .upper = 30, .step = 1, .optimise = true, .isInteger = true},
                     {.start = 5, .lower = 5, .upper = 120, .step = 5, .optimise = true, .isInteger = true}});
    settings.toTable = true;
    // The ranges give 30 * 24 = 720 combinations. A limit of 16,000 cuts nothing off: the mean
    // case has all 720 rows, and the three objects have 2142 of a possible 2160, the other 18
    // having left no row. A limit of 5 gives 3 * 5 = 15 rows, and 7 gives 7 in the mean case.
    const struct {
        bool mean;
        int kept;
        std::size_t rows;
        std::uint64_t digest;
    } cases[] = {{false, 16000, 2142, 9881452420624056297ULL},
                 {false, 5, 15, 14413364660468853785ULL},
                 {true, 16000, 720, 16814695523188104103ULL},
                 {true, 7, 7, 8466041243136061717ULL}};
    for (const auto& c : cases) {
        settings.mean = c.mean;
        settings.numberInTable = c.kept;
        for (const int workers : {1, 8, 0}) {
            const auto rows = resultsWith(workers);
            EXPECT_EQ(rows.size(), c.rows) << c.mean << " " << c.kept << " " << workers;
            // The digest covers the text that resultsWith builds, so a change to that format
            // alters all four numbers even when no result has changed.
            EXPECT_EQ(digestOf(rows), c.digest) << c.mean << " " << c.kept << " " << workers;
        }
    }
}

TEST_F(Optimisation, AWorkersOutputsAreWhatTheyWereMadeWithBeforeEachRun) {
    // The steps of a run are taken by hand here: startRun, then the object, then a worker's values
    // made from the object's times, and freeRun at the end.
    ASSERT_TRUE(job().startRun());
    const auto object = job().loadObject(world.bag, "TROLL");
    ASSERT_TRUE(object);
    const auto worker = job().makeValues(world.bag, "TROLL", object->times);
    ASSERT_TRUE(worker);
    // Another worker's list, copied from the first, puts back its own buffers.
    const auto copy = worker->copy();
    const auto n = static_cast<std::size_t>(worker->bars());
    // Copies the bytes out, so that the snapshot stays as it was when the buffers are written
    // later. A boolean vector has one byte for each bar and a real one a float. Entries of other
    // types, or without a buffer, come out empty, and the loops below use that to pass over them.
    const auto contents = [&](WorkerValues& list) {
        std::vector<std::vector<std::uint8_t>> all;
        for (const FXParValue& value : list.values()) {
            const auto* bytes = static_cast<const std::uint8_t*>(value._lpData);
            const std::size_t size = value._iType == FX_VARTYPE_BOOLEANVECTOR ? n
                                     : value._iType == FX_VARTYPE_REALVECTOR  ? n * sizeof(float)
                                                                              : 0;
            all.emplace_back(bytes, bytes + (bytes ? size : 0));
        }
        return all;
    };
    const auto made = contents(*worker);
    ASSERT_EQ(contents(*copy), made);
    // parameters() and values() run in parallel: kinds[i] describes entry i of each list and of
    // the snapshots.
    const std::span<const FXParameterInfo> kinds = job().function().parameters();
    for (WorkerValues* list : {worker.get(), copy.get()}) {
        // A run leaves its outputs written, here with bytes that no vector starts with.
        for (FXParValue& value : list->values()) {
            // Input vectors are overwritten as well, while only the entries that are not inputs
            // are compared after the reset. Nothing may therefore count on the inputs from here
            // on.
            if (value._iType == FX_VARTYPE_BOOLEANVECTOR || value._iType == FX_VARTYPE_REALVECTOR)
                std::memset(value._lpData, 0x5A,
                            value._iType == FX_VARTYPE_BOOLEANVECTOR ? n : n * sizeof(float));
        }
        list->resetOutputs();
        const auto reset = contents(*list);
        // Counted so that the loop can't pass without having compared anything.
        int outputs = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (kinds[i]._iKind != FX_PAR_INPUT && !made[i].empty()) {
                EXPECT_EQ(reset[i], made[i]) << "entry " << i;
                ++outputs;
            }
        }
        EXPECT_EQ(outputs, 4) << "two averages and two signals";
    }
    // Two workers that shared a buffer would write over each other's results, so each vector of
    // the copy, inputs included, must have its own address.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i].empty()) {
            EXPECT_NE(copy->values()[i]._lpData, worker->values()[i]._lpData) << "entry " << i;
        }
    }
    job().freeRun();
}

TEST_F(Optimisation, CountsAndRunsWhatTheWalkVisitsBeyondTheRangesArithmetic) {
    // (upper - start) / step + 1e-5 truncates to 2, but the walk reaches 4 within its tolerance.
    job().setRanges(
        {{.start = 1, .lower = 1, .upper = 3.99995, .step = 1, .optimise = true, .isInteger = true},
         {.start = 40, .lower = 40, .upper = 40, .step = 1, .optimise = true, .isInteger = true}});
    EXPECT_EQ(job().GetCombinations(), 4);
    settings.mean = true;
    // Room for all four rows, so that a combination that was counted but not run would show up as
    // a missing value.
    settings.numberInTable = 4;
    ASSERT_TRUE(runOptimisation(settings));
    std::vector<double> values;
    for (const OptResultRow& row : job().resultLists().front().rows)
        values.push_back(row.values[0]);
    // Rows come in order of rank, not of value.
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(Optimisation, ARowOfALongRunHoldsTheValuesThatGaveItsResult) {
    // 16,770 combinations: a block of 16,000 and one of 770, each row's values found once it ranks in.
    settings.clearObjects();
    settings.addObject("TROLL");
    const StdParameter shortest{
        .start = 2, .lower = 2, .upper = 131, .step = 1, .optimise = true, .isInteger = true};
    const StdParameter longest{
        .start = 20, .lower = 20, .upper = 148, .step = 1, .optimise = true, .isInteger = true};
    job().setRanges({shortest, longest});
    // 2 to 131 is 130 values and 20 to 148 is 129, and 130 * 129 = 16,770. The limit below is the
    // same number, so no row is pushed out by a better one; a combination without a row can only
    // have been turned down.
    ASSERT_EQ(job().GetCombinations(), 16770);
    settings.toTable = true;
    settings.numberInTable = 16770;
    settings.workers = 8;
    ASSERT_TRUE(runOptimisation(settings));
    // A copy, because the single runs further down give the job new result lists while row still
    // points into this one.
    const std::vector<OptResultRow> rows = job().resultLists().front().rows;

    // Rows of both blocks, each run again alone.
    const XOptimData walk({{2, 2, 131, 1, 0}, {20, 20, 148, 1, 0}});
    int checked = 0;
    // With blocks of 16,000, combinations 5 and 9000 lie in the first and the other three in the
    // second. A row that took its values from the wrong block would give other results when those
    // values are run alone.
    for (const double combination : {5.0, 9000.0, 16001.0, 16400.0, 16769.0}) {
        const std::vector<double> values = walk.decode(combination);
        const auto row = std::ranges::find(rows, values, &OptResultRow::values);
        if (row == rows.end())
            continue;  // the test turned it down
        ++checked;
        // Equal start, lower and upper leave one combination to run, so the first row of the first
        // list is its result.
        job().setRanges({{.start = values[0],
                          .lower = values[0],
                          .upper = values[0],
                          .step = 1,
                          .optimise = true,
                          .isInteger = true},
                         {.start = values[1],
                          .lower = values[1],
                          .upper = values[1],
                          .step = 1,
                          .optimise = true,
                          .isInteger = true}});
        ASSERT_TRUE(runOptimisation(settings));
        const OptResultRow& alone = job().resultLists().front().rows.front();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(alone.yearlyReturn),
                  std::bit_cast<std::uint32_t>(row->yearlyReturn))
            << combination;
        EXPECT_EQ(alone.deals, row->deals) << combination;
        EXPECT_EQ(alone.profitableDeals, row->profitableDeals) << combination;
    }
    // At most one of the five may have been turned down; otherwise the test could pass by skipping
    // them all.
    EXPECT_GE(checked, 4);
}

/// Cancels at the first chance that the run gives.
class Canceller : public RunProgress {
public:
    explicit Canceller(XParOptBase& settings) : settings_(settings) {}
    void showModel(std::string_view, int, int) override {}
    void showObject(std::string_view, int, int) override {}
    void showCounts(double, double, double, double) override {}
    // Runs inside the optimisation, so the request comes while work is under way and not before it
    // starts.
    void pump() override { settings_.requestCancel(); }
    void finish() override {}

private:
    // Not owned. These must be the settings of the run being followed, and they must outlive it,
    // or the request would not reach that run.
    XParOptBase& settings_;
};

/// Keeps the run's totals as the dialog would show them.
class TotalsReader : public RunProgress {
public:
    void showModel(std::string_view, int, int) override {}
    void showObject(std::string_view, int, int) override {}
    // Of the four counts only the last two are kept, those for the whole run. Each call adds a
    // pair, so back() is the state the run ended in.
    void showCounts(double, double, double done, double total) override { totals.emplace_back(done, total); }
    void pump() override {}
    void finish() override {}

    std::vector<std::pair<double, double>> totals;
};

TEST_F(Optimisation, AMeanRunCountsEachPassByItsOwnCombinations) {
    settings.clearObjects();
    settings.addObject("TROLL");
    job().setRanges(
        {{.start = 2, .lower = 2, .upper = 161, .step = 1, .optimise = true, .isInteger = true},
         {.start = 20, .lower = 20, .upper = 120, .step = 1, .optimise = true, .isInteger = true}});
    ASSERT_EQ(job().GetCombinations(), 16160);  // a pass of 16,000 and one of 160
    settings.mean = true;
    TotalsReader reader;
    ASSERT_TRUE(runOptimisation(settings, reader));
    // If the last pass of 160 were counted as a full one, done would reach 32,000 against a total
    // of 16,160 and fail here.
    for (const auto& [done, total] : reader.totals)
        EXPECT_LE(done, total);
    EXPECT_EQ(reader.totals.back(), std::pair(16160.0, 16160.0));
}

/// Cancels once the first object of the run has been counted.
class FirstObjectOnly : public TotalsReader {
public:
    explicit FirstObjectOnly(XParOptBase& settings) : settings_(settings) {}
    // The base class records first, so that totals already holds the count that sets off the
    // cancel. Calls with done still at 0 let the run go on, which is how it gets through one whole
    // pass.
    void showCounts(double steps, double ofModel, double done, double total) override {
        TotalsReader::showCounts(steps, ofModel, done, total);
        models.push_back(ofModel);
        if (done > 0)
            settings_.requestCancel();
    }

    std::vector<double> models;

private:
    XParOptBase& settings_;
};

TEST_F(Optimisation, AMeanRunOfMoreCombinationsThanMemoryHoldsStartsItsFirstPass) {
    settings.clearObjects();
    settings.addObject("TROLL");
    // The fixture's job is replaced, so that job() now gives the RSI model, which takes three
    // ranges instead of two.
    settings.clearChosen();
    ASSERT_EQ(settings.runAutopilotCommand("ADDMODELS,RSI-vändning"_1252), CommandResult::Done);
    // A million values each: 62.5 million millions of passes.
    job().setRanges(
        {{.start = 2, .lower = 2, .upper = 1e6 + 1, .step = 1, .optimise = true, .isInteger = true},
         {.start = 30, .lower = 30, .upper = 30 + 1e5, .step = 0.1, .optimise = true},
         {.start = 70, .lower = 70, .upper = 70 + 1e5, .step = 0.1, .optimise = true}});
    ASSERT_EQ(job().GetCombinations(), 1e18);
    settings.mean = true;
    FirstObjectOnly progress(settings);
    // False is the answer of a cancelled run and is expected. That the counts reached 16,000 shows
    // that the run needed no memory in proportion to the 1e18 combinations before it could begin.
    EXPECT_FALSE(runOptimisation(settings, progress));
    ASSERT_FALSE(progress.totals.empty());
    EXPECT_EQ(progress.totals.back().first, 16000) << "the first pass ran";
    EXPECT_EQ(progress.totals.back().second, 1e18);
    EXPECT_TRUE(std::ranges::all_of(progress.models, [](double count) { return count == 1e18; }));
}

TEST_F(Optimisation, ACancelledRunSavesNothing) {
    settings.toTable = false;
    Canceller canceller(settings);
    EXPECT_FALSE(runOptimisation(settings, canceller));
    EXPECT_FALSE(settings.runFinished);
    const OptStore store{world.app.context.optStore()};
    const auto model = optModelNumber(store, job().presentation().getOptName());
    // The model has a number even after the cancelled run, so the missing parameters below mean
    // that none were saved, not that the model is unknown.
    ASSERT_TRUE(model);
    EXPECT_FALSE(optGetStoredParams(store, {"TROLL", *model, 0, 0}, 2, false));

    // The same settings run again to the end. This shows that a cancel request does not outlast
    // the run it stopped, and that the lookup above does find parameters once they exist.
    EXPECT_TRUE(runOptimisation(settings));
    EXPECT_TRUE(settings.runFinished);
    EXPECT_TRUE(optGetStoredParams(store, {"TROLL", *model, 0, 0}, 2, false));
}

TEST_F(Optimisation, TheStatusLineMovesWhileAnObjectRunsItsCombinations) {
    settings.clearObjects();
    settings.addObject("TROLL");
    settings.workers = 1;
    // Enough combinations that the run lasts several times the 50 ms between two updates.
    job().setRanges(
        {{.start = 2, .lower = 2, .upper = 81, .step = 1, .optimise = true, .isInteger = true},
         {.start = 20, .lower = 20, .upper = 219, .step = 1, .optimise = true, .isInteger = true}});
    // Drops what was recorded earlier, so that only this run is judged. With a single object, a
    // value strictly between 0 and 1 can come only from within that object's 80 * 200 = 16,000
    // combinations.
    world.app.frame.progress.clear();
    ASSERT_TRUE(runOptimisation(settings));
    EXPECT_TRUE(
        std::ranges::any_of(world.app.frame.progress, [](float part) { return part > 0 && part < 1; }));
    EXPECT_EQ(world.app.frame.progress.back(), 1);
}

TEST_F(Optimisation, AFailedSaveIsReportedOnceAndTheRunIsNotDone) {
    settings.toTable = false;
    // A second model, so that two saves fail and the single message below proves something.
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    // The store's register of models is full, and the models have names that it does not know.
    db::Database store;
    ASSERT_TRUE(store.open(RecTable::databasePath()));
    ASSERT_TRUE(
        store.run("INSERT INTO MODPARAM (ModelNumber, ModelName, Nparameters) VALUES (32767, 'full', 0)"));
    for (int n = 0; n < 2; ++n)
        settings.getChosen(n)->presentation().optName = formatText("new %d", n);
    const std::size_t before = world.app.world.messages().size();
    // The call returns true because the run was neither cancelled nor stopped; the failed save
    // shows only in runFinished and in the message. A caller that needs the results stored has to
    // look at runFinished too.
    EXPECT_TRUE(runOptimisation(settings));
    EXPECT_FALSE(settings.runFinished);
    ASSERT_EQ(world.app.world.messages().size(), before + 1);
    EXPECT_EQ(world.app.world.messages().back().text, "Kan ej uppdatera databasen");
    EXPECT_EQ(world.app.world.messages().back().caption, "Fel");
}

TEST_F(Optimisation, AnObjectKeepsItsRowsInTheBestJobOnly) {
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    ASSERT_TRUE(runOptimisation(settings));
    for (const char* code : {"TROLL", "DRAKE", "100136"}) {
        // Adds up how many of the two jobs hold a list for the object: 2 would mean that the
        // weaker model kept its rows, 0 that both lost them.
        const int jobs =
            (job().findResultList(code) ? 1 : 0) +
            (static_cast<XOptPresentation*>(settings.getChosen(1))->findResultList(code) ? 1 : 0);
        EXPECT_EQ(jobs, 1) << code;
    }
}

TEST_F(Optimisation, ARowOpensAsAChartAndAsAProfitReport) {
    ASSERT_TRUE(runOptimisation(settings));
    const OptResultList& list = *job().findResultList("DRAKE");
    const std::vector<OptValue> values = job().rowValues(list, list.rows[0]);
    job().applyResult("DRAKE", 0);
    EXPECT_EQ(world.charts, std::vector<std::string>{"DRAKE"});
    const std::vector<XVariable*> variables = job().presentation().optVariables();
    // Variables and row values go in the same order, and both are compared as text, so the
    // presentation must now show just what the row shows.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(variables[i]->getValueString(), formatOptValue(values[i]));

    job().showProfitReport("DRAKE", 0);
    // One report leaves two entries, its heading and then its body.
    ASSERT_EQ(world.reports.size(), 2u);
    EXPECT_EQ(world.reports[0], "Vinstrapport - Korsande medelvärden  DRAKSKATTEN BANK"_1252);
    EXPECT_NE(world.reports[1], "");
    ASSERT_EQ(world.reportAxes.size(), 1u);
    EXPECT_GT(world.reportAxes[0], 0);  // the trade table names its rows by this axis
}

TEST_F(Optimisation, AProfitReportRunsAKeptParameterWithTheObjectsStoredValue) {
    settings.toTable = false;
    ASSERT_TRUE(runOptimisation(settings));
    const OptStore store{world.app.context.optStore()};
    const int model = *optModelNumber(store, job().presentation().getOptName());
    const std::vector<double> stored = optGetStoredParams(store, {"DRAKE", model, 0, 0}, 2, false)->values;

    auto ranges = job().getRanges();
    ranges[1].keep = true;
    // Moved 7 away from the stored value on purpose: a report that ran with the start of the
    // range, and not with the object's stored value, would come out different from the second one.
    ranges[1].start = stored[1] + 7;
    job().setRanges(ranges);
    settings.toTable = true;
    ASSERT_TRUE(runOptimisation(settings));
    // The first parameter is the only one that still varied, so this is the value that the best
    // row found for it.
    const double iterated = job().findResultList("DRAKE")->rows[0].values[0];
    job().showProfitReport("DRAKE", 0);

    // The same combination, with nothing kept.
    ranges[0] = {.start = iterated, .lower = iterated, .upper = iterated, .step = 1, .isInteger = true};
    ranges[1] = {.start = stored[1], .lower = stored[1], .upper = stored[1], .step = 1, .isInteger = true};
    job().setRanges(ranges);
    ASSERT_TRUE(runOptimisation(settings));
    job().showProfitReport("DRAKE", 0);
    // Two reports of two entries each. Numbers 1 and 3 are the bodies, and they agree only if the
    // kept parameter ran with stored[1].
    ASSERT_EQ(world.reports.size(), 4u);
    EXPECT_EQ(world.reports[1], world.reports[3]);
}

TEST_F(Optimisation, SettingsAndChoicesLastToTheNextTime) {
    settings.mean = true;
    settings.start = Time::date(2001, 1, 1);
    ASSERT_TRUE(settings.save());
    // Shares nothing with the first settings but the world, so whatever it shows was read back
    // from the store.
    XParOpt again(world.app.context, world);
    EXPECT_TRUE(again.mean);
    EXPECT_EQ(again.start, Time::date(2001, 1, 1));
    EXPECT_EQ(again.listJobs(true), std::vector<std::string>{"Korsande medelvärden - Handelsmodeller"_1252});
    EXPECT_EQ(again.entries(), (std::vector<std::string>{"TROLL", "DRAKE", "100136"}));
}

TEST_F(Optimisation, ATableWalksAtMostSoManyRowsOfEachObject) {
    auto& lists = job().resultLists();
    // The lists are filled by hand, without a run: three rows for A, one for B and two for C. The
    // first value is 10 + row, which tells the rows apart later.
    for (const auto& [code, rows] : {std::pair{"A", 3}, {"B", 1}, {"C", 2}}) {
        lists.push_back({.code = code, .capacity = 5});
        for (int row = 0; row < rows; ++row)
            lists.back().rows.push_back({.values = {10.0 + row, 40}});
    }
    std::vector<std::string> walked;
    ASSERT_TRUE(job().selectAll());
    // selectAll already stands on the first row, so the row is noted before each step. A limit of
    // 2 passes over the third row of A, and the walk goes on with B and C by itself.
    do
        walked.push_back(job().currentList().code + std::to_string(job().currentRowNumber()));
    while (job().nextRow(2));
    EXPECT_EQ(walked, (std::vector<std::string>{"A1", "A2", "B1", "C1", "C2"}));
    // The walk now keeps to C, whose two rows allow one step and no more. The total still covers
    // every object: 2 + 1 + 2 = 5.
    ASSERT_TRUE(job().selectObject("C"));
    EXPECT_TRUE(job().nextRow(2));
    EXPECT_FALSE(job().nextRow(2));
    EXPECT_EQ(job().totalRows(2), 5);

    // Marked in the order 2, 0, 1, so that a higher row has to replace a lower one and a lower one
    // must not replace a higher.
    job().markChosenRow("A", 2);
    job().markChosenRow("A", 0);
    job().markChosenRow("A", 1);
    EXPECT_EQ(job().findResultList("A")->chosenRow, 0) << "the topmost chosen row wins";
    job().clearChosenRows();
    EXPECT_TRUE(job().saveResultsToStore(false));
    const OptStore store{world.app.context.optStore()};
    const int model = *optModelNumber(store, job().presentation().getOptName());
    EXPECT_FALSE(optGetStoredParams(store, {"A", model, 0, 0}, 2, false)) << "no row was chosen";
    job().markChosenRow("A", 1);
    // Row 1 of A was made with 10 + 1 = 11 and 40, the pair expected from the store. The save
    // before it succeeded as well, although it had no chosen row to store.
    EXPECT_TRUE(job().saveResultsToStore(false));
    EXPECT_EQ(optGetStoredParams(store, {"A", model, 0, 0}, 2, false)->values, (std::vector<double>{11, 40}));
}

TEST_F(Optimisation, ErasingForgetsTheStoredParametersOfAnObjectWithoutResultAlsoWhenItComesLast) {
    settings.toTable = false;
    ASSERT_TRUE(runOptimisation(settings));
    const OptStore store{world.app.context.optStore()};
    const int model = *optModelNumber(store, job().presentation().getOptName());
    // Averages of a constant price are all equal, so they never cross and the object gets no
    // result.
    world.app.addCloses("PLATT", std::vector<float>(300, 50));  // never signals
    // Gives the erase something to remove; without it the check at the end would pass even if
    // nothing had been erased.
    ASSERT_TRUE(storeOptimalParameters(store, {"PLATT", model, 0, 0}, Time::date(2020, 1, 1),
                                       Time::date(2021, 1, 1), std::vector<OptValue>{{10, true}, {40, true}},
                                       1));
    settings.clearObjects();
    for (const char* code : {"TROLL", "PLATT"})
        settings.addObject(code);
    // The case depends on PLATT being the last object, with none after it, so the order that the
    // settings really use is checked first.
    ASSERT_EQ(settings.getObjectSet().back(), "PLATT");
    settings.remNotOptable = true;
    ASSERT_TRUE(runOptimisation(settings));
    EXPECT_EQ(job().noResultObjects, std::vector<std::string>{}) << "emptied by the erase";
    EXPECT_FALSE(optGetStoredParams(store, {"PLATT", model, 0, 0}, 2, false));
    EXPECT_TRUE(optGetStoredParams(store, {"TROLL", model, 0, 0}, 2, false));
}

TEST_F(Optimisation, ErasingAnObjectThatHasNothingStoredSucceedsWithoutABox) {
    world.app.addCloses("PLATT", std::vector<float>(300, 50));  // never signals, and has nothing stored
    settings.clearObjects();
    for (const char* code : {"PLATT", "TROLL"})
        settings.addObject(code);
    settings.toTable = false;
    // With nothing stored there is nothing to delete, and that must count as success. Taken for a
    // failure, it would bring up a message and leave runFinished false, as a failed save does.
    settings.remNotOptable = true;
    const std::size_t before = world.app.world.messages().size();
    EXPECT_TRUE(runOptimisation(settings));
    EXPECT_TRUE(settings.runFinished);
    EXPECT_EQ(world.app.world.messages().size(), before);
}

TEST_F(Optimisation, KeptParametersTakeEachObjectsStoredValue) {
    settings.toTable = false;
    ASSERT_TRUE(runOptimisation(settings));
    const OptStore store{world.app.context.optStore()};
    const int model = *optModelNumber(store, job().presentation().getOptName());
    const auto stored = optGetStoredParams(store, {"DRAKE", model, 0, 0}, 2, false);
    ASSERT_TRUE(stored);
    std::vector<double> sums(2);
    for (const char* code : {"TROLL", "DRAKE", "100136"}) {
        const auto values = optGetStoredParams(store, {code, model, 0, 0}, 2, false)->values;
        sums = {sums[0] + values[0], sums[1] + values[1]};
    }
    // Each parameter is averaged over the three objects. If 6, 10 and 14 were stored for the first
    // one, its mean would be 10.
    EXPECT_EQ(job().meanStoredParameters(), (std::vector<double>{sums[0] / 3, sums[1] / 3}));

    auto ranges = job().getRanges();
    ranges[1].keep = true;
    job().setRanges(ranges);
    settings.toTable = true;
    ASSERT_TRUE(runOptimisation(settings));
    const OptResultList* list = job().findResultList("DRAKE");
    ASSERT_TRUE(list);
    // Only the kept parameter is in keptValues, so the second parameter of the model stands at
    // index 0 there. rowValues puts it back in its place, at index 1. The value is DRAKE's own,
    // not the mean checked above.
    EXPECT_EQ(list->keptValues, std::vector<double>{stored->values[1]});
    EXPECT_EQ(job().rowValues(*list, list->rows[0])[1].value, stored->values[1]);
}

TEST(OptimisationRanges, AStoredStepTooSmallToEndAWalkGivesTheDefaultRanges) {
    test::OptimiseWorld world;
    const OptStore store = optStoreOf(world.app.context);
    const std::string model = defaultOptName("Korsande medelvärden"_1252, "Handelsmodeller");
    // From 5 to 15 in steps of 0.00001 would be a million steps. The second range is an ordinary
    // one of five values.
    const StdParameter tiny[] = {
        {.start = 10, .lower = 5, .upper = 15, .step = 0.00001, .optimise = true},
        {.start = 40, .lower = 30, .upper = 50, .step = 5, .optimise = true},
    };
    // Has to be stored before XParOpt is made below, so that the job meets it there.
    ASSERT_TRUE(optSetStdParams(store, model, tiny));
    XParOpt settings(world.app.context, world);
    const auto job = std::ranges::find(settings.jobs(), model,
                                       [](const auto& job) { return job->presentation().getOptName(); });
    ASSERT_NE(job, settings.jobs().end());
    // Both ranges fall back to the default, although only the first had a step that was too small:
    // the ranges of a model are replaced together.
    const std::vector<StdParameter> made{defaultRange(10, true), defaultRange(40, true)};
    EXPECT_EQ(static_cast<const XOptPresentation&>(**job).getRanges(), made);
    EXPECT_EQ(optGetStdParams(store, model, 2)->front().step, 1) << "and stored";
}

TEST(SignalScan, GivesTheSameRowsOnOneWorkerAndOnEight) {
    test::OptimiseWorld world;
    XMSig settings(world.app.context, world);
    settings.clearChosen();
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    settings.runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
    settings.clearObjects();
    for (const char* code : {"TROLL", "DRAKE", "100136"})
        settings.addObject(code);
    settings.start = Time::date(2024, 6, 17);
    settings.absStep = false;
    // Wide enough for signals to be found.
    settings.buyInterval = settings.sellInterval = 30;
    const auto rows = [&](int workers) {
        settings.workers = workers;
        EXPECT_TRUE(runSignals(settings));
        std::vector<std::string> found;
        for (const auto& job : settings.jobs()) {
            // jobs() lists the models that were not chosen as well.
            if (!job->chosen)
                continue;
            for (const SignalRow& row : static_cast<XMSigPresentation&>(*job).rows())
                found.push_back(formatText("%s %08x %08x", row.code,
                                           std::bit_cast<std::uint32_t>(row.referencePrice),
                                           std::bit_cast<std::uint32_t>(row.triggerPrice)));
        }
        return found;
    };
    const auto one = rows(1);
    // Two empty lists would also be equal.
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(rows(8), one);
}

/// Keeps the note lines and the steps that a scan shows.
class NoteReader : public RunProgress {
public:
    void showModel(std::string_view, int, int) override {}
    void showObject(std::string_view, int, int) override {}
    void showCounts(double shown, double, double, double) override {
        // A count or note equal to the one before it is left out, so that it doesn't matter how
        // often the run reports: 1, 1, 2, 2, 3 is kept as 1, 2, 3.
        if (steps.empty() || steps.back() != shown)
            steps.push_back(shown);
    }
    void showNote(std::string_view text) override {
        if (notes.empty() || notes.back() != text)
            notes.emplace_back(text);
    }
    void pump() override {}
    void finish() override {}

    std::vector<std::string> notes;
    std::vector<double> steps;
};

TEST(SignalScan, TheNoteLineShowsThePriceThatTheSearchHasReachedOrThatThereWasNone) {
    test::OptimiseWorld world;
    XMSig settings(world.app.context, world);
    settings.clearChosen();
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    settings.clearObjects();
    settings.addObject("TROLL");
    settings.start = Time::date(2024, 6, 17);
    settings.absStep = false;
    settings.workers = 1;
    // A reference into the job, so it shows the rows of the latest scan after each call of
    // notesWithin. It holds only as long as the choice of models is left alone.
    const auto& rows = static_cast<const XMSigPresentation&>(*settings.getChosen(0)).rows();
    const auto notesWithin = [&](float interval) {
        settings.buyInterval = settings.sellInterval = interval;
        NoteReader reader;
        EXPECT_TRUE(runSignals(settings, reader));
        return reader.notes;
    };

    auto notes = notesWithin(30);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes.front(), "") << "emptied before the object";
    // The trigger stops just short of the price of the step that fired.
    const SignalRow& row = rows.front();
    // The step that fired lies 0.001 further from the reference price than the trigger. With a
    // reference of 100, a trigger of 105 was found at 105.001 and one of 95 at 94.999.
    const float away = row.triggerPrice > row.referencePrice ? 0.001f : -0.001f;
    EXPECT_EQ(notes.back(), formatText("%7.3f", row.triggerPrice + away));

    const std::size_t boxes = world.app.world.messages().size();
    // The same scan with an interval too narrow to reach the signal found above.
    notes = notesWithin(0.01f);
    ASSERT_TRUE(rows.empty());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "Ingen signal inom intervallet.");
    EXPECT_EQ(world.app.world.messages().size(), boxes) << "no box: a script closes the dialog itself";
}

TEST(SignalScan, EachObjectCountsAsAStepAsItIsTakenUp) {
    test::OptimiseWorld world;
    XMSig settings(world.app.context, world);
    settings.clearChosen();
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    settings.clearObjects();
    for (const char* code : {"TROLL", "DRAKE", "100136"})
        settings.addObject(code);
    settings.start = Time::date(2024, 6, 17);
    NoteReader reader;
    ASSERT_TRUE(runSignals(settings, reader));
    // The first count shown is 1 and not 0, since an object counts when it is begun and not when
    // it is finished.
    EXPECT_EQ(reader.steps, (std::vector<double>{1, 2, 3}));
}

TEST(SignalScan, AnIntradaySignalBarComesOnTheNextIntervalAfterTheLastBar) {
    // The last bar is at 10:03. With 5 minutes, 10:04 rounds up to 10:05, which is after that bar
    // and can be used. With 3 minutes, 10:02 rounds up to 10:03, where a bar already is, so the
    // signal bar moves on to 10:06.
    const struct {
        int minutes;
        int nowMinute;  ///< past 10:00
        int signalMinute;
    } cases[] = {
        {5, 4, 5},  // the clock rounded up
        {3, 2, 6},  // the last bar's own interval, and one more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        // A new world for each case, so that ticks, clock and stored settings of the first don't
        // reach the second.
        test::OptimiseWorld world({.defaults = test::Defaults::All, .sampleMarket = true, .feed = true});
        test::addTicks("TROLL", Time::dateTime(2024, 6, 14, 9, 0), 64);  // the last at 10:03
        world.app.world.setTime({2024, 6, 14, 10, c.nowMinute, 0});
        XMSig settings(world.app.context, world);
        settings.clearChosen();
        settings.runAutopilotCommand("ADDMODELS,Kursband");
        settings.clearObjects();
        settings.addObject("TROLL");
        settings.timeUnit = 3;
        settings.minutes = c.minutes;
        // The run itself moves this time forward and leaves the new one in the settings, where the
        // last check reads it.
        settings.startIntraday = Time::dateTime(2024, 6, 14, 9, 30);  // before the last bar
        ASSERT_TRUE(runSignals(settings));
        const auto& job = static_cast<const XMSigPresentation&>(*settings.getChosen(0));
        EXPECT_EQ(job.noResultObjects, std::vector<std::string>{});
        EXPECT_EQ(settings.startIntraday.format(), Time::dateTime(2024, 6, 14, 10, c.signalMinute).format());
    }
}

TEST(SignalScan, ASignalDayMoreThanFiveDaysAheadSkipsTheObject) {
    test::OptimiseWorld world;
    XMSig settings(world.app.context, world);
    settings.clearChosen();
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    settings.clearObjects();
    settings.addObject("TROLL");
    settings.start = Time::date(2024, 6, 20);  // six days after the last price
    // Skipping an object doesn't fail the scan: the call returns true, and the object is found in
    // noResultObjects.
    ASSERT_TRUE(runSignals(settings));
    const auto& job = static_cast<const XMSigPresentation&>(*settings.getChosen(0));
    EXPECT_EQ(job.noResultObjects, std::vector<std::string>{"TROLL"});
    EXPECT_TRUE(job.rows().empty());
}

TEST(SignalScan, WithTheExactScaleOnlyAnObjectWithoutStoredValuesOfAKnownModelIsSkipped) {
    test::OptimiseWorld world;
    world.app.context.economicSettings().failOnNoData = true;
    XMSig settings(world.app.context, world);
    settings.clearChosen();
    settings.runAutopilotCommand("ADDMODELS,Kursband");
    settings.clearObjects();
    settings.addObject("TROLL");
    settings.start = Time::date(2024, 6, 17);
    settings.absStep = false;
    settings.buyInterval = settings.sellInterval = 30;
    auto& job = static_cast<const XMSigPresentation&>(*settings.getChosen(0));
    const OptStore store = optStoreOf(world.app.context);
    optDeleteModel(store, job.presentation().getOptName());

    ASSERT_TRUE(runSignals(settings));
    EXPECT_EQ(job.rows().size(), 1u) << "an unknown model runs with the presentation's values";

    // The zeros don't matter here. Storing any ranges makes the model known, while TROLL still has
    // no values of its own, and that combination is what makes the scan skip it.
    const StdParameter ranges[2]{};
    ASSERT_TRUE(optSetStdParams(store, job.presentation().getOptName(), ranges));
    ASSERT_TRUE(runSignals(settings));
    EXPECT_TRUE(job.rows().empty());
    EXPECT_EQ(job.noResultObjects, std::vector<std::string>{"TROLL"});
}

TEST(SignalScan, WithBestModelsRunsTheModelsStoredAsEachObjectsBest) {
    test::OptimiseWorld world;
    XMSig settings(world.app.context, world);
    settings.clearObjects();
    settings.addObject("TROLL");
    settings.start = Time::date(2024, 6, 17);
    // Nothing has been optimised yet, so no best model is stored and the scan ends with a message
    // and false.
    settings.best = true;
    EXPECT_FALSE(runSignals(settings));
    EXPECT_EQ(world.app.world.takeMessages(), std::vector<std::string>{"Hittade inga bästa modeller."_1252});

    XParOpt optimisation(world.app.context, world);
    optimisation.clearChosen();
    optimisation.runAutopilotCommand("ADDMODELS,Kursband");
    optimisation.clearObjects();
    optimisation.addObject("TROLL");
    // The results have to go to the store, as the scan looks there for each object's best model.
    optimisation.toTable = false;
    ASSERT_TRUE(runOptimisation(optimisation));
    EXPECT_TRUE(runSignals(settings));
    // The scan sets the choice itself: afterwards Kursband alone is chosen, being the only model
    // that was optimised.
    for (const auto& job : settings.jobs())
        EXPECT_EQ(job->chosen, job->presentation().name == "Kursband") << job->displayName();
}

/// A host that shows its runs, as the program does from a menu.
class WatchedWorld : public test::OptimiseWorld {
public:
    // With these two answers the run opens a progress dialog, so a test on this world must set a
    // handler that closes it.
    [[nodiscard]] bool isScriptRunning() const override { return false; }
    [[nodiscard]] bool showsProgress() const override { return true; }
};

TEST(OptimisationProgress, ShowsItsCountsInTheShortFormOfTheOtherDialogs) {
    WatchedWorld world;
    world.app.addInstrument("AAA", "Alfa");  // no prices, so each combination is counted without a run
    XParOpt settings(world.app.context, world);
    settings.clearChosen();
    ASSERT_EQ(settings.runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252), CommandResult::Done);
    settings.clearObjects();
    settings.addObject("AAA");
    auto& job = *static_cast<XOptPresentation*>(settings.getChosen(0));
    job.setRanges({{.start = 1, .lower = 1, .upper = 1000, .step = 1, .optimise = true, .isInteger = true},
                   {.start = 1, .lower = 1, .upper = 1000, .step = 1, .optimise = true, .isInteger = true}});
    ASSERT_EQ(job.GetCombinations(), 1e6);

    test::User user;
    std::string combinations, total;
    user.whenDialog([&](VDialog& dialog) {
        // The run is over when the button's text has become "Stäng". The limit of 500 rounds keeps
        // the test from hanging if that never happens. The texts are read before the click, while
        // the dialog still exists.
        for (int wait = 0; wait < 500 && user.textOf(dialog, cancelId) != "Stäng"_1252; ++wait)
            user.settle();
        combinations = user.textOf(dialog, 102);
        total = user.textOf(dialog, 103);
        user.click(dialog, cancelId);
    });
    EXPECT_TRUE(runOptimisation(settings));
    EXPECT_THAT(combinations, testing::EndsWith("  (1E+06)"));
    EXPECT_EQ(total, "1E+06  (1E+06)");
}

}  // namespace
}  // namespace morvalen
