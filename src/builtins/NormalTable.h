// The standard normal distribution as the option models know it: 38 tabulated points with straight lines
// between them. The standard functions work it in double precision and the option table in single, so the
// interpolation is written once for either.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>

namespace morvalen::builtins {

struct NormalPoint {
    double x = 0;
    double probability = 0;
};

/// Four decimals, except the three points of the far tail. Each point rounds to the same float as its
/// literal would, so a float interpolation sees the table that a float table would hold.
inline constexpr std::array<NormalPoint, 38> normalTable{{
    {0.0, 0.5},     {0.05, 0.5199}, {0.1, 0.5398}, {0.15, 0.5596}, {0.2, 0.5793}, {0.25, 0.5987},
    {0.3, 0.6179},  {0.35, 0.6368}, {0.4, 0.6554}, {0.45, 0.6736}, {0.5, 0.6915}, {0.55, 0.7088},
    {0.6, 0.7257},  {0.65, 0.7422}, {0.7, 0.7580}, {0.75, 0.7734}, {0.8, 0.7881}, {0.85, 0.8023},
    {0.9, 0.8159},  {0.95, 0.8289}, {1.0, 0.8413}, {1.1, 0.8643},  {1.2, 0.8849}, {1.3, 0.9032},
    {1.4, 0.9192},  {1.5, 0.9332},  {1.6, 0.9452}, {1.7, 0.9554},  {1.8, 0.9641}, {1.9, 0.9713},
    {2.0, 0.9773},  {2.2, 0.9861},  {2.4, 0.9918}, {2.7, 0.9965},  {3.0, 0.9987}, {3.5, 0.99977},
    {4.0, 0.99997}, {5.0, 1.0},
}};

/// N(x) from `normalTable`, every step in the precision of `Real`. From the last point on N is 1, and
/// N(-x) is 1 - N(x) throughout; a NaN comes back as NaN.
template <std::floating_point Real>
[[nodiscard]] Real tabulatedNormal(Real x) {
    const Real a = std::abs(x);
    if (a >= static_cast<Real>(normalTable.back().x))
        return x < 0 ? Real(0) : Real(1);
    std::size_t low = 0;
    std::size_t high = normalTable.size() - 1;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (a >= static_cast<Real>(normalTable[middle].x) ? low : high) = middle;
    }
    const Real belowX = static_cast<Real>(normalTable[low].x);
    const Real aboveX = static_cast<Real>(normalTable[high].x);
    const Real probability = ((a - belowX) * static_cast<Real>(normalTable[high].probability) +
                              (aboveX - a) * static_cast<Real>(normalTable[low].probability)) /
                             (aboveX - belowX);
    return x < 0 ? 1 - probability : probability;
}

}  // namespace morvalen::builtins
