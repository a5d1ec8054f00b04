// The standard windows beside those of two public C libraries, over a million floats.
//
// bench/run builds both libraries from the sources in their npm packages into the build's peers/ folder, and
// they are loaded from there at run time. A library that is missing leaves its figures out, and says so.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "builtins/Functions.h"
#include "support/Ratio.h"

namespace morvalen::bench {
namespace {

constexpr int size = 1'000'000;

using Prices = std::shared_ptr<const std::vector<float>>;

Prices randomWalk() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> move(-1, 1);
    std::vector<float> series(size);
    float price = 10000;
    for (float& value : series)
        value = price += move(random);
    return std::make_shared<const std::vector<float>>(std::move(series));
}

/// Each bar lower than the one before, by more than a float can lose, and far above zero at the end.
Prices fallingPrices() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> fall(0.5e-6, 1e-6);
    std::vector<float> series(size);
    double price = 10000;
    for (float& value : series)
        value = static_cast<float>(price *= 1 - fall(random));
    return std::make_shared<const std::vector<float>>(std::move(series));
}

/// A library of the build's peers/ folder, which the process keeps loaded.
class Library {
public:
    explicit Library(const char* file) {
        const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
        handle_ = dlopen((folder.parent_path() / "peers" / file).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            std::printf("%s is not built (%s): bench/run builds it. Its figures are left out.\n", file,
                        dlerror());
    }

    /// Null when the library or the call is missing.
    template <class Signature>
    [[nodiscard]] Signature* find(const char* name) const {
        return handle_ ? reinterpret_cast<Signature*>(dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_ = nullptr;
};

// The calls of the first library that take floats, and the one of the second, which takes doubles.
using FloatWindow = int(int start, int end, const float* input, int period, int* first, int* count,
                        double* output);
using FloatDeviation = int(int start, int end, const float* input, int period, double times, int* first,
                           int* count, double* output);
using Indicator = int(int size, const double* const* inputs, const double* options, double* const* outputs);

using Call = std::function<void()>;

Call ours(const char* name, int period, Prices x) {
    const builtins::Function& function = *builtins::findFunction(name);
    auto out = std::make_shared<std::vector<float>>(size);
    return [=, &function]() mutable {
        void* args[] = {const_cast<float*>(x->data()), &period};
        int start = 0;
        if (function.run(start, size - 1, args, out->data()) != builtins::Status::Ok)
            std::abort();
        benchmark::DoNotOptimize(out->data());
    };
}

template <class Signature, class... Extra>
Call floatCall(Signature* call, int period, Prices x, Extra... extra) {
    auto out = std::make_shared<std::vector<double>>(size);
    return [=] {
        int first = 0;
        int count = 0;
        if (call(0, size - 1, x->data(), period, extra..., &first, &count, out->data()) != 0)
            std::abort();
        benchmark::DoNotOptimize(out->data());
    };
}

Call doubleCall(Indicator* call, int period, Prices x) {
    auto input = std::make_shared<const std::vector<double>>(x->begin(), x->end());
    auto out = std::make_shared<std::vector<double>>(size);
    return [=] {
        const double* inputs[] = {input->data()};
        const double options[] = {static_cast<double>(period)};
        double* outputs[] = {out->data()};
        if (call(size, inputs, options, outputs) != 0)
            std::abort();
        benchmark::DoNotOptimize(out->data());
    };
}

const bool registered = [] {
    const Library first("talib.so");
    const Library second("tulind.so");
    if (auto* initialise = first.find<int()>("TA_Initialize"); initialise && initialise() != 0)
        std::abort();

    const struct {
        const char* ours;
        int period;
        const char* first;
        const char* second;
        bool scaled = false;  ///< the first library's call takes a factor for its result
    } kernels[] = {
        {"MAVN", 200, "TA_S_SMA", "ti_sma"}, {"MAVW", 200, "TA_S_WMA", "ti_wma"},
        {"RSI1", 14, "TA_S_RSI", "ti_rsi"},  {"StDev", 20, "TA_S_STDDEV", "ti_stddev", true},
        {"Max", 200, "TA_S_MAX", "ti_max"},  {"Min", 200, "TA_S_MIN", "ti_min"},
    };
    const std::pair<const char*, Prices> series[] = {{"a random walk", randomWalk()},
                                                     {"falling prices", fallingPrices()}};
    for (const auto& [name, period, firstName, secondName, scaled] : kernels) {
        for (const auto& [walk, x] : series) {
            std::vector<Rival> rivals;
            if (auto* call = first.find<FloatDeviation>(firstName); call && scaled)
                rivals.push_back({"talib", floatCall(call, period, x, 1.0)});
            else if (auto* window = first.find<FloatWindow>(firstName); window && !scaled)
                rivals.push_back({"talib", floatCall(window, period, x)});
            if (auto* call = second.find<Indicator>(secondName))
                rivals.push_back({"tulind", doubleCall(call, period, x)});
            if (!rivals.empty())
                AheadOf(std::string(name) + " " + std::to_string(period) + ", a million floats of " + walk,
                        1.0, ours(name, period, x), std::move(rivals));
        }
    }
    return true;
}();

}  // namespace
}  // namespace morvalen::bench
