// Literals and operators.
#include "modellang/compiler/ExpressionBuilder.h"

#include "modellang/compiler/Checks.h"
#include "platform/Numbers.h"

#include <charconv>
#include <limits>

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;

// This is 2147483646, one below the largest 32-bit integer, so 2147483647 is refused as a literal.
constexpr std::int32_t maxIntegerLiteral = std::numeric_limits<std::int32_t>::max() - 1;

/// A literal beyond the range of numbers is no error: it is infinite, or zero with a negative exponent.
float realValue(std::string_view text) {
    // A minus inside the text belongs to the exponent, as a sign in front is an operator of its
    // own: 1e999 becomes infinite and 1e-999 becomes 0.
    const double outOfRange =
        text.find('-') == std::string_view::npos ? std::numeric_limits<double>::infinity() : 0;
    return static_cast<float>(parseDouble(text).value_or(outOfRange));
}

Expression keywordValue(const Token& token) {
    switch (token.keyword) {
    case Keyword::Now: return {Kind::Now, Type::Integer, token.position};
    case Keyword::Minutes: return {Kind::Minutes, Type::Integer, token.position};
    case Keyword::TimeVec: return {Kind::TimeAxis, Type::TimeVector, token.position};
    // Every keyword not named above becomes a Boolean, and all but `True` become false, so the
    // grammar must pass only keywords that are values.
    default:
        return {.kind = Kind::BooleanLiteral,
                .type = Type::Boolean,
                .position = token.position,
                .integer = token.keyword == Keyword::True};
    }
}

/// The type of the operation. A refusal blames the left operand if no right one could go with it.
Type checkBinaryOperands(ErrorList& errors, const Expression& left, Operator op, const Expression& right) {
    const Type type = resultType(op, left.type, right.type);
    // `None` from an operand that is already faulty is passed on without a second error.
    if (type != Type::None || left.type == Type::None || right.type == Type::None)
        return type;
    // The left type is tried against itself. If even that has no result, the operator cannot take
    // the left type; otherwise the right operand is blamed, and the message names the left type as
    // the one to match.
    if (resultType(op, left.type, left.type) == Type::None)
        errors.addAboutType(Message::TypeNotAllowed, left.type, left.position);
    else
        errors.addAboutType(Message::TypeMismatch, left.type, right.position);
    return Type::None;
}

// In 2 * v[i], v[i] + w[j] and v[i] - w[j] a bad index is an error of the operation as a whole, and one
// undefined index makes the result undefined before the other is looked at.
void reportIndicesAtOperation(Expression& operation) {
    Expression& left = operation.operands[0];
    Expression& right = operation.operands[1];
    if (!isRealVectorElement(right))
        return;
    // Only a literal on the left counts: 2 * v[i] is covered, v[i] * 2 and n * v[i] are not.
    const bool isNumber = left.kind == Kind::IntegerLiteral || left.kind == Kind::RealLiteral;
    const bool isSum = operation.op == Operator::Add || operation.op == Operator::Subtract;
    if (operation.op == Operator::Multiply && isNumber) {
        right.indexRule.position = operation.position;
    } else if (isSum && isRealVectorElement(left)) {
        // Each element names the index variable of the other: in v[i] + w[j] the rule of v[i]
        // holds j and that of w[j] holds i.
        left.indexRule = {.position = operation.position,
                          .excusingSymbol = right.operands[0].variable.symbol};
        right.indexRule = {.position = operation.position,
                           .excusingSymbol = left.operands[0].variable.symbol};
    }
}

}  // namespace

// Builds nodes with operands so that what holds for a child reaches its parents. The storage flag
// is set if any operand has it, and the depth becomes one more than that of the deepest operand.
// Too great a depth ends the compilation by an exception, so this may not return.
Expression ExpressionBuilder::node(Kind kind, Type type, XPosition position,
                                   std::vector<Expression> operands) {
    Expression expression{kind, type, position, std::move(operands)};
    expression.changesStorage = std::ranges::any_of(expression.operands, &Expression::changesStorage);
    nest(errors_, expression, expression.operands);
    return expression;
}

Expression ExpressionBuilder::literal(const Token& token) {
    switch (token.kind) {
    case Token::Kind::Integer: return integerLiteral(token);
    case Token::Kind::String: return stringLiteral(token);
    case Token::Kind::Real:
        return {.kind = Kind::RealLiteral,
                .type = Type::Real,
                .position = token.position,
                .real = realValue(token.text)};
    // Anything that is not a number or a string is taken for a keyword.
    default: return keywordValue(token);
    }
}

