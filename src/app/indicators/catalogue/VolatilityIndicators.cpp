// Deviations and volatilities.
#include "app/indicators/catalogue/Inputs.h"
#include "app/indicators/kernels/Volatility.h"

namespace morvalen::indicators {

namespace {

constexpr int underlyingCodeTag = 503;

KernelStatus standardDeviation(Computation& c) {
    return movingStandardDeviation(c.input(0), c.valid, c.settings().intOr("Length", 20), c.output());
}

KernelStatus deviationBands(Computation& c) {
    // The mean and the deviation have lengths of their own, and each band has its own factor. The
    // bands lie evenly about the mean only while "upB" and "loB" are equal, as their defaults of 1
    // are.
    const BandSettings settings{.meanLength = c.settings().intOr("mavLen", 21),
                                .deviationLength = c.settings().intOr("stdLen", 21),
                                .upperFactor = c.settings().floatOr("upB", 1),
                                .lowerFactor = c.settings().floatOr("loB", 1)};
    return bollingerBands(c.input(0), c.valid, settings,
                          {c.output(0), c.output(1), c.output(2), c.output(3)});
}

// The names must match exactly. An empty or unknown text, even "type 1" in lower case, is no error
// and selects CloseToClose.
VolatilityType volatilityTypeOf(std::string_view name) {
    if (name == "Type 1")
        return VolatilityType::ReturnDeviation;
    if (name == "Type 2")
        return VolatilityType::Range;
    return name == "Type 3" ? VolatilityType::RangeLessReturn : VolatilityType::CloseToClose;
}

KernelStatus historicalVolatility(Computation& c) {
    const ParameterBlock& settings = c.settings();
    return volatilityKernel(lowHighClose(c), c.valid, volatilityTypeOf(settings.textOr("Typ")),
                            settings.intOr("DT", 10), settings.floatOr("timeFactor", 240), c.output());
}

/// Points the inputs that ask for it at the option's underlying instrument.
bool nameUnderlying(ParameterBlock& parameters) {
    std::string code;
    // A nonzero result means that no code was read; the parameters are then left untouched and the
    // caller is told false.
    if (parameters.getText("ItemCode", code) != 0)
        return false;
    // The tag has to be written before "ItemCode". Should "ItemCode" itself bear that tag, the
    // first call overwrites the option's code with the underlying's, and the second puts it back.
    // In the other order impliedVolatility would find the underlying where it parses the contract.
    parameters.setTextByTag(underlyingCodeTag, underlyingOfOption(code));
    parameters.setText("ItemCode", code);  // it may bear the tag itself
    return true;
}

KernelStatus impliedVolatility(Computation& c) {
    // The code is read against the current year, so the outcome rests on the clock as well as on
    // the text. A code that cannot be parsed ends as BadSetting before the kernel sees a price.
    const auto contract = parseOptionCode(c.settings().textOr("ItemCode"), Time::now().getYear());
    if (!contract)
        return KernelStatus::BadSetting;
    return impliedVolatilityKernel({c.dates(), c.input(0), c.input(1)}, c.valid, *contract,
                                   c.settings().floatOr("Interest", 0.1f), c.output());
}

const RegisterIndicators registration{
    {.name = "STDEV", .compute = standardDeviation},
    {.name = "BOLL", .outputs = {"std", "Mean", "Lower", "Upper"}, .compute = deviationBands},
    {.name = "VOL", .inputs = 3, .textsWithCase = {"Typ"}, .compute = historicalVolatility},
    {.name = "ISTDEV", .inputs = 2, .prepare = nameUnderlying, .compute = impliedVolatility},
};

}  // namespace

}  // namespace morvalen::indicators
