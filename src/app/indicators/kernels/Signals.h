// Trading signals, and the trailing stops that give them.
#pragma once

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

using SignalIn = std::span<const std::uint8_t>;
/// All 0 to begin with; a kernel sets 1 on the bars of an event.
using SignalOut = std::span<std::uint8_t>;

/// The first signal is a buy alone. After it, a sale comes with a short sale, and a buy with a cover.
struct PositionSignals {
    SignalOut buy;
    SignalOut sell;
    SignalOut sellShort;
    SignalOut cover;
};

/// Buys where the series rises above 0 and sells where it falls below. The last bar gets no signal.
void zeroCrossingSignals(SeriesIn input, Span valid, const PositionSignals& signals);

// These two pass over gaps, unchanged values and the first bar.
/// Every rise buys and every fall sells.
void directionSignals(SeriesIn input, SignalOut buy, SignalOut sell);
/// The first rise after a bottom buys, and the first fall after a top sells.
void turningPointSignals(SeriesIn input, SignalOut buy, SignalOut sell);

/// The colour number of each bar: 3 from an entry on, and 2 before the first and from an exit on.
void positionColours(SignalIn entries, SignalIn exits, std::span<std::int32_t> colours);

/// Each is undefined while it is not in force. On the bar of a reversal both are defined.
struct Stops {
    SeriesOut whileLong;
    SeriesOut whileShort;
};

/// Stops that lie `factor` mean ranges of `length` bars from the previous close.
KernelStatus volatilityBandKernel(const Bars& bars, Span& valid, int length, float factor,
                                  const Stops& stops);

/// It grows by a step on every bar, not only on a new extreme.
struct Acceleration {
    float limit = 0;
    float step = 0;
};

KernelStatus parabolicSarKernel(SeriesIn high, SeriesIn low, Span& valid, Acceleration acceleration,
                                const Stops& stops);
/// The parabolic stop that is in force after each bar.
KernelStatus parabolicLineKernel(SeriesIn high, SeriesIn low, Span& valid, Acceleration acceleration,
                                 SeriesOut output);

/// Signals the reversals of `stops` that last beyond the next bar, so never one on the last.
void reversalSignals(const Stops& stops, Span valid, const PositionSignals& signals);

}  // namespace morvalen::indicators
