#include "builtins/MovingWindow.h"

#include <functional>
#include <limits>
#include <vector>

#include "builtins/SlidingWindow.h"

namespace morvalen::builtins {
namespace {

/// Moves a window over the defined values; `term` summarises one of them and `result` reads a summary.
template <class Term, class Result>
void slideOverValues(Reals input, int length, RealsOut output, Term term, Result result) {
    if (length < 1)
        return;
    std::vector<float> copy;
    if (input.data() == output.data()) {
        copy.assign(input.begin(), input.end());
        input = copy;
    }
    slideWindow(
        output.first(input.size()), length, definedIn(input), [=](Index j, Index) { return term(input[j]); },
        [=](auto summary, Index, Index) { return static_cast<float>(result(summary)); });
}

struct Highest {
    float value = -std::numeric_limits<float>::infinity();

    friend Highest operator+(Highest a, Highest b) { return {std::max(a.value, b.value)}; }
};

struct Lowest {
    float value = std::numeric_limits<float>::infinity();

    friend Lowest operator+(Lowest a, Lowest b) { return {std::min(a.value, b.value)}; }
};

template <class Extreme>
void windowExtreme(Reals input, int length, RealsOut output) {
    slideOverValues(
        input, length, output, [](float value) { return Extreme{value}; },
        [](Extreme extreme) { return extreme.value; });
}

}  // namespace

void windowSum(Reals input, int length, RealsOut output) {
    slideOverValues(
        input, length, output, [](double value) { return value; }, std::identity{});
}

void windowMean(Reals input, int length, RealsOut output) {
    slideOverValues(
        input, length, output, [](double value) { return CountedSum{1, value}; },
        [](CountedSum window) { return window.sum / window.count; });
}

void windowMax(Reals input, int length, RealsOut output) {
    windowExtreme<Highest>(input, length, output);
}

void windowMin(Reals input, int length, RealsOut output) {
    windowExtreme<Lowest>(input, length, output);
}

}  // namespace morvalen::builtins
