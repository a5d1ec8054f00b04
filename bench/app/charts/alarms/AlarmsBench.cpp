// A check of the alarms must grow with their number, not with its square, also while the alarm table shows
// them and rewrites a row for each.
#include "app/charts/alarms/Guard.h"
#include "app/charts/alarms/GuardMTM.h"
#include "app/charts/alarms/MarketSources.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

constexpr int items = 100;

std::string codeOf(int number) {
    return formatText("C%03d", number % items);
}

/// Every pass finds a new close for every level, and so saves the file. With `table` a sorted alarm table
/// rewrites the row of every level that is checked.
bench::Body check(int levels, bool table = false) {
    return [=](benchmark::State& state) {
        test::App app;
        MarketSources market(app.context, 0);
        Guard guard(market.sources(), app.world.path("guardian.qxg"), {});
        guard.loadLevels();
        for (int number = 0; number < items; ++number)
            app.addCloses(codeOf(number), std::vector<float>(250, 50));
        for (int number = 0; number < levels; ++number)
            guard.addLevel(
                SignalLevel{codeOf(number), "", 50, 1e6, Time::today(), Time::today(), Time::today()});
        std::optional<GuardMTM> shown;
        if (table) {
            shown.emplace(guard);
            shown->sortByColumn(2, true);
            guard.setObserver([&](const Guard::Change& change) {
                shown->refreshLevelRow(guard.levelIndexOfId(change.id));
            });
        }

        float close = 50;
        for (auto _ : state) {
            state.PauseTiming();
            ++close;
            for (int number = 0; number < items; ++number)
                app.addCloses(codeOf(number), {close});
            state.ResumeTiming();
            guard.recheckLevels();
        }
    };
}

const bench::Ratio ratios[] = {
    {"checking 16,000 alarms against 1,600", 15.0, check(16'000), check(1'600)},
    {"checking 16,000 alarms with the alarm table open, against 1,600", 15.0, check(16'000, true),
     check(1'600, true)},
};

}  // namespace
}  // namespace morvalen
