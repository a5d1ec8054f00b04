// The series of a bar graph, and what it tells about them.
#include "app/charts/graphs/BarGraph.h"

#include <algorithm>
#include <cmath>

#include "app/charts/axes/XScale.h"
#include "app/charts/axes/YScale.h"
#include "app/charts/graphs/BackgroundGrid.h"
#include "app/charts/graphs/GraphTexts.h"
#include "app/charts/panes/ChartGeneral.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// A volume that went through an integer carries that type's marker.
float presentValue(const AttachedVector<FloatVec>& series, int index) {
    const float value = series.values().at(index);
    // Both forms of a missing value become undefinedFloat, so that callers need a single test.
    return value == static_cast<float>(undefinedInt) || std::isnan(value) ? undefinedFloat : value;
}

}  // namespace

// High is the only series a graph can't do without: a column graph keeps its values there, and a
// missing low is what marks it as one.
BarGraph::BarGraph(ChartGeneral& pane, XScale& timeAxis, YScale& valueAxis, ParameterBlock& spec)
    : Graph(pane, timeAxis, valueAxis, spec),
      high_(attachVector(spec, "vecSpec High")),
      low_(attachVector(spec, "vecSpec Low")),
      last_(attachVector(spec, "vecSpec Last")),
      first_(attachVector(spec, "vecSpec First")) {
    setFailed(!high_);
}

float BarGraph::highAt(int index) const {
    return presentValue(high_, index);
}

float BarGraph::lowAt(int index) const {
    return presentValue(low_, index);
}

float BarGraph::firstAt(int index) const {
    return presentValue(first_, index);
}

float BarGraph::lastAt(int index) const {
    return presentValue(last_, index);
}

// A volume is recognised by the name of the high series, in either case of letters.
const FloatVec* BarGraph::volume() const {
    return equalNoCase(high_.name(), "vol") ? &highs() : nullptr;
}

void BarGraph::refresh() {
    for (auto* series : {&last_, &high_, &low_, &first_})
        series->refresh(timeAxis().dates());
    Graph::refresh();
}

// Covers the visible bars alone, so the scale follows scrolling. Open and close count too, because
// a graph may have no high or low at some bar. If nothing is defined, both ends are passed on as
// undefined.
void BarGraph::updateValueRange() {
    float highest = undefinedFloat;
    float lowest = undefinedFloat;
    for (int bar = timeAxis().firstVisible(); bar <= timeAxis().lastVisible(); ++bar) {
        for (const float value : {highAt(bar), lowAt(bar), lastAt(bar), firstAt(bar)}) {
            if (isUndefined(value))
                continue;
            highest = isDefined(highest) ? std::max(highest, value) : value;
            lowest = isDefined(lowest) ? std::min(lowest, value) : value;
        }
    }
    valueAxis().includeRange(highest, lowest);
}

void BarGraph::drawBackground(VPort& port) {
    // Columns of a single series have no lows and so get no grid, nor does a printed page.
    if (!pane().isPrinting() && !lows().isEmpty())
        drawBackgroundGrid(port, timeAxis(), valueAxis());
}

/// Without a low the bar is a column, which stands on zero or on the edge that is nearest to zero.
std::optional<BarGraph::Rows> BarGraph::rowsOfRange(float high, float low) const {
    if (isUndefined(high))
        return std::nullopt;
    const YScale& axis = valueAxis();
    const int row = axis.valueToY(high);
    int base = 0;
    if (isDefined(low)) {
        base = axis.valueToY(low);
    } else if (axis.settings().min <= 0 && axis.settings().max >= 0) {
        base = axis.valueToY(0);
    } else {
        // Zero is off the scale here. On a scale from 100 to 200, a value of 150 stands on the
        // bottom edge, while 50 would lie below that edge and gives no rows.
        base = high >= 0 ? axis.bottomRow() : axis.topRow();
        if (high >= 0 ? row > base : row < base)
            return std::nullopt;
    }
    // Rows grow downwards, so a negative value has its row below its base, and the two change
    // places.
    return Rows{std::min(row, base), std::max(row, base)};
}

// Tests against the full range, so a column is hit anywhere between its end and its base. An
// invisible graph or a bar out of view is never hit.
int BarGraph::hitTest(int x, int y) const {
    const int bar = timeAxis().xToIndex(x);
    if (isInvisible() || !timeAxis().isVisible(bar))
        return 0;
    const auto rows = rowsOfRange(highAt(bar), lowAt(bar));
    return rows && y >= rows->top && y <= rows->bottom ? 1 : 0;
}

std::string BarGraph::statusText(int x) const {
    const int bar = timeAxis().xToIndex(x);
    if (!timeAxis().timeAt(bar).isValid())
        return {};
    const std::string date = timeAxis().formatTime(timeAxis().timeAt(bar));
    std::string line = date + "  ";

    // Neither low nor first means a single series, which is told as one value. The volume text is
    // put after the date, while the general text takes the date as an argument. A bar with just a
    // last price goes on to the list below.
    if (isUndefined(lowAt(bar)) && isUndefined(firstAt(bar))) {
        if (isDefined(highAt(bar))) {
            return volume() ? line + formatText(text(Text::GraphVolume), highAt(bar))
                            : formatText(text(Text::GraphValue), date, highAt(bar));
        }
        if (isUndefined(lastAt(bar)))
            return line + text(Text::GraphHasNoData);
    }

    // With an interval of 0, the high and low series are labelled as ask and bid.
    const bool everyTrade = timeAxis().intradayInterval() == 0;
    const std::pair<TextId, float> prices[] = {
        {everyTrade ? Text::BarAsk : Text::BarHigh, highAt(bar)},
        {everyTrade ? Text::BarBid : Text::BarLow, lowAt(bar)},
        {Text::BarFirst, firstAt(bar)},
        {Text::BarLast, lastAt(bar)},
    };
    // Prices show at least two decimals, even if the scale uses fewer. Undefined prices are left
    // out of the line.
    const int decimals = std::max(valueAxis().settings().decimals, 2);
    for (const auto& [label, price] : prices) {
        if (isDefined(price))
            line += formatText("%s: %7s  ", text(label), formatFixed(price, decimals));
    }
    return line;
}

}  // namespace morvalen
