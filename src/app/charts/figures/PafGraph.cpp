/*
 * Draws the columns built by buildColumns as X and O boxes, newest at the right edge, and a scale
 * beside them. The constructor builds the figure once from the operator. The view, reconciled with
 * the bounds and the box size on each request, tells which column and level are in the upper right
 * corner. Painting and status text both count columns leftwards from there, so they agree about
 * what is under the mouse. measureLabels must have run on the device before paintScale can align
 * its labels.
 */
#include "app/charts/figures/PafGraph.h"

#include <algorithm>

#include "app/charts/figures/FigureTexts.h"
#include "app/charts/panes/ChartGeneral.h"
#include "app/indicators/catalogue/OprPAF.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

/// A smaller box has no room for a margin or a round O.
constexpr int smallestFullSymbol = 4;
/// Between the scale's line and a price that fills its column.
constexpr int scaleGap = 2;

const ParameterBlock* operatorSpecOf(const ParameterBlock& graphSpec) {
    const ParameterBlock* series = graphSpec.block("VecSpec #1");
    return series ? series->block("OprSpec") : nullptr;
}

// Keeps the pen's width free on each side: a box of 10 at 0 with a pen of 1 gives 1 to 8 in both
// directions.
VRectangle symbolArea(int x, int y, int size, int penWidth) {
    return {x + penWidth, y + penWidth, x + size - penWidth - 1, y + size - penWidth - 1};
}

void drawPafX(VPort& port, int x, int y, int size, int penWidth) {
    const VRectangle area =
        size < smallestFullSymbol ? VRectangle::fromSize(x, y, size, size) : symbolArea(x, y, size, penWidth);
    port.line(area.left, area.top, area.right, area.bottom);
    port.line(area.right, area.top, area.left, area.bottom);
}

void drawPafO(VPort& port, int x, int y, int size, int penWidth) {
    if (size >= smallestFullSymbol) {
        port.ellipse(symbolArea(x, y, size, penWidth), ShapeParts::Outline);
        return;
    }
    // A small O is a slightly turned four-cornered outline, and the first corner is repeated to
    // close it.
    const VLocation corners[] = {
        {x + 1, y}, {x + size, y + 1}, {x + size - 1, y + size}, {x, y + size - 1}, {x + 1, y}};
    port.polyline(corners);
}

}  // namespace

// The object counts as failed when the operator is not an OprPAF or lacks an output, and its
// figure then stays empty. The view is set last because newestView reads the figure.
PafGraph::PafGraph(ChartGeneral& pane, ParameterBlock& spec)
    : DrawObject(pane),
      operator_(pane.owner().operatorBag(), operatorSpecOf(spec)),
      useColour_(spec.intOr("UseColour") != 0) {
    setColourValue(readColourName(spec));
    const auto* source = dynamic_cast<const OprPAF*>(operator_.get());
    std::optional<PafColumns> figure = source ? buildColumns(*source) : std::nullopt;
    setFailed(!figure);
    if (figure)
        figure_ = std::move(*figure);
    view_ = newestView();
}

// One more than the stored columns, for the empty lead-in, but 0 when there is no figure.
int PafGraph::columnCount() const {
    return figure_.columns.empty() ? 0 : static_cast<int>(figure_.columns.size()) + 1;
}

// Number 2 is the first stored column. The lead-in and numbers outside the chart give null, which
// callers take as a place with nothing to draw or tell.
const PafColumn* PafGraph::columnNumbered(int number) const {
    return number >= 2 && number <= columnCount() ? &figure_.columns[number - 2] : nullptr;
}

// The box must be at least 1, since the visible counts, the status text and the scale divide by
// it.
void PafGraph::setSettings(const PafSettings& settings) {
    settings_ = settings;
    settings_.boxSize = std::clamp(settings.boxSize, 1, PafSettings::largestBox);
    settings_.decimals = std::clamp(settings.decimals, 0, PafSettings::mostDecimals);
}

// Rounded up so that a cut column counts: a width of 95 with boxes of 10 gives 10. Without any
// width it is still 1.
int PafGraph::visibleColumns() const {
    return std::max((bounds().width() + settings_.boxSize - 1) / settings_.boxSize, 1);
}

int PafGraph::visibleRows() const {
    return std::max((bounds().height() + settings_.boxSize - 1) / settings_.boxSize, 1);
}

PafView PafGraph::view() const {
    const PafView newest = newestView();
    if (pane().isPrinting())
        return newest;
    // The inner maximum keeps the pane filled when scrolled far back: with 30 visible columns, a
    // request for column 5 becomes 30. The outer minimum is applied last and so wins for a short
    // chart: if 13 columns exist, the result is 13.
    return {
        std::min(std::max(view_.lastColumn, visibleColumns()), newest.lastColumn),
        std::min(std::max(view_.highestLevel, figure_.lowestLevel + visibleRows() - 1), newest.highestLevel)};
}

// The trailing blanks are part of the label: paintScale aligns by the full width, which leaves a
// gap after the digits. A price is stepped from the base price by the distance in levels. The cast
// relies on the constructor having accepted the operator, so prices must not be asked of a failed
// graph.
std::string PafGraph::levelLabel(int level) const {
    if (settings_.levelNumbers)
        return formatText("%i    ", level);
    const auto& source = static_cast<const OprPAF&>(*operator_.get());
    const float price = source.stepPrice(figure_.basePrice, level - figure_.baseLevel);
    return formatText("%3." + std::to_string(settings_.decimals) + "f   ", price);
}

