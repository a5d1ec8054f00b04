// Strength indices, momentum, growth, and series set in relation to a base.

#include <limits>

#include "builtins/SlidingWindow.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

constexpr int shortestStrengthPeriod = 2;

/// The total rise and the total fall of a window, both positive.
struct Moves {
    double up = 0;
    double down = 0;

    friend Moves operator+(Moves a, Moves b) { return {a.up + b.up, a.down + b.down}; }
};

/// Sets out[i], for each element i from `period` on, to strength(moves, i) of the window of `period` steps
/// that ends at i, or to the undefined value when that window has no step.
/// The same for two windows side by side.
struct PairedMoves {
    Pair up{};
    Pair down{};

    friend PairedMoves operator+(PairedMoves a, PairedMoves b) { return {a.up + b.up, a.down + b.down}; }
};

/// Sets out[i], for each element i from `period` on, to strength(moves, i) of the window of `period` steps
/// that ends at i, or to the undefined value when that window has no step. Unless the strengths must be
/// made `inOrder`, the rounds of two halves of a series without gaps are summed side by side.
template <bool inOrder, class Strength>
void windowMoves(Reals x, int period, RealsOut out, Strength strength) {
    // Rises and falls come in no order that a branch could foresee.
    const auto moveAt = [x](Index j) {
        const double change = double{x[j + 1]} - x[j];
        const double rise = change > 0 ? change : 0.0;
        return Moves{rise, rise - change};
    };

    // Step j leads to element j + 1.
    const RealsOut steps = out.subspan(1);
    const Index lead = gapFreeFrom(x);
    const Index gapFree = lead + period <= std::ssize(steps) ? lead : std::ssize(steps);
    slideWindow(
        steps.first(std::min(gapFree + period - 1, std::ssize(steps))), period,
        [x](Index j) { return bothDefined(x[j], x[j + 1]); }, [=](Index j, Index) { return moveAt(j); },
        [&](Moves window, Index j, Index) { return strength(window, j + 1); });
    if (gapFree >= std::ssize(steps))
        return;

    // A round of windows is summed first and finished afterwards, by a loop that does several at once.
    const RealsOut full = out.subspan(1 + gapFree);
    const auto finish = [&](std::span<const Moves> windows, Index anchor) {
        for (Index k = 0; k < std::ssize(windows); ++k)
            full[anchor + k] = strength({windows[k].up, windows[k].down}, 1 + gapFree + anchor + k);
    };
    Index left = 0;
    if constexpr (!inOrder) {
        const Reals y = x.subspan(gapFree);
        std::vector<Moves> lanes(2 * period);
        left = slidePairedRounds(
            std::ssize(full), period,
            [=](Index j, Index, Index lane) {
                const Pair change =
                    Pair{double{y[j + 1]}, double{y[j + 1 + lane]}} - Pair{double{y[j]}, double{y[j + lane]}};
                const Pair rise = change > Pair{} ? change : Pair{};
                return PairedMoves{rise, rise - change};
            },
            [&](std::span<const PairedMoves> windows, Index anchor, Index lane) {
                for (Index k = 0; k < period; ++k) {
                    lanes[k] = {windows[k].up[0], windows[k].down[0]};
                    lanes[period + k] = {windows[k].up[1], windows[k].down[1]};
                }
                finish(std::span(lanes).first(period), anchor);
                finish(std::span(lanes).last(period), anchor + lane);
            });
    }
    slideFullRounds(
        std::ssize(full), period, [=](Index j, Index) { return moveAt(gapFree + j); }, finish, left);
}

// These three are without a branch, so that a loop over them does several elements at once.

/// The index of a window that has no rises or no falls.
template <class Real>
float oneSidedStrength(Real up, Real down) {
    return down > 0 ? -100.0f : up > 0 ? 100.0f : 0.0f;
}

float strengthOf(Moves window) {
    const auto up = static_cast<float>(window.up);
    const auto down = static_cast<float>(window.down);
    return up <= 0 || down <= 0 ? oneSidedStrength(up, down) : 100 - 200 / (up / down + 1);
}

float preciseStrengthOf(Moves window) {
    const double up = window.up;
    const double down = window.down;
    const auto mixed = static_cast<float>(100 - 200 * down / (up + down));
    return up <= 0 || down <= 0 ? oneSidedStrength(up, down) : mixed;
}

template <float (*strength)(Moves)>
void windowStrength(Reals x, int period, RealsOut out) {
    windowMoves<false>(x, period, out, [](Moves window, Index) { return strength(window); });
}

void windowStrengthRatio(Reals x, int period, RealsOut out) {
    // Each strength may be the one before it.
    windowMoves<true>(x, period, out, [&](Moves window, Index i) {
        if (window.down > 0)
            return static_cast<float>(window.up / window.down);
        return i > period ? out[i - 1] : 100.0f;
    });
}

template <class Kernel>
Status overMoves(Call& call, Reals x, int period, RealsOut out, Kernel kernel) {
    if (period < shortestStrengthPeriod)
        return Status::BadParameter;
    if (call.consume(period, out))
        kernel(x, period, out);
    return Status::Ok;
}

/// Sets each element from `lag` on to change(the value `lag` elements earlier, the value itself).
template <class Change>
void compareWithEarlier(Reals x, Index lag, RealsOut out, Change change) {
    for (Index i = lag; i < std::ssize(x); ++i)
        out[i] = bothDefined(x[i - lag], x[i]) ? change(x[i - lag], x[i]) : undefinedFloat;
}

