// Models against the same work written in C++.

#include "builtins/Functions.h"
#include "foundation/core/Undefined.h"
#include "modellang/engine/shelf/Shelf.h"
#include "support/Ratio.h"

#include <cstdlib>
#include <random>

namespace morvalen::bench {
namespace {

using test::parValue;

/// An instrument whose closing price is a random walk.
struct Market {
    // The size of closes comes from times, which must therefore stay declared before it.
    explicit Market(int bars) : times(test::dailyAxis(bars)), closes(times.size()) {
        // The fixed seed gives every market of the same length the same walk, so the model and the
        // C++ code work on equal prices.
        std::mt19937 random(1);
        std::uniform_real_distribution<float> move(-1, 1);
        float price = 10000;
        std::ranges::generate(closes, [&] { return price += move(random); });
        float* const column = closes.data();
        // All six columns point into closes. The vector must not be resized afterwards, and a copy
        // of the market would still point at the prices of the original.
        instrument = {"WALK", column, column, column, column, column, column};
    }

    std::vector<std::uint32_t> times;
    std::vector<float> closes;
    FXInstrument instrument{};
};

// Runs a finished program on the same values again and again, so compiling is not timed. Several
// runs per iteration let short histories add up to the work of one long history.
void runRepeatedly(benchmark::State& state, const modellang::Program& program, const Market& market,
                   std::vector<FXParValue> values, int runsPerIteration = 1) {
    const modellang::RunContext context{.times = market.times};
    for (auto _ : state) {
        for (int run = 0; run < runsPerIteration; ++run) {
            // A failed run ends the whole benchmark, since its time would mean nothing.
            if (!program.run(values, context).succeeded())
                std::abort();
        }
    }
}

// A recursive average and a count of crossings, bar by bar.

constexpr int manyBars = 1'000'000;

void loopInModel(benchmark::State& state) {
    const auto program = test::Shelf().program(R"(
        par(main : instrument; alpha : real; out average : realvector) : integer;
        var i, crossings : integer;
        begin
          crossings := 0;
          average[0] := main.close[0];
          for i := 1 to len(main.close) - 1 do
            average[i] := average[i - 1] + alpha * (main.close[i] - average[i - 1]);
            if (main.close[i] > average[i]) and (main.close[i - 1] <= average[i - 1]) then
              crossings := crossings + 1
            end
          end;
          return crossings
        end;)");
    Market market(manyBars);
    std::vector<float> average(manyBars);
    // The leading 0 holds the place of the integer result; the programs without a result get their
    // parameters only.
    runRepeatedly(state, *program, market,
                  {parValue(0), parValue(market.instrument), parValue(0.1f), parValue(average)});
}

void loopInCpp(benchmark::State& state) {
    // The prices are moved out of the temporary market, so they outlive it.
    const std::vector<float> close = Market(manyBars).closes;
    std::vector<float> average(manyBars);
    for (auto _ : state) {
        int crossings = 0;
        average[0] = close[0];
        for (int i = 1; i < manyBars; ++i) {
            // The same recursion as in the model: an average of 100 and a close of 110 give 101.
            average[i] = average[i - 1] + 0.1f * (close[i] - average[i - 1]);
            if (close[i] > average[i] && close[i - 1] <= average[i - 1])
                ++crossings;
        }
        // Without a use of the count, the compiler could drop the loop.
        benchmark::DoNotOptimize(crossings);
    }
}

const Ratio perBarLoop{"a loop over a million bars", 5.0, loopInModel, loopInCpp};

// Two moving averages that cross, on whole vectors.

constexpr int bars = 5000;
// Both sides take the periods from here, so they compute the same averages.
constexpr int fastPeriod = 10;
constexpr int slowPeriod = 50;

void crossoverInModel(benchmark::State& state) {
    Market market(bars);
    std::vector<std::uint8_t> buy(bars);
    std::vector<std::uint8_t> sell(bars);
    runRepeatedly(state, *test::Shelf().program(test::crossoverModel), market,
                  {parValue(market.instrument), parValue(fastPeriod), parValue(slowPeriod), parValue(buy),
                   parValue(sell)});
}

// Calls a built-in function on all the bars, so input and output must each hold that many values.
// The arguments go in as addresses, the number's too, which is valid only during the call.
void callDirectly(const builtins::Function& function, std::vector<float>& input, int number,
                  std::vector<float>& output) {
    // Clears what the previous iteration left, so a bar the function does not write reads as
    // undefined and not as an old value.
    std::ranges::fill(output, undefinedFloat);
    void* const arguments[] = {input.data(), &number};
    int start = 0;
    if (function.run(start, bars - 1, arguments, output.data()) != builtins::Status::Ok)
        std::abort();
}

void crossoverInCpp(benchmark::State& state) {
    // The lookup is dereferenced unchecked, so the name must exist among the built-in functions.
    const builtins::Function& average = *builtins::findFunction("MAVN");
    const builtins::Function& shift = *builtins::findFunction("Shift");
    Market market(bars);
    std::vector<float> fast(bars), slow(bars), fastBefore(bars), slowBefore(bars);
    std::vector<std::uint8_t> buy(bars), sell(bars);
    // Byte pointers may alias anything; __restrict promises that the signals overlap none of the
    // averages, which leaves the compiler free to vectorise the loop.
    const auto findCrossings = [&](auto relation, std::uint8_t* __restrict signals) {
        // Moves the averages by one bar, so the loop can compare a bar with the one before it at
        // the same index.
        callDirectly(shift, fast, 1, fastBefore);
        callDirectly(shift, slow, 1, slowBefore);
        for (int i = 0; i < bars; ++i) {
            const bool allDefined = isDefined(fast[i]) && isDefined(slow[i]) && isDefined(fastBefore[i]) &&
                                    isDefined(slowBefore[i]);
            // The single & evaluates every comparison and avoids branches, and a bar with an
            // undefined value still gives 0. With std::greater, averages of 100 and 100 followed
            // by 101 and 100 give 1, since equal does not count as above.
            signals[i] = allDefined & relation(fast[i], slow[i]) & !relation(fastBefore[i], slowBefore[i]);
        }
    };
    for (auto _ : state) {
        callDirectly(average, market.closes, fastPeriod, fast);
        callDirectly(average, market.closes, slowPeriod, slow);
        findCrossings(std::greater{}, buy.data());
        findCrossings(std::less{}, sell.data());
        // Makes the compiler treat memory as read and changed here, so the stored signals count as
        // used.
        benchmark::ClobberMemory();
    }
}

const Ratio crossover{"crossing averages on 5,000 bars", 2.0, crossoverInModel, crossoverInCpp};

// A helper that is handed a vector on every bar. Were it copied, one long run would cost far more than many
// short.

Body helperOnEveryBar(int length, int runs) {
    return [=](benchmark::State& state) {
        test::Shelf shelf;
        // The helper goes on the shelf before the program that calls it by name is compiled.
        shelf.add("Change",
                  "par(v : realvector; i : integer; out change : realvector); begin change[i] := v[i] - v[i "
                  "- 1] end;");
        const auto program = shelf.program(R"(
            par(main : instrument; out change : realvector); var i : integer;
            begin for i := 1 to len(change) - 1 do Change(main.close, i, change) end end;)");
        Market market(length);
        std::vector<float> change(market.closes.size());
        runRepeatedly(state, *program, market, {parValue(market.instrument), parValue(change)}, runs);
    };
}

// Both sides handle 100,000 bars in all. Copying the vector on each bar would move 100,000 times
// 100,000 values in the long run but 100 times 1,000 times 1,000 in the short ones, a hundredfold
// difference against a factor of 1.5.
const Ratio linear{"a helper on 100,000 bars against 100 runs on 1,000", 1.5, helperOnEveryBar(100'000, 1),
                   helperOnEveryBar(1000, 100)};

}  // namespace
}  // namespace morvalen::bench
