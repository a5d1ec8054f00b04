// The bound of the numbers that the tool programs take from their files and typed fields: amounts, prices,
// quantities and factors. Within it every sum and product that they work out stays a finite float.
#pragma once

#include <cmath>

namespace morvalen::tools {

/// Ten digits before the decimal separator, as the widest of the programs' amount fields takes.
inline constexpr double MaxFieldNumber = 1e10;

/// Finite and at most `MaxFieldNumber` in size.
[[nodiscard]] inline bool IsFieldNumber(double value) {
    return std::isfinite(value) && std::fabs(value) <= MaxFieldNumber;
}

}  // namespace morvalen::tools
