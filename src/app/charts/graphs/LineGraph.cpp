/*
 * Draws a series bar by bar as joined lines, coloured by signal where the chart shows signals, and
 * adds a line on either side when a channel is active. Painting, value range and status text all
 * start from the same series values, and the channel offset widens the range so that both channel
 * lines fit. Refreshing realigns the series before the base class sees to the signals.
 */
#include "app/charts/graphs/LineGraph.h"

#include <algorithm>
#include <cmath>

#include "app/charts/axes/XScale.h"
#include "app/charts/axes/YScale.h"
#include "app/charts/graphs/GraphTexts.h"
#include "app/models/presentation/XGraph.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// Gathers points into as few polylines as their colours allow.
class Stroke {
public:
    explicit Stroke(VPort& port) : port_(port) {}
    // Draws the points still waiting, so a stroke must end before its port does.
    ~Stroke() { lift(); }

    /// The first point, and the first after a `lift`, only starts a line.
    void extend(VLocation point, Colour colour) {
        // The waiting points belong to the pen's present colour and are drawn before it changes.
        // The last one stays as the start of the next line: black A and B, then red C, give A-B in
        // black and B-C in red.
        if (colour != port_.pen().colour() && points_.size() > 1) {
            port_.polyline(points_);
            points_.erase(points_.begin(), points_.end() - 1);
        }
        port_.pen().setColour(colour);
        points_.push_back(point);
    }

    void lift() {
        port_.polyline(points_);
        points_.clear();
    }

private:
    VPort& port_;
    VPointArray points_;
};

}  // namespace

LineGraph::LineGraph(ChartGeneral& pane, XScale& timeAxis, YScale& valueAxis, ParameterBlock& spec)
    : Graph(pane, timeAxis, valueAxis, spec), series_(attachVector(spec, "vecSpec Last")) {
    setFailed(!series_);
    if (spec.intOr("ChannelActive") == 0)
        return;
    spec.getFloat("ChannelWidth", channelWidth_);
    // A missing type means absolute, an empty one percentage, and a text that is not the
    // percentage name gives absolute.
    const std::string type = spec.textOr("ChannelType", graphOrScaleTypeName(absoluteChannelName));
    const bool inPercent = type.empty() || equalNoCase(type, graphOrScaleTypeName(percentChannelName));
    channel_ = inPercent ? Channel::Percentage : Channel::Absolute;
}

void LineGraph::refresh() {
    series_.refresh(timeAxis().dates());
    Graph::refresh();
}

float LineGraph::channelOffset(float value) const {
    if (channel_ == Channel::None)
        return 0;
    // At 5 percent a value of 200 gives 10 and -200 gives -10. The sign is why `updateValueRange`
    // takes the absolute amount.
    return channel_ == Channel::Absolute ? channelWidth_ : value * channelWidth_ / 100;
}

void LineGraph::updateValueRange() {
    const auto [low, high] = series_.values().getMinMax(timeAxis().firstVisible(), timeAxis().lastVisible());
    if (isDefined(high))
        valueAxis().includeRange(high + std::abs(channelOffset(high)), low - std::abs(channelOffset(low)));
}

VLocation LineGraph::pointAt(int index, float value) const {
    // The bar before the first visible one may lie left of the bounds. It is moved to the edge but
    // keeps its own height.
    return {std::max(timeAxis().positionOf(index), bounds().left), valueAxis().valueToY(value)};
}

void LineGraph::paint(VPort& port) {
    if (isInvisible() || !valueAxis().hasHeight() || !selectPenAndBrush(port))
        return;
    port.setSmooth(true);
    paintSeries(port);
    if (channel_ != Channel::None) {
        paintChannelLine(port, 1);
        paintChannelLine(port, -1);
    }
}

// Both kinds of line start one bar before the first visible one, so that they reach the left edge.
void LineGraph::paintSeries(VPort& port) const {
    const bool coloured = showsSignals();
    Stroke stroke(port);
    bool afterGap = false;
    for (int bar = timeAxis().firstVisible() - 1; bar <= timeAxis().lastVisible(); ++bar) {
        const float value = valueAt(bar);
        if (isDefined(value)) {
            const Colour own = coloured ? signalColour(signalAt(bar)) : colour();
            // On an unbroken axis the line bridges a gap in grey: with bar 3 undefined, 2-4 is
            // grey and 4-5 has its own colour again. On other axes the stroke was lifted, so the
            // grey point only starts a line and no grey shows.
            stroke.extend(pointAt(bar, value), afterGap ? colours::Grey : own);
        } else if (!timeAxis().isUnbroken()) {
            stroke.lift();
        }
        afterGap = isUndefined(value);
    }
}

void LineGraph::paintChannelLine(VPort& port, float direction) const {
    Stroke stroke(port);
    for (int bar = timeAxis().firstVisible() - 1; bar <= timeAxis().lastVisible(); ++bar) {
        // Unlike the series, a channel line breaks at a gap on every kind of axis.
        if (const float value = valueAt(bar); isDefined(value))
            stroke.extend(pointAt(bar, value + direction * channelOffset(value)), colour());
        else
            stroke.lift();
    }
}

int LineGraph::hitTest(int x, int y) const {
    constexpr int reach = 5;
    const int bar = timeAxis().xToIndex(x);
    if (isInvisible() || !timeAxis().isVisible(bar) || isUndefined(valueAt(bar)))
        return 0;
    // Measures only the height difference to the value of the bar under x; a value drawn at 100 is
    // hit from 95 to 105. The channel lines do not count.
    return std::abs(y - valueAxis().valueToY(valueAt(bar))) <= reach ? 1 : 0;
}

std::string LineGraph::statusText(int x) const {
    const Time time = timeAxis().xToTime(x);
    if (!time.isValid())
        return {};
    const std::string date = timeAxis().formatTime(time);
    const float value = valueAt(timeAxis().xToIndex(x));
    if (isUndefined(value))
        return date + "  " + text(Text::GraphHasNoData);
    if (channel_ == Channel::None)
        return formatText(text(Text::GraphValue), date, value);
    const TextId& format =
        channel_ == Channel::Absolute ? Text::GraphWithChannel : Text::GraphWithPercentChannel;
    return formatText(text(format), date, value, channelWidth_);
}

}  // namespace morvalen