/// A period of n compares with the first of the last n elements, which lies n - 1 back.
template <class Change>
Status momentum(Call& call, Reals x, int period, RealsOut out, Change change) {
    return overWholePeriods(call, x, period, out,
                            [&](auto...) { compareWithEarlier(x, period - 1, out, change); });
}

float compoundedPercent(double ratio, int times) {
    return static_cast<float>((std::pow(ratio, times) - 1) * 100);
}

/// Sets the elements before the first one that `qualifies` undefined, and returns that one's position.
template <class Predicate>
Index skipToBase(RealsOut out, Predicate qualifies) {
    Index base = 0;
    while (base < std::ssize(out) && !qualifies(base))
        out[base++] = undefinedFloat;
    return base;
}

}  // namespace

Status strengthIndex(Call& call, Reals x, int period, RealsOut out) {
    return overMoves(call, x, period, out, windowStrength<strengthOf>);
}

Status preciseStrengthIndex(Call& call, Reals x, int period, RealsOut out) {
    return overMoves(call, x, period, out, windowStrength<preciseStrengthOf>);
}

Status strengthRatio(Call& call, Reals x, int period, RealsOut out) {
    return overMoves(call, x, period, out, windowStrengthRatio);
}

void variableStrengthIndex(Reals x, Reals periods, RealsOut out) {
    withVariablePeriod(x, periods, shortestStrengthPeriod, 1, out, windowStrength<strengthOf>);
}

Status absoluteMomentum(Call& call, Reals x, int period, RealsOut out) {
    return momentum(call, x, period, out, [](float base, float value) { return value - base; });
}

Status relativeMomentum(Call& call, Reals x, int period, RealsOut out) {
    return momentum(call, x, period, out, [](float base, float value) {
        return std::abs(base) > nearZero ? percentChange(base, value) : undefinedFloat;
    });
}

Status relativeChange(Reals x, int lag, RealsOut out) {
    if (lag < 1)
        return Status::BadParameter;
    setLeadUndefined(out, lag);
    compareWithEarlier(x, lag, out, percentChange);
    return Status::Ok;
}

Status symmetricChange(Reals x, int lag, RealsOut out) {
    if (lag < 1)
        return Status::BadParameter;
    const Index end = std::ssize(x) - lag;
    setLeadUndefined(out, std::clamp<Index>(end, 0, lag));
    for (Index i = lag; i < end; ++i) {
        const double now = x[i];
        const double divisor = now + x[i + lag];
        const bool known = isDefined(x[i]) && bothDefined(x[i - lag], x[i + lag]) && divisor != 0;
        out[i] = known ? static_cast<float>((now - x[i - lag]) / divisor * 200) : undefinedFloat;
    }
    return Status::Ok;
}

Status annualGrowth(Reals x, int barsPerYear, int lag, RealsOut out) {
    if (lag < 1 || lag >= barsPerYear)
        return Status::BadParameter;
    setLeadUndefined(out, lag);
    compareWithEarlier(x, lag, out, [times = barsPerYear / lag](double base, double value) {
        return base == 0 || value / base < 0 ? undefinedFloat : compoundedPercent(value / base, times);
    });
    return Status::Ok;
}

Status smoothedGrowth(Reals x, int period, int divisor, RealsOut out) {
    if (divisor < 1 || divisor >= period)
        return Status::BadParameter;
    setLeadUndefined(out, period);
    const int times = truncateToInt(period / (divisor + 0.5));
    // Each value is set against the window that ends just before it.
    slideWindow(
        out.subspan(1), period, definedIn(x),
        [x](Index j, Index) {
            return CountedSum{1, x[j]};
        },
        [=](CountedSum before, Index last, Index) {
            const float value = x[last + 1];
            if (before.count < period || before.sum == 0 || isUndefined(value))
                return undefinedFloat;
            const double ratio = value / (before.sum / period);
            return ratio > 0 ? compoundedPercent(ratio, times) : undefinedFloat;
        });
    return Status::Ok;
}

void relativeToSeries(Reals x, Reals y, RealsOut out) {
    const auto hasRatio = [=](Index i) { return bothDefined(x[i], y[i]) && y[i] != 0; };
    const auto ratio = [=](Index i) { return double{x[i]} / y[i]; };
    const Index base = skipToBase(out, [&](Index i) { return hasRatio(i) && x[i] != 0; });
    for (Index i = base; i < std::ssize(x); ++i)
        out[i] = hasRatio(i) ? static_cast<float>(ratio(i) / ratio(base)) : undefinedFloat;
}

void relativeToFirst(Reals x, RealsOut out) {
    const Index base = skipToBase(out, [x](Index i) { return isDefined(x[i]) && std::abs(x[i]) > nearZero; });
    for (Index i = base; i < std::ssize(x); ++i)
        out[i] = isDefined(x[i]) ? x[i] / x[base] : undefinedFloat;
}

void normalise(Reals x, Reals y, int rebase, RealsOut out) {
    if (!rebase) {
        std::ranges::copy(y, out.begin());
        return;
    }
    const Index base = skipToBase(out, definedIn(x));
    double level = 0;
    for (Index i = base; i < std::ssize(x); ++i) {
        if (i == base)
            level = x[i];
        else if (bothDefined(y[i], y[i - 1]) && std::abs(y[i - 1]) > nearZero)
            level = level * y[i] / y[i - 1];
        out[i] = static_cast<float>(level);
    }
}

}  // namespace morvalen::builtins::bodies
