#include "modellang/language/Types.h"

#include "platform/TextCase.h"

#include <algorithm>

namespace morvalen::modellang {
namespace {

constexpr struct {
    Type type;
    std::string_view name;
} declaredTypes[] = {
    {Type::Integer, "integer"},
    {Type::Real, "real"},
    {Type::Boolean, "boolean"},
    {Type::IntegerVector, "integervector"},
    {Type::RealVector, "realvector"},
    {Type::BooleanVector, "booleanvector"},
    {Type::Time, "time"},
    {Type::String, "string"},
    {Type::Instrument, "instrument"},
    {Type::Set, "set"},
    {Type::TimeVector, "timevector"},
};

constexpr struct {
    std::string_view name;
    int member;
} members[] = {
    {"open", 0}, {"close", 1},         {"high", 2}, {"low", 3}, {"vol", 4},
    {"evol", 5}, {"code", codeMember}, {"last", 1}, {"ask", 2}, {"bid", 3},
};

FXParameterInfo describe(Type type, FXParKind kind, std::string_view name) {
    FXParameterInfo descriptor{typeCode(type), kind, {}};
    name.copy(descriptor._szName, sizeof descriptor._szName - 1);
    return descriptor;
}

}  // namespace

Type typeFromName(std::string_view name) {
    for (const auto& declared : declaredTypes) {
        if (equalNoCase(name, declared.name))
            return declared.type;
    }
    return Type::None;
}

std::string_view typeName(Type type) {
    if (type == Type::Boolean)
        return "BOOL";
    for (const auto& declared : declaredTypes) {
        if (declared.type == type)
            return declared.name;
    }
    return "undef";
}

Type elementType(Type type) {
    if (type == Type::Set)
        return Type::String;
    return isVector(type) ? scalarOf(type) : Type::None;
}

Type scalarOf(Type type) {
    switch (type) {
    case Type::IntegerVector: return Type::Integer;
    case Type::RealVector: return Type::Real;
    case Type::BooleanVector: return Type::Boolean;
    default: return type;
    }
}

Type vectorOf(Type scalar) {
    switch (scalar) {
    case Type::Integer: return Type::IntegerVector;
    case Type::Real: return Type::RealVector;
    case Type::Boolean: return Type::BooleanVector;
    default: return Type::None;
    }
}

std::optional<int> memberFromName(std::string_view name) {
    for (const auto& known : members) {
        if (equalNoCase(name, known.name))
            return known.member;
    }
    return std::nullopt;
}

bool Signature::matches(const Signature& other) const {
    const auto passedAlike = [](const Parameter& a, const Parameter& b) {
        return a.type == b.type && a.isVar == b.isVar;
    };
    return result == other.result && std::ranges::equal(parameters, other.parameters, passedAlike);
}

std::vector<FXParameterInfo> Signature::descriptors() const {
    std::vector<FXParameterInfo> list;
    if (result)
        list.push_back(describe(*result, FX_PAR_RESULT, ""));
    for (const Parameter& parameter : parameters)
        list.push_back(describe(parameter.type, parameter.isVar ? FX_PAR_VAR : FX_PAR_INPUT, parameter.name));
    return list;
}

}  // namespace morvalen::modellang
