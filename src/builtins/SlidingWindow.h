// Moves a window over a series.
//
// A running sum that subtracts what leaves the window drifts, never returns to an exact zero, and is spoilt
// for good by one infinity. So nothing is ever subtracted here. One element of the window is its anchor: the
// elements before it are summed backwards, keeping each partial sum, and those after it forwards as they
// enter. Every window that holds the anchor is then the sum of two parts, and when the anchor leaves, a new
// one is chosen. That costs three additions per element, whatever the window's length.
//
// Any associative "sum" will do, a maximum too. And since the anchor lies in every window that it serves,
// values measured from it give variances that do not cancel.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "builtins/Call.h"

namespace morvalen::builtins {

/// Sets out[i], for each i from length - 1 on, from the elements i - length + 1 .. i. `length` is positive.
///
/// - has(j) tells whether element j takes part. A window in which none does gives `ifEmpty`.
/// - term(j, anchor) is the summary of element j alone. Summaries are joined as `earlier + later`, and a
///   default-constructed one stands for no elements.
/// - result(summary, i, anchor) is the value for the window that ends at i. It is called in order of i.
template <class Value, class Has, class Term, class Result>
void slideWindow(std::span<Value> out, Index length, Has has, Term term, Result result,
                 Value ifEmpty = undefinedFloat) {
    using Summary = decltype(term(0, 0));
    const Index size = std::ssize(out);
    if (length > size)
        return;

    // before[k] summarises the elements from the k-th of the round's first window up to the anchor.
    std::vector<Summary> before(length);
    for (Index last = length - 1; last < size;) {
        const Index first = last - length + 1;
        Index anchor = last;
        while (anchor >= first && !has(anchor))
            --anchor;
        if (anchor < first) {
            for (; last < size && !has(last); ++last)
                out[last] = ifEmpty;
            continue;
        }

        Summary sum{};
        before[anchor - first] = sum;
        for (Index j = anchor - 1; j >= first; --j) {
            if (has(j)) [[likely]]
                sum = term(j, anchor) + sum;
            before[j - first] = sum;
        }

        sum = term(anchor, anchor);
        out[last] = result(before[0] + sum, last, anchor);
        const Index roundEnd = std::min(anchor + length, size);
        for (Index k = 1; ++last < roundEnd; ++k) {
            if (has(last)) [[likely]]
                sum = sum + term(last, anchor);
            out[last] = result(before[k] + sum, last, anchor);
        }
    }
}

/// slideWindow's rounds, with its anchors and so with its sums bit for bit, for a summary that has a value
/// which joins on either side without changing a bit. term(j) gives what element j's summary is made from,
/// or `nothing`, which makes that value, for an element that does not take part; so the loops over a round
/// need not tell the two apart and have no branch that depends on where the gaps fall.
///
/// The anchors are found first. Then the part before the next round's anchor is summed beside each round's
/// windows, and the rounds of the second half of the series beside those of the first, so that four sums
/// that do not wait for each other share each step.
///
/// finish(windows, last) is given the sums of the windows that end at last, last + 1 ..., in order, and
/// empty(from, to) the positions from .. to - 1 whose windows have no element that takes part.
template <class Summary, class Has, class Term, class Finish, class Empty>
void slideFilledRounds(Index size, Index length, Has has, Term term, decltype(term(0)) nothing, Finish finish,
                       Empty empty) {
    using Stored = decltype(term(0));
    if (length > size)
        return;

    // The terms, with `length` of nothing on either side, which a lane reads when it runs past the end of
    // its round to keep step with the other. They are kept as small as they come, and made summaries where
    // they are used.
    const auto padded = std::make_unique_for_overwrite<Stored[]>(size + 2 * length);
    std::fill_n(padded.get(), length, nothing);
    std::fill_n(padded.get() + length + size, length, nothing);
    for (Index j = 0; j < size; ++j)
        padded[length + j] = term(j);
    const Stored* const stored = padded.get() + length;
    const auto terms = [stored](Index j) { return Summary{stored[j]}; };

    // A round by the end of its first window and its anchor, the last element of that window that takes
    // part. Its windows end where the anchor leaves them.
    struct Round {
        Index last = 0;
        Index anchor = 0;
    };
    std::vector<Round> rounds;
    rounds.reserve(2 * (size / length + 1));
    for (Index last = length - 1; last < size;) {
        Index anchor = last;
        while (anchor > last - length && !has(anchor))
            --anchor;
        if (anchor <= last - length) {
            const Index from = last;
            while (last < size && !has(last))
                ++last;
            empty(from, last);
            continue;
        }
        rounds.push_back({last, anchor});
        last = std::min(anchor + length, size);
    }
    const auto endOf = [&](const Round& round) { return std::min(round.anchor + length, size); };

    // What a lane keeps from one round to the next. Both parts before an anchor have `length` places before
    // their first, which take what a lane that runs past its round writes.
    struct Lane {
        std::vector<Summary> storage;
        Summary* before;
        Summary* nextBefore;
        Summary* windows;
        bool summed = false;

        explicit Lane(Index length)
            : storage(5 * length),
              before(storage.data() + length),
              nextBefore(storage.data() + 3 * length),
              windows(storage.data() + 4 * length) {}
    };
    const auto sumBefore = [&](Summary* part, const Round& round) {
        const Index first = round.last - length + 1;
        Summary sum{};
        part[round.anchor - first] = sum;
        for (Index j = round.anchor - 1; j >= first; --j)
            part[j - first] = sum = terms(j) + sum;
    };

    // Runs the rounds from each of `lanes` on, `count` rounds each, side by side; each lane ends before the
    // first round of the next.
    const auto run = [&]<std::size_t n>(std::array<Index, n> from, Index count, std::array<Lane*, n> lanes) {
        for (Index i = 0; i < count; ++i) {
            std::array<Index, n> last{};
            std::array<Index, n> steps{};
            std::array<Index, n> nextAnchor{};
            std::array<Index, n> backSteps{};
            for (std::size_t l = 0; l < n; ++l) {
                const Round& round = rounds[from[l] + i];
                Lane& lane = *lanes[l];
                if (!lane.summed)
                    sumBefore(lane.before, round);
                const Index end = endOf(round);
                last[l] = round.last;
                steps[l] = end - round.last;
                lane.summed = i + 1 < count && rounds[from[l] + i + 1].last == end;
                // A lane whose next round begins after a stretch without values sums nothing that is kept.
                nextAnchor[l] = lane.summed ? rounds[from[l] + i + 1].anchor : round.anchor;
                backSteps[l] = lane.summed ? nextAnchor[l] - (end - length + 1) : 0;
                lane.nextBefore[backSteps[l]] = Summary{};
            }
            std::array<Summary, n> forward{};
            std::array<Summary, n> backward{};
            for (std::size_t l = 0; l < n; ++l) {
                forward[l] = terms(rounds[from[l] + i].anchor);
                lanes[l]->windows[0] = lanes[l]->before[0] + forward[l];
            }
            // Every round takes as many steps as the longest can, so that the loop always ends at the same
            // count, wherever the gaps fall.
            for (Index k = 1; k < length; ++k) {
                for (std::size_t l = 0; l < n; ++l) {
                    Lane& lane = *lanes[l];
                    forward[l] = forward[l] + terms(last[l] + k);
                    lane.windows[k] = lane.before[k] + forward[l];
                    backward[l] = terms(nextAnchor[l] - k) + backward[l];
                    lane.nextBefore[backSteps[l] - k] = backward[l];
                }
            }
            for (std::size_t l = 0; l < n; ++l) {
                Lane& lane = *lanes[l];
                finish(std::span<const Summary>(lane.windows, steps[l]), last[l]);
                std::swap(lane.before, lane.nextBefore);
            }
        }
    };
    Lane first(length);
    Lane second(length);
    const Index half = std::ssize(rounds) / 2;
    run(std::array<Index, 2>{0, half}, half, std::array<Lane*, 2>{&first, &second});
    first.summed = false;
    run(std::array<Index, 1>{2 * half}, std::ssize(rounds) - 2 * half, std::array<Lane*, 1>{&first});
}

/// A round that slideFullWindow has to sum.
inline constexpr auto noShortcut = [](Index, Index) { return false; };

/// The same when every element takes part. The anchors are then known beforehand, so the next round's
/// backward sums are formed beside this round's forward ones, and neither waits for its own additions.
/// shortcut(anchor, steps) may set the results of the `steps` windows from `anchor` on itself, where it knows
/// them without any sum, and then returns true.
template <class Value, class Term, class Result, class Shortcut = decltype(noShortcut)>
void slideFullWindow(std::span<Value> out, Index length, Term term, Result result,
                     Shortcut shortcut = noShortcut) {
    using Summary = decltype(term(0, 0));
    const Index size = std::ssize(out);
    if (length > size)
        return;

    std::vector<Summary> storage(2 * length);
    std::span before = std::span(storage).first(length);
    std::span nextBefore = std::span(storage).last(length);
    // The last element of each stands for no elements, and is never written.
    const auto sumBefore = [&](Index anchor) {
        for (Index j = length - 2; j >= 0; --j)
            before[j] = term(anchor - length + 1 + j, anchor) + before[j + 1];
    };
    bool summed = false;
    for (Index anchor = length - 1; anchor < size; anchor += length) {
        const Index nextAnchor = std::min(anchor + length, size - 1);
        const Index steps = std::min(length, size - anchor);
        if (shortcut(anchor, steps)) {
            summed = false;
            continue;
        }
        if (!summed)
            sumBefore(anchor);
        Summary forward = term(anchor, anchor);
        Summary backward{};
        out[anchor] = result(before[0] + forward, anchor, anchor);
        for (Index k = 1; k < steps; ++k) {
            forward = forward + term(anchor + k, anchor);
            out[anchor + k] = result(before[k] + forward, anchor + k, anchor);
            backward = term(nextAnchor - k, nextAnchor) + backward;
            nextBefore[length - 1 - k] = backward;
        }
        std::swap(before, nextBefore);
        summed = true;
    }
}

/// The same, when the windows are better finished a round at a time: finish(windows, anchor) is given the
/// sums of the windows that end at anchor, anchor + 1 ..., in order, and can then make their results in a
/// loop that does several at once. It begins with the round whose anchor is `from` or the first after it.
template <class Term, class Finish>
void slideFullRounds(Index size, Index length, Term term, Finish finish, Index from = 0) {
    using Summary = decltype(term(0, 0));
    if (length > size)
        return;

    std::vector<Summary> storage(3 * length);
    std::span before = std::span(storage).first(length);
    std::span nextBefore = std::span(storage).subspan(length, length);
    const std::span windows = std::span(storage).last(length);
    Index anchor = length - 1;
    if (from > anchor)
        anchor += (from - anchor + length - 1) / length * length;
    if (anchor >= size)
        return;
    // The last element of each part before an anchor stands for no elements, and is never written.
    for (Index j = length - 2; j >= 0; --j)
        before[j] = term(anchor - length + 1 + j, anchor) + before[j + 1];

    for (; anchor < size; anchor += length) {
        const Index nextAnchor = std::min(anchor + length, size - 1);
        const Index steps = std::min(length, size - anchor);
        Summary forward = term(anchor, anchor);
        Summary backward{};
        windows[0] = before[0] + forward;
        for (Index k = 1; k < steps; ++k) {
            forward = forward + term(anchor + k, anchor);
            windows[k] = before[k] + forward;
            backward = term(nextAnchor - k, nextAnchor) + backward;
            nextBefore[length - 1 - k] = backward;
        }
        finish(std::span<const Summary>(windows.first(steps)), anchor);
        std::swap(before, nextBefore);
    }
}

/// Two doubles that are added, multiplied and divided side by side, each exactly as it would be alone.
using Pair = double __attribute__((vector_size(16)));

/// slideFullRounds over the rounds of the first half of a series and those of the second half side by side,
/// in the two lanes of pairs, so that no addition or division waits for the one before it. term(j, anchor,
/// lane) is the summary of elements j and j + lane, as measured from the anchors `anchor` and anchor + lane;
/// finish(windows, anchor, lane) takes the windows of both rounds. Returns the anchor of the first round
/// that is left, for slideFullRounds to finish alone.
///
/// When `byElement`, a term does not depend on its anchor: the forward sums of a round and the backward ones
/// for the next round then take the same elements, whose terms are made once, in a loop of their own.
template <bool byElement = false, class Term, class Finish>
Index slidePairedRounds(Index size, Index length, Term term, Finish finish) {
    using Summary = decltype(term(0, 0, 0));
    const Index lane = length <= size ? (size - length + 1) / length / 2 * length : 0;
    if (lane == 0)
        return 0;

    std::vector<Summary> storage((byElement ? 4 : 3) * length);
    std::span before = std::span(storage).first(length);
    std::span nextBefore = std::span(storage).subspan(length, length);
    const std::span windows = std::span(storage).subspan(2 * length, length);
    const std::span terms = std::span(storage).last(length);
    for (Index j = length - 2; j >= 0; --j)
        before[j] = term(j, length - 1, lane) + before[j + 1];

    const Index end = length - 1 + lane;
    for (Index anchor = length - 1; anchor < end; anchor += length) {
        const Index nextAnchor = anchor + length;
        // The last pair of rounds has none after it to sum for.
        const bool last = nextAnchor >= end;
        if constexpr (byElement)
            for (Index k = 0; k < length; ++k)
                terms[k] = term(anchor + k, anchor, lane);
        const auto termAt = [&](Index k, Index from) {
            if constexpr (byElement)
                return terms[k];
            else
                return term(anchor + k, from, lane);
        };
        Summary forward = termAt(0, anchor);
        Summary backward{};
        windows[0] = before[0] + forward;
        for (Index k = 1; k < length; ++k) {
            forward = forward + termAt(k, anchor);
            windows[k] = before[k] + forward;
            if (!last) {
                backward = termAt(length - k, nextAnchor) + backward;
                nextBefore[length - 1 - k] = backward;
            }
        }
        finish(std::span<const Summary>(windows), anchor, lane);
        std::swap(before, nextBefore);
    }
    return end + lane;
}

/// The position of a series' first defined value when no value after it is missing, or else the size.
inline Index gapFreeFrom(Reals x) {
    const Index lead = std::ranges::find_if(x, isDefined<float>) - x.begin();
    int gaps = 0;
    for (const float value : x.subspan(lead))
        gaps += isUndefined(value);
    return gaps > 0 ? std::ssize(x) : lead;
}

/// Most series have no gap after their first value, and a window without gaps needs no counting. This calls
/// full(x, out) for that part of such a series, and gapped(x, out) for whatever remains.
template <class Gapped, class Full>
void splitAtGaps(Reals x, Index length, RealsOut out, Gapped gapped, Full full) {
    const Index lead = gapFreeFrom(x);
    if (lead + length > std::ssize(x)) {
        gapped(x, out);
        return;
    }
    gapped(x.first(lead + length - 1), out.first(lead + length - 1));
    full(x.subspan(lead), out.subspan(lead));
}

/// The usual `has` of a window over one series.
inline auto definedIn(Reals x) {
    return [x](Index j) { return isDefined(x[j]); };
}

/// The summary behind a mean.
struct CountedSum {
    double count = 0;
    double sum = 0;

    friend CountedSum operator+(CountedSum a, CountedSum b) { return {a.count + b.count, a.sum + b.sum}; }
};

}  // namespace morvalen::builtins
