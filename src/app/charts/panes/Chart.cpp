// Building a pane from its block, and the user block that keeps its changes.
#include "app/charts/panes/Chart.h"

#include <algorithm>

#include "app/charts/graphs/BarGraph.h"
#include "app/charts/graphs/LineGraph.h"
#include "app/charts/panes/PaneTexts.h"
#include "app/models/presentation/XGraph.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// A presentation file counts axes and graphs in one byte.
constexpr int mostObjects = 255;
// Axes beyond the second keep no user changes: `load` and `save` both stop at this limit, with the
// keys YS0 and YS1.
constexpr std::size_t savedAxes = 2;

// An absent or unknown "GraphType" matches no name and gives nothing, on which `buildGraphs`
// passes over the graph without an error.
std::optional<GraphType> readGraphType(const ParameterBlock& spec) {
    for (const GraphType type : {GraphType::Line, GraphType::Bar, GraphType::Candlestick}) {
        if (equalNoCase(spec.textOr("GraphType"), graphOrScaleTypeName(static_cast<int>(type))))
            return type;
    }
    return std::nullopt;
}

// The text key goes before the numeric one. The left axis name means 2 and every other text means
// 1. Without the text, a missing number falls back to `previous`. The result may lie outside the
// pane's axes, so the caller checks it.
int readAxisNumber(const ParameterBlock& spec, int previous) {
    if (std::string side; spec.getText("strConnectYScale", side) == 0)
        return equalNoCase(side, text(Text::LeftAxisName)) ? 2 : 1;
    return spec.intOr("ConnectYScale", previous);
}

std::unique_ptr<Graph> makeGraph(GraphType type, Chart& pane, YScale& axis, ParameterBlock& spec) {
    switch (type) {
    case GraphType::Line: return std::make_unique<LineGraph>(pane, pane.timeAxis(), axis, spec);
    case GraphType::Bar: return std::make_unique<BarGraph>(pane, pane.timeAxis(), axis, spec);
    default: return std::make_unique<CandleGraph>(pane, pane.timeAxis(), axis, spec);
    }
}

}  // namespace

Chart::Chart(ChartOwner& owner, XScale& timeAxis, ParameterBlock& spec, int number)
    : ChartGeneral(owner, number, spec), timeAxis_(timeAxis) {
    if (!readHeightShare(spec) || !spec.contains("NumYScales"))
        return;
    buildValueAxes(std::min(spec.intOr("NumYScales"), mostObjects));
    buildGraphs(std::min(spec.intOr("NumGraphs"), mostObjects));
    if (status() != 0)
        return;
    // The order matters from here on. Axes that no graph uses are deleted first, because drawings
    // are built on the last axis that remains and would otherwise refer to a deleted one.
    // `rescale` then works on the final set of axes.
    arrangeValueAxes();
    addStoredDrawings(spec.block("TrendlineSpec"), "Trendline #%i", Drawing::Kind::TrendLine);
    addStoredDrawings(spec.block("TextlineSpec"), "Textline #%i", Drawing::Kind::Text);
    generateDrawings();
    rescale();
}

void Chart::buildValueAxes(int count) {
    const ParameterBlock* axisSpec = nullptr;
    for (int number = 1; number <= count; ++number) {
        spec().getBlock(formatText("YScalePB #%i", number), axisSpec);  // else the previous one serves again
        valueAxes_.push_back(std::make_unique<YScale>(*this, axisSpec));
    }
}

void Chart::buildGraphs(int count) {
    // A graph that names no axis, or has no block of its own, takes that of the graph before it.
    int axisNumber = 1;
    ParameterBlock* graphBlock = nullptr;
    for (int number = 1; number <= count; ++number) {
        ParameterBlock* entry = spec().block(formatText("GraphSpec #%i", number));
        if (!entry || entry->intOr("Active", 1) != 1)
            continue;
        axisNumber = readAxisNumber(*entry, axisNumber);
        // Axis number and block are taken over before the type is checked, so an active entry of
        // unknown type still hands both on to the next. A missing or inactive entry hands on
        // nothing.
        entry->getBlock("GraphPB", graphBlock);
        const auto type = readGraphType(*entry);
        if (!type)
            continue;

        std::unique_ptr<Graph> graph;
        // Axis numbers count from 1. With two axes, number 3 leaves `graph` null, which ends the
        // building with `graphFailed` just as a graph that failed itself does. Graphs built before
        // it stay in the pane.
        if (graphBlock && axisNumber >= 1 && axisNumber <= std::ssize(valueAxes_))
            graph =
                makeGraph(*type, *this, *valueAxes_[static_cast<std::size_t>(axisNumber - 1)], *graphBlock);
        if (!graph || graph->failed()) {
            setStatus(graphFailed);
            return;
        }
        const auto* bars = dynamic_cast<const BarGraph*>(graph.get());
        // `number` counts the entries of the block, not the graphs built. If entry 1 is inactive,
        // `mainVolume_` stays null even when entry 2 shows the main item as bars.
        if (number == 1 && bars && bars->itemName() == owner().mainItemCode())
            mainVolume_ = bars->volume();
        graphs_.push_back(std::move(graph));
    }
}

