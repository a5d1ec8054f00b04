// The standard functions against a plain running sum, and long windows against short ones.

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "builtins/Functions.h"
#include "foundation/core/Undefined.h"
#include "support/Ratio.h"

namespace morvalen::bench {
namespace {

constexpr int bars = 5000;

/// How the benchmarked prices move.
struct Walk {
    float drift = 0;         ///< -1 makes prices fall on every bar
    int gapEvery = 0;        ///< a missing value on every so many bars, or none
    bool scattered = false;  ///< the gaps fall at random, one in `gapEvery` bars on average
    int series = 1;          ///< each call takes the next of so many series, made with other seeds
};

std::vector<float> prices(unsigned seed, Walk walk = {}) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> move(-1, 1);
    std::vector<float> series(bars);
    float price = 10000;
    for (int i = 0; i < bars; ++i) {
        price += move(random) + walk.drift;
        const bool gap = walk.gapEvery > 0 && (walk.scattered ? random() % walk.gapEvery == 0
                                                              : i % walk.gapEvery == walk.gapEvery - 1);
        series[i] = gap ? undefinedFloat : price;
    }
    return series;
}

/// One call of the function, with the period for each integer parameter.
std::function<void()> calling(const char* name, int period, Walk walk = {}) {
    const builtins::Function& function = *builtins::findFunction(name);
    auto vectors = std::make_shared<std::vector<std::vector<float>>>();
    for (int series = 0; series < walk.series; ++series)
        for (int i = 0; i < function.header.numPars; ++i)
            vectors->push_back(prices(100 * series + i, walk));
    auto out = std::make_shared<std::vector<float>>(bars);
    return [=, &function, call = 0]() mutable {
        const int first = call++ % walk.series * function.header.numPars;
        std::vector<void*> args;
        for (int i = 0; i < function.header.numPars; ++i)
            args.push_back(function.header.parTypes[i] == PT_INTEGER ? static_cast<void*>(&period)
                                                                     : (*vectors)[first + i].data());
        int start = 0;
        if (function.run(start, bars - 1, args.data(), out->data()) != builtins::Status::Ok)
            std::abort();
        benchmark::DoNotOptimize(out->data());
    };
}

Body repeatedly(std::function<void()> call) {
    return [call = std::move(call)](benchmark::State& state) {
        for (auto _ : state)
            call();
    };
}

Body runningMean(int period) {
    return [=](benchmark::State& state) {
        const std::vector<float> x = prices(0);
        std::vector<float> out(bars);
        for (auto _ : state) {
            double sum = 0;
            for (int i = 0; i < bars; ++i) {
                sum += x[i];
                if (i >= period - 1) {
                    out[i] = static_cast<float>(sum / period);
                    sum -= x[i - period + 1];
                }
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    };
}

const bool registered = [] {
    // An element-wise function beats the running sum by this much only when it is vectorised.
    constexpr double vectorised = 0.4;
    const std::pair<const char*, double> targets[] = {{"MAVN", 1.5},
                                                      {"MAVW", 1.5},
                                                      {"Max", 1.5},
                                                      {"StDev", 3},
                                                      {"RSI1", 3},
                                                      {"ADD", vectorised},
                                                      {"DIV", vectorised},
                                                      {"GT", vectorised},
                                                      {"Sqrt", vectorised},
                                                      {"Alt", vectorised},
                                                      {"Truncate", vectorised}};
    for (const auto& [name, target] : targets)
        Ratio(std::string(name) + " against a running sum", target, repeatedly(calling(name, 20)),
              runningMean(20));

    // Falling prices are the worst case of the usual queue of candidates for the highest value, and leave the
    // strength indices without a rise.
    for (const char* name :
         {"MAVN",    "MAVW", "MAVC",     "Sum",  "WSum", "StDev", "Correl", "Beta", "RegC", "Regr",
          "Predict", "RKV",  "StdErrXY", "RSI1", "RSI2", "RSI3",  "Max",    "Min",  "MaxD", "MinD"}) {
        // Called in turn, so that a busy machine slows neither more than the other.
        CallRatio(std::string(name) + " over 200 bars against 20", 1.3, calling(name, 200),
                  calling(name, 20));
        CallRatio(std::string(name) + " over 200 falling bars against 20", 1.3, calling(name, 200, {-1}),
                  calling(name, 20, {-1}));
        // One missing value in a series takes the slower path of windows that count their values.
        CallRatio(std::string(name) + " over 200 bars with gaps against 20", 1.3, calling(name, 200, {0, 7}),
                  calling(name, 20, {0, 7}));
    }
    // A processor that is given the same series over and over learns where its gaps fall, for the short
    // window sooner than for the long one. Quotes of many securities, with gaps where they fall, it cannot
    // learn, and these measure that.
    for (const char* name : {"MAVN", "MAVC", "Sum", "Max", "Min"}) {
        constexpr Walk scattered{0, 7, true, 16};
        CallRatio(std::string(name) + " over 200 bars with gaps at random, new series, against 20", 1.3,
                  calling(name, 200, scattered), calling(name, 20, scattered));
    }
    return true;
}();

}  // namespace
}  // namespace morvalen::bench