// Prices whose digits alone are wider than seven digits widen the column, which would otherwise cut them.
void PafGraph::measureLabels(VPort& port) {
    const VPort::Saved saved(port);
    port.useFont(font());
    labelWidth_ = port.textExtent("0000000").width;
    // The two ends of the range stand for the levels between them. Trailing blanks are not counted
    // here, but the gap is, because a wide label begins that far from the line.
    for (const int level : {figure_.lowestLevel, figure_.highestLevel}) {
        const std::string label = levelLabel(level);
        const std::string_view digits = std::string_view(label).substr(0, label.find_last_not_of(' ') + 1);
        labelWidth_ = std::max(labelWidth_, scaleGap + port.textExtent(digits).width);
    }
}

std::string PafGraph::statusText(int x) const {
    if (x < bounds().left || x >= bounds().right)
        return {};
    // The right edge is outside the bounds, so right - 1 is the newest column's last pixel. With
    // right at 300 and boxes of 10, x = 290 to 299 is the last column and 289 the one before. The
    // text shows the number less one, which leaves the lead-in out of the count.
    const int number = view().lastColumn - (bounds().right - 1 - x) / settings_.boxSize;
    const PafColumn* column = columnNumbered(number);
    return column ? formatText(text(Text::PafColumnStatus), number - 1, column->firstDate.formatDate(),
                               column->lastDate.formatDate())
                  : "";
}

void PafGraph::paint(VPort& port) {
    const VPort::Saved saved(port);
    if (!selectPenAndBrush(port))
        return;
    const PafView shown = view();
    paintScale(port, shown.highestLevel);
    // Place 0 touches the right edge, and the last place may begin left of the bounds.
    for (int place = 0; place < visibleColumns(); ++place) {
        if (const PafColumn* column = columnNumbered(shown.lastColumn - place))
            paintColumn(port, *column, bounds().right - (place + 1) * settings_.boxSize, shown.highestLevel);
    }
}

void PafGraph::paintScale(VPort& port, int highestLevel) const {
    const VRectangle& area = bounds();
    const int box = settings_.boxSize;
    const int textHeight = port.textExtent("0").height;
    // The smallest number of rows that is higher than the text, so that labels don't overlap: a
    // text height of 13 needs 3 boxes of 5, but 1 box of 20.
    const int step = textHeight / box + 1;

    port.usePen(VPen(colours::LightGrey));
    // The lines use the labels' step and fall on the lower edges of the labelled rows. The first
    // one is below the top row, which has no label.
    for (int y = area.top + box; settings_.grid && y < area.bottom; y += step * box)
        port.line(area.left, y, area.right, y);

    // A price stands on the lower edge of its box, and a level's number above that edge. Labels end at the
    // column's right edge, but one that is wider than the column begins beside the line instead of over the
    // newest boxes; its trailing blanks give it the room.
    port.usePen(VPen(colours::Black));
    const int lift = settings_.levelNumbers ? textHeight : textHeight / 2;
    for (int row = step; (row + 1) * box < area.height() - textHeight / 2; row += step) {
        const std::string label = levelLabel(highestLevel - row);
        const int x =
            std::max(area.right + labelWidth_ - port.textExtent(label).width, area.right + scaleGap);
        port.textOut(label, x, area.top + (row + 1) * box - lift);
    }
    port.line(area.right, area.top, area.right, area.bottom);
}

Colour PafGraph::colourOf(const PafColumn& column) const {
    // A page ignores the user's colour and shows the signal colours.
    if (useColour_ && !pane().isPrinting())
        return colour();
    if (!column.signal)
        return colours::Blue;
    return column.rising ? colours::Green : colours::Red;
}

void PafGraph::paintColumn(VPort& port, const PafColumn& column, int x, int highestLevel) const {
    const int box = settings_.boxSize;
    const int penWidth = box / 10;
    // Levels below the pane are skipped. The figure's lowest level trims the first column, which
    // was opened from level 0 whatever levels the operator uses.
    const int lowest = std::max({column.bottom, figure_.lowestLevel, highestLevel - visibleRows()});
    for (int level = lowest; level <= std::min(column.top, highestLevel); ++level) {
        const int y = bounds().top + (highestLevel - level) * box;
        const auto hasMarker = [&](bool newYear) {
            return std::ranges::count(column.markers, MonthMarker{level, newYear}) > 0;
        };
        // A month's marker takes the place of the X or O. Markers are compared whole, so the two
        // kinds are looked up separately, and a box that has both is filled black as a new year.
        if (hasMarker(true) || hasMarker(false)) {
            port.usePen(VPen(colours::Black));
            port.useBrush(VBrush(hasMarker(true) ? colours::Black : colours::White));
            port.rectangle({x, y + 1, x + box, y + box});
        } else {
            // Chosen anew for each symbol, because a marker's box leaves a black pen in the port.
            port.usePen(VPen(penWidth, PenStyle::Solid, colourOf(column)));
            (column.rising ? drawPafX : drawPafO)(port, x, y, box, penWidth);
        }
    }
}

}  // namespace morvalen
