// The number by which a control of a dialog template is found.
#pragma once

#include <type_traits>

namespace morvalen {

/// A number, or a value of the dialog's own `enum class Id`. Start that at 100: 0 is no id, and 1 to 3 are
/// taken.
struct ControlId {
    constexpr ControlId(int number = 0) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr ControlId(Enum id) : value(static_cast<int>(id)) {}

    constexpr ControlId operator+(int steps) const { return value + steps; }

    int value;
};

inline constexpr ControlId okId = 1;
inline constexpr ControlId cancelId = 2;
inline constexpr ControlId helpId = 3;

}  // namespace morvalen
