// How much a price moves: deviation bands, and historical and implied volatility.
#pragma once

#include <optional>
#include <string_view>

#include "app/indicators/kernels/Series.h"
#include "foundation/core/Time.h"

namespace morvalen::indicators {

struct BandSettings {
    int meanLength = 0;
    int deviationLength = 0;
    float upperFactor = 0;
    float lowerFactor = 0;
};

struct DeviationBands {
    SeriesOut deviation;  ///< never below 0.001
    SeriesOut mean;
    SeriesOut lower;
    SeriesOut upper;
};

KernelStatus bollingerBands(SeriesIn input, Span& valid, BandSettings settings, const DeviationBands& bands);

enum class VolatilityType {
    CloseToClose,     ///< scaled by the root of the time factor
    ReturnDeviation,  ///< scaled by the time factor itself, as is the next
    Range,
    RangeLessReturn,  ///< not scaled
};

/// In percent.
KernelStatus volatilityKernel(const Bars& bars, Span& valid, VolatilityType type, int length,
                              float timeFactor, SeriesOut output);

struct OptionContract {
    bool isCall = true;
    float strike = 0;  ///< 0 when the code names none
    Time expiry;       ///< the first day of the month
};

/// What stands before the first digit of an option's code.
[[nodiscard]] std::string_view underlyingOfOption(std::string_view code);

/// Reads what follows: the last digit of a year from `thisYear` on, the month as A to L for a call or M to X
/// for a put, and the strike.
[[nodiscard]] std::optional<OptionContract> parseOptionCode(std::string_view code, int thisYear);

struct OptionHistory {
    std::span<const Time> dates;
    SeriesIn price;
    SeriesIn underlying;
};

/// In percent, and undefined where no volatility explains the price. `interest` is a yearly fraction.
KernelStatus impliedVolatilityKernel(const OptionHistory& history, Span valid, const OptionContract& contract,
                                     float interest, SeriesOut output);

}  // namespace morvalen::indicators
