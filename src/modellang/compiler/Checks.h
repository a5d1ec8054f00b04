// The checks that expressions and statements share. A type of `None` passes them all in silence, so that one
// mistake gives one error.
#pragma once

#include "modellang/compiler/ErrorList.h"
#include "modellang/language/Tree.h"

#include <initializer_list>

namespace morvalen::modellang {

/// Reports the type that the operand has, unless it is one of those allowed.
inline bool allowTypes(ErrorList& errors, const Expression& operand, std::initializer_list<Type> allowed) {
    if (operand.type == Type::None || std::ranges::find(allowed, operand.type) != allowed.end())
        return true;
    errors.addAboutType(Message::TypeNotAllowed, operand.type, operand.position);
    return false;
}

/// Reports the type that the operand should have had.
inline bool requireType(ErrorList& errors, const Expression& operand, Type required,
                        Message message = Message::TypeRequired) {
    if (operand.type == Type::None || operand.type == required)
        return true;
    errors.addAboutType(message, required, operand.position);
    return false;
}

inline bool requireVariable(ErrorList& errors, const Expression& operand) {
    if (!operand.isDesignator())
        errors.add({Message::VariableRequired, operand.position});
    return operand.isDesignator();
}

/// Makes a node deeper than its children, and ends the compilation when it lies too deep.
template <class Node, class Child>
void nest(ErrorList& errors, Node& node, const std::vector<Child>& children) {
    for (const Child& child : children)
        node.depth = std::max(node.depth, child.depth + 1);
    if (node.depth > maxNesting)
        errors.addFatal(beyondLimit(Message::NestingTooDeep, maxNesting, node.position));
}

/// Moves expressions into a list of operands, where a braced list would copy their trees.
template <class... Operands>
[[nodiscard]] std::vector<Expression> operandList(Operands... operands) {
    std::vector<Expression> list;
    (list.push_back(std::move(operands)), ...);
    return list;
}

}  // namespace morvalen::modellang