void Chart::arrangeValueAxes() {
    // Graphs hold their axis by reference, so an axis is matched by address. Erasing moves only
    // the owning pointers, and the references of the graphs stay valid. Without graphs no axis is
    // left.
    std::erase_if(valueAxes_, [this](const auto& axis) {
        return std::ranges::none_of(graphs_,
                                    [&](const auto& graph) { return &graph->valueAxis() == axis.get(); });
    });
    for (std::size_t i = 1; i < valueAxes_.size(); ++i) {
        // Compares with the side that the previous axis has after its own change, so neighbours
        // end up on opposite sides: Left, Left, Left becomes Left, Right, Left.
        if (const AxisSide taken = valueAxes_[i - 1]->side(); valueAxes_[i]->side() == taken)
            valueAxes_[i]->setSide(taken == AxisSide::Left ? AxisSide::Right : AxisSide::Left);
    }
}

YScale* Chart::lastValueAxis() const {
    return valueAxes_.empty() ? nullptr : valueAxes_.back().get();
}

std::optional<GraphColour> Chart::colourVectorGraph() const {
    for (const auto& graph : graphs_) {
        if (graph->hasColourVector())
            return GraphColour{graph->colour(), graph->colourTag()};
    }
    return std::nullopt;
}

void Chart::load(const ParameterBlock& block) {
    for (std::size_t i = 0; i < std::min(valueAxes_.size(), savedAxes); ++i) {
        if (const ParameterBlock* saved = block.block(formatText("YS%i", i)))
            valueAxes_[i]->load(*saved);
    }
    addStoredDrawings(&block, "TL%i", Drawing::Kind::TrendLine);
    addStoredDrawings(&block, "T%i", Drawing::Kind::Text);
    for (std::size_t i = 0; i < graphs_.size(); ++i) {
        // Numbers follow the position in `graphs_`, from 1, whereas axes count from 0. When the
        // presentation's first entry is inactive, the graph of its second entry is GRAPH1. `save`
        // uses the same numbering, and the two must stay in step.
        if (const ParameterBlock* saved = block.block(formatText("GRAPH%i", i + 1)))
            graphs_[i]->load(*saved);
    }
    ChartGeneral::load(block);
    // The block does not name the graph: `setVolumeAtPrice` chooses it again from the graphs of
    // this pane. Without "SM_A" the present state is left alone.
    if (block.intOr("SM_A") != 0)
        setVolumeAtPrice(true, static_cast<Colour>(block.intOr("SM_C", colours::LightGrey)),
                         block.intOr("SM_T", 1));
    rescale();
}

void Chart::save(ParameterBlock& block) {
    for (std::size_t i = 0; i < std::min(valueAxes_.size(), savedAxes); ++i)
        valueAxes_[i]->save(block.addBlock(formatText("YS%i", i)));
    // Reads the flag and sets it back to true in one step, which limits `omitDrawingsOnce` to a
    // single save.
    if (std::exchange(saveDrawings_, true)) {
        saveDrawings(block, "TL%i", Drawing::Kind::TrendLine);
        saveDrawings(block, "T%i", Drawing::Kind::Text);
    }
    for (std::size_t i = 0; i < graphs_.size(); ++i)
        graphs_[i]->save(block.addBlock(formatText("GRAPH%i", i + 1)));
    ChartGeneral::save(block);
    // The style and colour are read back from the axis, where `setVolumeAtPrice` put them. When
    // volume at price is off no key is written, and `load` takes the missing "SM_A" as 0.
    if (priceGraph_) {
        block.setInt("SM_A", 1);
        block.setInt("SM_T", priceGraph_->valueAxis().volumeStyle());
        block.setInt("SM_C", static_cast<int>(priceGraph_->valueAxis().volumeColour()));
    }
}

}  // namespace morvalen
