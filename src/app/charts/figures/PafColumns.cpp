/*
 * Turns the bar-by-bar price and level vectors of an operator into columns of boxes. buildColumns
 * fetches the five outputs, looks for the first bar with a level and lets walkBars extend or open
 * columns from there to the last bar. Signals are marked afterwards, because they compare the
 * final ends of columns. Last come the base price and the range of levels, which the drawing code
 * needs for its scale.
 */
#include "app/charts/figures/PafColumns.h"

#include <algorithm>
#include <cmath>

namespace morvalen {
namespace {

/// The operator's outputs. On the bar of a reversal both ends are defined, and the price is the new one's.
struct Outputs {
    const TimeVec& dates;
    const FloatVec& price;
    const FloatVec& priceLow;
    const FloatVec& priceHigh;
    const IndexVec& levelLow;
    const IndexVec& levelHigh;

    // Either side will do, since a bar that only continues a column may define one end alone.
    [[nodiscard]] bool hasLevel(int bar) const {
        return isDefined(levelLow.at(bar)) || isDefined(levelHigh.at(bar));
    }
    [[nodiscard]] int level(int bar, bool rising) const { return (rising ? levelHigh : levelLow).at(bar); }
    [[nodiscard]] float distance(int bar, bool rising) const {
        return std::abs((rising ? priceHigh : priceLow).at(bar) - price.at(bar));
    }
    /// The direction of the column that stands after the bar.
    [[nodiscard]] bool risesAfter(int bar, bool rose) const {
        // The price sits at the end of the column it belongs to, so the farther end is the one
        // left behind. With low 95, high 100 and price 95, a rising column is 5 away from its end
        // and 0 from the other, and turns. Equal distances keep the direction.
        return distance(bar, rose) > distance(bar, !rose) ? !rose : rose;
    }
};

// An undefined level leaves the column as it was. A defined one replaces the end without comparing
// the two.
void extend(PafColumn& column, int level) {
    if (isDefined(level))
        (column.rising ? column.top : column.bottom) = level;
}

/// It begins one box from where the column before it ended.
PafColumn openColumn(bool rising, int from, Time date) {
    // Top is one below bottom, so the column has no boxes until it is extended. From level 12, a
    // falling one gets bottom 12 and top 11, and a later level of 9 makes it 9 to 11.
    return {.rising = rising,
            .bottom = rising ? from + 1 : from,
            .top = rising ? from : from - 1,
            .firstDate = date,
            .lastDate = date,
            .markers = {}};
}

std::vector<PafColumn> walkBars(const Outputs& bars, int first) {
    std::vector<PafColumn> columns{openColumn(bars.risesAfter(first, false), 0, bars.dates.at(first))};
    for (int bar = first; bar < bars.price.length(); ++bar) {
        const Time date = bars.dates.at(bar);
        PafColumn* column = &columns.back();
        // The old column takes the bar's level before a reversal is looked for, because the new
        // column is opened from that final end.
        extend(*column, bars.level(bar, column->rising));
        if (const bool rising = bars.risesAfter(bar, column->rising); rising != column->rising) {
            // emplace_back may move the columns in memory, so the pointer is taken anew from its
            // result. The new column's start is computed before that, while the old pointer still
            // holds.
            column = &columns.emplace_back(openColumn(rising, rising ? column->bottom : column->top, date));
            extend(*column, bars.level(bar, rising));
        }
        column->lastDate = date;
        if (const Time before = bars.dates.at(bar - 1); bar > 0 && before.getMonth() != date.getMonth())
            column->markers.push_back({bars.level(bar, column->rising), before.getYear() != date.getYear()});
    }
    return columns;
}

void markSignals(std::vector<PafColumn>& columns) {
    // Directions alternate, so the column two places back has the same one, and the first two have
    // nothing to be compared with. Equal ends give no signal: a top of 13 after 12 is one, a
    // second 12 is not.
    for (std::size_t i = 2; i < columns.size(); ++i) {
        PafColumn& column = columns[i];
        column.signal =
            column.rising ? column.top > columns[i - 2].top : column.bottom < columns[i - 2].bottom;
    }
}

}  // namespace

// A missing output gives nullopt, while too few bars give a result without columns, whose levels
// are all 0.
std::optional<PafColumns> buildColumns(const Operator& source) {
    const FloatVec* price = source.floatOutput("PaF");
    const FloatVec* priceLow = source.floatOutput("PaFLow");
    const FloatVec* priceHigh = source.floatOutput("PaFHigh");
    const IndexVec* levelLow = source.indexOutput("LevLow");
    const IndexVec* levelHigh = source.indexOutput("LevHigh");
    if (!price || !priceLow || !priceHigh || !levelLow || !levelHigh)
        return std::nullopt;
    const Outputs bars{source.dates(), *price, *priceLow, *priceHigh, *levelLow, *levelHigh};

    int first = 0;
    while (first < price->length() && !bars.hasLevel(first))
        ++first;
    PafColumns result;
    // This also catches the case that no bar has a level, where `first` equals the length. At
    // least one bar must follow the first with a level.
    if (first >= price->lastIndex())
        return result;

    result.columns = walkBars(bars, first);
    markSignals(result.columns);
    result.basePrice = price->at(first);
    result.baseLevel = bars.level(first, result.columns.front().rising);
    result.lowestLevel = result.highestLevel = result.baseLevel;
    for (const IndexVec* levels : {levelLow, levelHigh}) {
        if (const auto [lowest, highest] = levels->getMinMax(first, price->lastIndex()); isDefined(lowest)) {
            result.lowestLevel = std::min(result.lowestLevel, lowest);
            result.highestLevel = std::max(result.highestLevel, highest);
        }
    }
    return result;
}

}  // namespace morvalen
