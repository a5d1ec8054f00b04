#include "builtins/OptionModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morvalen::builtins {
namespace {

struct NormalPoint {
    double x = 0;
    double probability = 0;
};

constexpr std::array<NormalPoint, 38> normalTable{{
    {0.0, 0.5},     {0.05, 0.5199}, {0.1, 0.5398}, {0.15, 0.5596}, {0.2, 0.5793}, {0.25, 0.5987},
    {0.3, 0.6179},  {0.35, 0.6368}, {0.4, 0.6554}, {0.45, 0.6736}, {0.5, 0.6915}, {0.55, 0.7088},
    {0.6, 0.7257},  {0.65, 0.7422}, {0.7, 0.7580}, {0.75, 0.7734}, {0.8, 0.7881}, {0.85, 0.8023},
    {0.9, 0.8159},  {0.95, 0.8289}, {1.0, 0.8413}, {1.1, 0.8643},  {1.2, 0.8849}, {1.3, 0.9032},
    {1.4, 0.9192},  {1.5, 0.9332},  {1.6, 0.9452}, {1.7, 0.9554},  {1.8, 0.9641}, {1.9, 0.9713},
    {2.0, 0.9773},  {2.2, 0.9861},  {2.4, 0.9918}, {2.7, 0.9965},  {3.0, 0.9987}, {3.5, 0.99977},
    {4.0, 0.99997}, {5.0, 1.0},
}};

/// In double precision, because the sensitivities are differences of nearly equal prices.
double normal(double x) {
    const double a = std::abs(x);
    double probability = 1;
    if (a < normalTable.back().x) {
        const auto high = std::ranges::upper_bound(normalTable, a, {}, &NormalPoint::x);
        const auto low = high - 1;
        probability =
            ((high->x - a) * low->probability + (a - low->x) * high->probability) / (high->x - low->x);
    }
    return x < 0 ? 1 - probability : probability;
}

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
    /// N(d1) for the side +1 and N(d2) for -1. Without any uncertainty left both count as 1.
    [[nodiscard]] double probability(double volatility, int side) const {
        constexpr double smallestSpread = 1e-5;
        const double spread = volatility * rootYears_;
        const double drift = option_.rate + side * volatility * volatility / 2;
        return spread > smallestSpread ? normal((drift * option_.years + logMoneyness_) / spread) : 1;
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
    return static_cast<float>(normal(x));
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
