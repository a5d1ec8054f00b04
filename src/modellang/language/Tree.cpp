// The type rules of the binary operators.
#include "modellang/language/Tree.h"

namespace morvalen::modellang {
namespace {

bool isNumeric(Type type) {
    return scalarOf(type) == Type::Integer || scalarOf(type) == Type::Real;
}

bool isArithmetic(Operator op) {
    return op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply ||
           op == Operator::Divide;
}

bool accepts(Operator op, Type operand) {
    const bool isEquality = op == Operator::Equal || op == Operator::NotEqual;
    const bool isLogical = op == Operator::And || op == Operator::Or;
    switch (operand) {
    case Type::Integer:
    case Type::Real: return !isLogical;
    case Type::Boolean: return isLogical || isEquality;
    case Type::Time: return !isLogical && !isArithmetic(op);
    case Type::String: return isEquality;
    default: return false;
    }
}

}  // namespace

Type operandType(Operator op, Type left, Type right) {
    const bool alike = scalarOf(left) == scalarOf(right);
    if (isNumeric(left) && isNumeric(right) && (!alike || op == Operator::Divide))
        return Type::Real;
    return alike ? scalarOf(left) : Type::None;
}

Type resultType(Operator op, Type left, Type right) {
    const Type operand = operandType(op, left, right);
    if (!accepts(op, operand))
        return Type::None;
    const Type element = isArithmetic(op) ? operand : Type::Boolean;
    return isVector(left) || isVector(right) ? vectorOf(element) : element;
}

}  // namespace morvalen::modellang
