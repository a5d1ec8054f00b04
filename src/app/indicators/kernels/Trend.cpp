// Rules and trend indices over the ranges of the bars.
#include "app/indicators/kernels/Trend.h"

#include <algorithm>
#include <cmath>

namespace morvalen::indicators {

namespace {

// Computes breakout distances and trend indices from the highs, lows and closes of bars. The
// kernels check settings and length first, then build work series over `valid`, and move its first
// bar on past the history that each step uses up. The order matters: a moving series is made over
// the span as it stands, and only then does the span shrink. Formulas that read the bar before go
// through typicalPrice and rangesOf, and the two larger kernels leave their first stage to
// measureExcursions and sumMovements.
float typicalPrice(const Bars& bars, int i) {
    return (bars.low[i] + bars.high[i] + bars.close[i]) / 3;
}

/// The true range is the longest of these.
std::array<float, 3> rangesOf(const Bars& bars, int i) {
    // It reads the close of bar i - 1, so a caller must start after the first bar. A high of 12, a
    // low of 9 and a previous close of 8 give 3, 4 and -1.
    return {bars.high[i] - bars.low[i], bars.high[i] - bars.close[i - 1], bars.close[i - 1] - bars.low[i]};
}

// Both are indexed by the bar from which the look ahead starts, not by the bar on which the reach
// is known. At most one of them is written for a bar.
struct Excursions {
    WorkSeries up;
    WorkSeries down;
};

/// For each bar, how far it and those after it pass the neutral band, on the side where they reach farthest.
Excursions measureExcursions(SeriesIn low, SeriesIn high, Span& valid, TrendSettings settings) {
    const WorkSeries channelLow = movingMin(low, valid, settings.channelLength);
    const WorkSeries channelHigh = movingMax(high, valid, settings.channelLength);
    const WorkSeries lowest = movingMin(low, valid, settings.lookAhead);
    const WorkSeries highest = movingMax(high, valid, settings.lookAhead);
    const float halfBand = settings.bandWidth / 2;

    Excursions excursions{WorkSeries(low.size()), WorkSeries(low.size())};
    // This comes after the four moving series, which need the span from its old start. The caller
    // sees the change, as `valid` is a reference.
    valid.first += settings.channelLength;
    // The window of bar i ends on `end`: with a look-ahead of 5, bar 20 takes in bars 20 to 24.
    // The last bars without a full window get no excursion.
    for (int i = valid.first, end = i + settings.lookAhead - 1; end <= valid.last; ++i, ++end) {
        const float middle = (channelLow[i] + channelHigh[i]) / 2;
        const bool isUp = highest[end] - middle > middle - lowest[end];
        // With a middle of 100, a half band of 2, a highest of 107 and a lowest of 96, the upper
        // side wins by 7 to 4 and the reach is 5. A tie counts as down.
        const float reach = isUp ? highest[end] - (middle + halfBand) : (middle - halfBand) - lowest[end];
        // The first bars also count a reach that stays inside the band, as a negative one.
        if (reach > 0 || i < valid.first + settings.lookAhead)
            (isUp ? excursions.up : excursions.down)[i] = reach;
    }
    return excursions;
}

// Sums over the same window of bars, so that `up` and `down` can be divided by `range`. None of
// them is below 0.
struct MovementSums {
    WorkSeries up;
    WorkSeries down;
    WorkSeries range;
};

// Each term reads bar i - 1, so the span must begin at least one bar after the start of the data.
MovementSums sumMovements(const Bars& bars, Span valid, int length) {
    // A bar moves one way only, and down in a tie.
    const WorkSeries moves = makeSeries(valid, [&](int i) {
        const float up = std::max(bars.high[i] - bars.high[i - 1], 0.0f);
        const float down = std::max(bars.low[i - 1] - bars.low[i], 0.0f);
        // One signed series holds both directions: a high up by 3 with a low down by 2 gives 3,
        // and 2 against 2 gives -2. The sums below split it again by sign.
        return up > down ? up : -down;
    });
    const auto sumOf = [&](auto term) { return movingSum(makeSeries(valid, term), valid, length); };
    return {sumOf([&](int i) { return moves[i] > negligible ? moves[i] : 0; }),
            sumOf([&](int i) { return moves[i] < -negligible ? -moves[i] : 0; }), sumOf([&](int i) {
                const auto [bar, up, down] = rangesOf(bars, i);
                // With absolute values the result is the same if the low and the high of a bar are
                // swapped.
                return std::max({std::abs(bar), std::abs(up), std::abs(down)});
            })};
}

}  // namespace

KernelStatus pivotBreakoutKernel(const Bars& bars, Span& valid, int window, const PivotLines& lines) {
    if (!isWithin(window, 3, 49))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, window + 1))
        return KernelStatus::TooShort;

    const auto& [low, high, close] = bars;
    // The loop reads these at i - 1. A window that held bar i itself could never be passed by that
    // bar, and `sell` and `cover` would not rise above 0.
    const WorkSeries lowest = movingMin(low, valid, window + 1);
    const WorkSeries highest = movingMax(high, valid, window + 1);
    valid.first += window + 1;
    for (int i = valid.first; i <= valid.last; ++i) {
        const float previousPivot = typicalPrice(bars, i - 1);
        // A previous bar with low 8, high 12 and close 10 has its pivot at 10, its resistance at
        // 16 and its support at 4. A high of 17 then gives a `buy` of 1.
        const float resistance = 2 * previousPivot - 2 * low[i - 1] + high[i - 1];
        const float support = 2 * previousPivot - 2 * high[i - 1] + low[i - 1];
        lines.pivot[i] = typicalPrice(bars, i);
        lines.buy[i] = high[i] - resistance;
        lines.sell[i] = lowest[i - 1] - low[i];
        lines.sellShort[i] = support - low[i];
        lines.cover[i] = high[i] - highest[i - 1];
    }
    return KernelStatus::Ok;
}

