// Builds and checks expressions. A faulty one is built all the same, so that the compilation can go on.
#pragma once

#include "modellang/compiler/SymbolTable.h"

namespace morvalen::modellang {

/// What may follow a variable's name: ".member" or "[index]".
struct Selector {
    XPosition position{};  ///< of the member's name, or from bracket to bracket
    std::string_view member{};
    std::optional<Expression> index{};
};

/// The name in a call.
struct CalleeName {
    std::string_view library{};
    std::string_view function{};
};

/// Whether it has the form v[i], with a real-vector variable and an integer variable.
[[nodiscard]] bool isRealVectorElement(const Expression& expression);

class ExpressionBuilder {
public:
    ExpressionBuilder(const XSymbolTable& symbols, std::string_view library, const Resolver& resolver,
                      ErrorList& errors)
        : symbols_(symbols), library_(library), resolver_(resolver), errors_(errors) {}

    /// A number, a string, TRUE, FALSE, NOW, MINUTES or TIMEVEC.
    Expression literal(const Token& token);

    Expression binary(Expression left, Operator op, Expression right);
    Expression plus(Expression operand);
    Expression minus(Expression operand, XPosition sign);
    Expression logicalNot(Expression operand, XPosition keyword);
    Expression length(Expression operand, XPosition position);
    Expression isUndefined(Expression operand, XPosition position);

    Expression designator(const Token& name, std::vector<Selector> selectors);

    Expression call(CalleeName name, std::vector<Expression> arguments, XPosition position);
    Expression callAsValue(Expression call);
    Expression callAsStatement(Expression call);

    /// The functions called so far, in the order of `Expression::callIndex`.
    [[nodiscard]] const std::vector<CallEntry>& calls() const { return calls_; }

private:
    Expression node(Expression::Kind kind, Type type, XPosition position, std::vector<Expression> operands);
    Expression integerLiteral(const Token& token);
    Expression stringLiteral(const Token& token);

    Expression selectMember(Expression variable, std::span<Selector> selectors, XPosition whole);
    Expression selectElement(Expression variable, std::span<Selector> selectors, XPosition whole);

    std::optional<std::size_t> bindCall(CalleeName name, XPosition position);
    void checkArguments(Expression& call, std::string_view function);
    [[nodiscard]] bool isPrivateScalar(const Expression& argument) const;
    void reportAboutCallee(Message message, const Expression& call);

    const XSymbolTable& symbols_;
    std::string_view library_;
    const Resolver& resolver_;
    ErrorList& errors_;
    std::vector<CallEntry> calls_;
};

}  // namespace morvalen::modellang
