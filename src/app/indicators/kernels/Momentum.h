// How fast a price changes, and where it lies in its recent range.
#pragma once

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

enum class MomentumForm {
    Difference,
    Point,  ///< in percent of the earlier value
    Arc,    ///< in percent of the mean of the two values
};

KernelStatus momentumKernel(SeriesIn input, Span& valid, int distance, MomentumForm form, SeriesOut output);

/// From -100, when all of the latest `length` changes were falls, to 100.
KernelStatus rsiKernel(SeriesIn input, Span& valid, int length, bool smoothed, SeriesOut output);

struct CoppockSettings {
    int meanLength = 0;
    int changePeriods = 0;  ///< a period is `meanLength` bars
    int sumTerms = 0;
    bool relative = false;  ///< relative changes in place of ratios
};

/// A smoothed sum of the changes of an average, with weights that are not divided by their total.
KernelStatus coppockCurve(SeriesIn input, Span& valid, CoppockSettings settings, SeriesOut output);

/// The close, from 0 at the lowest low of `window` bars to 100 at the highest high; 0 without a range.
KernelStatus rangePosition(const Bars& bars, Span& valid, int window, SeriesOut output);

/// The close, from 0 at the highest high of `window` + 1 bars to 100 at the lowest low. A window without a
/// range repeats the value before it.
KernelStatus percentBelowHigh(const Bars& bars, Span& valid, int window, SeriesOut output);

struct StochasticLengths {
    int window = 0;
    int firstMean = 0;
    int secondMean = 0;
};

struct StochasticLines {
    SeriesOut raw;  ///< as `percentBelowHigh`, but counted up from the low
    SeriesOut firstMean;
    SeriesOut secondMean;  ///< of the first mean
};

KernelStatus stochasticKernel(const Bars& bars, Span& valid, StochasticLengths lengths,
                              const StochasticLines& lines);

}  // namespace morvalen::indicators
