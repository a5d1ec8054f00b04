// Averages, filters, and the oscillators made from two averages.
#include "app/indicators/catalogue/ChoiceTexts.h"
#include "app/indicators/kernels/Averages.h"
#include "app/indicators/operators/Indicator.h"
#include "platform/TextCase.h"

namespace morvalen::indicators {

namespace {

auto averageOfKind(std::string_view kind) {
    // The names are compared without regard to case, and any other text, including none, gives the
    // simple average. The three functions must share one signature, because the return type is
    // deduced from all of them.
    if (equalNoCase(kind, text(Text::WeightedAverage)))
        return weightedMovingAverage;
    if (equalNoCase(kind, text(Text::ExponentialAverage)))
        return exponentialMovingAverage;
    return simpleMovingAverage;
}

KernelStatus movingAverage(Computation& c) {
    // The dates after the last value, such as those of the future, get no average.
    const SeriesIn input = c.input(0);
    // Counts the undefined values at the end, and must do so before the gaps are filled. If the
    // last 5 of 100 values are undefined, the result is 5; if all are, it is 100.
    const auto emptyEnd = std::find_if(input.rbegin(), input.rend(), isDefined<float>) - input.rbegin();
    c.fillInputGaps();

    const int length = c.settings().intOr("Length", 21);
    const KernelStatus status =
        averageOfKind(c.settings().textOr("MAVType"))(input, c.valid, length, c.output());
    // Centring works on the finished average, so it is skipped when the kernel failed.
    if (status == KernelStatus::Ok && c.settings().intOr("Centered") != 0)
        centreAverage(c.output(), c.valid, length);
    // This comes last so that it also clears what averaging or centring put in the tail. A count
    // of 0 clears nothing.
    std::ranges::fill(c.output().last(emptyEnd), undefinedFloat);
    return status;
}

KernelStatus smooth(Computation& c) {
    const auto percent = static_cast<float>(c.settings().intOr("Reversal", 3));
    return reversalFilter(c.input(0), c.valid, percent, c.output());
}

KernelStatus twoPoleFilter(Computation& c) {
    return twoPoleFilterKernel(c.input(0), c.valid, c.settings().intOr("Dist", 21), c.output());
}

KernelStatus macd(Computation& c) {
    const ParameterBlock& settings = c.settings();
    const MacdLengths lengths{settings.intOr("DTs", 8), settings.intOr("DTl", 8),
                              settings.intOr("DTsign", 8)};
    // The three outputs follow the order of the names in the registration: S, M, Diff.
    return macdKernel(c.input(0), c.valid, lengths, {c.output(0), c.output(1), c.output(2)});
}

KernelStatus oscillator(Computation& c) {
    const ParameterBlock& settings = c.settings();
    return oscillatorKernel(c.input(0), c.valid, settings.intOr("Osc1", 8), settings.intOr("Osc2", 21),
                            settings.intOr("ROC") != 0, c.output());
}

// MAV turns automatic gap filling off because it must count the empty end first, and then fills
// the gaps itself.
const RegisterIndicators registration{
    {.name = "MAV", .fillsGaps = false, .compute = movingAverage},
    {.name = "SMOOTH", .compute = smooth},
    {.name = "PRONTO", .compute = twoPoleFilter},
    {.name = "MACD", .outputs = {"S", "M", "Diff"}, .compute = macd},
    {.name = "OSC", .compute = oscillator},
};

}  // namespace

}  // namespace morvalen::indicators
