// What all numeric kernels share. A kernel is a pure function over spans of one length.
#pragma once

#include <span>

namespace morvalen::indicators {

/// A stretch of a series, both ends included. A kernel moves `first` past the bars that its result lacks.
struct Span {
    int first = 0;
    int last = -1;
};

enum class KernelStatus {
    Ok = 1,
    TooShort = -1,    ///< too few values for the windows asked for
    BadSetting = -3,  ///< a length or factor outside its range
};

/// Moves `valid.first` past the missing values at the start, and lets every later gap take the value before
/// it. Too short, and nothing is filled, when no value lies before the last bar.
KernelStatus fillGaps(std::span<float> series, Span& valid);

}  // namespace morvalen::indicators
