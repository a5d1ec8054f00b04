#include "builtins/MovingWindow.h"

#include <limits>
#include <vector>

#include "builtins/SlidingWindow.h"

namespace morvalen::builtins {
namespace {

/// The public kernels may work in place, while a sliding window reads each element twice.
template <class Gapped, class Full>
void runKernel(Reals input, int length, RealsOut output, Gapped gapped, Full full) {
    if (length < 1)
        return;
    std::vector<float> copy;
    if (input.data() == output.data()) {
        copy.assign(input.begin(), input.end());
        input = copy;
    }
    splitAtGaps(input, length, output.first(input.size()), gapped, full);
}

/// For a summary that is made from one value and converts back to the window's result. shortcut(x, length,
/// out) is the shortcut of slideFullWindow over a series without gaps.
template <class Summary, class Shortcut>
void windowFold(Reals input, int length, RealsOut output, Shortcut shortcut) {
    const auto termsOf = [](Reals x) { return [x](Index j, Index) { return Summary{x[j]}; }; };
    const auto result = [](Summary summary, Index, Index) { return static_cast<float>(summary); };
    runKernel(
        input, length, output,
        [=](Reals x, RealsOut out) { slideWindow(out, length, definedIn(x), termsOf(x), result); },
        [=](Reals x, RealsOut out) {
            slideFullWindow(out, length, termsOf(x), result, shortcut(x, length, out));
        });
}

/// Whether each value of x is below the one before it (or above, when not `falling`). Only the first few
/// are tested one by one, since most stretches that are not steady give up there.
bool isSteady(Reals x, bool falling) {
    constexpr Index probe = 8;
    const Index pairs = std::ssize(x) - 1;
    const auto steadyAt = [&](Index j) { return falling ? x[j + 1] < x[j] : x[j + 1] > x[j]; };
    for (Index j = 0; j < std::min(probe, pairs); ++j)
        if (!steadyAt(j))
            return false;
    int steady = 1;
    if (falling) {
        for (Index j = probe; j < pairs; ++j)
            steady &= static_cast<int>(x[j + 1] < x[j]);
    } else {
        for (Index j = probe; j < pairs; ++j)
            steady &= static_cast<int>(x[j + 1] > x[j]);
    }
    return steady != 0;
}

/// Where every window of a round only falls or only rises, its extreme is its first or its last value: no
/// comparison can give another, nor other bits. `newestOnFalls` tells which is the extreme of a fall.
template <bool newestOnFalls>
auto steadyStretches(Reals x, Index length, RealsOut out) {
    return [=](Index anchor, Index steps) {
        if (length < 2)
            return false;
        const Index first = anchor - length + 1;
        const Reals stretch = x.subspan(first, length + steps - 1);
        const bool falling = stretch[1] < stretch[0];
        if (!isSteady(stretch, falling))
            return false;
        const Index from = falling == newestOnFalls ? anchor : first;
        std::copy_n(x.begin() + from, steps, out.begin() + anchor);
        return true;
    };
}

auto withoutShortcut(Reals, Index, RealsOut) {
    return noShortcut;
}

struct Highest {
    float value = -std::numeric_limits<float>::infinity();

    explicit operator float() const { return value; }
    friend Highest operator+(Highest a, Highest b) { return {std::max(a.value, b.value)}; }
};

struct Lowest {
    float value = std::numeric_limits<float>::infinity();

    explicit operator float() const { return value; }
    friend Lowest operator+(Lowest a, Lowest b) { return {std::min(a.value, b.value)}; }
};

}  // namespace

void windowSum(Reals input, int length, RealsOut output) {
    windowFold<double>(input, length, output, withoutShortcut);
}

void windowMean(Reals input, int length, RealsOut output) {
    const auto gapped = [length](Reals x, RealsOut out) {
        slideWindow(
            out, length, definedIn(x),
            [x](Index j, Index) {
                return CountedSum{1, x[j]};
            },
            [](CountedSum window, Index, Index) { return static_cast<float>(window.sum / window.count); });
    };
    const auto full = [length](Reals x, RealsOut out) {
        slideFullWindow(
            out, length, [x](Index j, Index) { return double{x[j]}; },
            [length](double sum, Index, Index) { return static_cast<float>(sum / length); });
    };
    runKernel(input, length, output, gapped, full);
}

void windowMax(Reals input, int length, RealsOut output) {
    windowFold<Highest>(input, length, output, steadyStretches<false>);
}

void windowMin(Reals input, int length, RealsOut output) {
    windowFold<Lowest>(input, length, output, steadyStretches<true>);
}

}  // namespace morvalen::builtins
