/*
 * Combines axes, legend lines and graphs into panes, and the panes into the block that describes
 * the whole chart. buildMultiChartSpec() descends through them and writes the identifiers that
 * renumber() has handed out before. Deleting a pane reports its graphs and axes to the
 * presentation, while removeObject() carries a forgotten element into the panes that remain. Files
 * keep each pane's graphs ahead of the legend lines that refer to them.
 */
#include "app/models/presentation/XPane.h"

#include "app/indicators/operators/Specification.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// The filler that write() puts last: 2 zero bytes, three 32-bit integers and three floats, so 2 +
// 12 + 12 = 26.
constexpr int reservedPaneBytes = 26;

ParameterBlock timeScaleSpec(const XPresentation& owner) {
    ParameterBlock spec;
    spec.setFloat("height", 30);
    spec.setText("pixels", "200");
    spec.setInt("deltaX", 5, specTag::deltaX);
    spec.setText("scaleType", owner.periodTypeName(), specTag::dateType);
    owner.period.addRawSpec(spec, specTag::itemCode, owner.period.itemCode);

    ParameterBlock& subscriptions = spec.addBlock("idb Pren");
    // Linked instruments are left out. The key is the number of entries so far, so they leave no
    // gap: if the second of three is linked, the others get "0" and "1".
    for (const XVariable& variable : owner.variables)
        if (variable.type() == FX_VARTYPE_INSTRUMENT && !variable.link())
            variable.addToBlock(subscriptions, std::to_string(subscriptions.count()));
    return spec;
}

}  // namespace

// XPane

XPane::XPane(XPresentation& owner) : graphs(owner), firstAxis(owner), secondAxis(owner), owner_(owner) {
    // Holds until updateAxisUse() judges by the graphs. After that, a pane without graphs uses
    // neither axis.
    firstAxis.used = true;
}

void XPane::updateAxisUse() {
    firstAxis.used = secondAxis.used = false;
    for (const XGraph& graph : graphs)
        axis(graph.axis).used = true;
}

void XPane::removeObject(const XElement& element) {
    firstAxis.removeLevelsOf(element);
    secondAxis.removeLevelsOf(element);
    legendLines.removeObject(element);
    // Graphs that showed a removed variable are deleted here. Each such deletion comes back with
    // the graph as the element, and that pass removes the legend lines tied to it.
    graphs.removeObject(element);
}

void XPane::clearIdentifiers() {
    firstAxis.clearIdentifiers();
    secondAxis.clearIdentifiers();
    for (XGraph& graph : graphs)
        graph.clearIdentifiers();
}

void XPane::renumber(IdentifierCounter& counter) {
    firstAxis.renumber(counter);
    secondAxis.renumber(counter);
    for (XGraph& graph : graphs)
        graph.renumber(counter, owner_);
}

ParameterBlock XPane::makeSpec(bool isFirstPane) {
    ParameterBlock spec;
    spec.setBlock("Legends", legendLines.makeSpec(isFirstPane, owner_));
    if (graphs.count() == 1)  // the pane comes and goes with its only graph
        spec.setInt("active", 1, graphs.at(0)->identifier);
    spec.setFloat("height", height);
    spec.setInt("numYScales", 2);

    // Graphs may have come, gone or changed axis since the last call, and the swap below depends
    // on the outcome.
    updateAxisUse();
    // With both axes in use they change places, and the graphs are told so that they follow: one
    // on axis 1 then connects to scale 2, where the first axis now is. If all graphs are on axis
    // 2, nothing is swapped and they connect to scale 2 as well.
    const bool swapAxes = firstAxis.used && secondAxis.used;
    spec.setBlock("yScalePB #1", (swapAxes ? secondAxis : firstAxis).makeSpec());
    spec.setBlock("yScalePB #2", (swapAxes ? firstAxis : secondAxis).makeSpec());

    spec.setInt("numGraphs", graphs.count());
    for (int i = 0; i < graphs.count(); ++i)
        spec.setBlock(formatText("graphSpec #%i", i + 1), graphs.at(i)->makeSpec(owner_, swapAxes));
    return spec;
}

void XPane::write(PresentationWriter& out) const {
    firstAxis.write(out, owner_);
    secondAxis.write(out, owner_);
    // Legend lines are stored with positions in this list, so read() needs the graphs first.
    out.records(graphs, owner_);
    out.records(legendLines, graphs, owner_);
    out.write<float>(height);
    out.zeros(2);
    out.reserved<std::int32_t>(3);
    out.reserved<float>(3);
}

