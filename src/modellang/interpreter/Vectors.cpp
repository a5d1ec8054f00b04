// Translates the operators on whole vectors. Each is one tight loop that the compiler can vectorise.
#include "modellang/interpreter/Operators.h"
#include "modellang/interpreter/Translator.h"

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;

template <class T>
struct VectorElements {
    explicit VectorElements(Slot slot) : elements(slot.pointer<T>()) {}
    T operator[](std::int64_t index) const { return elements[index]; }

    const T* elements = nullptr;
};

/// A scalar, seen as a vector with its value everywhere.
template <class T>
struct RepeatedScalar {
    explicit RepeatedScalar(Slot slot) : value(slot.scalar<T>()) {}
    T operator[](std::int64_t) const { return value; }

    T value{};
};

template <class Result, class Apply, class... Sources>
void fill(Result* __restrict result, std::int64_t length, Apply apply, Sources... sources) {
    for (std::int64_t i = 0; i < length; ++i)
        result[i] = apply(sources[i]...);
}

template <class Result, class Source, class Apply>
ValueCode mapped(Apply apply, ValueCode operand) {
    return [apply, operand = std::move(operand)](Frame& frame, Slot* out) {
        auto* const result = frame.storage().allocateVector<Result>();
        const Arena::Scope scope(frame.storage());
        fill(result, frame.length(), apply, Source(evaluate(operand, frame)));
        out->address = result;
    };
}

template <class Result, class Left, class Right, class Apply>
ValueCode combined(Apply apply, ValueCode left, ValueCode right) {
    return [apply, left = std::move(left), right = std::move(right)](Frame& frame, Slot* out) {
        auto* const result = frame.storage().allocateVector<Result>();
        const Arena::Scope scope(frame.storage());
        const Left first(evaluate(left, frame));
        fill(result, frame.length(), apply, first, Right(evaluate(right, frame)));
        out->address = result;
    };
}

template <class Result>
ValueCode combined(const Expression& operation, ValueCode left, ValueCode right) {
    return operators::withOperation<Result, ValueCode>(operation, [&]<class T>(auto apply, T) {
        using Vector = VectorElements<T>;
        using Scalar = RepeatedScalar<T>;
        if (!isVector(operation.operands[0].type))
            return combined<Result, Scalar, Vector>(apply, std::move(left), std::move(right));
        if (!isVector(operation.operands[1].type))
            return combined<Result, Vector, Scalar>(apply, std::move(left), std::move(right));
        return combined<Result, Vector, Vector>(apply, std::move(left), std::move(right));
    });
}

}  // namespace

ValueCode Translator::widenedVector(const Expression& expression, Type type) {
    if (isVector(expression.type))
        return mapped<float, VectorElements<std::int32_t>>(operators::ToReal{},
                                                           value(expression, expression.type));
    return withScalarType(type, [&]<class T>(T) {
        return mapped<T, RepeatedScalar<T>>(std::identity{}, value(expression, scalarOf(type)));
    });
}

ValueCode Translator::vectorOperation(const Expression& operation) {
    const std::vector<Expression>& operands = operation.operands;
    if (operation.kind == Kind::Not)
        return mapped<Truth, VectorElements<Truth>>(operators::Not{}, operand(operands, 0));
    if (operation.kind == Kind::Negate && operation.type == Type::RealVector)
        return mapped<float, VectorElements<float>>(operators::Negate{}, operand(operands, 0));
    if (operation.kind == Kind::Negate)
        return mapped<std::int32_t, VectorElements<std::int32_t>>(operators::Negate{}, operand(operands, 0));

    const Type element = operandType(operation.op, operands[0].type, operands[1].type);
    const auto side = [&](std::size_t index) {
        return operand(operands, index, isVector(operands[index].type) ? vectorOf(element) : element);
    };
    return withScalarType(
        operation.type, [&]<class Result>(Result) { return combined<Result>(operation, side(0), side(1)); });
}

}  // namespace morvalen::modellang
