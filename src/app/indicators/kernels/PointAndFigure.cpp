// Turns prices into the columns of a point-and-figure chart.
#include "app/indicators/kernels/PointAndFigure.h"

#include <algorithm>
#include <cmath>

namespace morvalen::indicators {

namespace {

// Follows one column at a time and extends or reverses it by whole boxes as the bars come in.
// `firstColumn` takes a start price and a direction from the first bar. From the next bar on,
// `pafCountBoxes` moves the column's end as far as the bar reaches, and a trial column in the
// other direction decides on a reversal. `BoxScale` sizes the next box from the current price, so
// boxes are walked one by one.
constexpr float lowestStartPrice = 0.01f;
constexpr float lowestPrice = 0.001f;

float boxOfPriceBand(double price) {
    constexpr struct {
        double below;
        float box;
    } bands[] = {{9.99, 0.25}, {19.99, 0.5}, {39.99, 1}, {79.99, 2}, {399.99, 4}, {1199.99, 8}};
    for (const auto& band : bands) {
        if (price < band.below)
            return band.box;
    }
    return 20;
}

float roundToMultiple(float price, float unit) {
    return std::round(price / unit) * unit;
}

/// The first close, with no more decimals than the step has.
float roundedStart(float close, const BoxScale& scale) {
    if (scale.byPriceBand)
        return close;
    const int hundredths = truncateToInt(scale.step * 100);
    const float perUnit = hundredths < 10 ? 100 : hundredths < 100 ? 10 : 1;
    const float price = scale.inPercent ? close : roundToMultiple(close, scale.step);
    const float rounded = std::round(price * perUnit) / perUnit;
    // No percentage leads away from 0.
    return scale.inPercent && rounded == 0 ? close : rounded;
}

float nearestOnGrid(float price, bool rising, const BoxScale& scale) {
    if (scale.byPriceBand)
        return roundToMultiple(price, scale.pafBoxSize(price, rising));
    if (!scale.inPercent)
        return price;
    // The grid is geometric, 100 * (1 + step / 100)^n, so the nearest line is found by rounding
    // the exponent. With a step of 10, 108 lies at n = 0.81, which rounds to 1 and gives 110.
    const double growth = std::log(1 + scale.step / 100.0);
    return static_cast<float>(100 * std::exp(std::round(std::log(price / 100.0) / growth) * growth));
}

// The state carried between bars. `price` is the end of the last whole box, not the extreme that a
// bar touched, and `level` must move together with it.
struct Column {
    bool rising = true;
    float price = 0;
    std::int64_t level = 0;
};

/// Adds the whole boxes that the bar reaches, and answers how many they were.
int pafCountBoxes(Column& column, const Bars& bars, int bar, const BoxScale& scale) {
    // The floor ends a falling walk in percentage boxes, which shrink with the price and would not
    // lead to 0.
    const float reach = std::max(column.rising ? bars.high[bar] : bars.low[bar], lowestPrice);
    // An infinite reach would set no bound to the walk, and a NaN passes through `std::max` in
    // this order of arguments.
    if (!std::isfinite(reach))
        return 0;

    int boxes = 0;
    // With a step of 1, a rising column at 10 and a high of 12.7 take the boxes to 11 and 12 but
    // not to 13, so the answer is 2 and the end stands at 12.
    for (;; ++boxes) {
        const float next = scale.nextPrice(column.price, column.rising);
        const bool isReached = column.rising ? next <= reach : next >= reach;
        if (!isReached || next == column.price)  // a box can be lost in rounding
            break;
        column.price = next;
    }
    column.level += column.rising ? boxes : -boxes;
    return boxes;
}

Column firstColumn(const Bars& bars, int bar, const BoxScale& scale) {
    const float start = roundedStart(std::max(bars.close[bar], lowestStartPrice), scale);
    // Rising when the start is at least as far from the low as from the high: a start of 10, a low
    // of 7 and a high of 11 give 3 >= 1.
    const bool rising =
        start - std::max(bars.low[bar], lowestPrice) >= std::max(bars.high[bar], lowestPrice) - start;
    return {rising, nearestOnGrid(start, rising, scale)};
}

void record(const Column& column, int bar, const PointFigureOutputs& outputs) {
    const ColumnEnds& ends = column.rising ? outputs.tops : outputs.bottoms;
    ends.price[bar] = column.price;
    ends.level[bar] = static_cast<std::int32_t>(column.level);
    outputs.price[bar] = column.price;
}

}  // namespace

float BoxScale::pafBoxSize(float price, bool rising) const {
    // With a step of 10, 100 rises by 10 to 110, and the box down from there is 110 - 110 / 1.1 =
    // 10 again.
    if (inPercent)  // a step down undoes a step up
        return rising ? price * step / 100 : price - price / ((step + 100) / 100);
    // At a band's edge the direction picks the band: from 10 the box up is 0.5, while the box down
    // is looked up at 9.98 and is 0.25.
    if (byPriceBand)
        return boxOfPriceBand(rising ? price : price - 0.02);
    return step;
}

float BoxScale::nextPrice(float price, bool rising) const {
    const float box = pafBoxSize(price, rising);
    return rising ? price + box : price - box;
}

KernelStatus pointFigureKernel(const Bars& bars, Span& valid, const PointFigureSettings& settings,
                               const PointFigureOutputs& outputs) {
    if (!isWithin(settings.scale.step, 0.005, 100) || !isWithin(settings.reversal, 1, 20))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, 1))
        return KernelStatus::TooShort;

    Column column = firstColumn(bars, valid.first, settings.scale);
    ++valid.first;
    for (int bar = valid.first; bar <= valid.last; ++bar) {
        const bool isExtended = pafCountBoxes(column, bars, bar, settings.scale) > 0;
        // Recorded before the test for a reversal, so that a reversing bar holds the old column's
        // end as well as the new one's.
        record(column, bar, outputs);
        if (settings.mainRule && isExtended)
            continue;

        // The trial is a copy, so too few boxes leave the column as it was. With a step of 1 and a
        // reversal of 3, a top at 12 turns on a low of 8.6, which reaches 11, 10 and 9.
        Column opposite{!column.rising, column.price, column.level};
        if (pafCountBoxes(opposite, bars, bar, settings.scale) >= settings.reversal) {
            column = opposite;
            record(column, bar, outputs);
        }
    }
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
