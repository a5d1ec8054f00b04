// What the time axis draws: its bands, and the grid across the chart.
#include "app/charts/axes/TimeLabels.h"
#include "app/charts/axes/XScale.h"

namespace morvalen {
namespace {

void fillBand(VPort& port, const VRectangle& band, bool dark) {
    if (dark)
        port.fillGradient(band, Argb(0x80AAAAAA), Argb(0xFFAAAAAA));
    else
        port.fillGradient(band, Argb(0x80C1C1C1), Argb(0xFFC1C1C1));
}

}  // namespace

void XScale::measure(VPort& port) {
    constexpr float linesOfText = 1.5F;
    const VPort::Saved saved(port);
    port.useFont(settings_.font);
    // On a port that is not open the height stays as it was. Text 14 pixels high gives -21, where
    // the minus marks pixels.
    if (port.isOpen())
        setHeightShare(-linesOfText * static_cast<float>(port.textExtent("M").height));
}

std::vector<int> XScale::bandPositions() const {
    std::vector<int> positions;
    const TickUnit unit = tickUnitOf(*this);
    for (int bar = lastVisible_, first = firstVisible(); bar >= first; --bar) {
        // A year or day begins at the left edge of its first bar's slot, one bar width before the
        // bar's x.
        const int x = positionOf(bar) - barWidth();
        if (x > bounds().left && changeLevel(dates(), bar, unit) == Change::Major)
            positions.push_back(x);
    }
    // Added unconditionally, which is why the loop leaves out a change exactly on the edge: it
    // would appear twice.
    positions.push_back(bounds().left);
    return positions;
}

void XScale::paint(VPort& port) {
    const VPort::Saved saved(port);
    port.setDrawMode(DrawMode::Copy);
    port.setOpaque(false);
    // The bands fill the whole strip, so they must come before the labels.
    drawBands(port);
    drawGrid(port);
    port.usePen(VPen(colours::Black));
    port.useFont(settings_.font);
    drawTimeLabels(port, *this);
}

void XScale::drawBands(VPort& port) const {
    const VRectangle& strip = bounds();
    fillBand(port, {0, strip.top, strip.left, strip.bottom}, false);
    fillBand(port, {strip.right, strip.top, owner().drawingSize().width, strip.bottom}, false);
    // Each band reaches from its own position to the previous one, and the closing left edge
    // completes the strip. Shades alternate from the right, so the newest band is dark however far
    // the view is scrolled.
    int right = strip.right;
    bool dark = true;
    for (const int left : bandPositions()) {
        fillBand(port, {left, strip.top, right, strip.bottom}, dark);
        right = left;
        dark = !dark;
    }
}

void XScale::drawGrid(VPort& port) const {
    // The lines leave out the axis itself: they run from its lower edge to the bottom of the
    // drawing, or from row 0 to its upper edge.
    const int top = isTop() ? bounds().bottom : 0;
    const int bottom = isTop() ? owner().drawingSize().height : bounds().top;
    port.usePen(VPen(isPrinting() ? colours::Black : colours::LightGrey));
    for (const int bar : gridBars(getGrid(), dates(), firstVisible(), lastVisible_)) {
        if (const int x = positionOf(bar) - barWidth(); x > bounds().left)
            port.line(x, top, x, bottom);
    }
}

}  // namespace morvalen
