// How fast a price changes, and where it lies in its recent range.
#include "app/indicators/kernels/Momentum.h"

#include <algorithm>

namespace morvalen::indicators {

namespace {

// Measures price changes over a distance, and the close's place between moving lows and highs. The
// kernels test their window and the room left in `valid`, then move `valid.first` past the
// look-back in step with the reads that need it. Sums, means and extremes are first built as work
// series that keep the bars' own indexes, and the formulas then combine them bar by bar.
// `percentBelowHigh` and `stochasticKernel` share `distanceFromEdge`, which may move `valid.first`
// further than the window alone asks.
float momentumOf(float earlier, float now, MomentumForm form) {
    const float change = now - earlier;
    if (form == MomentumForm::Point)
        return earlier > negligible ? change * 100 / earlier : 0;
    // Twice the change over the sum equals the change over the mean: from 90 to 110 the result is
    // 20 * 200 / 200 = 20. A sum that is not above `negligible` gives 0.
    if (form == MomentumForm::Arc)
        return now + earlier > negligible ? change * 200 / (now + earlier) : 0;
    return change;
}

float relativeStrength(float gains, float losses) {
    // Windows without falls are settled first, so that the division below has a divisor of at
    // least `negligible`. The last formula equals 100 * (gains - losses) / (gains + losses): gains
    // of 3 and losses of 1 give 100 - 200 / 4 = 50.
    if (losses < negligible)
        return gains < negligible ? 0 : 100;
    return gains < negligible ? -100 : 100 - 200 / (gains / losses + 1);
}

enum class Edge { Low, High };

/// The close's distance from one edge of the range of `window` + 1 bars, in percent of that range.
KernelStatus distanceFromEdge(const Bars& bars, Span& valid, int window, Edge edge, SeriesOut output) {
    constexpr double smallestRange = 0.001;
    const WorkSeries lowest = movingMin(bars.low, valid, window + 1);
    const WorkSeries highest = movingMax(bars.high, valid, window + 1);
    // The extremes above need the old stretch; the first full window of `window` + 1 bars ends at
    // the moved `valid.first`.
    valid.first += window;
    fillWith(output, valid, [&](int i) {
        const float range = highest[i] - lowest[i];
        const float distance = edge == Edge::Low ? bars.close[i] - lowest[i] : highest[i] - bars.close[i];
        // A flat window would divide by almost nothing, so it is left undefined for `fillGaps` to
        // replace. Flat windows at the start have no value before them and push `valid.first` on
        // instead.
        return range > smallestRange ? distance * 100 / range : undefinedFloat;
    });
    return fillGaps(output, valid);
}

}  // namespace

KernelStatus momentumKernel(SeriesIn input, Span& valid, int distance, MomentumForm form, SeriesOut output) {
    if (!isWithin(distance, 2, 499))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, distance))
        return KernelStatus::TooShort;
    valid.first += distance;
    // The output must not share storage with the input: `fillWith` runs upwards, and later bars
    // still read values `distance` bars back.
    fillWith(output, valid, [&](int i) { return momentumOf(input[i - distance], input[i], form); });
    return KernelStatus::Ok;
}

KernelStatus rsiKernel(SeriesIn input, Span& valid, int length, bool smoothed, SeriesOut output) {
    if (!isWithin(length, 2, 199))
        return KernelStatus::BadSetting;
    // `length` changes take `length` + 1 values, and smoothing uses up one more bar as its seed.
    if (isTooShort(valid, smoothed ? length + 1 : length))
        return KernelStatus::TooShort;

    ++valid.first;
    const auto movesTowards = [&](float sign) {
        // Falls are kept as positive amounts: the sign -1 turns a change of -2 into 2 and a change
        // of +2 into 0.
        const auto move = [&](int i) { return std::max(sign * (input[i] - input[i - 1]), 0.0f); };
        return movingSum(makeSeries(valid, move), valid, length);
    };
    const WorkSeries gains = movesTowards(+1);
    const WorkSeries losses = movesTowards(-1);
    valid.first += length - 1;
    fillWith(output, valid, [&](int i) { return relativeStrength(gains[i], losses[i]); });

    if (smoothed) {
        const float weight = 1 / static_cast<float>(length);
        ++valid.first;
        // Needs the ascending order: `output[i - 1]` is already smoothed while `output[i]` is
        // still raw. With a length of 4, a seed of 40 and a raw 80 give 40 * 0.75 + 80 * 0.25 =
        // 50.
        fillWith(output, valid, [&](int i) { return output[i - 1] * (1 - weight) + weight * output[i]; });
    }
    return KernelStatus::Ok;
}