void XPane::read(PresentationReader& in) {
    firstAxis.read(in, owner_);
    secondAxis.read(in, owner_);
    // A graph is added empty and gets its subject in its own read(). A failed stream ends the
    // loop, whatever the count said.
    for (int left = in.byte(); left > 0 && in.ok(); --left)
        graphs.add(nullptr).read(in, owner_);
    for (int left = in.byte(); left > 0 && in.ok(); --left)
        legendLines.add().read(in, graphs, owner_);
    height = in.read<float>();
    in.skip(reservedPaneBytes);
}

// XPaneList

bool XPaneList::deletePane(int position) {
    // The pane leaves the list first but lives until the return, so its axes are still valid when
    // the presentation is told to forget them.
    const auto pane = release(position);
    if (!pane)
        return false;
    // Graphs go one by one through removeAt(), since merely destroying the pane would not make the
    // presentation forget them.
    while (!pane->graphs.isEmpty())
        pane->graphs.removeAt(-1);
    for (XYAxis* axis : {&pane->firstAxis, &pane->secondAxis}) {
        while (!axis->levelLines.isEmpty())
            axis->levelLines.removeAt(-1);
        owner_.forget(*axis);
    }
    return true;
}

std::optional<PanePlace> XPaneList::findGraph(const XGraph* graph) const {
    // Null asks for the profit test's graph, the first one found in pane order.
    const XGraph* wanted = graph ? graph : findProfitTestGraph();
    for (int pane = 0; pane < count(); ++pane)
        if (const int index = at(pane)->graphs.indexOf(wanted); index >= 0)
            return PanePlace{.pane = pane, .index = index};
    return std::nullopt;
}

XGraph* XPaneList::findProfitTestGraph() const {
    for (const XPane& pane : *this)
        for (XGraph& graph : pane.graphs)
            if (graph.profitTest)
                return &graph;
    return nullptr;
}

std::optional<PanePlace> XPaneList::findAxis(const XYAxis* axis) const {
    // An axis is a member of its pane, so its address identifies it. The numbers are those used by
    // XGraph::axis.
    for (int pane = 0; pane < count(); ++pane)
        for (const int number : {1, 2})
            if (&at(pane)->axis(number) == axis)
                return PanePlace{.pane = pane, .axis = number};
    return std::nullopt;
}

std::optional<PanePlace> XPaneList::findLevelLine(const XLevelLine* line) const {
    for (int pane = 0; pane < count(); ++pane)
        for (const int number : {1, 2})
            if (const int index = at(pane)->axis(number).levelLines.indexOf(line); index >= 0)
                return PanePlace{pane, number, index};
    return std::nullopt;
}

std::optional<SignalPair> XPaneList::findSignals() const {
    // A graph of the main object with only one signal is passed over, and the search goes on.
    for (const XPane& pane : *this)
        for (const XGraph& graph : pane.graphs)
            if (graph.variable == owner_.mainObject() && graph.hasSignals())
                return SignalPair{graph.buySignal, graph.sellSignal};
    return std::nullopt;
}

void XPaneList::removeObject(const XElement& element) {
    for (XPane& pane : *this)
        pane.removeObject(element);
}

void XPaneList::clearIdentifiers() {
    for (XPane& pane : *this)
        pane.clearIdentifiers();
}

void XPaneList::renumber(IdentifierCounter& counter) {
    for (XPane& pane : *this)
        pane.renumber(counter);
}

ParameterBlock XPaneList::buildMultiChartSpec() const {
    ParameterBlock spec;
    spec.setText("mainItem", owner_.period.itemCode, specTag::itemCode);
    for (const char* key : {"x0", "y0", "width", "height"})
        spec.setInt(key, 0);

    ParameterBlock& chart = spec.addBlock("multiChartPB");
    // "idb Pren" is a flag here, while inside the time scale the same key names the block of
    // instruments.
    chart.setInt("idb Pren", owner_.periodType == ChartPeriod::Intraday, specTag::intraday);
    chart.setBlock("xScalePB", timeScaleSpec(owner_));
    chart.setInt("numCharts", count());
    // Although this method is const, XPane::makeSpec() refreshes the axis use of each pane.
    for (int i = 0; i < count(); ++i)
        chart.setBlock(formatText("chartPB #%i", i + 1), at(i)->makeSpec(i == 0));
    chart.setInt("itemConnected", 0, specTag::itemConnected);
    return spec;
}

void XPaneList::write(PresentationWriter& out) const {
    out.records(*this);
}

void XPaneList::read(PresentationReader& in) {
    // A pane joins the list before it is read, so one cut short by a failing stream stays in it.
    for (int left = in.byte(); left > 0 && in.ok(); --left)
        add().read(in);
}

}  // namespace morvalen
