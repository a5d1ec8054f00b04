// The markers of missing values, and float-to-integer conversion that is defined for every input.
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace morvalen {

inline constexpr std::uint32_t undefinedFloatBits = 0x00800000;
inline constexpr std::uint32_t gapFloatBits = 0xB24E288F;

/// A missing value in a series or a record.
inline constexpr float undefinedFloat = std::bit_cast<float>(undefinedFloatBits);
/// A gap in a series that takes the value of the element before it (-1.2e-8).
inline constexpr float gapFloat = std::bit_cast<float>(gapFloatBits);

/// Integers have two markers: 0x80000000, and 0x80000001, which the integer and index vectors use.
inline constexpr std::int32_t undefinedInt = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t undefinedLong = undefinedInt + 1;

[[nodiscard]] constexpr bool isUndefined(float value) {
    return std::bit_cast<std::uint32_t>(value) == undefinedFloatBits;
}

/// True for either integer marker. Where only one of them counts, compare with that constant.
[[nodiscard]] constexpr bool isUndefined(std::int32_t value) {
    return value <= undefinedLong;
}

/// A double has no marker; test the float that it came from.
bool isUndefined(double) = delete;

template <class Value>
[[nodiscard]] constexpr bool isDefined(Value value) {
    return !isUndefined(value);
}

[[nodiscard]] constexpr bool isGap(float value) {
    return std::bit_cast<std::uint32_t>(value) == gapFloatBits;
}

/// Truncates toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral Integer = std::int32_t, std::floating_point Real>
[[nodiscard]] constexpr Integer truncateToInt(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<Real>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

/// Rounds to the nearest integer, halves away from zero, with the limits of `truncateToInt`.
template <std::integral Integer = std::int32_t, std::floating_point Real>
[[nodiscard]] Integer roundToInt(Real value) {
    return truncateToInt<Integer>(std::round(value));
}

}  // namespace morvalen
