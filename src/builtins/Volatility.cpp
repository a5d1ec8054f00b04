#include "builtins/Volatility.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "builtins/SlidingWindow.h"

namespace morvalen::builtins {
namespace {

/// Stands for a missing value in the working series, since it passes into every sum that it is part of.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();
constexpr double lowestPrice = 1e-6;

std::vector<double> logReturns(Reals prices) {
    std::vector<double> returns(prices.size(), missing);
    for (Index i = 1; i < std::ssize(prices); ++i)
        if (isDefined(prices[i]) && isDefined(prices[i - 1]))
            returns[i] = std::log(std::max<double>(prices[i], lowestPrice) /
                                  std::max<double>(prices[i - 1], lowestPrice));
    return returns;
}

std::vector<double> trailingSums(const std::vector<double>& values, Index length) {
    std::vector<double> sums(values.size(), missing);
    slideFullWindow(
        std::span(sums), length, [&](Index j, Index) { return values[j]; },
        [](double sum, Index, Index) { return sum; });
    return sums;
}

}  // namespace

void closeToCloseVolatility(Reals prices, int period, float barsPerYear, RealsOut output) {
    const std::vector<double> returns = logReturns(prices);
    std::ranges::fill(output, undefinedFloat);
    if (period < 2)
        return;

    // The mean is that of one return fewer than the period, yet divided by the whole period.
    std::vector<double> squares = trailingSums(returns, period - 1);
    for (Index i = 0; i < std::ssize(squares); ++i) {
        const double deviation = returns[i] - squares[i] / period;
        squares[i] = deviation * deviation;
    }
    const std::vector<double> sums = trailingSums(squares, period);
    for (Index i = 2 * Index{period} - 1; i < std::ssize(sums); ++i)
        if (!std::isnan(sums[i]))
            output[i] = static_cast<float>(100 * std::sqrt(std::abs(sums[i] / (period - 1) * barsPerYear)));
}

}  // namespace morvalen::builtins
