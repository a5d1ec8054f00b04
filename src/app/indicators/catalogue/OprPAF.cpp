// The operator "PAF": the columns of a point-and-figure chart.
#include "app/indicators/catalogue/OprPAF.h"

#include <cmath>

#include "app/indicators/kernels/PointAndFigure.h"

namespace morvalen {

namespace {

using namespace indicators;

// Both the chart's computation and stepPrice read their boxes here, so the prices a caller steps
// to lie on the same scale as the computed columns. A default changed in one place alone would
// part them.
BoxScale readBoxScale(const ParameterBlock& settings) {
    return {.inPercent = settings.intOr("percent") != 0,
            .byPriceBand = settings.intOr("Hallborn") != 0,
            .step = settings.floatOr("priceStep", 3)};
}

KernelStatus pointAndFigure(Computation& c) {
    const auto isNoPrice = [](float price) { return price == 0 || !std::isfinite(price); };
    // Zeros, infinities and NaNs must become undefined before fillInputGaps runs, or it would not
    // see them as gaps. That is why the indicator sets fillsGaps to false and does the filling
    // itself.
    for (std::size_t number = 0; number < c.inputCount(); ++number)
        std::ranges::replace_if(c.input(number), isNoPrice, undefinedFloat);
    c.fillInputGaps();

    // The inputs arrive as close, high, low, so the usual lowHighClose helper would mix them up.
    const Bars bars{.low = c.input(2), .high = c.input(1), .close = c.input(0)};
    const PointFigureSettings settings{.scale = readBoxScale(c.settings()),
                                       .reversal = c.settings().intOr("reversal", 3),
                                       .mainRule = c.settings().intOr("huvudregel") != 0};
    const PointFigureOutputs outputs{.price = c.output(0),
                                     .bottoms = {c.output(1), c.indexOutput(0)},
                                     .tops = {c.output(2), c.indexOutput(1)}};
    const KernelStatus status = pointFigureKernel(bars, c.valid, settings, outputs);
    if (status != KernelStatus::Ok)
        c.reject();
    return status;
}

const Indicator indicator{.name = "PAF",
                          .inputs = 3,
                          .outputs = {"PaF", "PaFLow", "PaFHigh"},
                          .indexOutputs = {"LevLow", "LevHigh"},
                          .fillsGaps = false,
                          .recomputes = false,
                          .compute = pointAndFigure};

// This must stay below the indicator: objects in one source file are initialised from top to
// bottom, and the name is read here.
const RegisterOperator<OprPAF> registration(indicator.name);

}  // namespace

OprPAF::OprPAF(OperatorBag& bag, const ParameterBlock& parameters)
    : IndicatorOperator(indicator, bag, parameters) {}

float OprPAF::stepPrice(float price, int boxes) const {
    const BoxScale scale = readBoxScale(settings());
    // Each box starts from the price the last one reached, so a step that depends on the price is
    // taken anew. A count of -2 steps down twice and 0 returns the price unchanged. Widening to 64
    // bits first keeps std::abs defined for the smallest int.
    for (auto remaining = std::abs(std::int64_t{boxes}); remaining > 0; --remaining)
        price = scale.nextPrice(price, boxes > 0);
    return price;
}

}  // namespace morvalen
