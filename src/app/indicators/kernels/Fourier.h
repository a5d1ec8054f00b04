// Projects a series as an exponential trend plus its strongest cycles.
#pragma once

#include <complex>

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

struct ProjectionSettings {
    int windowLength = 0;  ///< the values that are analysed
    int forward = 0;       ///< the bars at the end that are left out of the analysis
    int modes = 0;         ///< the Fourier terms that are kept
};

/// Writes the model from the second bar on, whatever `valid` says. The analysed values must be positive.
KernelStatus fourierProjectionKernel(SeriesIn input, Span& valid, ProjectionSettings settings,
                                     SeriesOut output);

using ComplexSeries = std::vector<std::complex<double>>;

/// The discrete Fourier transform of any length. Its cost per value is the sum of the length's prime factors.
[[nodiscard]] ComplexSeries mixedRadixDft(const ComplexSeries& values);

}  // namespace morvalen::indicators
