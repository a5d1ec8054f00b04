// Lines that accumulate price changes and volume.
#include "app/indicators/kernels/Volume.h"

#include <algorithm>
#include <cmath>

namespace morvalen::indicators {

namespace {

// Builds a running line from one step per bar and scales it to a common size. volumeKernel adds up
// what stepOf returns, lets makeChaikinOscillator replace the line where that type is asked for,
// and scales last, so that the final values decide the factor.
constexpr int fastChaikinLength = 3;
constexpr int slowChaikinLength = 10;

double stepOf(VolumeLine line, const Bars& bars, SeriesIn volume, int i) {
    const float close = bars.close[i];
    const float change = close - bars.close[i - 1];
    // Positive when the close is above the middle of the bar: high 12, low 8 and close 11 give 2.
    const float pressure = 2 * close - bars.high[i] - bars.low[i];
    switch (line) {
    case VolumeLine::PriceVolumeTrend:
        if (close <= negligible)
            return 0;
        return (volume[i] > volume[i - 1] ? change : -change) * volume[i] / close;
    case VolumeLine::PositiveVolumeIndex: return volume[i] > volume[i - 1] && close != 0 ? change / close : 0;
    case VolumeLine::NegativeVolumeIndex: return volume[i] < volume[i - 1] && close != 0 ? change / close : 0;
    case VolumeLine::Accumulation: return pressure * volume[i];
    case VolumeLine::Chaikin: return pressure * 0.001 * volume[i];
    }
    return 0;
}

/// The means take in the line from the bar after its starting 0, so the first difference stands on the tenth.
void makeChaikinOscillator(SeriesOut line, Span valid) {
    // Both means are separate series, so the line can be overwritten with their difference.
    const WorkSeries fast = movingMean(line, valid, fastChaikinLength);
    const WorkSeries slow = movingMean(line, valid, slowChaikinLength);
    fillWith(line, valid, [&](int i) { return isDefined(slow[i]) ? fast[i] - slow[i] : 0; });
}

void scaleToHundred(SeriesOut line) {
    // The floor keeps a line of zeros from dividing by 0. A largest magnitude of 40 gives a factor
    // of 2.5.
    double largest = 0.0001;
    for (const float value : line)
        largest = std::max<double>(largest, std::abs(value));
    const auto factor = static_cast<float>(100 / largest);
    for (float& value : line)
        value *= factor;
}

}  // namespace

KernelStatus volumeKernel(const Bars& bars, SeriesIn volume, Span& valid, VolumeLine line, SeriesOut output) {
    if (isTooShort(valid, slowChaikinLength + 1))
        return KernelStatus::TooShort;

    // stepOf reads bar i - 1.
    ++valid.first;
    double total = 0;
    // The total is carried from bar to bar, so the bars must be visited in rising order.
    fillWith(output, valid, [&](int i) { return total += stepOf(line, bars, volume, i); });
    if (line == VolumeLine::Chaikin)
        makeChaikinOscillator(output, valid);
    scaleToHundred(stretchOf(output, valid));
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
