// Constants, comparisons, differences and quotients.
#include "app/indicators/operators/Indicator.h"
#include "platform/TextCase.h"

namespace morvalen::indicators {

namespace {

KernelStatus boolConstant(Computation& c) {
    // Whatever text equalNoCase does not match to "FALSE" counts as true, so "0" or "no" also
    // fills the output with true.
    std::ranges::fill(c.boolOutput(), !equalNoCase(c.settings().textOr("BoolVal"), "FALSE"));
    return KernelStatus::Ok;
}

KernelStatus both(Computation& c) {
    std::ranges::transform(c.boolInput(0), c.boolInput(1), c.boolOutput().begin(), std::logical_and());
    return KernelStatus::Ok;
}

/// An undefined value compares as the tiny number that it is.
KernelStatus compare(Computation& c) {
    const float threshold = c.settings().floatOr("Arg2");
    // The match is exact and there is no error for an unknown text: whatever is not "LESSTHAN"
    // means greater than. Both tests are strict, so with a threshold of 5 the value 5 gives false
    // under either type.
    const bool below = c.settings().textOr("Type") == "LESSTHAN";
    std::ranges::transform(c.input(0), c.boolOutput().begin(),
                           [&](float value) { return below ? value < threshold : value > threshold; });
    return KernelStatus::Ok;
}

KernelStatus constant(Computation& c) {
    std::ranges::fill(c.output(), c.settings().floatOr("Param #1", 1));
    return KernelStatus::Ok;
}

KernelStatus difference(Computation& c) {
    return combineInputs(c, std::minus());
}

KernelStatus quotient(Computation& c) {
    // A zero divisor would give an infinity or a NaN, so the bar becomes undefined instead. The
    // test also catches negative zero.
    return combineInputs(c, [](float a, float b) { return b == 0 ? undefinedFloat : a / b; });
}

// Constructing this object hands the table over, and the functions above are reached through it
// alone. An entry without .outputs keeps one default float output, which CONST fills through
// c.output(); the empty lists switch it off.
const RegisterIndicators registration{
    {.name = "BOOLCONST",
     .inputType = std::nullopt,
     .outputs = {},
     .boolOutputs = {"Output"},
     .fillsGaps = false,
     .compute = boolConstant},
    {.name = "AND",
     .inputs = 2,
     .inputType = VectorType::Bool,
     .outputs = {},
     .boolOutputs = {"Output"},
     .compute = both},
    {.name = "COMPARE",
     .outputs = {},
     .boolOutputs = {"Output"},
     .textsWithCase = {"Type"},
     .fillsGaps = false,
     .compute = compare},
    {.name = "CONST", .compute = constant},
    {.name = "DIFF", .inputs = 2, .optionalInputs = 1, .compute = difference},
    {.name = "DIV", .inputs = 2, .optionalInputs = 1, .compute = quotient},
};

}  // namespace

}  // namespace morvalen::indicators
