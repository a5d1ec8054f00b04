// The moving windows that the kernels share.
#include "app/indicators/kernels/Series.h"

#include <algorithm>
#include <cmath>

#include "builtins/MovingWindow.h"
#include "builtins/SlidingWindow.h"

namespace morvalen::indicators {

namespace {

using builtins::Index;

// Runs windows over the valid stretch of a series and puts each result on the bar where its window
// ends. Sums, means and extremes pass through `slide` into new series and leave the caller's
// `valid` alone. The kernels with a status check the length, write to the caller's output and move
// `valid.first` to the first full window. Weighted averages and slopes share `slideLine`, which
// reduces a window to its mean and its moment about the middle.
template <auto window>
WorkSeries slide(SeriesIn input, Span valid, int length) {
    WorkSeries series = allocSeries(valid);
    window(stretchOf(input, valid), length, stretchOf(SeriesOut(series), valid));
    return series;
}

KernelStatus checkWindow(Span valid, int length) {
    if (length < 1)
        return KernelStatus::BadSetting;
    // Ok means that `valid` holds at least `length` + 2 values, which is why `centredSlopeKernel`
    // can go on with a window one longer than it checked.
    return isTooShort(valid, length) ? KernelStatus::TooShort : KernelStatus::Ok;
}

/// The sum of a window's values, and that of their products with something else.
struct Moments {
    double sum = 0;
    double products = 0;

    // Adding part by part joins pieces of a window, provided that both were measured from the same
    // anchor.
    friend Moments operator+(Moments a, Moments b) { return {a.sum + b.sum, a.products + b.products}; }
};

/// Stores result(mean, moment) for each window, where the moment is the sum of every value times its distance
/// from the window's middle. Values are measured from the anchor, so that a high level cancels no digits.
template <class Result>
void slideLine(SeriesIn input, Span& valid, int length, SeriesOut output, Result result) {
    const SeriesIn x = stretchOf(input, valid);
    const auto term = [x](Index j, Index anchor) {
        const double value = double{x[j]} - x[anchor];
        return Moments{value, value * static_cast<double>(j - anchor)};
    };
    const auto finish = [&](Moments window, Index last, Index anchor) {
        // Moves the moment from the anchor to the window's middle. For 1, 2, 4 anchored at the 1,
        // the sum is 4 and the products are 7; the middle is 1, so the moment is 7 - 1 * 4 = 3,
        // and the mean is 1 + 4 / 3. The anchor's level needs no correction in the moment, because
        // the distances from the middle add up to 0.
        const double middle = static_cast<double>(last - anchor) - (length - 1) / 2.0;
        return static_cast<float>(
            result(x[anchor] + window.sum / length, window.products - middle * window.sum));
    };
    // Must come before `valid.first` moves, as input and output are matched by their position in
    // the same stretch.
    builtins::slideFullWindow(stretchOf(output, valid), length, term, finish);
    valid.first += length - 1;
}

void slideSlope(SeriesIn input, Span& valid, int length, SeriesOut output) {
    const double count = length;
    // The sum of the squared distances from the middle. It is 2 for 3 values, so 1, 2, 4 with
    // their moment of 3 have the slope 1.5. For a length of 1 it would be 0, so callers must pass
    // at least 2.
    const double squaredDistances = count * (count * count - 1) / 12;
    slideLine(input, valid, length, output, [&](double, double moment) { return moment / squaredDistances; });
}

}  // namespace

WorkSeries movingSum(SeriesIn input, Span valid, int length) {
    return slide<builtins::windowSum>(input, valid, length);
}

WorkSeries movingMean(SeriesIn input, Span valid, int length) {
    return slide<builtins::windowMean>(input, valid, length);
}

WorkSeries movingMin(SeriesIn input, Span valid, int length) {
    return slide<builtins::windowMin>(input, valid, length);
}

WorkSeries movingMax(SeriesIn input, Span valid, int length) {
    return slide<builtins::windowMax>(input, valid, length);
}

KernelStatus simpleMovingAverage(SeriesIn input, Span& valid, int length, SeriesOut output) {
    if (const KernelStatus status = checkWindow(valid, length); status != KernelStatus::Ok)
        return status;
    builtins::windowMean(stretchOf(input, valid), length, stretchOf(output, valid));
    valid.first += length - 1;
    return KernelStatus::Ok;
}

KernelStatus weightedMovingAverage(SeriesIn input, Span& valid, int length, SeriesOut output) {
    if (const KernelStatus status = checkWindow(valid, length); status != KernelStatus::Ok)
        return status;
    // A value's weight is the mean weight plus its distance from the middle.
    const double totalWeight = length * (length + 1.0) / 2;
    // For 1, 2, 4 the total weight is 6, and 7 / 3 + 3 / 6 = 17 / 6 agrees with (1 * 1 + 2 * 2 + 3
    // * 4) / 6.
    slideLine(input, valid, length, output,
              [&](double mean, double moment) { return mean + moment / totalWeight; });
    return KernelStatus::Ok;
}

KernelStatus movingStandardDeviation(SeriesIn input, Span& valid, int length, SeriesOut output) {
    if (const KernelStatus status = checkWindow(valid, length); status != KernelStatus::Ok)
        return status;
    const SeriesIn x = stretchOf(input, valid);
    const auto term = [x](Index j, Index anchor) {
        // The spread does not depend on the level, so the anchor is not added back later.
        const double value = double{x[j]} - x[anchor];
        return Moments{value, value * value};
    };
    const auto finish = [length](Moments window, Index, Index) {
        const double mean = window.sum / length;
        // Rounding can bring the difference just below 0 when the values are nearly equal, and the
        // root would then be NaN.
        return static_cast<float>(std::sqrt(std::max(window.products / length - mean * mean, 0.0)));
    };
    builtins::slideFullWindow(stretchOf(output, valid), length, term, finish);
    valid.first += length - 1;
    return KernelStatus::Ok;
}

KernelStatus regressionSlopeKernel(SeriesIn input, Span& valid, int length, SeriesOut output) {
    if (length < 2)
        return KernelStatus::BadSetting;
    if (isTooShort(valid, length))
        return KernelStatus::TooShort;
    slideSlope(input, valid, length, output);
    return KernelStatus::Ok;
}

KernelStatus centredSlopeKernel(SeriesIn input, Span& valid, int length, SeriesOut output) {
    if (const KernelStatus status = checkWindow(valid, length); status != KernelStatus::Ok)
        return status;
    // Even a length of 1 gives a window of 2 here, which keeps the divisor in `slideSlope` above
    // 0.
    slideSlope(input, valid, length + 1, output);
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
