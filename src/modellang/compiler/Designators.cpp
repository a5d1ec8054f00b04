// References to variables, their members and their elements.
#include "modellang/compiler/Checks.h"
#include "modellang/compiler/ExpressionBuilder.h"

#include <algorithm>
#include <ranges>

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;

/// Still counts as a variable, so that a place that requires one adds no second error.
Expression faultyDesignator(XPosition position) {
    return {Kind::Variable, Type::None, position};
}

}  // namespace

Expression ExpressionBuilder::designator(const Token& name, std::vector<Selector> selectors) {
    // Errors about the reference as a whole cover the name through the last selector.
    const XPosition whole =
        selectors.empty() ? name.position : XPosition::span(name.position, selectors.back().position);
    const std::optional<int> symbol = symbols_.find(name);
    // A symbol of type `None` was faulty already, so the reference becomes faulty too and adds no
    // error here.
    if (!symbol || symbols_[*symbol].type == Type::None)
        return faultyDesignator(whole);

    Expression variable{Kind::Variable, symbols_[*symbol].type, name.position};
    variable.variable.symbol = *symbol;
    if (selectors.empty())
        return variable;
    // The first selector decides the path: v[3] goes straight to `selectElement`, while x.m[3]
    // passes through `selectMember`, which hands on the index that remains.
    if (selectors.front().index)
        return selectElement(std::move(variable), selectors, whole);
    return selectMember(std::move(variable), selectors, whole);
}

Expression ExpressionBuilder::selectMember(Expression variable, std::span<Selector> selectors,
                                           XPosition whole) {
    if (variable.type != Type::Instrument) {
        errors_.addAboutType(Message::HasNoMembers, variable.type, variable.position);
        return faultyDesignator(whole);
    }
    const Selector& selector = selectors.front();
    const std::optional<int> member = memberFromName(selector.member);
    if (!member) {
        errors_.add({Message::UnknownMember, selector.position, std::string(selector.member)});
        return faultyDesignator(selector.position);
    }
    variable.variable.member = member;
    // From here on the variable has the member's type, so an index that follows is checked against
    // the member and not the instrument.
    variable.type = memberType(*member);
    variable.position = whole;
    if (selectors.size() == 1)
        return variable;
    // A member may be followed by an index but not by another member: x.m[3] goes on, x.m.n is
    // refused.
    if (selectors[1].index)
        return selectElement(std::move(variable), selectors.subspan(1), whole);
    errors_.addAboutType(Message::HasNoMembers, variable.type, whole);
    return faultyDesignator(whole);
}

Expression ExpressionBuilder::selectElement(Expression variable, std::span<Selector> selectors,
                                            XPosition whole) {
    // `None` here means that the type has no elements.
    Type type = elementType(variable.type);
    if (type == Type::None) {
        errors_.addAboutType(Message::NotIndexable, variable.type, variable.position);
        return faultyDesignator(whole);
    }
    // A reference with several indices is refused as a whole; only the last one is checked.
    Expression& index = *std::ranges::find_if(selectors | std::views::reverse, [](const Selector& selector) {
                             // Callers come here only when the first selector has an index, so the
                             // search always finds one. In v[1][2] it finds the 2.
                             return selector.index.has_value();
                         })->index;
    // A wrong index makes an element of a plain variable `None`, which silences later checks. An
    // element of a member keeps its type, so later type errors are still reported.
    if (!requireType(errors_, index, Type::Integer)) {
        if (!variable.variable.member)
            type = Type::None;
    } else if (selectors.size() > 1) {
        // Reached only when the index itself was right, so v[1][2] gives this one error and not
        // two.
        errors_.addAboutType(Message::TooManySelectors, type, whole);
        type = Type::None;
    }
    Expression element = node(Kind::Element, type, whole, operandList(std::move(index)));
    element.variable = variable.variable;
    // By default a bad index is blamed on the index expression; `reportIndicesAtOperation` may
    // move that to the whole operation.
    element.indexRule.position = element.operands[0].position;
    return element;
}

// True for v[i] with an integer variable i, but not for v[3] or v[i + 1], whose index is not a
// variable. The kind is tested first because only an element is sure to have an operand.
bool isRealVectorElement(const Expression& expression) {
    return expression.kind == Kind::Element && expression.type == Type::Real && !expression.variable.member &&
           expression.operands[0].kind == Kind::Variable && expression.operands[0].type == Type::Integer;
}

}  // namespace morvalen::modellang
