// The parameter type through which the class library takes text.
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace morvalen {

/// A view of any narrow text: a literal, a `std::string`, a `VString`, or a C string that may be null.
class TextArg : public std::string_view {
public:
    constexpr TextArg(std::nullptr_t) {}
    constexpr TextArg(const char* text) : std::string_view(text ? text : std::string_view()) {}

    template <std::convertible_to<std::string_view> Source>
    requires std::is_class_v<Source>
    constexpr TextArg(const Source& text) : std::string_view(viewOf(text)) {}

    /// A null text reads as an empty one, but some operations give it a meaning of its own.
    [[nodiscard]] constexpr bool isNull() const { return data() == nullptr; }

private:
    /// An empty view need not point anywhere, but is still a text.
    static constexpr std::string_view viewOf(std::string_view text) { return text.data() ? text : ""; }
};

}  // namespace morvalen
