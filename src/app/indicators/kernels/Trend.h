// Rules and trend indices over the ranges of the bars.
#pragma once

#include <array>

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

/// The four rules are distances: one holds where it is above 0.
struct PivotLines {
    SeriesOut pivot;
    SeriesOut buy;        ///< the high above the previous bar's third resistance level
    SeriesOut sell;       ///< the low below the lows of the previous `window` + 1 bars
    SeriesOut sellShort;  ///< the low below the previous bar's third support level
    SeriesOut cover;      ///< the high above the highs of the previous `window` + 1 bars
};

KernelStatus pivotBreakoutKernel(const Bars& bars, Span& valid, int window, const PivotLines& lines);

struct WeightedDistance {
    int bars = 0;
    float weight = 0;
};

/// The weighted sum of the true range's changes over three distances.
KernelStatus trueRangeChangeKernel(const Bars& bars, Span& valid,
                                   const std::array<WeightedDistance, 3>& distances, SeriesOut output);

/// The typical price less its average, in units of `scale` mean absolute deviations.
KernelStatus typicalPriceDeviationKernel(const Bars& bars, Span& valid, int length, float scale,
                                         SeriesOut output);

struct TrendSettings {
    int channelLength = 0;
    int lookAhead = 0;
    float bandWidth = 0;  ///< of the neutral band around the channel's middle
    int meanLength = 0;
};

struct TrendIndices {
    SeriesOut balance;  ///< from -1 to 1
    SeriesOut negative;
    SeriesOut positive;
};

/// How far the following bars reach beyond the middle of a channel. The results are delayed by the
/// look-ahead, so none depends on a later bar.
KernelStatus trendIndexKernel(SeriesIn low, SeriesIn high, Span& valid, TrendSettings settings,
                              const TrendIndices& indices);

struct DirectionalIndices {
    SeriesOut positive;
    SeriesOut negative;
    SeriesOut spread;
    SeriesOut meanSpread;
    SeriesOut rating;  ///< the mean of `meanSpread` now and one period ago
};

/// Directional movement from plain sums over `period` + 1 bars.
KernelStatus directionalMovementKernel(const Bars& bars, Span& valid, int period,
                                       const DirectionalIndices& indices);

}  // namespace morvalen::indicators
