// Trading signals, and the trailing stops that give them.
#include "app/indicators/kernels/Signals.h"

#include <algorithm>
#include <optional>

namespace morvalen::indicators {

namespace {

/// Turns changes of position into the four signals.
class Trader {
public:
    // Turns series into entry and exit marks, and trails stops behind a long or short position.
    // The stop kernels leave the side that is not held undefined and fill both sides on the bar of
    // a reversal; `reversalSignals` and `parabolicLineKernel` read the position from that pattern.
    // `Trader` writes the four position signals for zero crossings and for stop reversals.
    // `forEachMove` serves the two signal functions that need only rises and falls.
    explicit Trader(const PositionSignals& signals) : signals_(signals) {}

    void goLong(int bar) {
        signals_.buy[bar] = 1;
        // The first buy covers nothing, because `goShort` opens no short before it.
        signals_.cover[bar] = hasBought_;
        hasBought_ = true;
    }

    // Before the first buy this writes 0 to both signals: there is nothing to sell, and no short
    // is opened either.
    void goShort(int bar) { signals_.sell[bar] = signals_.sellShort[bar] = hasBought_; }

private:
    PositionSignals signals_;
    bool hasBought_ = false;
};

/// Calls `visit(bar, isRise)` for every value that differs from the one before it.
template <class Visit>
void forEachMove(SeriesIn input, Visit visit) {
    // Holds the latest defined value, so that gaps are bridged: when 5 is followed by an undefined
    // bar and then 6, the rise is reported on the bar of the 6.
    float previous = undefinedFloat;
    for (int i = 1; i < std::ssize(input); ++i) {
        if (isUndefined(input[i]))
            continue;
        if (isDefined(previous) && input[i] != previous)
            visit(i, input[i] > previous);
        previous = input[i];
    }
}

/// A parabolic stop. A short position is a long one in mirrored prices, so `side_` is the sign of all of
/// them.
class Parabola {
public:
    Parabola(SeriesIn high, SeriesIn low, Acceleration acceleration, const Stops& stops)
        : high_(high), low_(low), acceleration_(acceleration), stops_(stops) {}

    /// Takes a position on `bar` from the prices before it.
    void open(int bar, int barsBefore) {
        const float highest = std::ranges::max(high_.subspan(bar - barsBefore, barsBefore));
        const float lowest = std::ranges::min(low_.subspan(bar - barsBefore, barsBefore));
        // Long when the bar's low lies further above the earlier lowest low than its high lies
        // below the earlier highest high; a tie opens a short.
        side_ = low_[bar] - lowest > highest - high_[bar] ? +1 : -1;
        stop_ = isLong() ? lowest : -highest;
        // The bar after the opening must exist; the length check in `parabolicSarKernel` sees to
        // that.
        extreme_ = best(bar + 1);
        record(bar);
    }

    void advance(int bar) {
        // The factor is 0 after `open` and after `reverse`, so the first move of a position uses
        // `step`, or `limit` if that is smaller.
        factor_ = std::min(factor_ + acceleration_.step, acceleration_.limit);
        extreme_ = std::max(extreme_, best(bar));
        // Closes a share of the distance to the extreme: a stop of 90, an extreme of 100 and a
        // factor of 0.02 give 90.2.
        stop_ += (extreme_ - stop_) * factor_;
        // The stop is held back to the previous bar's worst price only while this bar stays clear
        // of it. Otherwise it is left in place, so that the test below can find it crossed.
        if (stop_ > worst(bar - 1) && worst(bar) > stop_)
            stop_ = worst(bar - 1);
        // Comes before the reversal, so that the bar keeps the old side's stop beside the new one.
        record(bar);
        if (stop_ > worst(bar))
            reverse(bar);
    }

private:
    [[nodiscard]] bool isLong() const { return side_ > 0; }
    [[nodiscard]] float best(int bar) const { return isLong() ? high_[bar] : -low_[bar]; }
    [[nodiscard]] float worst(int bar) const { return isLong() ? low_[bar] : -high_[bar]; }

    // Multiplying by the side undoes the mirroring: a short's stop held as -110 is stored as 110.
    void record(int bar) const { (isLong() ? stops_.whileLong : stops_.whileShort)[bar] = side_ * stop_; }

    void reverse(int bar) {
        // The order matters: `stop_` takes the old extreme before that is replaced, while `best`
        // and `record` need the new side. A long whose extreme was 110 becomes a short with the
        // stop -110 in mirrored prices.
        side_ = -side_;
        stop_ = -extreme_;
        extreme_ = best(bar);
        factor_ = 0;
        record(bar);
    }

