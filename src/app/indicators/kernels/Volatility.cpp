// How much a price moves: deviation bands, and historical and implied volatility.
#include "app/indicators/kernels/Volatility.h"

#include <algorithm>
#include <cmath>

#include "builtins/OptionModel.h"
#include "builtins/Volatility.h"
#include "platform/Numbers.h"

namespace morvalen::indicators {

namespace {

// Measures price movement as bands around a mean, as historical volatility, and as the volatility
// implied by an option's price. volatilityKernel sends one type to the builtins and the others to
// meanOfTerms, which turns each bar into a term and averages the terms. For options,
// parseOptionCode supplies the contract that impliedVolatilityKernel takes together with the price
// history. The historical kernels move valid.first on to where their results begin, while the
// implied one leaves the span alone and marks gaps bar by bar.
float logRatio(float numerator, float denominator) {
    return static_cast<float>(std::log(double{asDivisor(numerator / asDivisor(denominator))}));
}

/// Each log return less the mean that ends on its own bar, squared.
WorkSeries squaredDeviations(SeriesIn close, Span& valid, int length) {
    const WorkSeries returns = makeSeries(valid, [&](int i) { return logRatio(close[i], close[i - 1]); });
    const WorkSeries sums = movingSum(returns, valid, length - 1);
    // The sum above needs the old start. As `valid` is a reference, the caller goes on from the
    // first finished term.
    valid.first += length;
    return makeSeries(valid, [&](int i) {
        const float deviation = returns[i] - sums[i] / static_cast<float>(length);
        return deviation * deviation;
    });
}

WorkSeries logRanges(const Bars& bars, Span valid, bool lessReturn) {
    constexpr float rangeWeight = 0.601f;
    constexpr float returnWeight = 0.39f;
    return makeSeries(valid, [&](int i) {
        const float range = rangeWeight * logRatio(bars.high[i], bars.low[i]);
        return lessReturn ? range - returnWeight * logRatio(bars.close[i], bars.close[i - 1]) : range;
    });
}

/// The types that average a term of each bar. They sum one term fewer than `length`.
KernelStatus meanOfTerms(const Bars& bars, Span& valid, VolatilityType type, int length, float timeFactor,
                         SeriesOut output) {
    const bool ofReturns = type == VolatilityType::ReturnDeviation;
    const bool lessReturn = type == VolatilityType::RangeLessReturn;
    // The return type passes through two windows, one for its mean and one for the sum of squares,
    // so it needs about twice the bars.
    if (isTooShort(valid, ofReturns ? 2 * length + 4 : length + 3))
        return KernelStatus::TooShort;

    // The log returns read the close of the bar before.
    ++valid.first;
    const WorkSeries terms =
        ofReturns ? squaredDeviations(bars.close, valid, length) : logRanges(bars, valid, lessReturn);
    // This uses the span as the terms left it: squaredDeviations has moved its start on by
    // `length`, and logRanges has not.
    const WorkSeries sums = movingSum(terms, valid, length - 1);
    // With a `length` of 10, nine terms are summed. The return type divides them by 9, the range
    // types by 10.
    const auto divisor = static_cast<float>(ofReturns ? length - 1 : length);
    const float scale = lessReturn ? 100 : 100 * timeFactor;
    valid.first += length + 1;
    fillWith(output, valid, [&](int i) {
        const float mean = sums[i] / divisor;
        // Range is averaged as it is, and the other two take a root. The absolute value is there
        // for RangeLessReturn, whose mean may be negative.
        return scale * (type == VolatilityType::Range ? mean : std::sqrt(std::abs(mean)));
    });
    return KernelStatus::Ok;
}

}  // namespace

KernelStatus bollingerBands(SeriesIn input, Span& valid, BandSettings settings, const DeviationBands& bands) {
    constexpr float smallestDeviation = 0.001f;
    if (!isWithin(settings.meanLength, 2, 99) || !isWithin(settings.deviationLength, 2, 99) ||
        !isWithin(settings.upperFactor, 0.1, 10) || !isWithin(settings.lowerFactor, 0.1, 10))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, settings.meanLength + settings.deviationLength))
        return KernelStatus::TooShort;

    simpleMovingAverage(input, valid, settings.meanLength, bands.mean);
    movingStandardDeviation(input, valid, settings.deviationLength, bands.deviation);
    ++valid.first;
    for (int i = valid.first; i <= valid.last; ++i) {
        // The floor comes before the bands are formed, so they stay apart on a flat series: a mean
        // of 50 with factors of 2 gives 49.998 and 50.002.
        bands.deviation[i] = std::max(bands.deviation[i], smallestDeviation);
        bands.lower[i] = bands.mean[i] - bands.deviation[i] * settings.lowerFactor;
        bands.upper[i] = bands.mean[i] + bands.deviation[i] * settings.upperFactor;
    }
    return KernelStatus::Ok;
}

