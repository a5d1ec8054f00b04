// Tells the panes how their trend lines, texts and information markers are made.
#include "app/charts/drawings/ChartText.h"
#include "app/charts/drawings/InfoCharter.h"
#include "app/charts/drawings/TrendLine.h"

namespace morvalen {
namespace {

// Gathers the functions that build drawings, so that panes get them through base class pointers.
// One template serves each class that can be made from a stored block.
template <class Class>
std::unique_ptr<Drawing> fromBlock(Chart& pane, YScale& axis, const ParameterBlock& block) {
    return std::make_unique<Class>(pane, axis, block);
}

// The record holds bar numbers, which the axis turns into dates. Each kind other than text becomes
// a trend line, and a text uses the first point alone.
std::unique_ptr<Drawing> fromModel(Chart& pane, YScale& axis, const modellang::Graphic& record) {
    const ChartPoint first{pane.timeAxis().timeAt(record.x1), record.y1};
    if (record.kind == FX_GRAPHIC_TEXT)
        return std::make_unique<ChartText>(pane, axis, first, record.text);
    return std::make_unique<TrendLine>(pane, axis, first,
                                       ChartPoint{pane.timeAxis().timeAt(record.x2), record.y2});
}

std::unique_ptr<InfoMarkers> markersOfItem(Chart& pane, std::string_view itemCode) {
    return std::make_unique<InfoCharter>(pane, itemCode);
}

}  // namespace

DrawingMakers& drawingMakers() {
    // Both fromBlock entries have the same type, so the compiler would not notice them swapped.
    static DrawingMakers makers{fromBlock<TrendLine>, fromBlock<ChartText>, fromModel, markersOfItem};
    return makers;
}

}  // namespace morvalen
