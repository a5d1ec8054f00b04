// Filters that smooth a series, and the differences of two averages.
#include "app/indicators/kernels/Averages.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace morvalen::indicators {

namespace {

/// The weights of the newest input and of the two latest outputs. They add up to 1.
struct TwoPoleWeights {
    float input = 0;
    float previous = 0;
    float older = 0;
};

// A longer distance gives the new input less weight and so a smoother line. For a distance of 1, d
// is 2 and the weights come to about 0.393, 0.822 and -0.215, which add up to 1. The value under
// the first root stays positive because e is always more than 0.016 * d.
TwoPoleWeights twoPoleWeights(int distance) {
    const auto d = static_cast<float>(distance + 1);
    const float square = d * d;
    const float e = 0.016f * d + 1.5384616f;
    const float input = std::sqrt(e * e * 0.25f / square / square - 0.000064f / square) + e * 0.5f / square;
    const float feedback = 0.992f - static_cast<float>(std::sqrt(input / 0.65));
    return {input, 1 - input + feedback, -feedback};
}

}  // namespace

KernelStatus exponentialMovingAverage(SeriesIn input, Span& valid, int length, SeriesOut output) {
    if (length < 1)
        return KernelStatus::BadSetting;
    if (isTooShort(valid, length))
        return KernelStatus::TooShort;

    // The cap matters for a length of 1, where the weight would be 2 and the average would
    // overshoot; at 1 the output simply equals the input.
    const float weight = std::min(2.0f / static_cast<float>(length), 1.0f);
    // The mean of the first `length` values starts the average, and the first output falls on the
    // bar after them. With length 4 and inputs 1, 2, 3, 4, 5 the seed is 2.5, the weight 0.5, and
    // the fifth bar gets 3.75.
    const SeriesIn seed = input.subspan(valid.first, length);
    auto average = static_cast<float>(std::accumulate(seed.begin(), seed.end(), 0.0) / length);
    valid.first += length;
    // The average is carried over from one call to the next, so this relies on the bars being
    // visited once each in rising order.
    fillWith(output, valid, [&](int i) { return average = weight * input[i] + (1 - weight) * average; });
    return KernelStatus::Ok;
}

void centreAverage(SeriesOut average, Span valid, int length) {
    const SeriesOut values = stretchOf(average, valid);
    // An average over 5 bars moves back by 2, and the last 2 bars become undefined. If the shift
    // is as long as the stretch or longer, std::shift_left moves nothing and returns the start, so
    // the whole stretch becomes undefined.
    std::fill(std::shift_left(values.begin(), values.end(), length / 2), values.end(), undefinedFloat);
}

KernelStatus reversalFilter(SeriesIn input, Span valid, float percent, SeriesOut output) {
    if (!isWithin(percent, 0, 100))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, 0))
        return KernelStatus::TooShort;

    const double band = percent * 0.01;
    float held = input[valid.first];
    // The first two values set the direction, and equal ones count as rising.
    bool isRising = input[valid.first + 1] >= held;
    fillWith(output, valid, [&](int i) {
        const float value = input[i];
        // A new extreme in the current direction is followed at once; a turn must leave the band
        // around the held value. At 10 percent, rising and holding 100, the value 91 changes
        // nothing, while 89 turns the line and is held. It then takes more than 97.9 to turn up
        // again.
        if (isRising ? value > held : value < held) {
            held = value;
        } else if (isRising ? value < (1 - band) * held : value > (1 + band) * held) {
            isRising = !isRising;
            held = value;
        }
        return held;
    });
    return KernelStatus::Ok;
}

KernelStatus twoPoleFilterKernel(SeriesIn input, Span& valid, int distance, SeriesOut output) {
    if (!isWithin(distance, 1, 100))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, 2))
        return KernelStatus::TooShort;

    const TwoPoleWeights weights = twoPoleWeights(distance);
    float older = input[valid.first];
    float previous = input[valid.first + 1];
    valid.first += 2;
    // Two raw inputs stand in for the missing earlier outputs, so the results start on the third
    // valid bar. Each output feeds the next two, which fixes the order of the loop.
    for (int i = valid.first; i <= valid.last; ++i) {
        output[i] = weights.input * input[i] + (weights.previous * previous + weights.older * older);
        older = previous;
        previous = output[i];
    }
    return KernelStatus::Ok;
}

KernelStatus macdKernel(SeriesIn input, Span& valid, MacdLengths lengths, const MacdLines& lines) {
    for (const int length : {lengths.fast, lengths.slow, lengths.signal}) {
        if (!isWithin(length, 3, 49))
            return KernelStatus::BadSetting;
    }
    const int longest = std::max(lengths.fast, lengths.slow);
    if (isTooShort(valid, longest + lengths.signal))
        return KernelStatus::TooShort;

    const auto averageOver = [&](int length) {
        WorkSeries average = allocSeries(valid);
        // Each average works on a copy of the span, because the call moves the start it is given.
        // With the shared span the slow average would begin where the fast one ended.
        Span stretch = valid;
        exponentialMovingAverage(input, stretch, length, average);
        return average;
    };
    const WorkSeries fast = averageOver(lengths.fast);
    const WorkSeries slow = averageOver(lengths.slow);
    // From here both averages are defined, whichever is longer. With lengths 12, 26 and 9 and a
    // first bar of 0, the spread starts at bar 26. The signal call then moves the span itself, so
    // the signal and the difference start at bar 35.
    valid.first += longest;
    fillWith(lines.spread, valid, [&](int i) { return fast[i] - slow[i]; });
    exponentialMovingAverage(lines.spread, valid, lengths.signal, lines.signal);
    fillWith(lines.difference, valid, [&](int i) { return lines.spread[i] - lines.signal[i]; });
    return KernelStatus::Ok;
}

KernelStatus oscillatorKernel(SeriesIn input, Span& valid, int firstLength, int secondLength, bool inPercent,
                              SeriesOut output) {
    if (!isWithin(firstLength, 2, 499) || !isWithin(secondLength, 2, 499))
        return KernelStatus::BadSetting;
    const int longest = std::max(firstLength, secondLength);
    if (isTooShort(valid, longest))
        return KernelStatus::TooShort;

    const WorkSeries a = movingMean(input, valid, firstLength);
    const WorkSeries b = movingMean(input, valid, secondLength);
    // A simple mean includes its own bar, so the longer one is complete after longest - 1 bars,
    // one earlier than the exponential average above.
    valid.first += longest - 1;
    // The factor is 200 because the mean is half the sum: averages of 110 and 90 give 20 * 200 /
    // 200 = 20 percent.
    fillWith(output, valid,
             [&](int i) { return inPercent ? (a[i] - b[i]) * 200 / asDivisor(a[i] + b[i]) : a[i] - b[i]; });
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
