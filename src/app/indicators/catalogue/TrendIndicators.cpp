// Slopes, projections, trend indices and trading rules.
#include "app/indicators/catalogue/Inputs.h"
#include "app/indicators/kernels/Fourier.h"
#include "app/indicators/kernels/Trend.h"

namespace morvalen::indicators {

namespace {

KernelStatus centredSlope(Computation& c) {
    return centredSlopeKernel(c.input(0), c.valid, c.settings().intOr("Length", 10), c.output());
}

KernelStatus regressionSlope(Computation& c) {
    const int length = c.settings().intOr("Length", 21);
    // The test counts all the dates, not just the valid ones: 15 bars with the default length of
    // 21 are rejected. Rejecting does not end the function, so the kernel still runs and its
    // status is what the caller gets.
    if (c.dates().length() < length)
        c.reject();
    return regressionSlopeKernel(c.input(0), c.valid, length, c.output());
}

KernelStatus fourierProjection(Computation& c) {
    const ProjectionSettings settings{.windowLength = c.settings().intOr("FFTantal", 8),
                                      .forward = c.settings().intOr("forward", 8),
                                      .modes = c.settings().intOr("noModes", 8)};
    return fourierProjectionKernel(c.input(0), c.valid, settings, c.output());
}

KernelStatus pivotBreakout(Computation& c) {
    // The signals of this rule are float outputs 1 to 4, after "r", and not bool outputs as in the
    // signal indicators. Their positions must match the names registered for TRAD1.
    return pivotBreakoutKernel(lowHighClose(c), c.valid, c.settings().intOr("DT", 8),
                               {c.output(0), c.output(1), c.output(2), c.output(3), c.output(4)});
}

KernelStatus trueRangeChange(Computation& c) {
    const ParameterBlock& settings = c.settings();
    // Each row pairs a distance in bars with its weight. By default the weights rise with the
    // distance, 1 for 8 bars, 1.5 for 14 and 2 for 21, so the longest counts twice as much as the
    // shortest.
    const std::array<WeightedDistance, 3> distances{{
        {settings.intOr("DTs", 8), settings.floatOr("Ws", 1)},
        {settings.intOr("DTm", 14), settings.floatOr("Wm", 1.5)},
        {settings.intOr("DTl", 21), settings.floatOr("Wl", 2)},
    }};
    return trueRangeChangeKernel(lowHighClose(c), c.valid, distances, c.output());
}

KernelStatus typicalPriceDeviation(Computation& c) {
    return typicalPriceDeviationKernel(lowHighClose(c), c.valid, c.settings().intOr("DT", 8),
                                       c.settings().floatOr("Scal", 1), c.output());
}

KernelStatus trendIndex(Computation& c) {
    const TrendSettings settings{.channelLength = c.settings().intOr("bwLook", 8),
                                 .lookAhead = c.settings().intOr("fwLook", 8),
                                 .bandWidth = c.settings().floatOr("bandW", 1),
                                 .meanLength = c.settings().intOr("DT", 8)};
    // TREND registers two inputs, so they are passed one by one; lowHighClose would ask for a
    // third. The outputs follow the registered order "TMI", "NTI", "PTI".
    return trendIndexKernel(c.input(0), c.input(1), c.valid, settings,
                            {c.output(0), c.output(1), c.output(2)});
}

KernelStatus directionalMovement(Computation& c) {
    // The five outputs are bound by position to "SPI", "SNI", "SI", "SSI" and "MSSI", so a change
    // of order here needs the same change in the table.
    return directionalMovementKernel(lowHighClose(c), c.valid, c.settings().intOr("VolPer", 8),
                                     {c.output(0), c.output(1), c.output(2), c.output(3), c.output(4)});
}

// FFTP is fitted to a window counted back from the last valid bar. One more bar would move that
// window and change the whole line, not just its end, which is why it cannot be extended bar by
// bar. Entries that name no outputs write to the single default one.
const RegisterIndicators registration{
    {.name = "REGC", .compute = centredSlope},
    {.name = "REGR", .recomputes = false, .compute = regressionSlope},
    {.name = "FFTP", .recomputes = false, .compute = fourierProjection},
    {.name = "TRAD1",
     .inputs = 3,
     .outputs = {"r", "Buy", "Sell", "Short", "Cover"},
     .compute = pivotBreakout},
    {.name = "TRAD2", .inputs = 3, .compute = trueRangeChange},
    {.name = "TRAD3", .inputs = 3, .compute = typicalPriceDeviation},
    {.name = "TREND", .inputs = 2, .outputs = {"TMI", "NTI", "PTI"}, .compute = trendIndex},
    {.name = "TREND2",
     .inputs = 3,
     .outputs = {"SPI", "SNI", "SI", "SSI", "MSSI"},
     .compute = directionalMovement},
};

}  // namespace

}  // namespace morvalen::indicators