KernelStatus volatilityKernel(const Bars& bars, Span& valid, VolatilityType type, int length,
                              float timeFactor, SeriesOut output) {
    // The negated test refuses a NaN time factor too.
    if (length < 2 || !(timeFactor > 0))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, length))
        return KernelStatus::TooShort;
    if (type != VolatilityType::CloseToClose)
        return meanOfTerms(bars, valid, type, length, timeFactor, output);

    if (isTooShort(valid, 2 * length))
        return KernelStatus::TooShort;
    builtins::closeToCloseVolatility(stretchOf(bars.close, valid), length, timeFactor,
                                     stretchOf(output, valid));
    // The span moves only after the call, since input and output must be cut to the same stretch.
    valid.first += 2 * length - 1;
    return KernelStatus::Ok;
}

std::string_view underlyingOfOption(std::string_view code) {
    // Without a digit the whole code is returned, and parseOptionCode then finds no terms and
    // gives nothing.
    return code.substr(0, code.find_first_of("0123456789"));
}

std::optional<OptionContract> parseOptionCode(std::string_view code, int thisYear) {
    const std::string_view terms = code.substr(underlyingOfOption(code).size());
    // The size is tested before terms[1] is read. terms[0] needs no test, as the split falls on
    // the first digit.
    if (terms.size() < 2 || terms[1] < 'A' || terms[1] > 'X')
        return std::nullopt;

    // The digit means the next year that ends in it, this year included. In 2024, a 4 gives 2024,
    // a 6 gives 2026 and a 3 gives 2033.
    const int year = thisYear + (terms[0] - '0' - thisYear % 10 + 10) % 10;
    const bool isCall = terms[1] < 'M';
    // Each half of the letters counts from 1, so B and N are both February.
    const int month = terms[1] - (isCall ? 'A' : 'M') + 1;
    return OptionContract{isCall, static_cast<float>(leadingDouble(terms.substr(2))),
                          Time::date(year, month, 1)};
}

KernelStatus impliedVolatilityKernel(const OptionHistory& history, Span valid, const OptionContract& contract,
                                     float interest, SeriesOut output) {
    constexpr double daysPerYear = 365;
    // A code without a strike parses with 0 and is refused here.
    if (std::abs(contract.strike) < negligible)
        return KernelStatus::BadSetting;

    fillWith(output, valid, [&](int i) {
        // From the day of expiry on there is no time left to price, so those bars stay undefined.
        if (isUndefined(history.underlying[i]) || history.dates[i] >= contract.expiry)
            return undefinedFloat;
        const builtins::OptionTerms terms{
            .underlying = history.underlying[i],
            .strike = contract.strike,
            .years = contract.expiry.daysBetween(history.dates[i]) / daysPerYear,
            .rate = interest,
            .isCall = contract.isCall};
        const auto bracket = builtins::bracketImpliedVolatility(terms, history.price[i]);
        // The model works in fractions: a midpoint of 0.25 becomes 25.
        return bracket ? static_cast<float>(100 * bracket->lastMidpoint) : undefinedFloat;
    });
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
