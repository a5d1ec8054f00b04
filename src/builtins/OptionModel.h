// The Black-Scholes model over a tabulated normal distribution.
#pragma once

#include <optional>

namespace morvalen::builtins {

/// The standard normal distribution, interpolated linearly in a table of 38 points.
[[nodiscard]] float normalCdf(float x);

struct OptionTerms {
    double underlying = 0;
    double strike = 0;
    double years = 0;
    double rate = 0;        ///< a fraction: 0.05 for 5 %
    double volatility = 0;  ///< a fraction
    bool isCall = true;
};

/// N(d1), for calls and puts alike.
[[nodiscard]] double optionDelta(const OptionTerms& option);

/// A put is priced as the call plus (1 - rate * years) * strike - underlying: simple interest, not the
/// textbook's continuous discount.
[[nodiscard]] double optionPrice(const OptionTerms& option);

/// Two volatilities, at most 0.0001 apart, between which the model price passes a market price.
struct VolatilityBracket {
    double lower = 0;
    double upper = 0;
    double lastMidpoint = 0;  ///< the last volatility tried when halving; the middle if none was needed
};

/// Searches upwards for the lowest volatility that explains `marketPrice`; `option.volatility` is not read.
/// Nothing is found for a price below 0.0001, or with less than a thousandth of a year left.
[[nodiscard]] std::optional<VolatilityBracket> bracketImpliedVolatility(OptionTerms option,
                                                                        double marketPrice);

}  // namespace morvalen::builtins
