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

/// For a summary that is made from one value and converts back to the window's result.
template <class Summary>
void windowFold(Reals input, int length, RealsOut output) {
    const auto termsOf = [](Reals x) { return [x](Index j, Index) { return Summary{x[j]}; }; };
    const auto result = [](Summary summary, Index, Index) { return static_cast<float>(summary); };
    runKernel(
        input, length, output,
        [=](Reals x, RealsOut out) { slideWindow(out, length, definedIn(x), termsOf(x), result); },
        [=](Reals x, RealsOut out) { slideFullWindow(out, length, termsOf(x), result); });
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
    windowFold<double>(input, length, output);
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
    windowFold<Highest>(input, length, output);
}

void windowMin(Reals input, int length, RealsOut output) {
    windowFold<Lowest>(input, length, output);
}

}  // namespace morvalen::builtins