KernelStatus trueRangeChangeKernel(const Bars& bars, Span& valid,
                                   const std::array<WeightedDistance, 3>& distances, SeriesOut output) {
    int longest = 0;
    for (const WeightedDistance& distance : distances) {
        // The weight test is written as a negation so that a NaN is refused as well.
        if (!isWithin(distance.bars, 3, 49) || !(distance.weight > 0.2 && distance.weight < 10))
            return KernelStatus::BadSetting;
        longest = std::max(longest, distance.bars);
    }
    if (isTooShort(valid, longest + 3))
        return KernelStatus::TooShort;

    valid.first += 2;
    const WorkSeries ranges = makeSeries(valid, [&](int i) { return std::ranges::max(rangesOf(bars, i)); });
    // Moving on by the longest distance keeps i - distance.bars inside `ranges` for all three. It
    // has to follow the making of `ranges`, which starts from the earlier bar.
    valid.first += longest;
    fillWith(output, valid, [&](int i) {
        float sum = 0;
        for (const WeightedDistance& distance : distances)
            sum += (ranges[i] - ranges[i - distance.bars]) * distance.weight;
        return sum;
    });
    return KernelStatus::Ok;
}

KernelStatus typicalPriceDeviationKernel(const Bars& bars, Span& valid, int length, float scale,
                                         SeriesOut output) {
    constexpr double smallestUnit = 0.001;
    if (!isWithin(length, 3, 99) || !(scale > 0.001 && scale < 2))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, 2 * length))
        return KernelStatus::TooShort;

    const WorkSeries prices = makeSeries(valid, [&](int i) { return typicalPrice(bars, i); });
    const WorkSeries mean = movingMean(prices, valid, length);
    // The first mean needs `length` prices, and the deviations reach `length` bars back from
    // there.
    valid.first += 2 * length - 1;
    fillWith(output, valid, [&](int i) {
        // One deviation more than `length`, yet divided by it.
        float deviations = 0;
        // All the prices are compared with the mean of bar i, not with the means of their own
        // bars.
        for (int back = 0; back <= length; ++back)
            deviations += std::abs(prices[i - back] - mean[i]);
        const float unit = deviations / static_cast<float>(length) * scale;
        // A price that hardly moves has no usable unit. Its bars are left undefined here, and
        // fillGaps then deals with them and decides the status.
        return unit > smallestUnit ? (prices[i] - mean[i]) / unit : undefinedFloat;
    });
    return fillGaps(output, valid);
}

