// Signals, trailing stops, and the colours of bars.
#include "app/indicators/catalogue/Inputs.h"
#include "app/indicators/kernels/Signals.h"

namespace morvalen::indicators {

namespace {

// The order is that of the registered names "Buy", "Sell", "Short", "Cover". An indicator that
// calls this must register four bool outputs, as PNSIG and PARAB do.
PositionSignals positionSignals(const Computation& c) {
    return {c.boolOutput(0), c.boolOutput(1), c.boolOutput(2), c.boolOutput(3)};
}

KernelStatus zeroCrossings(Computation& c) {
    zeroCrossingSignals(c.input(0), c.valid, positionSignals(c));
    return KernelStatus::Ok;
}

// These kernels get the whole series without the valid span and their result is not looked at, so
// the status is Ok whatever the input holds. Output 0 is "Buy" and output 1 is "Sell" for both
// indicators that use it.
template <auto kernel>
KernelStatus signalMoves(Computation& c) {
    kernel(c.input(0), c.boolOutput(0), c.boolOutput(1));
    return KernelStatus::Ok;
}

KernelStatus volatilityStops(Computation& c) {
    return volatilityBandKernel(lowHighClose(c), c.valid, c.settings().intOr("VolPer", 1),
                                c.settings().floatOr("VolFactor", 10), {c.output(0), c.output(1)});
}

// PARAB and TPARAB both read their acceleration here, so equal settings give both the same limit
// and step, with defaults of 0.2 and 0.02.
Acceleration readAcceleration(const ParameterBlock& settings) {
    return {.limit = settings.floatOr("Max", 0.2f), .step = settings.floatOr("Step", 0.02f)};
}

// The parabolic indicators take the high before the low.
KernelStatus parabolicStops(Computation& c) {
    const Stops stops{c.output(0), c.output(1)};
    const KernelStatus status =
        parabolicSarKernel(c.input(0), c.input(1), c.valid, readAcceleration(c.settings()), stops);
    // The signals are taken from the stops, so this has to follow the kernel that fills them.
    // After a failure the stops hold no result to read, and the signals are left alone.
    if (status == KernelStatus::Ok)
        reversalSignals(stops, c.valid, positionSignals(c));
    return status;
}

KernelStatus parabolicLine(Computation& c) {
    return parabolicLineKernel(c.input(0), c.input(1), c.valid, readAcceleration(c.settings()), c.output());
}

KernelStatus signalColours(Computation& c) {
    positionColours(c.boolInput(0), c.boolInput(1), c.indexOutput());
    return KernelStatus::Ok;
}

// The dates alone decide the colour; the values of the input are not read.
KernelStatus monthColours(Computation& c) {
    constexpr int colourCount = 4;
    std::ranges::transform(c.dates(), c.indexOutput().begin(),
                           [](Time date) { return (date.getMonth() - 1) % colourCount; });
    return KernelStatus::Ok;
}

const RegisterIndicators registration{
    {.name = "PNSIG",
     .outputs = {},
     .boolOutputs = {"Buy", "Sell", "Short", "Cover"},
     .compute = zeroCrossings},
    {.name = "RISINGFALLINGSIG",
     .outputs = {},
     .boolOutputs = {"Buy", "Sell"},
     .fillsGaps = false,
     .compute = signalMoves<directionSignals>},
    {.name = "TOPBOTTOMSIG",
     .outputs = {},
     .boolOutputs = {"Buy", "Sell"},
     .fillsGaps = false,
     .compute = signalMoves<turningPointSignals>},
    {.name = "VSIG", .inputs = 3, .outputs = {"Lower", "Upper"}, .compute = volatilityStops},
    {.name = "PARAB",
     .inputs = 2,
     .outputs = {"SARL", "SARS"},
     .boolOutputs = {"Buy", "Sell", "Short", "Cover"},
     .recomputes = false,
     .compute = parabolicStops},
    {.name = "TPARAB", .inputs = 2, .compute = parabolicLine},
    {.name = "SIGCOL",
     .inputs = 2,
     .inputType = VectorType::Bool,
     .outputs = {},
     .indexOutputs = {"col"},
     .recomputes = false,
     .compute = signalColours},
    {.name = "MCOL", .outputs = {}, .indexOutputs = {"col"}, .recomputes = false, .compute = monthColours},
};

}  // namespace

}  // namespace morvalen::indicators
