// What all numeric kernels share.
#include "app/indicators/kernels/Kernel.h"

#include "foundation/core/Undefined.h"

namespace morvalen::indicators {

// Trims missing values from the start, then fills later gaps in ascending order, so that a whole
// run takes the last value before it: 5, gap, gap becomes 5, 5, 5.
KernelStatus fillGaps(std::span<float> series, Span& valid) {
    float* const values = series.data();
    const auto isMissing = [&](int i) { return isUndefined(values[i]) || isGap(values[i]); };

    while (valid.first < valid.last && isMissing(valid.first))
        ++valid.first;
    if (valid.first >= valid.last)
        return KernelStatus::TooShort;
    for (int i = valid.first + 1; i <= valid.last; ++i) {
        if (isMissing(i))
            values[i] = values[i - 1];
    }
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
