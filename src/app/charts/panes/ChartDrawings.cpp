// A pane's trend lines, texts and markers: the user's, and those that models generate.
#include <algorithm>

#include "app/charts/panes/Chart.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Alarm lines and generated drawings fail this test, which keeps them out of the saved block and
// of the user's counts.
bool isUsers(const Drawing& drawing, Drawing::Kind kind) {
    return drawing.kind() == kind && drawing.origin() == Drawing::Origin::User;
}

// A text needs only a valid first time and some characters; its value is not checked here. Any
// other kind needs a valid time and a defined value at both ends.
bool isUsable(const modellang::Graphic& record, const XScale& timeAxis) {
    if (!timeAxis.timeAt(record.x1).isValid())
        return false;
    if (record.kind == FX_GRAPHIC_TEXT)
        return !record.text.empty();
    return timeAxis.timeAt(record.x2).isValid() && isDefined(record.y1) && isDefined(record.y2);
}

}  // namespace

Drawing* Chart::addDrawing(std::unique_ptr<Drawing> drawing, Drawing::Origin origin) {
    if (!drawing || drawing->failed())
        return nullptr;
    drawing->setOrigin(origin);
    // `Chart::setBounds` reaches only drawings already in the list, so a new one gets the present
    // bounds here. The returned pointer survives growth of the list, since the list holds owning
    // pointers, but not the deletion of the drawing.
    drawing->setBounds(bounds());
    return drawings_.emplace_back(std::move(drawing)).get();
}

void Chart::deleteDrawing(const Drawing& drawing) {
    // The selection is a plain pointer and must be cleared before its object goes. The caller's
    // reference is dead too once this returns.
    if (selection_ == &drawing)
        selection_ = nullptr;
    std::erase_if(drawings_, [doomed = &drawing](const auto& held) { return held.get() == doomed; });
}

void Chart::deleteDrawings(Drawing::Origin origin) {
    // Must run before the erasing, as it reads the origin from the selected drawing itself.
    if (const Drawing* selected = selectedDrawing(); selected && selected->origin() == origin)
        selection_ = nullptr;
    std::erase_if(drawings_, [origin](const auto& drawing) { return drawing->origin() == origin; });
}

int Chart::countUserDrawings(Drawing::Kind kind) const {
    return static_cast<int>(
        std::ranges::count_if(drawings_, [kind](const auto& drawing) { return isUsers(*drawing, kind); }));
}

bool Chart::hasUserDrawings() const {
    return countUserTrendLines() + countUserTexts() > 0;
}

void Chart::addStoredDrawings(const ParameterBlock* block, const char* keyFormat, Drawing::Kind kind) {
    const auto& make = kind == Drawing::Kind::Text ? drawingMakers().text : drawingMakers().trendLine;
    if (!block || !make || valueAxes_.empty())
        return;
    // Reading stops at the first missing number: with TL1, TL2 and TL4 stored, TL4 is not read. A
    // drawing that fails to build is left out without ending the loop. All of them count as the
    // user's, by the default origin of `addDrawing`.
    for (int number = 1; const ParameterBlock* stored = block->block(formatText(keyFormat, number)); ++number)
        addDrawing(make(*this, *lastValueAxis(), *stored));
}

void Chart::saveDrawings(ParameterBlock& block, const char* keyFormat, Drawing::Kind kind) const {
    int number = 0;
    for (const auto& drawing : drawings_) {
        // The number rises only for drawings that are written, so the keys have no gap at which
        // `addStoredDrawings` would stop. A user's line, a generated line and another user's line
        // give TL1 and TL2.
        if (isUsers(*drawing, kind))
            drawing->save(block.addBlock(formatText(keyFormat, ++number)));
    }
}

void Chart::makeInfoMarkers(std::string_view itemCode) {
    const auto& make = drawingMakers().infoMarkers;
    // Assigning null also drops markers made earlier.
    infoMarkers_ = make && !timeAxis_.isIntraday() ? make(*this, itemCode) : nullptr;
    if (infoMarkers_)
        infoMarkers_->setBounds(bounds());
}

void Chart::generateFromGraphs(std::span<Chart* const> allPanes) {
    models_.clear();
    for (const Chart* pane : allPanes) {
        for (const auto& graph : pane->graphs_)
            models_.push_back(graph->mainSeries().source());
    }
    generateDrawings();
}

void Chart::regenerate() {
    // Graphs and models take in the new data first, because `generateDrawings` reads its records
    // from them.
    for (const auto& graph : graphs_)
        graph->refresh();
    for (OperatorUse& model : models_)
        model.refresh();
    if (infoMarkers_)
        infoMarkers_->reload();
    generateDrawings();
}

void Chart::generateDrawings() {
    // The old generated drawings go first, so repeated calls do not pile them up. The user's
    // drawings and alarm lines stay.
    deleteDrawings(Drawing::Origin::Generated);
    for (const auto& graph : graphs_)
        addGeneratedObjects(graph->mainOperator()->variableRecord(graph->mainSeries().name()),
                            graph->valueAxis());

    // The empty name stands for records that belong to no variable. Only the first model that has
    // any is used, and its records go on the last axis, while a graph's own records go on that
    // graph's axis. Until `generateFromGraphs` fills `models_`, nothing is found here.
    const auto drawsForItself = [](const OperatorUse& model) { return !model->variableRecord({}).empty(); };
    if (const auto model = std::ranges::find_if(models_, drawsForItself);
        model != models_.end() && lastValueAxis())
        addGeneratedObjects((*model)->variableRecord({}), *lastValueAxis());
}

void Chart::addGeneratedObjects(std::span<const modellang::Graphic> records, YScale& axis) {
    const auto& make = drawingMakers().generated;
    for (const modellang::Graphic& record : records) {
        if (make && isUsable(record, timeAxis_))
            addDrawing(make(*this, axis, record), Drawing::Origin::Generated);
    }
}

}  // namespace morvalen