KernelStatus trendIndexKernel(SeriesIn low, SeriesIn high, Span& valid, TrendSettings settings,
                              const TrendIndices& indices) {
    const auto [channelLength, lookAhead, bandWidth, meanLength] = settings;
    if (!isWithin(channelLength, 3, 99) || !isWithin(lookAhead, 3, 99) || !isWithin(meanLength, 3, 99) ||
        !(bandWidth > 0.01 && bandWidth < 100))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, 2 * channelLength + lookAhead + meanLength))
        return KernelStatus::TooShort;

    // This has already moved valid.first on by channelLength. With the step below, the total is
    // the length tested above.
    const Excursions excursions = measureExcursions(low, high, valid, settings);
    const WorkSeries upSum = movingSum(excursions.up, valid, channelLength);
    const WorkSeries downSum = movingSum(excursions.down, valid, channelLength);
    const WorkSeries upMean = movingMean(excursions.up, valid, meanLength);
    const WorkSeries downMean = movingMean(excursions.down, valid, meanLength);
    valid.first += channelLength + lookAhead + meanLength;
    for (int i = valid.first; i <= valid.last; ++i) {
        // An excursion is complete only lookAhead - 1 bars later. With a look-ahead of 5, bar 40
        // reports on bar 35, whose window ends on bar 39.
        const int described = i - lookAhead;
        // The early negative reaches can make a sum negative. Absolute values keep the balance
        // between -1 and 1: sums of 6 and 2 give 0.5.
        const float up = std::abs(upSum[described]);
        const float down = std::abs(downSum[described]);
        indices.balance[i] = up + down > negligible ? (up - down) / (up + down) : 0;
        // The unit is half the band, so a mean reach of 3 with a band width of 4 gives 1.5.
        indices.positive[i] = upMean[described] / (bandWidth / 2);
        indices.negative[i] = downMean[described] / (bandWidth / 2);
    }
    return KernelStatus::Ok;
}

KernelStatus directionalMovementKernel(const Bars& bars, Span& valid, int period,
                                       const DirectionalIndices& indices) {
    constexpr double noMovement = 1e-4;
    if (!isWithin(period, 3, 49))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, 3 * (period + 1)))
        return KernelStatus::TooShort;

    // sumMovements compares each bar with the one before it.
    ++valid.first;
    const MovementSums sums = sumMovements(bars, valid, period + 1);
    valid.first += period;
    // Leading bars without any range are skipped, so that the loop below sets `range` on its first
    // pass and never divides by 0. The length is tested again because this can use up much of the
    // span.
    while (valid.first < valid.last && sums.range[valid.first] < noMovement)
        ++valid.first;
    if (isTooShort(valid, 2 * period))
        return KernelStatus::TooShort;

    // Both keep their last value while the price stands still.
    float range = 0;
    // It stays 0 until there is some directional movement. Shares of 0.6 and 0.2 give a spread of
    // 0.5.
    float spread = 0;
    for (int i = valid.first; i <= valid.last; ++i) {
        if (sums.range[i] >= noMovement)
            range = sums.range[i];
        const float positive = sums.up[i] / range;
        const float negative = sums.down[i] / range;
        if (positive + negative > noMovement)
            spread = std::abs(positive - negative) / (positive + negative);
        indices.positive[i] = positive;
        indices.negative[i] = negative;
        indices.spread[i] = spread;
    }

    simpleMovingAverage(indices.spread, valid, period + 1, indices.meanSpread);
    // The rating reads the mean of one period earlier, so its span has to start later. Means of
    // 0.3 now and 0.5 then give 0.4.
    valid.first += period;
    fillWith(indices.rating, valid,
             [&](int i) { return (indices.meanSpread[i] + indices.meanSpread[i - period]) / 2; });
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
