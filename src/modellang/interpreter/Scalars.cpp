// Translates expressions that give an integer, a real, a boolean or a time.
#include "modellang/interpreter/Operators.h"
#include "modellang/interpreter/Translator.h"

#include <algorithm>

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;

// The visit makes a separate closure for each way of reading the operand, so the choice is made
// once in translation and not again on every evaluation. The return type of `apply` decides the
// type of the code, which may differ from `T`.
template <class Apply, class T>
auto unary(Apply apply, Operand<T> operand) {
    using Result = decltype(apply(T{}));
    return std::visit(
        [&](auto read) {
            return Code<Result>([apply, read = std::move(read)](Frame& frame) { return apply(read(frame)); });
        },
        std::move(operand));
}

template <class Result, class Apply, class Left, class Right>
Code<Result> binary(Apply apply, Left left, Right right) {
    return [apply, left = std::move(left), right = std::move(right)](Frame& frame) {
        const auto first = left(frame);  // before the right operand, which may change it
        return apply(first, right(frame));
    };
}

/// A `Place` as an operand.
template <class T, class Reader>
Operand<T> reading(Reader reader) {
    if constexpr (std::is_same_v<Reader, InSlot<T>> || std::is_same_v<Reader, InVector<T>>)
        return reader;
    else
        return Code<T>(std::move(reader));
}

/// Only the case of A to Z is ignored.
bool spelledAlike(std::string_view first, std::string_view second) {
    const auto capital = [](char letter) {
        return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
    };
    return std::ranges::equal(first, second, {}, capital, capital);
}

}  // namespace

template <class T>
Operand<T> Translator::scalar(const Expression& expression) {
    // This has to come before the general cases: a place or call of type Integer holds an
    // integer's bits, which must not be read as a float. A literal is converted here once, so 2
    // becomes the constant 2.0, while other integer expressions are translated as integers and
    // converted at each evaluation.
    if constexpr (std::is_same_v<T, float>) {
        if (expression.kind == Kind::IntegerLiteral)
            return constant(static_cast<float>(expression.integer));
        if (expression.type == Type::Integer)
            return unary(operators::ToReal{}, scalar<std::int32_t>(expression));
    }
    if (expression.isDesignator())
        return std::visit([](auto reader) { return reading<T>(std::move(reader)); }, place<T>(expression));
    if (expression.kind == Kind::Call) {
        // The call writes its result through a slot that points to a local variable. Each
        // evaluation has its own, so recursive calls do not overwrite one another's results.
        return Code<T>([invoke = call(expression)](Frame& frame) {
            T result{};
            const Slot target{{&result}};
            invoke(frame, &target);
            return result;
        });
    }
    if constexpr (std::is_same_v<T, Truth>)
        return truth(expression);
    else if constexpr (operators::Number<T>)
        return number<T>(expression);
    else
        throw std::logic_error("a time comes from a variable or a call only");
}

// A literal gets a slot in the layout and is then read like a variable, so operators need no
// separate case for constants.
template <class T>
InSlot<T> Translator::constant(T value) {
    return {layout_.addConstant(Slot::holding(value))};
}

template <class T>
Operand<T> Translator::number(const Expression& expression) {
    if (expression.kind == Kind::Binary)
        return scalarOperation<T>(expression);
    if (expression.kind == Kind::Negate)
        return unary(operators::Negate{}, scalar<T>(expression.operands[0]));
    if constexpr (std::is_same_v<T, float>)
        return constant(expression.real);
    else
        return expression.kind == Kind::IntegerLiteral ? constant(expression.integer)
                                                       : runProperty(expression);
}

// The length of anything but a set is the frame's length, so its operand is not even evaluated.
// Only a set is looked up, and it has to be a variable, because its slot is found from
// `measured.variable`.
Operand<std::int32_t> Translator::runProperty(const Expression& expression) {
    using IntegerCode = Code<std::int32_t>;
    if (expression.kind == Kind::Now)
        return IntegerCode([](Frame& frame) { return frame.run().context.now; });
    if (expression.kind == Kind::Minutes)
        return IntegerCode([](Frame& frame) { return frame.run().context.minutes; });
    const Expression& measured = expression.operands[0];
    if (measured.type != Type::Set)
        return IntegerCode([](Frame& frame) { return static_cast<std::int32_t>(frame.length()); });
    return IntegerCode([slot = layout_.slotOf(measured.variable)](Frame& frame) {
        return frame[slot].pointer<CodeSet>()->size();
    });
}

Operand<Truth> Translator::truth(const Expression& expression) {
    if (expression.kind == Kind::BooleanLiteral)
        return constant(static_cast<Truth>(expression.integer));
    // Taken only after literals have been dealt with, as the remaining kinds have at least one
    // operand.
    const Expression& first = expression.operands[0];
    if (expression.kind == Kind::Not)
        return unary(operators::Not{}, scalar<Truth>(first));
    if (expression.kind == Kind::IsUndefined) {
        // The value handed to the lambda serves only to select `T`; the operand itself is read
        // when the code runs.
        return withScalarType(first.type, [&]<class T>(T) {
            return unary([](T value) -> Truth { return isMissing(value); }, scalar<T>(first));
        });
    }
    if (first.type == Type::String)
        return stringComparison(expression);
    return scalarOperation<Truth>(expression);
}

