// Momentum, relative strength, and the position in a range.
#include "app/indicators/catalogue/ChoiceTexts.h"
#include "app/indicators/catalogue/Inputs.h"
#include "app/indicators/kernels/Momentum.h"

namespace morvalen::indicators {

namespace {

// "Relative" is decided first, so "Arc or Point" has no effect while it is 0. With a nonzero
// value, a text other than the arc's own falls back to Point without an error.
MomentumForm readMomentumForm(const ParameterBlock& settings) {
    if (settings.intOr("Relative") == 0)
        return MomentumForm::Difference;
    return settings.textOr("Arc or Point") == text(Text::ArcMomentum) ? MomentumForm::Arc
                                                                      : MomentumForm::Point;
}

KernelStatus momentum(Computation& c) {
    return momentumKernel(c.input(0), c.valid, c.settings().intOr("DT", 10), readMomentumForm(c.settings()),
                          c.output());
}

KernelStatus relativeStrengthIndex(Computation& c) {
    // The value 1 alone turns smoothing on; 2 or -1 leaves it off. The "Relative" settings in this
    // file differ, as there a nonzero value of either sign counts as on.
    const bool smoothed = c.settings().intOr("Smoothed") == 1;
    return rsiKernel(c.input(0), c.valid, c.settings().intOr("Length", 21), smoothed, c.output());
}

KernelStatus coppock(Computation& c) {
    const CoppockSettings settings{.meanLength = c.settings().intOr("Mean", 10),
                                   .changePeriods = c.settings().intOr("Change", 10),
                                   .sumTerms = c.settings().intOr("Sum", 10),
                                   .relative = c.settings().intOr("Relative") != 0};
    return coppockCurve(c.input(0), c.valid, settings, c.output());
}

KernelStatus stochastic(Computation& c) {
    const StochasticLengths lengths{.window = c.settings().intOr("DT", 21),
                                    .firstMean = c.settings().intOr("Mean1MAVLength", 3),
                                    .secondMean = c.settings().intOr("Mean2MAVLength", 3)};
    // The outputs are passed by position and must keep the order of the names registered for
    // STOCHASTIC: "Stoch", "Mean1", "Mean2".
    return stochasticKernel(lowHighClose(c), c.valid, lengths, {c.output(0), c.output(1), c.output(2)});
}

template <auto kernel>
KernelStatus placeInRange(Computation& c) {
    return kernel(lowHighClose(c), c.valid, c.settings().intOr("DT", 10), c.output());
}

const RegisterIndicators registration{
    {.name = "MOM", .textsWithCase = {"Arc or Point"}, .compute = momentum},
    {.name = "RSI", .compute = relativeStrengthIndex},
    {.name = "COPPOCK", .compute = coppock},
    {.name = "STOCHASTIC",
     .inputs = 3,
     .outputs = {"Stoch", "Mean1", "Mean2"},
     .recomputes = false,
     .compute = stochastic},
    {.name = "POS", .inputs = 3, .compute = placeInRange<rangePosition>},
    {.name = "TIM", .inputs = 3, .compute = placeInRange<percentBelowHigh>},
};

}  // namespace

}  // namespace morvalen::indicators
