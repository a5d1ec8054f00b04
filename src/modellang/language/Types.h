// The types of the language, and the signature of a function.
#pragma once

#include "modellang/api/FXTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvalen::modellang {

enum class Type : std::int32_t {
    None = FX_VARTYPE_UNDEF,  ///< also the type of a construct whose error has been reported
    Integer = FX_VARTYPE_INTEGER,
    Real = FX_VARTYPE_REAL,
    Boolean = FX_VARTYPE_BOOLEAN,
    IntegerVector = FX_VARTYPE_INTEGERVECTOR,
    RealVector = FX_VARTYPE_REALVECTOR,
    BooleanVector = FX_VARTYPE_BOOLEANVECTOR,
    Time = FX_VARTYPE_TIME,
    String = FX_VARTYPE_STRING,
    Instrument = FX_VARTYPE_INSTRUMENT,
    Set = FX_VARTYPE_SET,
    TimeVector = FX_VARTYPE_TIMEVECTOR,
};

[[nodiscard]] constexpr std::int32_t typeCode(Type type) {
    return static_cast<std::int32_t>(type);
}

/// The type that a declaration names, in any case; `None` for any other word.
[[nodiscard]] Type typeFromName(std::string_view name);

/// The name that messages use.
[[nodiscard]] std::string_view typeName(Type type);

[[nodiscard]] constexpr bool isScalar(Type type) {
    return type == Type::Integer || type == Type::Real || type == Type::Boolean || type == Type::Time;
}

/// The time axis does not count: it can only be handed on.
[[nodiscard]] constexpr bool isVector(Type type) {
    return type == Type::IntegerVector || type == Type::RealVector || type == Type::BooleanVector;
}

/// What indexing gives; `None` for a type without elements.
[[nodiscard]] Type elementType(Type type);

/// The element type of a vector; any other type as it is.
[[nodiscard]] Type scalarOf(Type type);

/// The vector of integers, reals or booleans.
[[nodiscard]] Type vectorOf(Type scalar);

/// An instrument's members are its six price columns, in the order of `FXInstrument`, and then its code.
inline constexpr int columnCount = 6;
inline constexpr int codeMember = columnCount;

[[nodiscard]] std::optional<int> memberFromName(std::string_view name);

[[nodiscard]] constexpr Type memberType(int member) {
    return member == codeMember ? Type::String : Type::RealVector;
}

inline constexpr int maxStringLength = FX_MIN_VAR_STRING_LENGTH - 1;
inline constexpr int maxCodeLength = FX_INSTRUMENT_CODE_LENGTH - 1;

struct Parameter {
    std::string name;
    Type type = Type::None;
    bool isVar = false;
};

struct Signature {
    std::optional<Type> result;
    std::vector<Parameter> parameters;

    /// Whether calls compiled against one fit the other. The names of the parameters do not matter.
    [[nodiscard]] bool matches(const Signature& other) const;

    /// The parameter list of the C interface: the result, when there is one, then the parameters.
    [[nodiscard]] std::vector<FXParameterInfo> descriptors() const;
};

}  // namespace morvalen::modellang
