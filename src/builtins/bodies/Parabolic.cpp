// The parabolic stop-and-reverse level.

#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

struct Bar {
    float low = 0;
    float high = 0;

    [[nodiscard]] bool isComplete() const { return bothDefined(low, high); }
};

/// The share of the way to the extreme price that the stop moves on a bar.
struct Acceleration {
    float initial = 0;  ///< on the first bar of a trend
    float step = 0;
    float limit = 0;

    [[nodiscard]] float after(float share) const { return std::min(share + step, limit); }
};

/// The stop of one bar.
struct Stop {
    float level = 0;
    bool below = false;  ///< it lies below the prices, in an upward trend
    /// If the bar broke through the stop, the level at which the opposite trend begins.
    float turnLevel = undefinedFloat;
};

class Parabola {
public:
    Parabola(Stop first, Bar bar) : level_(first.level), rising_(first.below) { beginTrend(bar); }

    Stop follow(Bar bar, float share) {
        extreme_ = rising_ ? std::max(extreme_, bar.high) : std::min(extreme_, bar.low);
        level_ += (extreme_ - level_) * share;

        // The stop keeps out of the previous bar, unless this bar reaches it anyway.
        const auto isPast = [this](float a, float b) { return rising_ ? a > b : a < b; };
        if (isPast(level_, nearSide(previous_)) && isPast(nearSide(bar), level_))
            level_ = nearSide(previous_);
        previous_ = bar;

        Stop stop{level_, rising_};
        if (isPast(level_, nearSide(bar))) {
            stop.turnLevel = level_ = extreme_;
            rising_ = !rising_;
            beginTrend(bar);
        }
        return stop;
    }

private:
    void beginTrend(Bar bar) {
        extreme_ = rising_ ? bar.high : bar.low;
        previous_ = bar;
    }
    [[nodiscard]] float nearSide(Bar bar) const { return rising_ ? bar.low : bar.high; }

    float level_ = 0;
    bool rising_ = false;
    float extreme_ = 0;
    Bar previous_;
};

/// Calls show(index, stop) for each complete bar from the second one on.
template <class Show>
void traceStops(Reals low, Reals high, const Acceleration& acceleration, Show show) {
    const Index size = std::ssize(low);
    const auto barAt = [=](Index i) { return Bar{low[i], high[i]}; };
    Index i = 0;
    while (i < size && !barAt(i).isComplete())
        ++i;
    if (i == size)
        return;

    // The first trend goes the way in which the range has grown most by the second complete bar.
    const Bar first = barAt(i);
    Bar range = first;
    do {
        if (++i == size)
            return;
        if (isDefined(low[i]))
            range.low = std::min(range.low, low[i]);
        if (isDefined(high[i]))
            range.high = std::max(range.high, high[i]);
    } while (!barAt(i).isComplete());
    const bool rising = range.high - first.high > first.low - range.low;
    const Stop firstStop{rising ? range.low : range.high, rising};
    Parabola parabola(firstStop, barAt(i));
    show(i, firstStop);

    float share = acceleration.initial;
    while (++i < size) {
        bool turned = false;
        if (barAt(i).isComplete()) {
            const Stop stop = parabola.follow(barAt(i), share);
            turned = isDefined(stop.turnLevel);
            show(i, stop);
        }
        share = turned ? acceleration.initial : acceleration.after(share);
    }
}

bool isShare(float value) {
    return value >= 0 && value <= 1;
}

}  // namespace

Status parabolicStop(Call& call, Reals low, Reals high, float step, float limit, RealsOut out) {
    if (!isShare(step) || !isShare(limit))
        return Status::BadParameter;
    if (!call.consume(1, out))
        return Status::Ok;
    setUndefined(out.subspan(1));
    traceStops(low, high, {std::min(step, limit), step, limit}, [out](Index i, const Stop& stop) {
        // A turning bar has a level on each side, and the one below the prices is shown.
        out[i] = !stop.below && isDefined(stop.turnLevel) ? stop.turnLevel : stop.level;
    });
    return Status::Ok;
}

Status splitParabolicStop(Call& call, Reals low, Reals high, float initial, float step, float limit,
                          RealsOut above, RealsOut below, RealsOut out) {
    if (!isShare(step) || !isShare(limit) || !isShare(initial) || initial > limit)
        return Status::BadParameter;
    setUndefined(above);
    setUndefined(below);
    if (call.consume(1, out))
        traceStops(low, high, {initial, step, limit},
                   [=](Index i, const Stop& stop) { (stop.below ? below : above)[i] = stop.level; });
    return Status::Ok;
}

}  // namespace morvalen::builtins::bodies
