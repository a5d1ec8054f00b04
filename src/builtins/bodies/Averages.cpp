// Moving averages and sums, and the functions made of them.

#include <initializer_list>

#include "builtins/MovingWindow.h"
#include "builtins/SlidingWindow.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

/// A total weight and the total of weight times value.
struct Weighted {
    double weight = 0;
    double sum = 0;

    friend Weighted operator+(Weighted a, Weighted b) { return {a.weight + b.weight, a.sum + b.sum}; }
    friend Weighted operator*(double factor, Weighted a) { return {factor * a.weight, factor * a.sum}; }
};

/// An element's weight is the anchor's plus its distance from the anchor, so only the first part changes as
/// the window moves.
struct RampSums {
    Weighted flat{};
    Weighted byDistance{};

    static RampSums of(Weighted element, Index distance) {
        return {element, static_cast<double>(distance) * element};
    }
    friend RampSums operator+(const RampSums& a, const RampSums& b) {
        return {a.flat + b.flat, a.byDistance + b.byDistance};
    }
    [[nodiscard]] Weighted total(double period, Index pastAnchor) const {
        return (period - static_cast<double>(pastAnchor)) * flat + byDistance;
    }
};

/// The weighted sums of windows without gaps, as slideFullWindow forms sums. Each round of windows holds one
/// anchor. A window's part before the anchor is weighed from the window's own start, and is the sum of the
/// suffix sums that a backward pass forms. Its part from the anchor on weighs the newest element `period`,
/// and is `period` times the plain sum less the sum of the earlier plain sums. No weight is multiplied in.
///
/// This sums the rounds from the one at `anchor` up to the one before `end`, and a round of `size` elements
/// ends at the last of them. value(j) is element j as a Number, and finish(i, total) takes the sums.
template <class Number, class Value, class Finish>
void rampRounds(Index period, Index anchor, Index end, Index size, Value value, Finish finish) {
    std::vector<Number> storage(2 * period);
    std::span before = std::span(storage).first(period);
    std::span nextBefore = std::span(storage).last(period);
    Number suffix{};
    Number weighted{};
    for (Index j = period - 2; j >= 0; --j)
        before[j] = weighted += suffix += value(anchor - period + 1 + j);

    for (; anchor < end; anchor += period) {
        const Index nextAnchor = anchor + period;
        // The part before the next anchor is summed only if this call sums that round.
        const bool last = nextAnchor >= end;
        const Index steps = std::min(period, size - anchor);
        Number plain{};
        Number earlier{};
        suffix = Number{};
        weighted = Number{};
        for (Index k = 0; k < steps; ++k) {
            earlier += plain;
            plain += value(anchor + k);
            finish(anchor + k, before[k] + (static_cast<double>(period) * plain - earlier));
            if (k > 0 && !last)
                nextBefore[period - 1 - k] = weighted += suffix += value(nextAnchor - k);
        }
        std::swap(before, nextBefore);
    }
}

/// finish(i, total) for each window, with total(sums, allWeights) made of its weighted sums. The rounds of
/// the second half of the series are summed beside those of the first, in the other lane of each pair, so
/// that no addition or division waits for the one before it; the rounds that are left over follow alone.
template <class Total, class Finish>
void fullRampSums(Reals x, Index period, Total total, Finish finish) {
    const Index size = std::ssize(x);
    const double allWeights = static_cast<double>(period) * (period + 1.0) / 2;
    const Index lane = (size - period + 1) / period / 2 * period;
    if (lane > 0) {
        rampRounds<Pair>(
            period, period - 1, period - 1 + lane, size,
            [=](Index j) {
                return Pair{static_cast<double>(x[j]), static_cast<double>(x[j + lane])};
            },
            [&](Index i, Pair sums) {
                const Pair results = total(sums, allWeights);
                finish(i, results[0]);
                finish(i + lane, results[1]);
            });
    }
    rampRounds<double>(
        period, period - 1 + 2 * lane, size, size, [=](Index j) { return double{x[j]}; },
        [&](Index i, double sums) { finish(i, total(sums, allWeights)); });
}

/// Weighs the defined values of each window 1 to `period`, the newest most. result(weighted) is a window's
/// result, and fullResult(sum, allWeights) the same for a window without gaps, on doubles or on pairs.
template <class Result, class FullResult>
void slideRamp(Reals series, int period, RealsOut results, Result result, FullResult fullResult) {
    const auto gapped = [=](Reals x, RealsOut out) {
        slideWindow(
            out, period, definedIn(x),
            [x](Index j, Index anchor) {
                return RampSums::of({1, x[j]}, j - anchor);
            },
            [=](const RampSums& sums, Index i, Index anchor) {
                return static_cast<float>(result(sums.total(period, i - anchor)));
            });
    };
    const auto full = [=](Reals x, RealsOut out) {
        fullRampSums(x, period, fullResult,
                     [=](Index i, double value) { out[i] = static_cast<float>(value); });
    };
    splitAtGaps(series, period, results, gapped, full);
}

void windowWeightedMean(Reals x, int period, RealsOut out) {
    slideRamp(
        x, period, out, [](Weighted window) { return window.sum / window.weight; },
        [](auto sum, double allWeights) { return sum / allWeights; });
}

void windowWeightedSum(Reals x, int period, RealsOut out) {
    slideRamp(
        x, period, out, [](Weighted window) { return window.sum; }, [](auto sum, double) { return sum; });
}

std::vector<float> meansOf(Reals x, int period) {
    std::vector<float> means = undefinedSeries(x.size());
    windowMean(x, period, means);
    return means;
}

