// How values are held while a function runs. All types are settled when it is compiled, so no value has a
// tag.
#pragma once

#include "foundation/core/Undefined.h"
#include "modellang/language/Types.h"

#include <type_traits>

namespace morvalen::modellang {

/// The scalar types are `std::int32_t`, `float` and these two.
using Truth = std::uint8_t;
using TimeWord = std::uint32_t;

/// The value of a new variable, and of whatever is computed from such a value.
template <class T>
inline constexpr T undefined{};
template <>
inline constexpr std::int32_t undefined<std::int32_t> = undefinedInt;
template <>
inline constexpr float undefined<float> = undefinedFloat;

/// Calls `action` with a value of the C++ type that holds a scalar, or an element, of this type.
template <class Action>
decltype(auto) withScalarType(Type type, Action&& action) {
    switch (scalarOf(type)) {
    case Type::Integer: return action(std::int32_t{});
    case Type::Real: return action(float{});
    case Type::Boolean: return action(Truth{});
    default: return action(TimeWord{});
    }
}

/// A scalar itself, or the address of something that lies elsewhere: the elements of a vector, the characters
/// of a string, a `CodeSet`, or the scalar behind a VAR parameter. An instrument takes one slot per member.
struct Slot {
    union {
        void* address = nullptr;
        std::int32_t integer;
        float real;
        Truth truth;
        TimeWord time;
    };
    std::int32_t maxLength = 0;  ///< of a string that may be written to

    template <class T>
    [[nodiscard]] static Slot holding(T value) {
        Slot slot;
        slot.scalar<T>() = value;
        return slot;
    }

    /// For storage that is only read through the slot.
    [[nodiscard]] static Slot showing(const void* storage) { return {{const_cast<void*>(storage)}}; }

    template <class T>
    [[nodiscard]] T& scalar() {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return integer;
        else if constexpr (std::is_same_v<T, float>)
            return real;
        else if constexpr (std::is_same_v<T, Truth>)
            return truth;
        else
            return time;
    }

    template <class T>
    [[nodiscard]] T* pointer() const {
        return static_cast<T*>(address);
    }
};

inline constexpr int maxSlotCount = columnCount + 1;

[[nodiscard]] constexpr int slotCount(Type type) {
    if (type == Type::None)
        return 0;
    return type == Type::Instrument ? maxSlotCount : 1;
}

/// One slot of a variable. Its type is never `Instrument`.
struct Part {
    int slot = 0;
    Type type = Type::None;
    std::int32_t maxLength = 0;  ///< of a string
};

[[nodiscard]] inline std::vector<Part> partsOf(Type type, int firstSlot = 0) {
    const bool isInstrument = type == Type::Instrument;
    std::vector<Part> parts;
    for (int i = 0; i < slotCount(type); ++i)
        parts.push_back({firstSlot + i, isInstrument ? memberType(i) : type,
                         isInstrument ? maxCodeLength : maxStringLength});
    return parts;
}

}  // namespace morvalen::modellang