Expression ExpressionBuilder::integerLiteral(const Token& token) {
    Expression literal{Kind::IntegerLiteral, Type::Integer, token.position};
    // A leading zero means octal: 017 is 15, and a lone 0 is 0 in either base.
    const int base = token.text.starts_with('0') ? 8 : 10;
    const auto parsed = std::from_chars(token.text.begin(), token.text.end(), literal.integer, base);
    // A number too large to parse leaves the literal's value unset, so the error code is tested
    // first; the second test catches numbers that parse but pass the limit, such as 2147483647.
    // The node is still an Integer, so the expression around it adds no error.
    if (parsed.ec != std::errc{} || literal.integer > maxIntegerLiteral)
        errors_.add(beyondLimit(Message::IntegerTooLarge, maxIntegerLiteral, token.position));
    return literal;
}

Expression ExpressionBuilder::stringLiteral(const Token& token) {
    // A text of exactly `maxStringLength` passes. A longer one is reported, yet still gives a
    // String, so checking goes on.
    if (token.text.size() > maxStringLength)
        errors_.add(beyondLimit(Message::StringTooLong, maxStringLength, token.position));
    Expression literal{Kind::StringLiteral, Type::String, token.position};
    literal.text = token.text;
    return literal;
}

Expression ExpressionBuilder::binary(Expression left, Operator op, Expression right) {
    // Type and position are worked out before the operands are moved into the node, which leaves
    // the originals empty.
    const Type type = checkBinaryOperands(errors_, left, op, right);
    const XPosition position = XPosition::span(left.position, right.position);
    Expression operation = node(Kind::Binary, type, position, operandList(std::move(left), std::move(right)));
    operation.op = op;
    // Comes last, because it reads the operator and position of the finished node and changes the
    // operands inside it.
    reportIndicesAtOperation(operation);
    return operation;
}

// Adds no node: the operand comes back as it was, with a position that leaves out the sign.
// Integers, reals and vectors of either are accepted.
Expression ExpressionBuilder::plus(Expression operand) {
    if (scalarOf(operand.type) != Type::Integer && scalarOf(operand.type) != Type::Real)
        errors_.addAboutType(Message::TypeNotAllowed, operand.type, operand.position);
    return operand;
}

Expression ExpressionBuilder::minus(Expression operand, XPosition sign) {
    const Type type = operand.type;
    const XPosition position = XPosition::span(sign, operand.position);
    // `plus` makes the type check, so both signs accept the same operands; only this one wraps the
    // operand in a node.
    return node(Kind::Negate, type, position, operandList(plus(std::move(operand))));
}

Expression ExpressionBuilder::logicalNot(Expression operand, XPosition keyword) {
    Type type = operand.type;
    // The test looks at the scalar type, so a Boolean vector is accepted and the result is a
    // vector too.
    if (type != Type::None && scalarOf(type) != Type::Boolean) {
        const std::string allowed =
            std::string(typeName(Type::Boolean)) + '/' + std::string(typeName(Type::BooleanVector));
        // The message names both allowed types, while the type code can carry only the scalar one.
        errors_.add({Message::TypeRequired, operand.position, allowed, typeCode(Type::Boolean)});
        type = Type::None;
    }
    const XPosition position = XPosition::span(keyword, operand.position);
    return node(Kind::Not, type, position, operandList(std::move(operand)));
}

Expression ExpressionBuilder::length(Expression operand, XPosition position) {
    if (operand.type != Type::None) {
        if (!operand.isDesignator())
            errors_.add({Message::LenNeedsVariable, operand.position});
        else if (elementType(operand.type) == Type::None)
            errors_.addAboutType(Message::LenOfWrongType, operand.type, operand.position);
    }
    // The result is an Integer even after an error, so a faulty length inside a larger expression
    // is reported once.
    return node(Kind::Length, Type::Integer, position, operandList(std::move(operand)));
}

Expression ExpressionBuilder::isUndefined(Expression operand, XPosition position) {
    // Only these scalars are accepted, not whole vectors. The answer of the check is not needed,
    // as the result is Boolean either way.
    allowTypes(errors_, operand, {Type::Integer, Type::Real, Type::Time});
    return node(Kind::IsUndefined, Type::Boolean, position, operandList(std::move(operand)));
}

}  // namespace morvalen::modellang
