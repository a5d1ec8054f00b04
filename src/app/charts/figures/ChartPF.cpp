/*
 * Builds a pane around the point-and-figure graph described in its block, and places and paints
 * it. The status set at construction must be 0 before layout or painting, as both use the graph
 * without a test.
 */
#include "app/charts/figures/ChartPF.h"

#include <algorithm>

#include "platform/TextCase.h"

namespace morvalen {
namespace {

ParameterBlock* pafBlockOf(ParameterBlock& paneSpec) {
    ParameterBlock* graph = paneSpec.block("GraphSpec #1");
    const bool usable =
        graph && graph->intOr("active", 1) == 1 && equalNoCase(graph->textOr("graphType"), "paf");
    return usable ? graph->block("graphPB") : nullptr;
}

}  // namespace

ChartPF::ChartPF(ChartOwner& owner, ParameterBlock& spec) : ChartGeneral(owner, 1, spec) {
    if (ParameterBlock* block = pafBlockOf(spec); block && readHeightShare(spec))
        graph_.emplace(*this, *block);
    setStatus(graph_ && !graph_->failed() ? 0 : noGraph);
}

void ChartPF::layout(VSize window) {
    // Multiplied in 64 bits, since many levels of large boxes can exceed an int; the window's
    // height then bounds the result. In a window 400 high, 30 levels of 10 pixels take 300 and
    // start at row 50.
    const std::int64_t allLevels = std::int64_t{graph_->settings().boxSize} * graph_->figure().levelCount();
    const int height = static_cast<int>(std::min<std::int64_t>(window.height, allLevels));
    const int width = std::max(window.width - graph_->labelWidth(), 0);
    setBounds(VRectangle::fromSize(0, (window.height - height) / 2, width, height));
    graph_->setBounds(bounds());
}

bool ChartPF::showsAllLevels() const {
    return graph_->visibleRows() >= graph_->figure().levelCount();
}

void ChartPF::paint(VPort& port) {
    const VPort::Saved saved(port);
    if (showsAllLevels()) {
        port.usePen(VPen(colours::DarkGrey));
        port.frameRegion(bounds());
    }
    drawLegends(port);
    graph_->paint(port);
}

}  // namespace morvalen
