// Highs and lows: of a moving window, of turning points, since a signal, and of the zig-zag filter.

#include <limits>

#include "builtins/MovingWindow.h"
#include "builtins/SlidingWindow.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

enum class Side { High, Low };
// Value reports the extreme itself, Age the number of elements since it.
enum class Report { Value, Age };

/// Mirrors the values for the low side, so that one search for the highest serves both.
float height(Side side, float value) {
    return side == Side::High ? value : -value;
}

/// An element, and so the summary of a window of which it is the latest highest.
struct Point {
    // Minus infinity loses against every real element, so a default Point can start any sum
    // without changing it.
    float height = -std::numeric_limits<float>::infinity();
    int position = 0;

    // Among equal heights the later point wins, so the operands must be given in time order. Over
    // 3, 5, 5, 4 the sum is the 5 at position 2, and its age at position 3 is 1.
    friend Point operator+(Point earlier, Point later) {
        return earlier.height > later.height ? earlier : later;
    }
};

// Age is counted in elements of the series, undefined ones included. Both positions are relative
// to the start of x.
float reported(Report report, Reals x, Index extreme, Index now) {
    return report == Report::Value ? x[extreme] : static_cast<float>(now - extreme);
}

template <Side side>
void windowExtremeAge(Reals x, int period, RealsOut out) {
    slideWindow(
        out, period, definedIn(x),
        [x](Index j, Index) {
            return Point{height(side, x[j]), static_cast<int>(j)};
        },
        [](Point extreme, Index i, Index) { return static_cast<float>(i - extreme.position); }, 0.0f);
}

/// A stretch of equal values counts as one value, which lies at the stretch's end.
Status turningPoint(Call& call, Reals x, int nthLatest, Side side, Report report, RealsOut out) {
    // A turn takes a climb and then a fall, hence three elements; the third, at position 2, is the
    // first that can report one.
    constexpr Index lead = 2;
    if (nthLatest < 1)
        return Status::BadParameter;
    if (!call.consume(lead, out))
        return Status::Ok;

    // Positions of the turns found so far, oldest first. A turn is entered only when the next
    // different value confirms it, so out[i] never depends on elements after i.
    std::vector<Index> turns;
    Index previous = -1;
    bool climbing = false;
    for (Index i = 0; i < std::ssize(x); ++i) {
        if (isDefined(x[i])) {
            if (previous >= 0 && x[i] != x[previous]) {
                const bool climbs = height(side, x[i]) > height(side, x[previous]);
                // The first move of the series cannot make a turn, as climbing starts out false.
                // For the high side, 1, 3, 3, 2 yields a turn at position 2, found at position 3
                // with age 1. For the low side height() swaps climbs and falls.
                if (climbing && !climbs)
                    turns.push_back(previous);
                climbing = climbs;
            }
            // Undefined elements do not get here, so the values on both sides of a gap are
            // compared with each other.
            previous = i;
        }
        if (i < lead)
            continue;
        // Negative while there have been fewer turns than asked for; nthLatest 1 picks the last
        // one entered.
        const Index turn = std::ssize(turns) - nthLatest;
        out[i] = turn >= 0 ? reported(report, x, turns[turn], i) : undefinedFloat;
    }
    return Status::Ok;
}

/// The undefined value is compared here as the tiny number it is, and is the extreme to begin with.
void extremeAfterSignal(Call& call, Reals x, Flags signals, Side side, Report report, RealsOut out) {
    setUndefined(call.whole(out));
    float extreme = undefinedFloat;
    Index position = 0;
    for (Index i = 0; i < std::ssize(x); ++i) {
        // A signal restarts the search at its own element, whatever the value there. An equal
        // value also takes over, which sets the age back to 0. For the high side, a signal at 3
        // followed by 2 gives the values 3, 3 and the ages 0, 1.
        if (signals[i] || height(side, x[i]) >= height(side, extreme)) {
            extreme = x[i];
            position = i;
        }
        out[i] = report == Report::Value ? extreme : static_cast<float>(i - position);
    }
    // Without a signal the start of the call is left as it is.
    const auto firstSignal = std::ranges::find_if(signals, [](auto flag) { return flag != 0; });
    if (firstSignal != signals.end())
        call.startAt(firstSignal - signals.begin());
}

}  // namespace

Status highest(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowMax);
}

Status lowest(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowMin);
}

// Equal highs count from the latest one, as the sum of Points decides.
Status barsSinceHighest(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowExtremeAge<Side::High>);
}

Status barsSinceLowest(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowExtremeAge<Side::Low>);
}

Status peak(Call& call, Reals x, int nthLatest, RealsOut out) {
    return turningPoint(call, x, nthLatest, Side::High, Report::Value, out);
}

Status trough(Call& call, Reals x, int nthLatest, RealsOut out) {
    return turningPoint(call, x, nthLatest, Side::Low, Report::Value, out);
}

Status barsSincePeak(Call& call, Reals x, int nthLatest, RealsOut out) {
    return turningPoint(call, x, nthLatest, Side::High, Report::Age, out);
}

Status barsSinceTrough(Call& call, Reals x, int nthLatest, RealsOut out) {
    return turningPoint(call, x, nthLatest, Side::Low, Report::Age, out);
}

void highestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out) {
    extremeAfterSignal(call, x, signals, Side::High, Report::Value, out);
}

void lowestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out) {
    extremeAfterSignal(call, x, signals, Side::Low, Report::Value, out);
}

void barsSinceHighestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out) {
    extremeAfterSignal(call, x, signals, Side::High, Report::Age, out);
}

void barsSinceLowestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out) {
    extremeAfterSignal(call, x, signals, Side::Low, Report::Age, out);
}

Status zigZag(Reals x, float percent, RealsOut out) {
    // Put as a negated condition so that a NaN percent is refused as well.
    if (!(percent >= 0 && percent <= 100))
        return Status::BadParameter;

    // The first two defined values, which must lie before the last element, set the direction.
    float level = undefinedFloat;
    bool rising = false;
    int known = 0;
    Index i = 0;
    for (; known < 2; ++i) {
        if (i == std::ssize(x) - 1)
            return Status::Ok;
        if (isDefined(x[i])) {
            // What the first defined value sets here is overwritten by the second, which decides
            // the direction. Two equal values count as rising.
            rising = level <= x[i];
            level = x[i];
            ++known;
        }
        out[i] = level;
    }

    // With 10 percent and a rising level of 100, a value of 105 lifts the level to 105. Then 95
    // changes nothing, being above 94.5, but 94 turns the direction and becomes the level. From
    // there only a value above 103.4 turns it up again.
    const float turnUp = 1 + percent / 100;
    const float turnDown = 1 - percent / 100;
    for (; i < std::ssize(x); ++i) {
        if (isDefined(x[i])) {
            if (rising ? x[i] > level : x[i] < level) {
                level = x[i];
            } else if (rising ? x[i] < turnDown * level : x[i] > turnUp * level) {
                level = x[i];
                rising = !rising;
            }
        }
        // Repeats the level through undefined elements and through moves too small to turn the
        // direction.
        out[i] = level;
    }
    return Status::Ok;
}

}  // namespace morvalen::builtins::bodies