// `withOperation` settles both the operator and the type `T` in which the operands are worked on.
// Since both are translated as `T`, an integer operand beside a real one is converted by
// `scalar<float>`. The visit then builds one closure for the pair of readers.
template <class Result>
Operand<Result> Translator::scalarOperation(const Expression& operation) {
    return operators::withOperation<Result, Code<Result>>(operation, [&]<class T>(auto apply, T) {
        return std::visit(
            [&](auto left, auto right) { return binary<Result>(apply, std::move(left), std::move(right)); },
            scalar<T>(operation.operands[0]), scalar<T>(operation.operands[1]));
    });
}

Code<Truth> Translator::stringComparison(const Expression& operation) {
    return [left = operand(operation.operands, 0), right = operand(operation.operands, 1),
            wantsEqual = operation.op == Operator::Equal](Frame& frame) -> Truth {
        // The views point to characters that evaluating the operands may have placed in this
        // storage, so they are compared while the scope is open and only the truth value leaves
        // it.
        const Arena::Scope scope(frame.storage());
        const std::string_view first = evaluate(left, frame).pointer<char>();
        const std::string_view second = evaluate(right, frame).pointer<char>();
        // An empty string on either side gives false for both operators. Otherwise `abc` and `ABC`
        // are alike, which is true for `Equal` and false for its opposite.
        return !first.empty() && !second.empty() && spelledAlike(first, second) == wantsEqual;
    };
}

// Picks the cheapest reader that fits: a slot of the frame, the address held in a VAR parameter's
// slot, or a vector element. An element's index is either a slot with a fixed offset or code that
// is run for each access.
template <class T>
Place<T> Translator::place(const Expression& designator) {
    const int slot = layout_.slotOf(designator.variable);
    if (designator.kind == Kind::Variable)
        return isVar(designator.variable) ? Place<T>(ByReference<T>{slot}) : Place<T>(InSlot<T>{slot});
    const Expression& index = designator.operands[0];
    if (const std::optional<OffsetIndex> simple = offsetIndex(index))
        return InVector<T>{slot, *simple, indexFault(designator.indexRule)};
    return InVector<T, ComputedIndex>{
        slot, {toCode(scalar<std::int32_t>(index))}, indexFault(designator.indexRule)};
}

// Recognises a literal, a variable, and a variable plus or minus a literal. `i + 3` gives the slot
// of `i` with offset 3 and `i - 3` the offset -3, whereas `3 + i` is left to computed code,
// because its first operand is no variable.
std::optional<OffsetIndex> Translator::offsetIndex(const Expression& index) {
    if (index.kind == Kind::IntegerLiteral)
        return OffsetIndex{constant(index.integer).slot};
    const bool isSum =
        index.kind == Kind::Binary && (index.op == Operator::Add || index.op == Operator::Subtract);
    const Expression& base = isSum ? index.operands[0] : index;
    // A VAR parameter is refused because its slot holds an address, not the index itself.
    if (base.kind != Kind::Variable || isVar(base.variable))
        return std::nullopt;
    if (!isSum)
        return OffsetIndex{layout_.slotOf(base.variable)};
    const Expression& step = index.operands[1];
    if (step.kind != Kind::IntegerLiteral || step.integer > OffsetIndex::maxOffset)
        return std::nullopt;
    return OffsetIndex{layout_.slotOf(base.variable),
                       index.op == Operator::Add ? step.integer : -step.integer};
}

std::unique_ptr<const IndexFault> Translator::indexFault(const IndexRule& rule) {
    std::optional<Code<std::int32_t>> excuse;
    if (rule.excusingSymbol) {
        // A variable expression is built so that `scalar` handles a VAR parameter as it does
        // elsewhere. It may end with this function, since the translated code keeps the slot and
        // not the expression.
        const Expression variable{
            .kind = Kind::Variable, .type = Type::Integer, .variable = {*rule.excusingSymbol}};
        excuse.emplace(toCode(scalar<std::int32_t>(variable)));
    }
    return std::make_unique<const IndexFault>(rule, std::move(excuse));
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A new scalar type needs its lines in both groups.
template Operand<std::int32_t> Translator::scalar(const Expression&);
template Operand<float> Translator::scalar(const Expression&);
template Operand<Truth> Translator::scalar(const Expression&);
template Operand<TimeWord> Translator::scalar(const Expression&);
template Place<std::int32_t> Translator::place(const Expression&);
template Place<float> Translator::place(const Expression&);
template Place<Truth> Translator::place(const Expression&);
template Place<TimeWord> Translator::place(const Expression&);

}  // namespace morvalen::modellang
