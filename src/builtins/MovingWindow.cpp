#include "builtins/MovingWindow.h"

#include <algorithm>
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

/// A count of values and their sum, side by side in the two lanes of a pair, and as one element's are kept.
struct Counted {
    struct Element {
        float count;
        float value;
    };

    Pair lanes;

    Counted() = default;
    explicit Counted(Element element) : lanes{element.count, element.value} {}

    [[nodiscard]] double mean() const { return lanes[1] / lanes[0]; }
    friend Counted operator+(Counted a, Counted b) {
        Counted joined;
        joined.lanes = a.lanes + b.lanes;
        return joined;
    }
};

/// Whether some value of x is not a number; in a loop that tests all of them, several at once.
bool holdsNaN(Reals x) {
    int found = 0;
    for (const float value : x)
        found |= static_cast<int>(value != value);
    return found != 0;
}

/// The rounds of slideFilledRounds over x, whose gaps are filled in with `filler`. termOf(defined, value) is
/// what an element's summary is made from, given the filler when the element is a gap, and that summary must
/// join any other without changing it. finish(windows, last) takes the rounds' sums.
template <class Summary, class TermOf, class Finish>
void slideFilled(Reals x, Index length, RealsOut out, float filler, TermOf termOf, Finish finish) {
    const auto term = [=](Index j) {
        const bool defined = isDefined(x[j]);
        return termOf(defined, defined ? x[j] : filler);
    };
    slideFilledRounds<Summary>(
        std::ssize(x), length, definedIn(x), term, termOf(false, filler), finish,
        [out](Index from, Index to) { std::fill(out.begin() + from, out.begin() + to, undefinedFloat); });
}

/// The finish of slideFilled that stores each window's summary, as a float.
auto storedIn(RealsOut out) {
    return [out]<class Summary>(std::span<const Summary> windows, Index last) {
        for (Index k = 0; k < std::ssize(windows); ++k)
            out[last + k] = static_cast<float>(windows[k]);
    };
}

/// For a summary that is made from one value and converts back to the window's result. shortcut(x, length,
/// out) is the shortcut of slideFullWindow over a series without gaps. A gap is filled with `filler`, which
/// leaves every extreme as it is, unless it is not a number: the comparisons of a window that holds one are
/// then made only with its values, as they come.
template <class Summary, class Shortcut>
void windowFold(Reals input, int length, RealsOut output, float filler, Shortcut shortcut) {
    const auto termsOf = [](Reals x) { return [x](Index j, Index) { return Summary{x[j]}; }; };
    const auto result = [](Summary summary, Index, Index) { return static_cast<float>(summary); };
    const auto gapped = [=](Reals x, RealsOut out) {
        if (holdsNaN(x)) {
            slideWindow(out, length, definedIn(x), termsOf(x), result);
            return;
        }
        slideFilled<Summary>(
            x, length, out, filler, [](bool, float value) { return value; }, storedIn(out));
    };
    runKernel(input, length, output, gapped, [=](Reals x, RealsOut out) {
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

Pair pairOf(float first, float second) {
    return Pair{static_cast<double>(first), static_cast<double>(second)};
}

/// The sums of windows without gaps, with those of two halves of the series side by side.
void fullWindowSums(Reals x, Index length, RealsOut out) {
    const Index left = slidePairedRounds(
        std::ssize(x), length, [x](Index j, Index, Index lane) { return pairOf(x[j], x[j + lane]); },
        [&](std::span<const Pair> windows, Index anchor, Index lane) {
            for (Index k = 0; k < std::ssize(windows); ++k)
                out[anchor + k] = static_cast<float>(windows[k][0]);
            for (Index k = 0; k < std::ssize(windows); ++k)
                out[anchor + lane + k] = static_cast<float>(windows[k][1]);
        });
    slideFullRounds(
        std::ssize(x), length, [x](Index j, Index) { return double{x[j]}; },
        [&](std::span<const double> windows, Index anchor) {
            for (Index k = 0; k < std::ssize(windows); ++k)
                out[anchor + k] = static_cast<float>(windows[k]);
        },
        left);
}

/// The means of windows without gaps, with the sums of slideFullWindow. Each division would wait for the one
/// before it, so the rounds of the second half of the series are summed and divided beside those of the
/// first, in the other lane of each pair. The rounds that are left over then follow alone.
void fullWindowMeans(Reals x, Index length, RealsOut out) {
    const Index size = std::ssize(x);
    const auto meanOf = [length](double sum, Index, Index) { return static_cast<float>(sum / length); };
    const Index lane = (size - length + 1) / length / 2 * length;
    if (lane > 0) {
        const Pair divisor = {static_cast<double>(length), static_cast<double>(length)};
        const auto store = [&](Index i, Pair means) {
            out[i] = static_cast<float>(means[0]);
            out[i + lane] = static_cast<float>(means[1]);
        };
        std::vector<Pair> storage(2 * length);
        std::span before = std::span(storage).first(length);
        std::span nextBefore = std::span(storage).last(length);
        for (Index j = length - 2; j >= 0; --j)
            before[j] = pairOf(x[j], x[lane + j]) + before[j + 1];
        for (Index anchor = length - 1; anchor < length - 1 + lane; anchor += length) {
            const Index next = anchor + length;
            const Index nextInSecond = std::min(next + lane, size - 1);
            Pair forward = pairOf(x[anchor], x[anchor + lane]);
            Pair backward{};
            store(anchor, (before[0] + forward) / divisor);
            for (Index k = 1; k < length; ++k) {
                forward = forward + pairOf(x[anchor + k], x[anchor + lane + k]);
                store(anchor + k, (before[k] + forward) / divisor);
                backward = pairOf(x[next - k], x[nextInSecond - k]) + backward;
                nextBefore[length - 1 - k] = backward;
            }
            std::swap(before, nextBefore);
        }
    }
    const Index done = 2 * lane;
    slideFullWindow(
        out, length, [x](Index j, Index) { return double{x[j]}; }, meanOf,
        [done](Index anchor, Index) { return anchor < done; });
}

}  // namespace

// A sum takes its gaps as negative zeros, which change no sum, not even one of zero.

void windowSum(Reals input, int length, RealsOut output) {
    const auto gapped = [length](Reals x, RealsOut out) {
        slideFilled<double>(
            x, length, out, -0.0f, [](bool, float value) { return value; }, storedIn(out));
    };
    runKernel(input, length, output, gapped,
              [length](Reals x, RealsOut out) { fullWindowSums(x, length, out); });
}

void windowMean(Reals input, int length, RealsOut output) {
    const auto gapped = [length](Reals x, RealsOut out) {
        const auto termOf = [](bool defined, float value) {
            return Counted::Element{defined ? 1.0f : 0.0f, value};
        };
        slideFilled<Counted>(x, length, out, -0.0f, termOf,
                             [out](std::span<const Counted> windows, Index last) {
                                 for (Index k = 0; k < std::ssize(windows); ++k)
                                     out[last + k] = static_cast<float>(windows[k].mean());
                             });
    };
    runKernel(input, length, output, gapped,
              [length](Reals x, RealsOut out) { fullWindowMeans(x, length, out); });
}

void windowMax(Reals input, int length, RealsOut output) {
    windowFold<Highest>(input, length, output, -std::numeric_limits<float>::infinity(),
                        steadyStretches<false>);
}

void windowMin(Reals input, int length, RealsOut output) {
    windowFold<Lowest>(input, length, output, std::numeric_limits<float>::infinity(), steadyStretches<true>);
}

}  // namespace morvalen::builtins
