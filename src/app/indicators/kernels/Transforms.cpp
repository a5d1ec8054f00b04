// Functions of single values, and series that are shifted or related to a reference.
#include "app/indicators/kernels/Transforms.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace morvalen::indicators {

namespace {

// Bounds the arguments of exp, log and square root, and derives series by a delay or by a ratio.
// The series functions check their input first and fill the output only when the result will be
// Ok. Those that take `valid` by reference move its first bar up to where the result begins.
constexpr float smallestArgument = 1e-8f;

// Both must be usable on the same bar: {0, 5, 6} and {2, 0, 3} meet at index 2. Without such a
// bar, or with an empty span, there is no anchor.
std::optional<int> findAnchor(SeriesIn a, SeriesIn b, Span valid) {
    const auto isUsable = [](float value) { return isDefined(value) && value != 0; };
    for (int i = valid.first; i <= valid.last; ++i) {
        if (isUsable(a[i]) && isUsable(b[i]))
            return i;
    }
    return std::nullopt;
}

}  // namespace

float clampedExp(float value) {
    return static_cast<float>(std::exp(std::clamp<double>(value, -30, 30)));
}

float guardedLog(float value) {
    return static_cast<float>(std::log(std::max<double>(value, smallestArgument)));
}

float guardedSqrt(float value) {
    return std::sqrt(std::max(value, smallestArgument));
}

KernelStatus shiftSeries(SeriesIn input, Span& valid, int bars, SeriesOut output) {
    if (bars < 1)
        return KernelStatus::BadSetting;
    if (isTooShort(valid, bars))
        return KernelStatus::TooShort;
    valid.first += bars;
    // With `bars` at 3 and a span from 5, the first output is bar 8, which reads bar 5.
    fillWith(output, valid, [&](int i) { return input[i - bars]; });
    return KernelStatus::Ok;
}

KernelStatus relativeToFirst(SeriesIn input, Span& valid, SeriesOut output) {
    while (valid.first < valid.last && std::abs(input[valid.first]) < smallestArgument)
        ++valid.first;
    if (isTooShort(valid, 0))
        return KernelStatus::TooShort;
    // The loop stops on the last bar even if that is near 0 too, so the base needs its own floor.
    const float base = std::max(input[valid.first], smallestArgument);
    fillWith(output, valid, [&](int i) { return input[i] / base; });
    return KernelStatus::Ok;
}

KernelStatus relativeChange(SeriesIn series, SeriesIn reference, Span& valid, SeriesOut output) {
    const std::optional<int> anchor = findAnchor(series, reference, valid);
    if (!anchor)
        return KernelStatus::TooShort;
    const float firstRatio = series[*anchor] / reference[*anchor];
    valid.first = *anchor;
    fillWith(output, valid, [&](int i) {
        // A ratio that goes from 2 at the anchor to 2.4 gives 20.
        return reference[i] == 0 ? undefinedFloat : (series[i] / reference[i] / firstRatio - 1) * 100;
    });
    return KernelStatus::Ok;
}

KernelStatus rescaleToMeet(SeriesIn series, SeriesIn reference, Span valid, SeriesOut output) {
    const std::optional<int> anchor = findAnchor(series, reference, valid);
    if (!anchor)
        return KernelStatus::TooShort;
    const float factor = reference[*anchor] / series[*anchor];
    fillWith(output, valid,
             [&](int i) { return isDefined(series[i]) ? series[i] * factor : undefinedFloat; });
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
