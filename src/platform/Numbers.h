// Reading and writing numbers, and printf-style formats, the same under every locale.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace morvalen {

// The whole text must be one finite number in range; blanks around it and a leading '+' are allowed.
// With a separator other than the point, a point makes the text no number.
[[nodiscard]] std::optional<std::int32_t> parseInt(std::string_view text);
[[nodiscard]] std::optional<double> parseDouble(std::string_view text, char separator = '.');

// The number that the text begins with, or 0, as atoi and atof answer. Integers saturate.
[[nodiscard]] std::int32_t leadingInt(std::string_view text);
/// As `leadingInt`, but nothing for a text that does not begin with a number, where a 0 would be taken for
/// one.
[[nodiscard]] std::optional<std::int32_t> leadingIntIfAny(std::string_view text);
[[nodiscard]] double leadingDouble(std::string_view text);
/// As `leadingDouble`, but nothing for a number beyond the range of a float, "inf" and "nan": the test for a
/// number field of a file, whose value must be stored as a finite float.
[[nodiscard]] std::optional<float> leadingFiniteFloat(std::string_view text);

[[nodiscard]] std::string formatFixed(double value, int decimals, char separator = '.');

// The shortest text that reads back as the same value.
[[nodiscard]] std::string formatShortest(float value);
[[nodiscard]] std::string formatShortest(double value);

/// The decimal separator of the user's locale, for the few places that show or export it.
[[nodiscard]] char userDecimalSeparator();

using FormatArgument = std::variant<std::int64_t, double, std::string_view>;

template <class T>
FormatArgument toFormatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_pointer_v<T>)
        return std::string_view(value ? value : "");
    else
        return std::string_view(value);
}

[[nodiscard]] std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// printf of any length that knows its arguments' types, so it is safe with a format from a table or a
/// file: %s takes any string, length modifiers are ignored, and a missing argument prints nothing.
template <class... Arguments>
[[nodiscard]] std::string formatText(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{toFormatArgument(arguments)...};
    return formatArguments(format, list);
}

}  // namespace morvalen
