// The bound on what a number field of a tool program takes, typed or read from a file, so that no quantity,
// price or amount of money can turn into infinity or "nan" once it is multiplied or stored as a float.
#pragma once

#include <cmath>

namespace morvalen::tools {

/// A million millions: beyond any quantity or amount of a private investor, and far within a float.
inline constexpr double largestFieldNumber = 1e12;

/// Whether a number may stand in a field: finite, and at most `largestFieldNumber` either way.
[[nodiscard]] inline bool isFieldNumber(double value) {
    return std::isfinite(value) && std::fabs(value) <= largestFieldNumber;
}

}  // namespace morvalen::tools
