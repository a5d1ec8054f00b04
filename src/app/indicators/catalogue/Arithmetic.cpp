// Sums, products, functions of single values, shifts and relative lines.
#include "app/indicators/kernels/Transforms.h"
#include "app/indicators/operators/Indicator.h"

namespace morvalen::indicators {

namespace {

template <float (*function)(float)>
KernelStatus eachValue(Computation& c) {
    // Undefined values bypass the function and stay undefined, so the function needs no case for
    // them. The output must be at least as long as the input.
    std::ranges::transform(c.input(0), c.output().begin(),
                           [](float value) { return isDefined(value) ? function(value) : undefinedFloat; });
    return KernelStatus::Ok;
}

KernelStatus sum(Computation& c) {
    return combineInputs(c, std::plus());
}

KernelStatus product(Computation& c) {
    return combineInputs(c, std::multiplies());
}

KernelStatus passOn(Computation& c) {
    // Copies the full length, gaps included, rather than stopping at c.valid.
    std::ranges::copy(c.input(0), c.output().begin());
    return KernelStatus::Ok;
}

KernelStatus shift(Computation& c) {
    // Without a Length setting the series moves by one place.
    return shiftSeries(c.input(0), c.valid, c.settings().intOr("Length", 1), c.output());
}

KernelStatus firstAgainstSecond(Computation& c) {
    return relativeChange(c.input(0), c.input(1), c.valid, c.output());
}

KernelStatus againstOwnStart(Computation& c) {
    return relativeToFirst(c.input(0), c.valid, c.output());
}

KernelStatus secondInScaleOfFirst(Computation& c) {
    // The inputs are passed in reverse: the second is the series to rescale, and the first is the
    // one it is to meet.
    return rescaleToMeet(c.input(1), c.input(0), c.valid, c.output());
}

// Constructing this object at start-up registers the entries, so nothing in this file calls the
// functions directly. SUM and PROD take two inputs and accept a third. NOOPERATION turns gap
// filling off, so that its copy shows the gaps of the input.
const RegisterIndicators registration{
    {.name = "EXP", .compute = eachValue<clampedExp>},
    {.name = "LOG", .compute = eachValue<guardedLog>},
    {.name = "SQRT", .compute = eachValue<guardedSqrt>},
    {.name = "SUM", .inputs = 2, .optionalInputs = 1, .compute = sum},
    {.name = "PROD", .inputs = 2, .optionalInputs = 1, .compute = product},
    {.name = "NOOPERATION", .fillsGaps = false, .compute = passOn},
    {.name = "SHIFT", .compute = shift},
    {.name = "REL", .inputs = 2, .recomputes = false, .compute = firstAgainstSecond},
    {.name = "RELV", .compute = againstOwnStart},
    {.name = "TWOITEMSRELATIVE",
     .inputs = 2,
     .outputs = {"Output"},
     .fillsGaps = false,
     .compute = secondInScaleOfFirst},
};

}  // namespace

}  // namespace morvalen::indicators
