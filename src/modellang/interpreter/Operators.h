// What the operators do to single values. Scalars and the elements of vectors go through the same functions.
#pragma once

#include "foundation/core/Time.h"
#include "modellang/interpreter/Slot.h"
#include "modellang/language/Tree.h"

#include <functional>
#include <stdexcept>

namespace morvalen::modellang {

// The language knows only one undefined integer, and counts every invalid time as undefined.
constexpr bool isMissing(std::int32_t value) {
    return value == undefinedInt;
}
constexpr bool isMissing(float value) {
    return isUndefined(value);
}
constexpr bool isMissing(Truth) {
    return false;
}
constexpr bool isMissing(TimeWord value) {
    return !Time(value).isValid();
}

namespace operators {

template <class T>
concept Number = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>;

struct ToReal {
    float operator()(std::int32_t value) const {
        return isMissing(value) ? undefinedFloat : static_cast<float>(value);
    }
};

struct Negate {
    template <Number T>
    T operator()(T value) const {
        return isMissing(value) ? value : -value;
    }
};

struct Not {
    Truth operator()(Truth value) const { return value == 0; }
};

template <class Operation>
struct Arithmetic {
    template <Number T>
    T operator()(T left, T right) const {
        // Integers wrap around.
        using Computed = std::conditional_t<std::is_integral_v<T>, std::uint32_t, T>;
        const auto result =
            static_cast<T>(Operation{}(static_cast<Computed>(left), static_cast<Computed>(right)));
        return isMissing(left) || isMissing(right) ? undefined<T> : result;
    }
};

struct Divide {
    float operator()(std::same_as<float> auto left, float right) const {
        return isMissing(left) || isMissing(right) || right == 0 ? undefinedFloat : left / right;
    }
};

template <class Operation>
struct Logic {
    Truth operator()(std::same_as<Truth> auto left, Truth right) const {
        return Operation{}(left != 0, right != 0);
    }
};

/// An undefined value is neither equal nor unequal to anything.
template <class Relation>
struct Compare {
    template <class T>
    Truth operator()(T left, T right) const {
        using Compared = std::conditional_t<std::is_same_v<T, TimeWord>, Time, T>;
        // All three are worked out in any case, so that prices cause no branch that must be predicted.
        const bool hasLeft = !isMissing(left);
        const bool hasRight = !isMissing(right);
        const bool holds = Relation{}(Compared(left), Compared(right));
        return hasLeft & hasRight & holds;
    }
};

/// Calls `action` with the function object of the operator.
template <class Action>
decltype(auto) withOperator(Operator op, Action&& action) {
    switch (op) {
    case Operator::Add: return action(Arithmetic<std::plus<>>{});
    case Operator::Subtract: return action(Arithmetic<std::minus<>>{});
    case Operator::Multiply: return action(Arithmetic<std::multiplies<>>{});
    case Operator::Divide: return action(Divide{});
    case Operator::And: return action(Logic<std::bit_and<bool>>{});
    case Operator::Or: return action(Logic<std::bit_or<bool>>{});
    case Operator::Equal: return action(Compare<std::equal_to<>>{});
    case Operator::NotEqual: return action(Compare<std::not_equal_to<>>{});
    case Operator::Less: return action(Compare<std::less<>>{});
    case Operator::LessOrEqual: return action(Compare<std::less_equal<>>{});
    case Operator::Greater: return action(Compare<std::greater<>>{});
    case Operator::GreaterOrEqual: break;
    }
    return action(Compare<std::greater_equal<>>{});
}

/// Calls `action` with the function object of a checked binary operation that gives a `Result`, or a vector
/// of them, and with a value of the type in which it takes its operands.
template <class Result, class Made, class Action>
Made withOperation(const Expression& operation, Action&& action) {
    const Type operand = operandType(operation.op, operation.operands[0].type, operation.operands[1].type);
    return withOperator(operation.op, [&]<class Apply>(Apply apply) {
        return withScalarType(operand, [&]<class T>(T) -> Made {
            if constexpr (requires(T value) {
                              { apply(value, value) } -> std::same_as<Result>;
                          })
                return action(apply, T{});
            else
                throw std::logic_error("an operator was given operands that the compiler refuses");
        });
    });
}

}  // namespace operators
}  // namespace morvalen::modellang