    SeriesIn high_;
    SeriesIn low_;
    Acceleration acceleration_;
    Stops stops_;
    float side_ = 1;
    float stop_ = 0;
    float extreme_ = 0;
    float factor_ = 0;
};

}  // namespace

void zeroCrossingSignals(SeriesIn input, Span valid, const PositionSignals& signals) {
    Trader trader(signals);
    bool isLong = false;
    for (int i = valid.first + 1; i < valid.last; ++i) {
        // A 0 counts for either side of the crossing, so -1, 0, 1 buys on the 1. `isLong` makes
        // buys and sells alternate and ignores a fall through 0 before the first buy.
        if (!isLong && input[i - 1] <= 0 && input[i] > 0) {
            trader.goLong(i);
            isLong = true;
        } else if (isLong && input[i - 1] >= 0 && input[i] < 0) {
            trader.goShort(i);
            isLong = false;
        }
    }
}

void directionSignals(SeriesIn input, SignalOut buy, SignalOut sell) {
    // Bars without a move keep whatever the outputs held before.
    forEachMove(input, [&](int bar, bool isRise) { (isRise ? buy : sell)[bar] = 1; });
}

void turningPointSignals(SeriesIn input, SignalOut buy, SignalOut sell) {
    std::optional<bool> wasRise;
    forEachMove(input, [&](int bar, bool isRise) {
        // An empty optional equals neither bool, so the first move sets a direction without giving
        // a signal.
        if (wasRise == !isRise)
            (isRise ? buy : sell)[bar] = 1;
        wasRise = isRise;
    });
}

void positionColours(SignalIn entries, SignalIn exits, std::span<std::int32_t> colours) {
    constexpr int red = 2;
    constexpr int green = 3;
    bool isIn = false;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Only exits count while in, and only entries while out, so a bar that has both switches
        // the state.
        isIn = isIn ? exits[i] == 0 : entries[i] != 0;
        colours[i] = isIn ? green : red;
    }
}

KernelStatus volatilityBandKernel(const Bars& bars, Span& valid, int length, float factor,
                                  const Stops& stops) {
    if (!isWithin(length, 2, 49) || !isWithin(factor, 0.1, 10))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, length + 1))
        return KernelStatus::TooShort;

    const WorkSeries ranges = makeSeries(valid, [&](int i) { return bars.high[i] - bars.low[i]; });
    const WorkSeries meanRange = movingMean(ranges, valid, length);
    valid.first += length;
    bool isLong = bars.close[valid.first] > bars.close[valid.first - 1];
    for (int i = valid.first; i <= valid.last; ++i) {
        // Both bands start from the close before, while the mean range includes the bar itself.
        // With a close of 100, a mean range of 2 and a factor of 1.5 they are 97 and 103; a long
        // that then closes at 96.5 reverses, and both are stored.
        const float lower = bars.close[i - 1] - factor * meanRange[i];
        const float upper = bars.close[i - 1] + factor * meanRange[i];
        const bool reverses = isLong ? bars.close[i] <= lower : bars.close[i] >= upper;
        stops.whileLong[i] = isLong || reverses ? lower : undefinedFloat;
        stops.whileShort[i] = !isLong || reverses ? upper : undefinedFloat;
        isLong = isLong != reverses;
    }
    return KernelStatus::Ok;
}

KernelStatus parabolicSarKernel(SeriesIn high, SeriesIn low, Span& valid, Acceleration acceleration,
                                const Stops& stops) {
    constexpr int leadIn = 5;
    if (isTooShort(valid, leadIn + 2))
        return KernelStatus::TooShort;
    if (!isWithin(acceleration.limit, 0.01, 1) || !isWithin(acceleration.step, 0.001, 1))
        return KernelStatus::BadSetting;

    // `Parabola` writes only the side that it holds, so the other must be undefined from the
    // start.
    std::ranges::fill(stops.whileLong, undefinedFloat);
    std::ranges::fill(stops.whileShort, undefinedFloat);
    Parabola parabola(high, low, acceleration, stops);
    parabola.open(valid.first + leadIn, leadIn);
    // Results begin on the bar after the opening, the first one that `advance` handles.
    valid.first += leadIn + 1;
    for (int i = valid.first; i <= valid.last; ++i)
        parabola.advance(i);
    return KernelStatus::Ok;
}

KernelStatus parabolicLineKernel(SeriesIn high, SeriesIn low, Span& valid, Acceleration acceleration,
                                 SeriesOut output) {
    WorkSeries whileLong = allocSeries(valid);
    WorkSeries whileShort = allocSeries(valid);
    const KernelStatus status = parabolicSarKernel(high, low, valid, acceleration, {whileLong, whileShort});
    if (status != KernelStatus::Ok)
        return status;

    fillWith(output, valid, [&](int i) {
        const bool wasShort = i > valid.first && isDefined(whileShort[i - 1]);
        // Where both stops are defined, the bar before decides: a short stop there selects the
        // long one, and otherwise the short one is taken.
        const bool isLong = isUndefined(whileShort[i]) || (wasShort && isDefined(whileLong[i]));
        return isLong ? whileLong[i] : whileShort[i];
    });
    return KernelStatus::Ok;
}

void reversalSignals(const Stops& stops, Span valid, const PositionSignals& signals) {
    Trader trader(signals);
    // Both neighbours of a bar are read, so the two end bars are left out.
    for (int i = valid.first + 1; i < valid.last; ++i) {
        // The reversal bar holds both stops and cannot tell the direction, so its neighbours do:
        // no long stop before it and no short stop after it mean a turn from short to long.
        if (isUndefined(stops.whileLong[i - 1]) && isUndefined(stops.whileShort[i + 1]))
            trader.goLong(i);
        else if (isUndefined(stops.whileShort[i - 1]) && isUndefined(stops.whileLong[i + 1]))
            trader.goShort(i);
    }
}

}  // namespace morvalen::indicators
