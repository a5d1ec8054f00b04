// A pane's layout and painting, and its volume at price.
#include <algorithm>

#include "app/charts/graphs/BarGraph.h"
#include "app/charts/panes/Chart.h"

namespace morvalen {
namespace {

// Saving the port's state around each object keeps its changes from reaching the next one.
void paintObject(VPort& port, DrawObject& object) {
    const VPort::Saved saved(port);
    object.paint(port);
}

}  // namespace

void Chart::measureLabelWidths(VPort& port) {
    for (const auto& axis : valueAxes_)
        axis->measureLabelWidth(port);
}

void Chart::layoutValueAxes(VPort& port) {
    for (const auto& axis : valueAxes_)
        axis->layout(port);
}

int Chart::labelWidthSum(AxisSide side) const {
    int sum = 0;
    for (const auto& axis : valueAxes_)
        sum += axis->side() == side ? axis->labelWidth() : 0;
    return sum;
}

void Chart::setBounds(const VRectangle& bounds) {
    ChartGeneral::setBounds(bounds);
    for (const auto& axis : valueAxes_)
        axis->setBounds(bounds);
    for (const auto& graph : graphs_)
        graph->setBounds(bounds);
    for (const auto& drawing : drawings_)
        drawing->setBounds(bounds);
    if (infoMarkers_)
        infoMarkers_->setBounds(bounds);
    rescale();
}

// Three separate passes, because several graphs may share an axis: all ranges are reset before any
// graph adds its values, and centred only when every graph has done so.
void Chart::rescale() {
    for (const auto& axis : valueAxes_)
        axis->resetRange();
    for (const auto& graph : graphs_)
        graph->updateValueRange();
    for (const auto& axis : valueAxes_)
        axis->centreRange();
}

bool Chart::contains(int x, int y) const {
    const VRectangle& pane = bounds();
    return x >= pane.left && x <= pane.right && y >= pane.top && y <= pane.bottom;
}

Chart::Edge Chart::edgeHit(int x, int y) const {
    if (!contains(x, y))
        return Edge::None;
    // The top zone is two rows high and the bottom zone three. In a pane from row 100 to 200 these
    // are rows 100 to 101 and 198 to 200. Where they overlap in a very low pane, the top wins.
    if (y <= bounds().top + 1)
        return Edge::Top;
    return y >= bounds().bottom - 2 ? Edge::Bottom : Edge::None;
}

void Chart::setHeight(float share) {
    if (share > 0) {
        setHeightShare(share);
        spec().setFloat("height", share);
    }
}

// Turns the chart's coordinates into those of the device by adding the origin. `area` is a copy,
// so the caller's rectangle stays as it was.
void Chart::clipTo(VPort& port, VRectangle area) const {
    const VLocation origin = owner().drawingOrigin();
    area.offset(origin.x, origin.y);
    port.setClip(area);
}

void Chart::paint(VPort& port) {
    paintBelowDrawings(port);
    paintDrawings(port);
}

// On the screen, what a pane draws may reach beside it as far as all its labels are wide, so that texts and
// selection marks at its edges are not cut. A page ends at the pane.
VRectangle Chart::drawingArea() const {
    VRectangle area = bounds();
    if (!isPrinting()) {
        const int labels = labelWidthSum(AxisSide::Left) + labelWidthSum(AxisSide::Right);
        // A negative inset widens the area. Labels of 40 on the left and 30 on the right give 70
        // more on each side.
        area.inset(-labels, 0);
    }
    return area;
}

void Chart::paintBelowDrawings(VPort& port) {
    const VPort::Saved saved(port);
    clipTo(port, drawingArea());
    // Must come before anything that is placed by value, since it maps the ranges to rows for this
    // port.
    layoutValueAxes(port);
    for (const auto& graph : graphs_)
        graph->drawBackground(port);
    // A loop of its own, so that the background of a later graph does not cover the shading of an
    // earlier one.
    for (const auto& graph : graphs_)
        graph->drawSignalShading(port);

    port.setDrawMode(DrawMode::Copy);
    port.usePen(VPen(isPrinting() ? colours::Black : colours::LightGrey));
    port.frameRegion(bounds());
    if (valueAxes_.empty())
        return;

    paintScales(port);
    // While signals are shown, the legend boxes keep their buy and sell colours. Otherwise the
    // first graph coloured by signals lends its colour.
    drawLegends(port, owner().signalDisplay().show ? std::nullopt : colourVectorGraph());
    if (infoMarkers_)
        paintObject(port, *infoMarkers_);
    paintGraphs(port);
}

void Chart::paintDrawings(VPort& port) {
    if (drawingsHidden_)
        return;
    const VPort::Saved saved(port);
    // Sets its own clip, because this layer is also painted without the lower one. Texts follow
    // the trend lines and so lie over them.
    clipTo(port, drawingArea());
    paintDrawings(port, Drawing::Kind::TrendLine);
    paintDrawings(port, Drawing::Kind::Text);
}

void Chart::paintScales(VPort& port) {
    const VPort::Saved saved(port);
    // Labels lie beside the pane, so the clip spans the whole width of the chart and only the
    // pane's height.
    clipTo(port, {0, bounds().top, owner().drawingSize().width, bounds().bottom});
    for (const auto& axis : valueAxes_) {
        const bool showsVolume = priceGraph_ && &priceGraph_->valueAxis() == axis.get();
        axis->paintWithVolume(port, showsVolume ? computeVolumeProfile() : VolumeProfile());
    }
}

void Chart::markSelection(VPort& port) {
    const VPort::Saved saved(port);
    // Needs a selection: both callers make sure of one first. They call this after painting their
    // objects, so the marks lie on top.
    if (showSelection_ && !isPrinting())
        selection_->drawHighlighted(port);
}

void Chart::paintGraphs(VPort& port) {
    for (const auto& graph : graphs_)
        paintObject(port, *graph);
    if (selectedGraph())
        markSelection(port);
}

void Chart::paintDrawings(VPort& port, Drawing::Kind kind) {
    for (const auto& drawing : drawings_) {
        if (drawing->kind() == kind)
            paintObject(port, *drawing);
    }
    if (const Drawing* selected = selectedDrawing(); selected && selected->kind() == kind)
        markSelection(port);
}

Graph* Chart::choosePriceGraph() const {
    if (Graph* selected = selectedGraph(); selected && !selected->itemName().empty())
        return selected;
    // The main item goes before others, and bars before lines. The first of equals is taken, but of the main
    // item's lines the last.
    constexpr int mainItemLine = 3;
    Graph* best = nullptr;
    int bestRank = 0;
    for (const auto& graph : graphs_) {
        if (graph->itemName().empty())
            continue;
        const bool isBars = dynamic_cast<const BarGraph*>(graph.get()) != nullptr;
        // The ranks are 4 for the main item's bars, 3 for its line, 2 for another item's bars and
        // 1 for another line. With two lines of the main item and bars of another, the second line
        // is taken: it ties at 3 with the first, and only that rank lets a later graph replace an
        // equal one.
        const int rank = (graph->itemName() == owner().mainItemCode() ? mainItemLine : 1) + (isBars ? 1 : 0);
        if (rank > bestRank || (rank == bestRank && rank == mainItemLine)) {
            best = graph.get();
            bestRank = rank;
        }
    }
    return best;
}

void Chart::setVolumeAtPrice(bool on, Colour colour, int style) {
    const Graph* graph = on ? choosePriceGraph() : nullptr;
    // Without a volume series for the item the pointer becomes null, which is what "off" means
    // everywhere in the pane. An earlier choice is replaced in either case.
    priceGraph_ = graph && owner().otherItemVolume(graph->itemName()) ? graph : nullptr;
    if (priceGraph_)
        priceGraph_->valueAxis().setVolumeStyle(colour, style);
}

bool Chart::volumeAtPriceAvailable() const {
    return !mainVolume_ &&
           std::ranges::any_of(graphs_, [](const auto& graph) { return !graph->itemName().empty(); });
}

VolumeProfile Chart::computeVolumeProfile() const {
    if (!priceGraph_)
        return {};
    const std::string_view item = priceGraph_->itemName();
    const auto* bars = dynamic_cast<const BarGraph*>(priceGraph_);
    // Bars bring their own highs and lows; for another kind of graph the owner is asked for the
    // item's series. If any of the three series is missing, the profile is empty and the axis is
    // painted without volume.
    const HighLow prices = bars ? HighLow{&bars->highs(), &bars->lows()} : owner().otherItemHighLow(item);
    const FloatVec* volume = owner().otherItemVolume(item);
    if (!prices.high || !prices.low || !volume)
        return {};
    const ValueAxisSettings& axis = priceGraph_->valueAxis().settings();
    return spreadVolumeOverLevels(
        {*prices.high, *prices.low, *volume, timeAxis_.firstVisible(), timeAxis_.lastVisible()},
        {axis.min, axis.max}, axis.step);
}

}  // namespace morvalen
