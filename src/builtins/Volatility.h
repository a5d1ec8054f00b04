// The close-to-close volatility of a price series.
#pragma once

#include <span>

namespace morvalen::builtins {

/// Writes the annualised volatility in percent from index 2 * period - 1 on, and the undefined value before
/// it and wherever one of the prices behind a result is missing. Each log return is compared with
/// the mean return that ends at its own position. `period` is at least 2, and the output is as long as the
/// input.
void closeToCloseVolatility(std::span<const float> prices, int period, float barsPerYear,
                            std::span<float> output);

}  // namespace morvalen::builtins
