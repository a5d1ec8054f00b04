// Turns prices into the columns of a point-and-figure chart.
#pragma once

#include "app/indicators/kernels/Series.h"

namespace morvalen::indicators {

/// How large a box is. The first rule that applies decides.
struct BoxScale {
    bool inPercent = false;
    bool byPriceBand = false;  ///< Hallborn's table, in which boxes grow with the price
    float step = 0;            ///< in percent, or in the price's unit

    [[nodiscard]] float pafBoxSize(float price, bool rising) const;
    /// The price one box up or down.
    [[nodiscard]] float nextPrice(float price, bool rising) const;
};

struct PointFigureSettings {
    BoxScale scale;
    int reversal = 0;       ///< the boxes against a column that start a new one
    bool mainRule = false;  ///< a bar that extends its column cannot also reverse it
};

/// The end of the columns of one direction, on their bars and on the bars where they are reversed. A level
/// is a signed count of boxes from the start price.
struct ColumnEnds {
    SeriesOut price;
    std::span<std::int32_t> level;
};

struct PointFigureOutputs {
    SeriesOut price;  ///< the end of the column that stands after each bar
    ColumnEnds bottoms;
    ColumnEnds tops;
};

/// The column ends must be undefined to begin with.
KernelStatus pointFigureKernel(const Bars& bars, Span& valid, const PointFigureSettings& settings,
                               const PointFigureOutputs& outputs);

}  // namespace morvalen::indicators
