// A moving window costs the same per bar whatever its length: each long window against a short one.
#include <cmath>

#include "app/indicators/kernels/Series.h"
#include "support/Ratio.h"

namespace morvalen::indicators {
namespace {

// Runs each kernel over the same 5,000 bars with a window of 500 and one of 10, and allows the
// long one 1.5 times the time of the short. A kernel that went through its whole window at every
// bar would do about 50 times the work and fail. Two adapters fit kernels that return a series and
// kernels that write into one to the same Window signature.
constexpr Span allBars{0, 4999};
constexpr int shortWindow = 10;
constexpr int longWindow = 500;

using Window = std::function<void(SeriesIn prices, int length, SeriesOut output)>;

// The lambda holds its own copy of the window function, as it runs after the argument may be gone.
bench::Body over(const Window& window, int length) {
    return [=](benchmark::State& state) {
        const WorkSeries prices =
            makeSeries(allBars, [](int i) { return 100 + 20 * std::sin(i / 90.0) + std::sin(i * 1.7); });
        WorkSeries output = allocSeries(allBars);
        for (auto _ : state) {
            window(prices, length, output);
            // Keeps the compiler from dropping the writes to the output, which nothing reads.
            benchmark::ClobberMemory();
        }
    };
}

bench::Ratio longAgainstShort(const std::string& name, const Window& window) {
    return {name + " of 500 bars against 10", 1.5, over(window, longWindow), over(window, shortWindow)};
}

// For kernels that return their result; the output series goes unused, and making the result
// counts at both lengths.
template <auto function>
void intoNewSeries(SeriesIn prices, int length, SeriesOut) {
    benchmark::DoNotOptimize(function(prices, allBars, length));
}

template <auto kernel>
void intoOutput(SeriesIn prices, int length, SeriesOut output) {
    // A copy for each pass, so that a kernel that narrows the span does not affect the next.
    Span valid = allBars;
    kernel(prices, valid, length, output);
}

const bench::Ratio ratios[] = {
    longAgainstShort("moving maximum", intoNewSeries<movingMax>),
    longAgainstShort("moving minimum", intoNewSeries<movingMin>),
    longAgainstShort("moving sum", intoNewSeries<movingSum>),
    longAgainstShort("simple average", intoOutput<simpleMovingAverage>),
    longAgainstShort("weighted average", intoOutput<weightedMovingAverage>),
    longAgainstShort("standard deviation", intoOutput<movingStandardDeviation>),
    longAgainstShort("regression slope", intoOutput<regressionSlopeKernel>),
};

}  // namespace
}  // namespace morvalen::indicators
