#include <gtest/gtest.h>

#include "OptimiseWorld.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/run/Runs.h"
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

}  // namespace
}  // namespace morvalen
