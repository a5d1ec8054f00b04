// Functions of single values, and series that are shifted or related to a reference.
#pragma once

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

/// Of an argument that is kept between -30 and 30.
[[nodiscard]] float clampedExp(float value);
/// These two take anything below 1e-8 for that.
[[nodiscard]] float guardedLog(float value);
[[nodiscard]] float guardedSqrt(float value);

/// Delays the series by at least one bar.
KernelStatus shiftSeries(SeriesIn input, Span& valid, int bars, SeriesOut output);

/// The series divided by its first value other than 0.
KernelStatus relativeToFirst(SeriesIn input, Span& valid, SeriesOut output);

// The anchor of these two is the first bar on which both series have a value other than 0.
/// The percentage by which the ratio of the series has changed since the anchor.
KernelStatus relativeChange(SeriesIn series, SeriesIn reference, Span& valid, SeriesOut output);
/// The whole of `series`, gaps included, scaled to meet `reference` at the anchor.
KernelStatus rescaleToMeet(SeriesIn series, SeriesIn reference, Span valid, SeriesOut output);

}  // namespace morvalen::indicators
