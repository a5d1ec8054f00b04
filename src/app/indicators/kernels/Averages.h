// Filters that smooth a series, and the differences of two averages.
#pragma once

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

/// The newest value has the weight 2 / `length`, not the textbook's 2 / (`length` + 1).
KernelStatus exponentialMovingAverage(SeriesIn input, Span& valid, int length, SeriesOut output);

/// Moves the averages of `length` bars back to the middle of their windows. The newest bars become undefined.
void centreAverage(SeriesOut average, Span valid, int length);

/// Holds the series flat until it turns by more than `percent`.
KernelStatus reversalFilter(SeriesIn input, Span valid, float percent, SeriesOut output);

/// A second-order low-pass filter that passes a constant unchanged.
KernelStatus twoPoleFilterKernel(SeriesIn input, Span& valid, int distance, SeriesOut output);

struct MacdLengths {
    int fast = 0;
    int slow = 0;
    int signal = 0;
};

struct MacdLines {
    SeriesOut spread;  ///< the fast average less the slow one
    SeriesOut signal;
    SeriesOut difference;
};

KernelStatus macdKernel(SeriesIn input, Span& valid, MacdLengths lengths, const MacdLines& lines);

/// The first simple average less the second; with `inPercent`, in percent of their mean.
KernelStatus oscillatorKernel(SeriesIn input, Span& valid, int firstLength, int secondLength, bool inPercent,
                              SeriesOut output);

}  // namespace morvalen::indicators
