// What a value axis draws: its strip of labels, grid and level lines, and volume at price.
#include <algorithm>
#include <cmath>

#include "app/charts/axes/YScale.h"
#include "app/charts/panes/ChartGeneral.h"

namespace morvalen {
namespace {

enum VolumeStyle { BarsFromRight = 1, StripesAcross = 2, StripesBeside = 3 };

/// Beyond this an end of the range is a start value of the ranging, or a stray one, and no label.
constexpr float largestLabelled = 1e30F;
/// Pixels between a tick and its label, so that the tick does not read as a minus sign.
constexpr int labelGap = 3;

/// What shows that `fraction` of the largest volume was traded in `band`, which spans the pane.
VRectangle volumeShape(VRectangle band, float fraction, int style) {
    if (style == BarsFromRight) {
        band.left = band.right - truncateToInt(static_cast<float>(band.width()) * fraction);
        return band;
    }
    band.inset(0, truncateToInt(static_cast<float>(band.height()) * (1 - fraction) / 2));
    if (style == StripesBeside)
        return {band.right + 2, band.top, band.right + 7, band.bottom};
    return style == StripesAcross ? band : VRectangle();
}

}  // namespace

void YScale::measureLabelWidth(VPort& port) {
    constexpr int unmeasured = 42;
    const VPort::Saved saved(port);
    if (!selectPenAndBrush(port)) {
        labelWidth_ = unmeasured;
        return;
    }
    // The margins are set before the pane ranges its graphs again, so the range is that of the last
    // drawing, or the one the user chose. The ends of the range have the longest labels.
    int widest = port.textExtent("000000").width;
    const auto labelled = [](float end) { return isDefined(end) && std::abs(end) < largestLabelled; };
    if (labelled(settings_.min) && labelled(settings_.max)) {
        const int thousands = thousandsOfRange();
        for (const float end : {settings_.min, settings_.max})
            widest = std::max(widest, port.textExtent(fullLabel(end, thousands)).width + labelGap);
    }
    labelWidth_ = widest + tickLength();
}

int YScale::tickLength() const {
    return pane().isPrinting() ? 12 : 4;
}

VRectangle YScale::labelStrip() const {
    const int left = side_ == AxisSide::Right ? bounds().right : bounds().left - labelWidth_;
    return {left, bounds().top, left + labelWidth_, bounds().bottom};
}

void YScale::paintWithVolume(VPort& port, const VolumeProfile& profile) const {
    const VPort::Saved saved(port);
    if (!selectPenAndBrush(port))
        return;
    port.fill(labelStrip(), colours::DarkGrey);
    if (!hasRange())
        return;

    if (const std::vector<Tick> ticks = tickList(); !ticks.empty()) {
        // The first and the last tick lie outside the range.
        const auto inside = std::span(ticks).subspan(1, ticks.size() - 2);
        if (settings_.grid) {
            for (const Tick& tick : inside)
                port.fill({bounds().left, tick.row, bounds().right, tick.row + 1}, colours::LightGrey);
        }
        paintVolume(port, ticks, profile);
        paintLabels(port, inside);
    }
    if (zeroLine_)
        paintLevel(port, 0, colours::Grey);
    for (const float level : levels_)
        paintLevel(port, level, colours::Black);
}

// Each bar is outlined in the labels' white, so that the bands stand apart. A bar of the whole volume
// spans the pane from edge to edge.
void YScale::paintVolume(VPort& port, std::span<const Tick> ticks, const VolumeProfile& profile) const {
    port.usePen(VPen(colours::White));
    port.useBrush(VBrush(volumeColour_));
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const float fraction = profile.fractionAt(ticks[i - 1].value);
        const VRectangle band(bounds().left, std::max(ticks[i - 1].row, bounds().top) + 1, bounds().right,
                              std::min(ticks[i].row, bounds().bottom - 1));
        if (const VRectangle bar = volumeShape(band, fraction, volumeStyle_); fraction > 0 && !bar.isEmpty())
            port.rectangle(bar);
    }
}

void YScale::paintLabels(VPort& port, std::span<const Tick> ticks) const {
    const VRectangle strip = labelStrip();
    const bool onRight = side_ == AxisSide::Right;
    const int tickStart = onRight ? strip.left : strip.right - tickLength();
    const TextMetrics metrics = port.textMetrics();
    port.usePen(VPen(colours::White));

    int firstFreeRow = strip.top;
    for (const Tick& tick : ticks) {
        port.line(tickStart, tick.row, tickStart + tickLength(), tick.row);
        if (tick.row < firstFreeRow)  // a step that the user chose can be too small for the labels
            continue;
        firstFreeRow = tick.row + metrics.ascent;

        // A long label gives up its distance from the outer edge before it runs into the tick.
        const std::string label = fullLabel(tick.value, thousands_);
        const int width = port.textExtent(label).width;
        const int inset = std::clamp(strip.width() - tickLength() - labelGap - width, 0, tickLength());
        port.textOut(label, onRight ? strip.right - inset - width : strip.left + inset,
                     tick.row - metrics.height / 2);
    }
}

void YScale::paintLevel(VPort& port, float value, Colour colour) const {
    if (value < settings_.min || value > settings_.max)
        return;
    port.usePen(VPen(colour));
    port.line(bounds().left, valueToY(value), bounds().right - 1, valueToY(value));
}

}  // namespace morvalen
