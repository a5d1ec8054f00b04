/*
 * Draws trend lines from a press, the moves after it and the release. A new line begins with both
 * ends on the pressed point and is stretched by the moves. Single lines and parallels are found
 * again through the pane's selection, while the pitchfork keeps pointers to its rays and leaves
 * nothing selected. Single lines and rays that still cover one pixel at the release are deleted.
 */
#include "app/charts/tools/LineTools.h"

namespace morvalen {
namespace {

constexpr int rayCount = 3;

/// Null where there is no bar.
TrendLine* startTrendLine(Chart& pane, VLocation pixel, TrendLine::Type type) {
    const ChartPoint point = pointAt(pane, *pane.lastValueAxis(), pixel);
    auto* line = pane.add<TrendLine>(point, point, type);
    if (line)
        applyChosenStyle(*line);
    return line;
}

/// A click without a drag would leave a line that can be neither seen nor picked.
void deleteIfNotDrawnOut(Chart& pane, const TrendLine& line) {
    if (const auto pixels = line.computePixels(); pixels && pixels->from == pixels->to)
        pane.deleteDrawing(line);
}

}  // namespace

void LineTool::press(Chart& pane, VLocation point) {
    const Graph* graph = pane.selectedGraph() ? pane.selectedGraph() : pane.graphAt(point.x, point.y);
    TrendLine* line = startTrendLine(pane, point, type_);
    pane.select(line);
    if (!line)
        return;
    // The values of a graph on the other axis mean nothing to this line.
    if (graph && &graph->valueAxis() == &line->valueAxis())
        line->setSnapGraph(graph);
    // The line was made before it had a graph to snap to, so both ends are set again, from one
    // copy taken before the first call can shift the start.
    const ChartPoint start = line->effectivePoints().first;
    line->setStart(start, heldSnap());
    line->setEnd(start, heldSnap());
    drag_ = DrawingDrag(point, TrendLine::SecondEnd);
}

void LineTool::release(Chart& pane, VLocation /*point*/) {
    if (const auto* line = selected<TrendLine>(pane))
        deleteIfNotDrawnOut(pane, *line);
}

void ParallelTool::press(Chart& pane, VLocation point) {
    pickObject(pane, point);
    if (auto* source = selected<TrendLine>(pane))
        pane.select(pane.addDrawing(source->makeParallel()));
    drag_ = DrawingDrag(point, TrendLine::WholeLine);
}

void PitchforkTool::press(Chart& pane, VLocation point) {
    pane.select(nullptr);
    for (int i = 0; i < rayCount; ++i) {
        if (TrendLine* ray = startTrendLine(pane, point, TrendLine::Type::Forward))
            rays_.push_back(ray);
    }
    if (!rays_.empty())
        diagonal_ = *rays_.front()->computePixels();
    paneArea_ = pane.bounds();
}

bool PitchforkTool::move(Chart& pane, VLocation point) {
    diagonal_.to = point;
    const int top = diagonal_.from.y;
    for (int quarters = 1; TrendLine * ray : rays_) {
        // Multiplying before dividing keeps the remainder. With the press at y 100 and the mouse
        // at 180, the rays end at 120, 140 and 160.
        const int y = top + quarters++ * (point.y - top) / (rayCount + 1);
        ray->setEnd(pointAt(pane, ray->valueAxis(), {point.x, y}));
    }
    return !rays_.empty();
}

void PitchforkTool::release(Chart& pane, VLocation /*point*/) {
    // The exchange empties the member before any line is deleted, so no pointer to a deleted ray
    // is left for later moves or for the feedback.
    for (const TrendLine* ray : std::exchange(rays_, {}))
        deleteIfNotDrawnOut(pane, *ray);
}

void PitchforkTool::drawFeedback(VPort& port) {
    if (rays_.empty())
        return;
    const VPort::Saved saved(port);
    const auto& [from, to] = diagonal_;
    port.setClip(paneArea_);
    port.usePen({1, PenStyle::Dot, colours::Black});
    // The drag may run up or to the left, which would give a rectangle with swapped sides.
    port.frameRegion(VRectangle(from.x, from.y, to.x, to.y).normalised());
}

}  // namespace morvalen
