// European options valued with the Black-Scholes model over a tabulated normal distribution: price,
// sensitivities, implied volatility from a market price and historic volatility from closes. Every value
// may be the undefined float, and every function answers it where a value cannot be computed.
#pragma once

#include <span>

namespace morvalen::options {

/// What a valuation reports besides its values; nothing is written out unless it is `ok`.
enum class Valuation {
    ok = 0,
    undefinedInput = 1,  ///< an input is the undefined float
    outOfRange = 2,      ///< the underlying, the time, the strike or the volatility is not above 0
    refused = 1,         ///< what `optionGreeks` answers for every input it cannot value
};

/// The inputs of every valuation. `years` is the time to expiry; `rate` and `volatility` are fractions
/// per year (0.05 for 5 %). The rate may be 0 or negative.
struct OptionTerms {
    bool isCall = true;
    float underlying = 0;
    float years = 0;
    float strike = 0;
    float rate = 0;
    float volatility = 0;
};

/// N(d1) and N(d2).
struct Probabilities {
    float first = 0;
    float second = 0;
};

/// Everything that the option table shows of one option.
struct OptionValues {
    float price = 0;
    float firstProbability = 0;  ///< N(d1), which the table turns into delta
    float gamma = 0;
    float theta = 0;  ///< the change of the price for one more calendar day to expiry
    float vega = 0;
    float rho = 0;
};

/// The standard normal distribution, interpolated linearly in a table of 38 points.
[[nodiscard]] float cumulativeNormal(float x);

[[nodiscard]] Valuation normalProbabilities(const OptionTerms& terms, Probabilities& out);

/// The model price, never below 0. Probabilities that are already known are used as they stand; undefined
/// ones are computed.
[[nodiscard]] Valuation optionPrice(const OptionTerms& terms, float& price, Probabilities known);

/// Sensitivities to the rate and to the volatility, as central differences of the price. Where the
/// model fixes a sign the difference keeps it or shows 0: a vega and a call's rho are never below 0, a
/// put's rho never above. They leave their output alone when the price cannot be computed.
Valuation optionRho(const OptionTerms& terms, float& rho);
Valuation optionVega(const OptionTerms& terms, float& vega);

/// `refused` when the probabilities cannot be computed, for either reason, and then nothing is written.
/// Theta is never below 0 for a call at a rate of 0 or more, nor for a put at a rate of 0 or less.
[[nodiscard]] Valuation optionGreeks(const OptionTerms& terms, OptionValues& out);

/// The model price, or the undefined float.
[[nodiscard]] float priceForVolatility(bool isCall, float years, float rate, float underlying, float strike,
                                       float volatility);

/// The annualised volatility of closes in date order (252 trading days a year); 0 when their variance is
/// not above 0, undefined with fewer than three closes or a close not above 0. Undefined closes are
/// passed over, and the ratio is taken across them.
[[nodiscard]] float historicVolatility(std::span<const float> closes);

/// The volatility at which the model price meets `marketPrice`, found by a scan upwards in steps of 10 %
/// refined by halving; undefined when none is found. The days count 365 to the year.
[[nodiscard]] float impliedVolatility(bool isCall, float underlying, float marketPrice, float days,
                                      float strike, float rate);

}  // namespace morvalen::options
