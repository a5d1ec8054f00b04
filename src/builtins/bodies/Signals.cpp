// Functions over buy and sell signals, and those that pick values by a flag.

#include "builtins/FlagSearch.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {

namespace {

/// The first set flag from `from` on, or `end`.
Index nextSet(Flags flags, Index from, Index end) {
    // The cap lets callers test for `end` to learn that no flag is left.
    return std::min(findFlag(flags, from, end - 1), end);
}

}  // namespace

// Both follow a position from flag to flag: out of it only an opening flag counts, in it only a closing
// one, and every other element is 0.
void openingSignals(Flags open, Flags close, FlagsOut out) {
    std::ranges::fill(out, 0);
    const auto end = std::ssize(out);
    bool hasTraded = false;
    for (Index i = 0; i < end;) {
        Index opened = nextSet(open, i, end);
        // Only the very first position is not opened against a closing signal on the same element.
        while (!hasTraded && opened < end && close[opened])
            opened = nextSet(open, opened + 1, end);
        if (opened == end)
            return;
        out[opened] = 1;
        hasTraded = true;
        // The search resumes after the closing element, so an opening flag on that element is
        // passed over.
        i = nextSet(close, opened + 1, end) + 1;
    }
}

// Here even the first position may open on an element with a closing flag; the search for its
// close starts one element later. Opening flags at 0, 1 and 3 with closing flags at 2 and 4 mark 2
// and 4.
void closingSignals(Flags open, Flags close, FlagsOut out) {
    std::ranges::fill(out, 0);
    const auto end = std::ssize(out);
    for (Index i = 0; i < end;) {
        const Index closed = nextSet(close, nextSet(open, i, end) + 1, end);
        if (closed >= end)
            return;
        out[closed] = 1;
        i = closed + 1;
    }
}

// Sell flags reach `out` even when no position is held. A buy flag sets no stop; the first defined
// price after it does.
void stopLoss(Flags buy, Flags sell, Reals prices, float initial, float trailing, FlagsOut out) {
    bool inPosition = false;
    float stop = undefinedFloat;
    for (Index i = 0; i < std::ssize(out); ++i) {
        bool exits = sell[i] != 0;
        if (!inPosition) {
            inPosition = buy[i] != 0;
            stop = undefinedFloat;
        } else {
            if (!exits && isDefined(prices[i])) {
                if (isUndefined(stop))
                    stop = prices[i] * (1 - initial);
                // The stop only rises. With `initial` 0.1 and `trailing` 0.2, prices of 100, 120
                // and 95 give stops of 90, 96 and 96, and the last price exits.
                stop = std::max(stop, prices[i] * (1 - trailing));
                exits = stop > prices[i];
            }
            inPosition = !exits;
        }
        out[i] = exits;
    }
}

// Trade returns are added, not compounded, and averaged over the bars in trades, including the
// buying bar. Bought at 100 and priced 101 on the next bar, with 250 bars a year, that is 100 *
// 250 * 0.01 / 2 = 125. Between trades the last figure repeats.
void yield(Flags buy, Flags sell, Reals prices, int barsPerYear, RealsOut out) {
    bool inTrade = false;
    float entry = undefinedFloat;
    double closedReturn = 0;
    double barsInTrades = 0;
    float annualPercent = 0;
    for (Index i = 0; i < std::ssize(out); ++i) {
        if (inTrade) {
            ++barsInTrades;
            const bool priced = bothDefined(prices[i], entry) && entry != 0;
            // Without a usable price the open trade counts as 0, and a sell flag on that bar books
            // it so.
            const double totalReturn = closedReturn + (priced ? double{prices[i]} / entry - 1 : 0);
            annualPercent = static_cast<float>(100.0 * barsPerYear * totalReturn / barsInTrades);
            if (sell[i]) {
                closedReturn = totalReturn;
                inTrade = false;
            }
        } else if (buy[i]) {
            ++barsInTrades;
            entry = prices[i];
            inTrade = true;
        }
        out[i] = annualPercent;
    }
}

void signalAges(Flags buy, Flags sell, RealsOut buyAges, RealsOut sellAges, int& result) {
    enum class Signal { None, Buy, Sell };
    Signal latest = Signal::None;
    Index latestAt = 0;
    for (Index i = 0; i < std::ssize(buy); ++i) {
        // Only a flag of exactly 1 counts, and a buy wins over a sell on the same element.
        if (buy[i] == 1 || sell[i] == 1) {
            latest = buy[i] == 1 ? Signal::Buy : Signal::Sell;
            latestAt = i;
        }
        const auto age = static_cast<float>(i - latestAt);
        buyAges[i] = latest == Signal::Buy ? age : undefinedFloat;
        sellAges[i] = latest == Signal::Sell ? age : undefinedFloat;
    }
    result = 0;
}

// Elements before the first signal are not written and keep what `out` held on entry.
void changeSinceSignal(Flags signals, Reals x, RealsOut out) {
    Index latest = -1;
    for (Index i = 0; i < std::ssize(out); ++i) {
        if (signals[i]) {
            latest = i;
            out[i] = undefinedFloat;
        } else if (latest >= 0) {
            out[i] = percentChange(x[latest], x[i]);
        }
    }
}

void choose(Flags flags, Reals ifTrue, Reals ifFalse, RealsOut out) {
    for (Index i = 0; i < std::ssize(out); ++i) {
        // With both values read first, the loop vectorises.
        const float whenTrue = ifTrue[i];
        const float whenFalse = ifFalse[i];
        out[i] = flags[i] ? whenTrue : whenFalse;
    }
}

void hold(Flags flags, Reals x, RealsOut out) {
    // The first value stands in until a flag is set, so `x` must not be empty.
    float held = x.front();
    for (Index i = 0; i < std::ssize(out); ++i) {
        if (flags[i])
            held = x[i];
        out[i] = held;
    }
}

void accumulate(Flags flags, Reals ifTrue, Reals ifFalse, RealsOut out) {
    // A float total would stop growing by ones at 16777216.
    double total = 0;
    for (Index i = 0; i < std::ssize(out); ++i) {
        const float value = flags[i] ? ifTrue[i] : ifFalse[i];
        if (isDefined(value))
            total += value;
        out[i] = static_cast<float>(total);
    }
}

void flagsAsNumbers(Flags flags, RealsOut out) {
    // Any nonzero byte counts as set and becomes 1, whatever its value.
    std::ranges::transform(flags, out.begin(), [](std::uint8_t flag) { return flag ? 1.0f : 0.0f; });
}

}  // namespace morvalen::builtins::bodies