KernelStatus coppockCurve(SeriesIn input, Span& valid, CoppockSettings settings, SeriesOut output) {
    const int period = settings.meanLength;
    const int terms = settings.sumTerms;
    if (std::min({period, settings.changePeriods, terms}) < 1)
        return KernelStatus::BadSetting;
    // The 64-bit product keeps large settings from overflowing. It covers the moves of
    // `valid.first` below, so `lag` and `period * terms` fit an int once this test has passed.
    if (isTooShort(valid, (std::int64_t{settings.changePeriods} + terms + 2) * period))
        return KernelStatus::TooShort;

    const WorkSeries mean = movingMean(input, valid, period);
    const int lag = period * settings.changePeriods;
    valid.first += period - 1 + lag;
    const WorkSeries changes = makeSeries(valid, [&](int i) {
        const float earlier = mean[i - lag];
        return (settings.relative ? mean[i] - earlier : mean[i]) / asDivisor(earlier);
    });

    valid.first += period * terms;
    const WorkSeries sums = makeSeries(valid, [&](int i) {
        double sum = 0;
        // The newest change has the weight `terms`, and one period back lowers it by one. With 3
        // terms and a period of 10, bar i adds 3 times its own change, 2 times that of i - 10 and
        // once that of i - 20.
        for (int weight = 1; weight <= terms; ++weight)
            sum += weight * double{changes[i - (terms - weight) * period]};
        return sum;
    });
    return simpleMovingAverage(sums, valid, period, output);
}

KernelStatus rangePosition(const Bars& bars, Span& valid, int window, SeriesOut output) {
    if (!isWithin(window, 2, 499))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, window))
        return KernelStatus::TooShort;

    const WorkSeries lowest = movingMin(bars.low, valid, window);
    const WorkSeries highest = movingMax(bars.high, valid, window);
    valid.first += window;
    fillWith(output, valid, [&](int i) {
        return highest[i] > lowest[i] ? (bars.close[i] - lowest[i]) * 100 / (highest[i] - lowest[i]) : 0;
    });
    return KernelStatus::Ok;
}

KernelStatus percentBelowHigh(const Bars& bars, Span& valid, int window, SeriesOut output) {
    if (!isWithin(window, 3, 49))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, window))
        return KernelStatus::TooShort;
    return distanceFromEdge(bars, valid, window, Edge::High, output);
}

KernelStatus stochasticKernel(const Bars& bars, Span& valid, StochasticLengths lengths,
                              const StochasticLines& lines) {
    if (!isWithin(lengths.window, 2, 49))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, lengths.window + 3))
        return KernelStatus::TooShort;
    // Flat windows at the start may have moved `valid.first` on, so the room is tested again
    // before the means use it.
    if (distanceFromEdge(bars, valid, lengths.window, Edge::Low, lines.raw) != KernelStatus::Ok ||
        isTooShort(valid, 4))
        return KernelStatus::TooShort;

    const KernelStatus status = simpleMovingAverage(lines.raw, valid, lengths.firstMean, lines.firstMean);
    if (status != KernelStatus::Ok)
        return status;
    return simpleMovingAverage(lines.firstMean, valid, lengths.secondMean, lines.secondMean);
}

}  // namespace morvalen::indicators
