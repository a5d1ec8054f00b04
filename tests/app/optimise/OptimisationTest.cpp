#include <gtest/gtest.h>

#include "OptimiseWorld.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/Runs.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"

namespace morvalen {
namespace {

/// "Korsande medelvärden" over a few shares, with small ranges.
class Optimisation : public testing::Test {
protected:
    void SetUp() override {
        settings.clearChosen();
        ASSERT_EQ(settings.runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252), CommandResult::Done);
        ASSERT_EQ(settings.countChosen(), 1);
        settings.clearObjects();
        for (const char* code : {"TROLL", "DRAKE", "100136"})
            settings.addObject(code);
        job().setRanges(
            {{.start = 10, .lower = 6, .upper = 14, .step = 2, .optimise = true, .isInteger = true},
             {.start = 40, .lower = 30, .upper = 50, .step = 5, .optimise = true, .isInteger = true}});
    }

    XOptPresentation& job() { return *static_cast<XOptPresentation*>(settings.getChosen(0)); }

    /// Every list's code and rows, bit for bit.
    std::vector<std::string> resultsWith(int workers) {
        settings.workers = workers;
        EXPECT_TRUE(runOptimisation(settings));
        std::vector<std::string> rows;
        for (const OptResultList& list : job().resultLists()) {
            for (const OptResultRow& row : list.rows) {
                std::string line = list.code;
                for (const double value : row.values)
                    line += formatText(" %g", value);
                line += formatText(" %08x %08x %d %d %08x", std::bit_cast<std::uint32_t>(row.score),
                                   std::bit_cast<std::uint32_t>(row.yearlyReturn), row.deals,
                                   row.profitableDeals, std::bit_cast<std::uint32_t>(row.rankingValue));
                rows.push_back(line);
            }
        }
        return rows;
    }

    test::OptimiseWorld world;
    XParOpt settings{world.app.context, world};
};

TEST_F(Optimisation, GivesTheSameBitsOnOneWorkerAndOnEight) {
    settings.toTable = true;
    settings.numberInTable = 3;
    const auto one = resultsWith(1);
    ASSERT_EQ(one.size(), 9u);
    EXPECT_EQ(resultsWith(8), one);

    settings.mean = true;
    const auto meanOne = resultsWith(1);
    ASSERT_EQ(meanOne.size(), 3u);
    EXPECT_EQ(resultsWith(8), meanOne);
}

/// Cancels at the first chance that the run gives.
class Canceller : public RunProgress {
public:
    explicit Canceller(XParOptBase& settings) : settings_(settings) {}
    void showModel(std::string_view, int, int) override {}
    void showObject(std::string_view, int, int) override {}
    void showCounts(double, double, double, double) override {}
    void pump() override { settings_.requestCancel(); }
    void finish() override {}

private:
    XParOptBase& settings_;
};

TEST_F(Optimisation, ACancelledRunSavesNothing) {
    settings.toTable = false;
    Canceller canceller(settings);
    EXPECT_FALSE(runOptimisation(settings, canceller));
    EXPECT_FALSE(settings.runFinished);
    const OptStore store{world.app.context.optStore()};
    const auto model = optModelNumber(store, job().presentation().getOptName());
    ASSERT_TRUE(model);
    EXPECT_FALSE(optGetStoredParams(store, {"TROLL", *model, 0, 0}, 2, false));

    EXPECT_TRUE(runOptimisation(settings));
    EXPECT_TRUE(settings.runFinished);
    EXPECT_TRUE(optGetStoredParams(store, {"TROLL", *model, 0, 0}, 2, false));
}

TEST_F(Optimisation, KeptParametersTakeEachObjectsStoredValue) {
    settings.toTable = false;
    ASSERT_TRUE(runOptimisation(settings));
    const OptStore store{world.app.context.optStore()};
    const int model = *optModelNumber(store, job().presentation().getOptName());
    const auto stored = optGetStoredParams(store, {"DRAKE", model, 0, 0}, 2, false);
    ASSERT_TRUE(stored);

    auto ranges = job().getRanges();
    ranges[1].keep = true;
    job().setRanges(ranges);
    settings.toTable = true;
    ASSERT_TRUE(runOptimisation(settings));
    const OptResultList* list = job().findResultList("DRAKE");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->keptValues, std::vector<double>{stored->values[1]});
    EXPECT_EQ(job().rowValues(*list, list->rows[0])[1].value, stored->values[1]);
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
    settings.buyInterval = settings.sellInterval = 30;
    const auto rows = [&](int workers) {
        settings.workers = workers;
        EXPECT_TRUE(runSignals(settings));
        std::vector<std::string> found;
        for (const auto& job : settings.jobs()) {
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
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(rows(8), one);
}

}  // namespace
}  // namespace morvalen
