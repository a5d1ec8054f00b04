// The series that kernels work on, and their moving windows, which cost the same per bar for any length.
//
// A kernel that takes `valid` by reference expects inputs without gaps over that stretch. When it answers Ok,
// its outputs hold results from the moved `valid.first` on; whatever else it leaves in them means nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "app/indicators/kernels/Kernel.h"
#include "foundation/core/Undefined.h"

namespace morvalen::indicators {

using SeriesIn = std::span<const float>;
using SeriesOut = std::span<float>;
using WorkSeries = std::vector<float>;

struct Bars {
    SeriesIn low;
    SeriesIn high;
    SeriesIn close;
};

/// What the kernels take for nothing, as a divisor or a change.
inline constexpr double negligible = 1e-6;

[[nodiscard]] inline float asDivisor(float value) {
    return value > negligible ? value : static_cast<float>(negligible);
}

/// Both ends count; NaN lies outside.
[[nodiscard]] constexpr bool isWithin(double setting, double lowest, double highest) {
    return setting >= lowest && setting <= highest;
}

/// True unless more than one bar remains after a look-back of `bars`.
[[nodiscard]] constexpr bool isTooShort(Span valid, std::int64_t bars) {
    return valid.first + bars >= valid.last;
}

template <class Element>
[[nodiscard]] std::span<Element> stretchOf(std::span<Element> series, Span valid) {
    return series.subspan(valid.first, valid.last - valid.first + 1);
}

/// Undefined elements up to the end of `valid`.
[[nodiscard]] inline WorkSeries allocSeries(Span valid) {
    return WorkSeries(valid.last + 1, undefinedFloat);
}

/// Sets output[i] to value(i) all through `valid`, in ascending order.
template <class Value>
void fillWith(SeriesOut output, Span valid, Value value) {
    for (int i = valid.first; i <= valid.last; ++i)
        output[i] = static_cast<float>(value(i));
}

template <class Value>
[[nodiscard]] WorkSeries makeSeries(Span valid, Value value) {
    WorkSeries series = allocSeries(valid);
    fillWith(series, valid, value);
    return series;
}

// These look at each bar and the `length` - 1 before it, and are undefined until that many lie in `valid`.
[[nodiscard]] WorkSeries movingSum(SeriesIn input, Span valid, int length);
[[nodiscard]] WorkSeries movingMean(SeriesIn input, Span valid, int length);
[[nodiscard]] WorkSeries movingMin(SeriesIn input, Span valid, int length);
[[nodiscard]] WorkSeries movingMax(SeriesIn input, Span valid, int length);

/// The output may be the input.
KernelStatus simpleMovingAverage(SeriesIn input, Span& valid, int length, SeriesOut output);
/// The newest value has the weight `length` and the oldest the weight 1.
KernelStatus weightedMovingAverage(SeriesIn input, Span& valid, int length, SeriesOut output);
/// That of the population.
KernelStatus movingStandardDeviation(SeriesIn input, Span& valid, int length, SeriesOut output);

/// The slope per bar of the least-squares line through the latest `length` values.
KernelStatus regressionSlopeKernel(SeriesIn input, Span& valid, int length, SeriesOut output);
/// The same through `length` + 1 values.
KernelStatus centredSlopeKernel(SeriesIn input, Span& valid, int length, SeriesOut output);

}  // namespace morvalen::indicators
