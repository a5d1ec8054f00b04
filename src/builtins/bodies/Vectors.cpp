// Functions that make vectors or move their elements about without calculating.

#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

/// `from` and `to` are the caller's indices.
template <class Element>
void copyWithRange(const Call& call, std::span<const Element> x, Element value, int from, int to,
                   std::span<Element> out) {
    std::ranges::copy(x, out.begin());
    // `to` is included, hence the + 1. For a window of 5 elements that starts at index 10, a range
    // of 12 to 20 gives begin 2 and end 5. Keeping `end` at or above `begin` makes a reversed
    // range change nothing.
    const Index begin = std::clamp<Index>(from - call.first(), 0, call.size());
    const Index end = std::clamp<Index>(to - call.first() + 1, begin, call.size());
    std::fill(out.begin() + begin, out.begin() + end, value);
}

}  // namespace

void patch(Reals x, float replacement, RealsOut out) {
    std::ranges::transform(x, out.begin(),
                           [=](float value) { return isDefined(value) ? value : replacement; });
}

// Elements before the first defined one stay undefined, since there is nothing yet to carry
// forward.
void fillGaps(Reals x, RealsOut out) {
    float latest = undefinedFloat;
    for (Index i = 0; i < std::ssize(x); ++i) {
        if (isDefined(x[i]))
            latest = x[i];
        out[i] = latest;
    }
}

void reverse(Reals x, RealsOut out) {
    std::ranges::reverse_copy(x, out.begin());
}

// With 5 elements and lag 2, the first 3 land at positions 2 to 4, and positions 0 and 1 become
// undefined. With lag -2 the last 3 land at 0 to 2. A lag of the size or more leaves nothing
// defined.
void shift(Reals x, int lag, RealsOut out) {
    const Index lost = std::min(std::abs(Index{lag}), std::ssize(x));
    const Index kept = std::ssize(x) - lost;
    std::ranges::copy(lag >= 0 ? x.first(kept) : x.last(kept), out.begin() + (lag >= 0 ? lost : 0));
    setUndefined(lag >= 0 ? out.first(lost) : out.last(lost));
}

void variableShift(Reals x, Reals lags, RealsOut out) {
    for (Index i = 0; i < std::ssize(x); ++i) {
        const int lag = integerOrUndefined(lags[i]);
        // Lags are truncated, so 2.9 looks 2 back and -0.5 looks 0 back. One that reaches before
        // the window's first element gives undefined.
        out[i] = lag >= 0 && lag <= i ? x[i - lag] : undefinedFloat;
    }
}

void indices(Call& call, int offset, RealsOut out) {
    for (Index i = 0; i < call.size(); ++i)
        out[i] = static_cast<float>(offset + call.first() + i);
}

void constant(float value, RealsOut out) {
    std::ranges::fill(out, value);
}

void setReals(Call& call, Reals x, float value, int from, int to, RealsOut out) {
    copyWithRange(call, x, value, from, to, out);
}

void setIntegers(Call& call, Integers x, int value, int from, int to, IntegersOut out) {
    copyWithRange(call, x, value, from, to, out);
}

void splitBySign(Reals x, Reals y, RealsOut negative, RealsOut zero, RealsOut positive, int& result) {
    for (Index i = 0; i < std::ssize(x); ++i) {
        const float key = x[i];
        // An undefined key makes the value undefined first, so whatever the comparisons below say
        // of that key, nothing from `y` gets through.
        const float value = isDefined(key) ? y[i] : undefinedFloat;
        negative[i] = key < 0 ? value : undefinedFloat;
        zero[i] = key == 0 ? value : undefinedFloat;
        positive[i] = key > 0 ? value : undefinedFloat;
    }
    result = 0;
}

void firstDefined(Call& call, Reals x, int from, int& result) {
    const Reals all = call.whole(x);
    const auto begin = all.begin() + std::clamp<Index>(from, 0, std::ssize(all));
    const auto found = std::find_if(begin, all.end(), isDefined<float>);
    // The position counts from the start of the whole series, not of the window; -1 means that
    // nothing from `from` on is defined.
    result = found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

}  // namespace morvalen::builtins::bodies
