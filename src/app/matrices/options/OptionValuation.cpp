#include "app/matrices/options/OptionValuation.h"

#include <algorithm>
#include <cmath>

#include "builtins/NormalTable.h"
#include "foundation/core/Undefined.h"

namespace morvalen::options {
namespace {

/// The step of a central difference: 1 % of the input, or a fixed small step at 0.
float differenceStep(float value) {
    return value == 0 ? 0.0001f : 0.01f * value;
}

Valuation checkTerms(const OptionTerms& terms) {
    if (isUndefined(terms.underlying) || isUndefined(terms.years) || isUndefined(terms.strike) ||
        isUndefined(terms.rate) || isUndefined(terms.volatility))
        return Valuation::undefinedInput;
    if (terms.underlying <= 0 || terms.years <= 0 || terms.strike <= 0 || terms.volatility <= 0)
        return Valuation::outOfRange;
    return Valuation::ok;
}

Probabilities probabilitiesOf(const OptionTerms& terms) {
    const float logRatio = std::log(terms.underlying / terms.strike);
    const float spread = terms.volatility * terms.volatility / 2;
    const float scale = terms.volatility * std::sqrt(terms.years);
    return {cumulativeNormal((logRatio + (terms.rate + spread) * terms.years) / scale),
            cumulativeNormal((logRatio + (terms.rate - spread) * terms.years) / scale)};
}

/// The table is coarse in its tails, where the two terms of a far out-of-the-money option can cross; no
/// option is worth less than nothing, so such a price is 0.
float priceOf(const OptionTerms& terms, Probabilities probabilities) {
    const float discounted = terms.strike * std::exp(-terms.rate * terms.years);
    const float price =
        terms.isCall
            ? terms.underlying * probabilities.first - discounted * probabilities.second
            : terms.underlying * (probabilities.first - 1) - discounted * probabilities.second + discounted;
    return std::max(price, 0.0f);
}

/// The price with fresh probabilities, or the undefined float.
float freshPrice(const OptionTerms& terms) {
    float price = undefinedFloat;
    (void)optionPrice(terms, price, {undefinedFloat, undefinedFloat});
    return price;
}

/// (f(x + h) - f(x - h)) / 2h of the price in one input; undefined when either price is.
template <class Input>
float priceSlope(const OptionTerms& terms, Input input, float step) {
    OptionTerms up = terms;
    OptionTerms down = terms;
    up.*input += step;
    down.*input -= step;
    const float high = freshPrice(up);
    const float low = freshPrice(down);
    if (isUndefined(high) || isUndefined(low))
        return undefinedFloat;
    return (high - low) / (2 * step);
}

/// Which way a sensitivity points wherever the model says so for every input.
enum class Direction { either, notBelowNought, notAboveNought };

/// The differences of the coarse table can cross 0 where the model's own value never does; the
/// sensitivity shown then is none. Elsewhere the table's value stands.
float pointing(float slope, Direction direction) {
    switch (direction) {
    case Direction::notBelowNought: return std::max(slope, 0.0f);
    case Direction::notAboveNought: return std::min(slope, 0.0f);
    case Direction::either: break;
    }
    return slope;
}

/// A higher rate lowers the discounted strike: a call gains and a put loses. A longer life gains the
/// volatility's worth, and the discount of the strike helps a call at a rate of 0 or more and a put at
/// a rate of 0 or less; against it, either sign is right.
Direction directionOfRho(const OptionTerms& terms) {
    return terms.isCall ? Direction::notBelowNought : Direction::notAboveNought;
}

Direction directionOfTheta(const OptionTerms& terms) {
    const bool discountHelps = terms.isCall ? terms.rate >= 0 : terms.rate <= 0;
    return discountHelps ? Direction::notBelowNought : Direction::either;
}

}  // namespace

float cumulativeNormal(float x) {
    return builtins::tabulatedNormal(x);
}

Valuation normalProbabilities(const OptionTerms& terms, Probabilities& out) {
    const Valuation check = checkTerms(terms);
    if (check == Valuation::ok)
        out = probabilitiesOf(terms);
    return check;
}

Valuation optionPrice(const OptionTerms& terms, float& price, Probabilities known) {
    const Valuation check = checkTerms(terms);
    if (check != Valuation::ok)
        return check;
    if (isUndefined(known.first) || isUndefined(known.second))
        known = probabilitiesOf(terms);
    price = priceOf(terms, known);
    return Valuation::ok;
}

Valuation optionRho(const OptionTerms& terms, float& rho) {
    const float slope = priceSlope(terms, &OptionTerms::rate, differenceStep(terms.rate));
    if (isDefined(slope))
        rho = pointing(slope, directionOfRho(terms));
    return Valuation::ok;
}

Valuation optionVega(const OptionTerms& terms, float& vega) {
    // More volatility never makes a European option worth less.
    const float slope = priceSlope(terms, &OptionTerms::volatility, differenceStep(terms.volatility));
    if (isDefined(slope))
        vega = pointing(slope, Direction::notBelowNought);
    return Valuation::ok;
}

Valuation optionGreeks(const OptionTerms& terms, OptionValues& out) {
    Probabilities probabilities;
    if (normalProbabilities(terms, probabilities) != Valuation::ok)
        return Valuation::refused;
    OptionValues values{undefinedFloat, probabilities.first, undefinedFloat,
                        undefinedFloat, undefinedFloat,      undefinedFloat};

    const float step = differenceStep(terms.underlying);
    OptionTerms up = terms;
    OptionTerms down = terms;
    up.underlying += step;
    down.underlying -= step;
    Probabilities upper;
    Probabilities lower;
    if (normalProbabilities(up, upper) == Valuation::ok && normalProbabilities(down, lower) == Valuation::ok)
        values.gamma = (upper.first - lower.first) / (2 * step);

    values.price = priceOf(terms, probabilities);
    optionRho(terms, values.rho);
    optionVega(terms, values.vega);

    // A hundredth of a day on either side, and the slope per calendar day.
    constexpr float daysPerYear = 365.25f;
    const float slope = priceSlope(terms, &OptionTerms::years, 0.01f / daysPerYear);
    if (isDefined(slope))
        values.theta = pointing(slope, directionOfTheta(terms)) / daysPerYear;
    out = values;
    return Valuation::ok;
}

float priceForVolatility(bool isCall, float years, float rate, float underlying, float strike,
                         float volatility) {
    return freshPrice({isCall, underlying, years, strike, rate, volatility});
}

float historicVolatility(std::span<const float> closes) {
    const std::size_t count = closes.size();
    if (count < 3 || closes.back() <= 0)
        return undefinedFloat;
    float later = closes.back();
    float sum = 0;
    float squares = 0;
    for (std::size_t i = count - 1; i-- > 0;) {
        const float close = closes[i];
        if (close <= 0)
            return undefinedFloat;
        if (isUndefined(close))
            continue;
        if (isDefined(later)) {
            const float x = std::log(close / later);
            sum += x;
            squares += x * x;
        }
        later = close;
    }
    const float n = static_cast<float>(count);
    const float variance = (squares - sum * sum / (n - 1)) / (n - 2);
    return variance > 0 ? std::sqrt(252 * variance) : 0.0f;
}

float impliedVolatility(bool isCall, float underlying, float marketPrice, float days, float strike,
                        float rate) {
    constexpr float tiny = 0.000001f;
    const float years = days / 365;
    if (std::abs(strike) < tiny || isUndefined(underlying) || isUndefined(marketPrice) ||
        marketPrice < 0.0001f || years < 0.001f)
        return undefinedFloat;

    const float ratio = underlying / strike;
    const float logRatio = ratio < tiny ? 0.0f : std::log(ratio);
    const float a = (rate * years + logRatio) / std::sqrt(years);
    const float b = std::sqrt(years) / 2;

    // Grow the upper bound until d1 and d2 are both at least 10 in size, where the price stands still.
    // At the money with no rate A is 0, so the bound starts from the smallest volatility searched.
    float high = std::max(std::abs(a / b), tiny);
    while (std::abs(a / high - b * high) < 10 || std::abs(a / high + b * high) < 10)
        high *= 1.2f;

    const auto difference = [&](float volatility) {
        return marketPrice - priceForVolatility(isCall, years, rate, underlying, strike, volatility);
    };
    const auto signOf = [](float value) { return value < 0; };

    float result = undefinedFloat;
    float low = 0.0000011f;
    float lowDifference = difference(low);
    while (high > low) {
        const float next = low * 1.1f;
        const float nextDifference = difference(next);
        if (signOf(nextDifference) != signOf(lowDifference)) {
            float lower = low;
            float upper = next;
            const bool lowerSign = signOf(lowDifference);
            while (upper - lower > 0.0001f) {
                const float middle = (lower + upper) / 2;
                result = middle;
                (signOf(difference(middle)) != lowerSign ? upper : lower) = middle;
            }
        }
        low = next;
        lowDifference = nextDifference;
    }
    return result;
}

}  // namespace morvalen::options
