// Lines that accumulate price changes and volume.
#pragma once

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

enum class VolumeLine {
    PriceVolumeTrend,
    PositiveVolumeIndex,
    NegativeVolumeIndex,
    Accumulation,  ///< not divided by the bar's range; the low and the high may come in either order
    Chaikin,       ///< the accumulation's mean of three bars less that of ten
};

/// The line is scaled to a largest magnitude of 100, so a new bar can change all of it.
KernelStatus volumeKernel(const Bars& bars, SeriesIn volume, Span& valid, VolumeLine line, SeriesOut output);

}  // namespace morvalen::indicators