/// Fills the vectors with averages of the periods from, from + step ... up to `to`, and returns the next
/// period. Each average begins where the one before it had its first result.
int fillNet(Reals x, int from, int to, int step, std::initializer_list<RealsOut> vectors) {
    Index period = from;
    Index first = 0;
    for (const RealsOut out : vectors) {
        if (period > to)
            break;
        if (period >= 1 && !x.empty()) {
            // A vector that the caller leaves out still has its place in the chain of starts.
            const bool wanted = !out.empty();
            if (wanted)
                windowMean(x.subspan(first), static_cast<int>(period), out.subspan(first));
            first += period - 1;
            if (first >= std::ssize(x)) {
                first = std::ssize(x) - 1;
                if (wanted)
                    out[first] = undefinedFloat;
            }
        }
        period += step;
    }
    return truncateToInt(static_cast<double>(period));
}

}  // namespace

Status simpleAverage(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowMean);
}

Status sum(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowSum);
}

Status weightedSum(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowWeightedSum);
}

Status weightedAverage(Reals x, int period, RealsOut out) {
    if (period < 1)
        return Status::BadParameter;
    windowWeightedMean(x, period, out);
    setLeadUndefined(out, period - 1);
    return Status::Ok;
}

Status exponentialAverage(Reals x, int period, RealsOut out) {
    if (period < 1)
        return Status::BadParameter;
    setLeadUndefined(out, period);
    if (period >= std::ssize(x))
        return Status::Ok;

    CountedSum seed;
    for (const float value : x.first(period))
        if (isDefined(value))
            seed = seed + CountedSum{1, value};

    const double factor = 2 / (period + 1.0);
    bool started = seed.count > 0;
    double average = started ? seed.sum / seed.count : undefinedFloat;
    for (Index i = period; i < std::ssize(x); ++i) {
        if (isDefined(x[i])) {
            average = started ? (1 - factor) * average + factor * x[i] : x[i];
            started = true;
        }
        out[i] = static_cast<float>(average);
    }
    return Status::Ok;
}

Status centredAverage(Reals x, int period, RealsOut out) {
    if (period < 1)
        return Status::BadParameter;
    const std::vector<float> trailing = meansOf(x, period);
    shift(trailing, -((period - 1) / 2), out);
    return Status::Ok;
}

void variableSimpleAverage(Reals x, Reals periods, RealsOut out) {
    withVariablePeriod(x, periods, 1, 0, out, windowMean);
}

void variableWeightedAverage(Reals x, Reals periods, RealsOut out) {
    withVariablePeriod(x, periods, 1, 0, out, windowWeightedMean);
}

void sumOfDefined(Reals x, int count, RealsOut out) {
    if (count < 1)
        return;
    std::vector<float> sums;
    std::ranges::copy_if(x, std::back_inserter(sums), isDefined<float>);
    windowSum(sums, count, sums);

    Index seen = 0;
    for (Index i = 0; i < std::ssize(x); ++i)
        if (isDefined(x[i]) && ++seen >= count)
            out[i] = sums[seen - 1];
}

Status averageOscillator(Call& call, Reals x, int firstPeriod, int secondPeriod, RealsOut out) {
    if (firstPeriod < 1 || secondPeriod < 1)
        return Status::BadParameter;
    const Index lead = std::max(firstPeriod, secondPeriod) - 1;
    if (call.consume(lead, out)) {
        const std::vector<float> first = meansOf(x, firstPeriod);
        const std::vector<float> second = meansOf(x, secondPeriod);
        subtract(Reals(first).subspan(lead), Reals(second).subspan(lead), out.subspan(lead));
    }
    return Status::Ok;
}

Status coppock(Call& call, Reals x, int averagePeriod, int lag, int sumPeriod, RealsOut out) {
    if (averagePeriod < 1 || lag < 1 || sumPeriod < 1)
        return Status::BadParameter;
    const Index firstChange = Index{averagePeriod} - 1 + lag;
    if (!call.consume(firstChange + sumPeriod - 1, out))
        return Status::Ok;

    const std::vector<float> means = meansOf(x, averagePeriod);
    std::vector<float> changes = undefinedSeries(x.size() - firstChange);
    for (Index i = firstChange; i < std::ssize(x); ++i) {
        const float base = means[i - lag];
        if (bothDefined(base, means[i]) && std::abs(base) > nearZero)
            changes[i - firstChange] = static_cast<float>(double{means[i]} / std::max(base, nearZero) - 1);
    }
    windowWeightedSum(changes, sumPeriod, out.subspan(firstChange));
    return Status::Ok;
}

void fishnet(Reals x, int from, int to, int step, RealsOut v1, RealsOut v2, RealsOut v3, RealsOut v4,
             RealsOut v5, RealsOut v6, RealsOut v7, RealsOut v8, int& nextPeriod) {
    nextPeriod = fillNet(x, from, to, step, {v1, v2, v3, v4, v5, v6, v7, v8});
}

void fishnetUpTo(Call& call, Reals x, int from, int to, int step, int lastIndex, RealsOut v1, RealsOut v2,
                 RealsOut v3, RealsOut v4, RealsOut v5, RealsOut v6, RealsOut v7, int& nextPeriod) {
    const Index size = std::clamp<Index>(lastIndex - call.first() + 1, 0, call.size());
    nextPeriod = fillNet(x.first(size), from, to, step, {v1, v2, v3, v4, v5, v6, v7});
}

}  // namespace morvalen::builtins::bodies
