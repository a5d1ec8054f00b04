/*
 * Makes statement nodes out of expressions and bodies that are already built. The builders check
 * their operands first, while these are still whole, then move them into plain, which assembles
 * the node and nests its children. The order of the operands is part of a node's meaning, so it is
 * fixed here. The symbol table is only read, for the function's signature, its result symbol and
 * the VAR marks.
 */
#include "modellang/compiler/StatementBuilder.h"

#include "modellang/compiler/Checks.h"
#include "modellang/compiler/ExpressionBuilder.h"

namespace morvalen::modellang {
namespace {

using Kind = Statement::Kind;

/// Integers widen to reals, and a scalar fills a vector.
bool isAssignable(Type target, Type source) {
    // Widening goes one way: an Integer fits a Real, but a Real does not fit an Integer. A vector
    // never fits a scalar, even if their elements agree.
    const bool elementsFit = scalarOf(target) == scalarOf(source) ||
                             (scalarOf(target) == Type::Real && scalarOf(source) == Type::Integer);
    return elementsFit && (isVector(target) || !isVector(source));
}

}  // namespace

Statement StatementBuilder::plain(Kind kind, XPosition position, std::vector<Expression> operands,
                                  Statements body, Statements alternative) {
    Statement statement{kind, position, std::move(operands), std::move(body), std::move(alternative)};
    // Works on the statement's own lists, as the parameters have been moved from by now.
    nest(errors_, statement, statement.operands);
    nest(errors_, statement, statement.body);
    nest(errors_, statement, statement.alternative);
    return statement;
}

Statement StatementBuilder::conditional(Kind kind, XPosition position, Expression condition, Statements body,
                                        Statements alternative) {
    requireType(errors_, condition, Type::Boolean);
    return plain(kind, position, operandList(std::move(condition)), std::move(body), std::move(alternative));
}

Statement StatementBuilder::forLoop(XPosition position, Expression variable, Expression first,
                                    Expression last, Statements body) {
    // The order is variable, first value, last value, and all three must be integers.
    std::vector<Expression> operands = operandList(std::move(variable), std::move(first), std::move(last));
    for (const Expression& operand : operands)
        requireType(errors_, operand, Type::Integer);
    return plain(Kind::For, position, std::move(operands), std::move(body));
}

// A side of type None passes without a report, so an unknown type, reported where it was declared,
// causes no further errors here.
void StatementBuilder::checkAssignable(Type target, const Expression& value) {
    // A variable declared as a time vector has had its error.
    if (target == Type::None || target == Type::TimeVector || value.type == Type::None)
        return;
    if (!isAssignable(target, value.type))
        errors_.addAboutType(Message::TypeMismatch, target, value.position);
}

Statement StatementBuilder::assignment(Expression target, Expression value) {
    checkAssignable(target.type, value);
    // Taken before both expressions are moved away.
    const XPosition position = XPosition::span(target.position, value.position);
    // The rule depends on the value as well: v[i] := x gets it for a Real x, while an Integer x
    // leaves the target's index rule as it was. It must be set before the target moves into the
    // operand list.
    if (isRealVectorElement(target) && value.type == Type::Real)
        target.indexRule = {.position = position, .skipsWhenUndefined = true};
    return plain(Kind::Assign, position, operandList(std::move(target), std::move(value)));
}

Statement StatementBuilder::returnValue(Expression value) {
    const XPosition position = value.position;
    if (!symbols_.signature().result)
        errors_.add({Message::UnexpectedReturnValue, position});
    // The result is written like a variable, so a return has the operands of an assignment:
    // target, then value. In a function without a result its type is None, and checkAssignable
    // adds nothing to the error above.
    Expression result{Expression::Kind::Variable, symbols_[resultSymbol].type, position};
    result.variable.symbol = resultSymbol;
    checkAssignable(result.type, value);
    return plain(Kind::Return, position, operandList(std::move(result), std::move(value)));
}

Statement StatementBuilder::returnNothing(XPosition position) {
    if (const std::optional<Type> result = symbols_.signature().result)
        errors_.addAboutType(Message::MissingReturnValue, *result, position);
    // The lack of operands tells this return from one with a value.
    return plain(Kind::Return, position);
}

Statement StatementBuilder::terminate(Expression message) {
    allowTypes(errors_, message, {Type::String});
    const XPosition position = message.position;
    return plain(Kind::Terminate, position, operandList(std::move(message)));
}

Statement StatementBuilder::changeSet(Kind kind, XPosition position, Expression set, Expression item) {
    requireVariable(errors_, set);
    allowTypes(errors_, set, {Type::Set});
    // Adding takes a String. Any other kind falls to the Integer case.
    allowTypes(errors_, item, {kind == Kind::AddToSet ? Type::String : Type::Integer});
    return plain(kind, position, operandList(std::move(set), std::move(item)));
}

Statement StatementBuilder::getData(XPosition position, std::vector<Expression> arguments) {
    // Refers into the arguments, so it may be used only until they are moved below. The target
    // must be present.
    const Expression& target = arguments[GetDataOperand::Target];
    requireVariable(errors_, target);
    allowTypes(errors_, target,
               {Type::Integer, Type::Real, Type::RealVector, Type::Time, Type::Instrument, Type::Set});
    // Places before Number1 take a String, the rest an Integer. The loop stops at the arguments
    // given, so trailing ones that were left out are not checked.
    for (std::size_t i = GetDataOperand::Text1; i < arguments.size(); ++i) {
        if (i == GetDataOperand::Status)
            requireVariable(errors_, arguments[i]);
        allowTypes(errors_, arguments[i], {i < GetDataOperand::Number1 ? Type::String : Type::Integer});
    }
    return plain(Kind::GetData, position, std::move(arguments));
}

Statement StatementBuilder::addGraphic(XPosition position, std::vector<Expression> arguments) {
    if (arguments.size() > GraphicOperand::Parameter) {
        // The optional argument is written first and kept last, so that the others have fixed places.
        std::ranges::rotate(arguments, arguments.begin() + 1);
        // Valid only after the rotation, which turns p, a, b into a, b, p.
        checkGraphicTarget(arguments[GraphicOperand::Parameter]);
    }
    // One type for each fixed place, in the order after the rotation. The loop reads an argument
    // for every entry, so at least six must be there.
    constexpr Type types[] = {Type::String, Type::String,  Type::Integer,
                              Type::Real,   Type::Integer, Type::Real};
    for (std::size_t i = 0; i < std::size(types); ++i)
        allowTypes(errors_, arguments[i], {types[i]});
    return plain(Kind::AddGraphic, position, std::move(arguments));
}

void StatementBuilder::checkGraphicTarget(const Expression& target) {
    // The symbol is looked up only for a variable, because other expressions do not name one.
    if (!requireVariable(errors_, target) || target.type == Type::None)
        return;
    if (!symbols_[target.variable.symbol].isVar)
        errors_.add({Message::GraphicTargetNotVar, target.position});
    allowTypes(errors_, target, {Type::RealVector});
}

}  // namespace morvalen::modellang
