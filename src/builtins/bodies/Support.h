// Small pieces that several families of functions share.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "builtins/bodies/Bodies.h"

namespace morvalen::builtins::bodies {

/// Smaller magnitudes than this are not divided by.
inline constexpr float nearZero = 1e-6f;

inline std::vector<float> undefinedSeries(std::size_t size) {
    return std::vector<float>(size, undefinedFloat);
}

inline void setUndefined(RealsOut out) {
    std::ranges::fill(out, undefinedFloat);
}

/// Marks the elements before a function's first result, as far as the window has them.
inline void setLeadUndefined(RealsOut out, Index count) {
    setUndefined(out.first(std::min(count, std::ssize(out))));
}

/// Evaluates both sides, which leaves a loop without branches for the compiler to vectorise.
inline bool bothDefined(float a, float b) {
    return static_cast<int>(isDefined(a)) & static_cast<int>(isDefined(b));
}

/// Truncates toward zero; the undefined integer for a value that is missing or that no integer can hold.
inline int integerOrUndefined(float value) {
    constexpr float limit = 2147483648.0f;
    return isDefined(value) && std::abs(value) < limit ? static_cast<int>(value) : undefinedInt;
}

/// The change from `base` to `value` in percent.
inline float percentChange(float base, float value) {
    if (!bothDefined(base, value) || base == 0)
        return undefinedFloat;
    return static_cast<float>((double{value} / base - 1) * 100);
}

/// The frame of a function whose first result needs one whole period; `kernel` is called as `windowSum` is.
template <class Kernel>
Status overWholePeriods(Call& call, Reals x, int period, RealsOut out, Kernel kernel) {
    if (period < 1)
        return Status::BadParameter;
    if (call.consume(period - 1, out))
        kernel(x, period, out);
    return Status::Ok;
}

/// Runs a kernel with each element's own period, one stretch of equal periods at a time. The kernel reads
/// period + `extra` elements for a result; an element with fewer behind it, or with a period below
/// `shortest`, is undefined.
template <class Kernel>
void withVariablePeriod(Reals x, Reals periods, int shortest, int extra, RealsOut out, Kernel kernel) {
    setUndefined(out);
    for (Index begin = 0, end = 0; begin < std::ssize(x); begin = end) {
        const int period = integerOrUndefined(periods[begin]);
        end = begin + 1;
        while (end < std::ssize(x) && integerOrUndefined(periods[end]) == period)
            ++end;
        if (period < shortest)
            continue;
        const Index first = std::max<Index>(begin + 1 - period - extra, 0);
        kernel(x.subspan(first, end - first), period, out.subspan(first, end - first));
    }
}

}  // namespace morvalen::builtins::bodies
