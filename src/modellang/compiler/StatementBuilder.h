// Builds and checks statements. A faulty one is built all the same, so that the compilation can go on.
#pragma once

#include "modellang/compiler/SymbolTable.h"

namespace morvalen::modellang {

class StatementBuilder {
public:
    StatementBuilder(const XSymbolTable& symbols, ErrorList& errors) : symbols_(symbols), errors_(errors) {}

    /// A statement that has nothing to be checked.
    Statement plain(Statement::Kind kind, XPosition position, std::vector<Expression> operands = {},
                    Statements body = {}, Statements alternative = {});

    /// IF, WHILE or REPEAT.
    Statement conditional(Statement::Kind kind, XPosition position, Expression condition, Statements body,
                          Statements alternative = {});
    Statement forLoop(XPosition position, Expression variable, Expression first, Expression last,
                      Statements body);

    Statement assignment(Expression target, Expression value);
    Statement returnValue(Expression value);
    Statement returnNothing(XPosition position);
    Statement terminate(Expression message);

    /// ADDTOSET or REMOVEFROMSET.
    Statement changeSet(Statement::Kind kind, XPosition position, Expression set, Expression item);
    Statement getData(XPosition position, std::vector<Expression> arguments);
    Statement addGraphic(XPosition position, std::vector<Expression> arguments);

private:
    void checkAssignable(Type target, const Expression& value);
    void checkGraphicTarget(const Expression& target);

    const XSymbolTable& symbols_;
    ErrorList& errors_;
};

}  // namespace morvalen::modellang
