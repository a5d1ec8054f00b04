// Arithmetic, comparison and logic, one element at a time. The loops select rather than branch, so that the
// compiler vectorises them.

#include <functional>

#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

// The operation is run on undefined values as well and its result then dropped, which keeps the
// loop free of branches. It must therefore accept any float and have no side effects.
template <class Operation>
void mapDefined(Reals x, RealsOut out, Operation operation) {
    std::ranges::transform(x, out.begin(), [=](float value) {
        const float result = operation(value);
        return isDefined(value) ? result : undefinedFloat;
    });
}

// The length of a decides how many elements are handled; b and out must be at least as long.
template <class Element, class Result, class Operation>
void mapPairs(std::span<const Element> a, std::span<const Element> b, std::span<Result> out,
              Operation operation) {
    std::transform(a.begin(), a.end(), b.begin(), out.begin(), operation);
}

// One undefined operand makes the result undefined. As in mapDefined, the operation has already
// run by then.
template <class Operation>
void calculate(Reals a, Reals b, RealsOut out, Operation operation) {
    mapPairs(a, b, out, [=](float left, float right) {
        const float result = operation(left, right);
        return bothDefined(left, right) ? result : undefinedFloat;
    });
}

template <class Relation>
void compare(Reals a, Reals b, FlagsOut out, Relation relation) {
    mapPairs(a, b, out, [=](float left, float right) {
        // The single & on integers evaluates both sides, where && would bring in a branch. An
        // undefined operand gives 0 for every relation, so equal and notEqual can both be 0 for
        // the same pair.
        return static_cast<std::uint8_t>(int{bothDefined(left, right)} & int{relation(left, right)});
    });
}

template <class Connective>
void connect(Flags a, Flags b, FlagsOut out, Connective connective) {
    mapPairs(a, b, out, [=](std::uint8_t left, std::uint8_t right) {
        // A flag may be any nonzero byte, so both are reduced to true or false first. On the raw
        // bytes, 1 and 2 combined by bit_and would give 0.
        return static_cast<std::uint8_t>(connective(left != 0, right != 0));
    });
}

/// Halves go upwards, negative ones too.
float roundHalfUp(float value) {
    // 2.5 becomes 3 and -2.5 becomes -2. The constant 0.5 makes the sum a double; in float,
    // 0.49999997 + 0.5 would round to 1 before floor sees it.
    return static_cast<float>(std::floor(value + 0.5));
}

}  // namespace

void logarithm(Reals x, RealsOut out) {
    // Values below nearZero, zero and negative ones among them, have no logarithm here and become
    // undefined.
    mapDefined(x, out, [](float value) { return value >= nearZero ? std::log(value) : undefinedFloat; });
}

void exponential(Reals x, RealsOut out) {
    // Beyond this limit the result stays flat: 40 gives the same as 30, about 1.07e13. Without it
    // a float would overflow to infinity from about 89 on.
    constexpr float limit = 30;
    mapDefined(x, out, [=](float value) { return std::exp(std::clamp(value, -limit, +limit)); });
}

void absolute(Reals x, RealsOut out) {
    mapDefined(x, out, [](float value) { return std::abs(value); });
}

void squareRoot(Reals x, RealsOut out) {
    mapDefined(x, out, [](float value) { return value >= 0 ? std::sqrt(value) : undefinedFloat; });
}

Status nthRoot(Reals x, int degree, RealsOut out) {
    // Also keeps a degree of 0 from reaching the division below.
    if (degree < 1)
        return Status::BadParameter;
    const float exponent = 1 / static_cast<float>(degree);
    // Negative values are undefined for odd degrees too: the cube root of -8 is not -2 here.
    mapDefined(x, out, [=](float value) { return value >= 0 ? std::pow(value, exponent) : undefinedFloat; });
    return Status::Ok;
}

void roundEach(Reals x, RealsOut out) {
    mapDefined(x, out, roundHalfUp);
}

void roundOne(float value, int& result) {
    // The test is on the value before rounding, since a rounded marker need no longer be
    // recognisable as undefined.
    result = isDefined(value) ? integerOrUndefined(roundHalfUp(value)) : undefinedInt;
}

void truncateEach(Reals x, IntegersOut out) {
    std::ranges::transform(x, out.begin(), integerOrUndefined);
}

void sign(Reals x, RealsOut out) {
    // The difference of two comparisons gives 1, 0 or -1 without a branch.
    mapDefined(x, out, [](float value) { return static_cast<float>((value > 0) - (value < 0)); });
}

void equal(Reals a, Reals b, FlagsOut out) {
    compare(a, b, out, std::equal_to{});
}

void notEqual(Reals a, Reals b, FlagsOut out) {
    compare(a, b, out, std::not_equal_to{});
}

void greater(Reals a, Reals b, FlagsOut out) {
    compare(a, b, out, std::greater{});
}

void greaterOrEqual(Reals a, Reals b, FlagsOut out) {
    compare(a, b, out, std::greater_equal{});
}

// Swapping the operands is enough, since a < b is b > a and an undefined value on either side
// gives 0 both ways.
void less(Reals a, Reals b, FlagsOut out) {
    greater(b, a, out);
}

void lessOrEqual(Reals a, Reals b, FlagsOut out) {
    greaterOrEqual(b, a, out);
}

void both(Flags a, Flags b, FlagsOut out) {
    connect(a, b, out, std::bit_and{});
}

void either(Flags a, Flags b, FlagsOut out) {
    connect(a, b, out, std::bit_or{});
}

void exactlyOne(Flags a, Flags b, FlagsOut out) {
    connect(a, b, out, std::bit_xor{});
}

void add(Reals a, Reals b, RealsOut out) {
    calculate(a, b, out, std::plus{});
}

void subtract(Reals a, Reals b, RealsOut out) {
    calculate(a, b, out, std::minus{});
}

void multiply(Reals a, Reals b, RealsOut out) {
    calculate(a, b, out, std::multiplies{});
}

void divide(Reals a, Reals b, RealsOut out) {
    // A zero divisor gives the undefined value rather than an infinity or NaN, which later
    // functions would take for a number.
    calculate(a, b, out, [](float left, float right) { return right != 0 ? left / right : undefinedFloat; });
}

}  // namespace morvalen::builtins::bodies
