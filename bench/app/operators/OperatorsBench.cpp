// The speed of the operator bag and of the price operator.
#include "database/prices/PriceCalls.h"
#include "support/Ratio.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

// Measures two ratios for the operator bag: asking for an operator it already holds, among many
// and among few, and building a price operator against a bare database load. Both sides of the
// second work on the same 5,000 closes of one item, so what differs is the operator's own cost.
constexpr int bars = 5000;

bench::Body lookUpAmong(int operators) {
    return [=](benchmark::State& state) {
        Indicators engine;
        const ParameterBlock input = engine.series({1, 2, 3});
        // The constants differ in their parameter, so each value makes a specification of its own
        // over the same input.
        for (int value = 0; value < operators; ++value)
            (void)engine.build("CONST", {input}, {{"Param #1", value}});
        const ParameterBlock oldest = spec("CONST", {input}, {{"Param #1", 0}});
        for (auto _ : state)
            benchmark::DoNotOptimize(engine.bag.create(oldest));
    };
}

void buildPrices(benchmark::State& state) {
    Indicators engine;
    engine.addCloses("A", std::vector<float>(bars, 100));
    const ParameterBlock daily = spec("RAW", {}, {{"ItemCode", "A"}});
    for (auto _ : state) {
        // Each pass releases what it created, so the time covers both steps.
        OperatorRef built = engine.bag.create(daily);
        engine.bag.releaseOperator(built);
    }
}

void loadPrices(benchmark::State& state) {
    Indicators engine;
    engine.addCloses("A", std::vector<float>(bars, 100));
    std::vector<FloatVec> c(6, FloatVec(bars));
    TimeVec dates(bars);
    for (auto _ : state) {
        // The load takes both dates by address, so they are set afresh in each pass.
        Time first = Time::date(1900, 1, 1);
        Time last = latestStopDate;
        KessaDBLoadPriceData(engine.context.session(), QXKindDay, "A", c[0].data(), c[1].data(), c[2].data(),
                             c[3].data(), c[4].data(), c[5].data(), nullptr, nullptr, dates.data(), &first,
                             &last, bars);
    }
}

const bench::Ratio lookup{"bag lookup among 10,000 operators against 10", 1.5, lookUpAmong(10'000),
                          lookUpAmong(10)};
const bench::Ratio priceOperator{"price operator against a bare load", 3.0, buildPrices, loadPrices};

}  // namespace
}  // namespace morvalen::test
