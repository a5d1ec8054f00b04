#include "builtins/OptionModel.h"

#include <algorithm>
#include <cmath>

#include "builtins/NormalTable.h"

namespace morvalen::builtins {
namespace {

/// An option with everything worked out that does not depend on the volatility.
class Valuation {
public:
    explicit Valuation(const OptionTerms& option)
        : option_(option),
          rootYears_(std::sqrt(option.years)),
          growth_(std::exp(option.rate * option.years)) {
        constexpr double smallestPrice = 0.001;
        if (std::abs(option.underlying) > smallestPrice && std::abs(option.strike) > smallestPrice)
            logMoneyness_ = std::log(std::abs(option.underlying / option.strike));
    }

    [[nodiscard]] double delta(double volatility) const { return probability(volatility, +1); }

    [[nodiscard]] double price(double volatility) const {
        const double call =
            option_.underlying * delta(volatility) - option_.strike * probability(volatility, -1) / growth_;
        if (option_.isCall)
            return call;
        return call + (1 - option_.rate * option_.years) * option_.strike - option_.underlying;
    }

private:
    /// N(d1) for the side +1 and N(d2) for -1. Without any uncertainty left both count as 1. In double
    /// precision, because the sensitivities are differences of nearly equal prices.
    [[nodiscard]] double probability(double volatility, int side) const {
        constexpr double smallestSpread = 1e-5;
        const double spread = volatility * rootYears_;
        const double drift = option_.rate + side * volatility * volatility / 2;
        return spread > smallestSpread ? tabulatedNormal((drift * option_.years + logMoneyness_) / spread)
                                       : 1;
    }

    OptionTerms option_;
    double rootYears_ = 0;
    double growth_ = 0;
    double logMoneyness_ = 0;
};

constexpr double lowestVolatility = 1.1e-6;

/// A volatility above which the price no longer changes, both d1 and d2 being far outside the table.
double volatilityCeiling(const OptionTerms& option) {
    constexpr double farOutside = 10;
    const double moneyness = option.underlying / option.strike;
    const double rootYears = std::sqrt(option.years);
    const double centre =
        (option.rate * option.years + (moneyness >= 1e-6 ? std::log(moneyness) : 0)) / rootYears;
    const double slope = rootYears / 2;

    // At the money and without interest the centre is 0, from where no multiplying would lead anywhere.
    double ceiling = std::max(std::abs(centre / slope), lowestVolatility);
    while (std::abs(centre / ceiling - slope * ceiling) < farOutside ||
           std::abs(centre / ceiling + slope * ceiling) < farOutside)
        ceiling *= 1.2;
    return ceiling;
}

VolatilityBracket narrow(const Valuation& valuation, double marketPrice, double lower, double upper) {
    constexpr double tolerance = 1e-4;
    constexpr int mostHalvings = 64;  // an absurdly high volatility has no neighbour within the tolerance
    const double lowerError = marketPrice - valuation.price(lower);
    double middle = (lower + upper) / 2;
    for (int i = 0; i < mostHalvings && upper - lower > tolerance; ++i) {
        middle = (lower + upper) / 2;
        if (lowerError * (marketPrice - valuation.price(middle)) < 0)
            upper = middle;
        else
            lower = middle;
    }
    return {lower, upper, middle};
}

}  // namespace

float normalCdf(float x) {
    return static_cast<float>(tabulatedNormal(static_cast<double>(x)));
}

double optionDelta(const OptionTerms& option) {
    return Valuation(option).delta(option.volatility);
}

double optionPrice(const OptionTerms& option) {
    return Valuation(option).price(option.volatility);
}

std::optional<VolatilityBracket> bracketImpliedVolatility(OptionTerms option, double marketPrice) {
    constexpr float lowestPrice = 1e-4f;
    constexpr double fewestYears = 0.001;
    constexpr double scanFactor = 1.1;
    if (!(marketPrice >= lowestPrice && option.years >= fewestYears))
        return std::nullopt;

    const Valuation valuation(option);
    const double ceiling = volatilityCeiling(option);
    double lowerError = marketPrice - valuation.price(lowestVolatility);
    for (double lower = lowestVolatility; lower * scanFactor < ceiling; lower *= scanFactor) {
        const double upperError = marketPrice - valuation.price(lower * scanFactor);
        if (lowerError * upperError < 0)
            return narrow(valuation, marketPrice, lower, lower * scanFactor);
        lowerError = upperError;
    }
    return std::nullopt;
}

}  // namespace morvalen::builtins
