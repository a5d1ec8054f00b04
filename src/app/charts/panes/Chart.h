// A pane of a price chart: value axes, graphs, and what is drawn on top of them.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/charts/axes/XScale.h"
#include "app/charts/axes/YScale.h"
#include "app/charts/graphs/Graph.h"
#include "app/charts/panes/ChartGeneral.h"
#include "app/charts/panes/Drawing.h"
#include "app/charts/panes/VolumeProfile.h"

namespace morvalen {

/// A drawing pass is `measureLabelWidths`, `setBounds` and `paint`, on any device.
class Chart : public ChartGeneral {
public:
    /// The status of a pane with a graph that could not be built. The context may hold the reason.
    static constexpr int graphFailed = 4565;

    /// A pane whose block lacks a height, axes or graphs is built as far as it goes, with status 0.
    Chart(ChartOwner& owner, XScale& timeAxis, ParameterBlock& spec, int number);

    [[nodiscard]] XScale& timeAxis() const { return timeAxis_; }
    [[nodiscard]] const std::vector<std::unique_ptr<YScale>>& valueAxes() const { return valueAxes_; }
    /// The one that the user's drawings follow; null without axes.
    [[nodiscard]] YScale* lastValueAxis() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Graph>>& graphs() const { return graphs_; }
    [[nodiscard]] bool hasColourVectorGraph() const { return colourVectorGraph().has_value(); }
    /// The first graph that is coloured by signals.
    [[nodiscard]] std::optional<GraphColour> colourVectorGraph() const;
    /// The main item's volume when the first graph shows it as columns; else null.
    [[nodiscard]] const FloatVec* mainVolume() const { return mainVolume_; }

    // Layout and painting

    void measureLabelWidths(VPort& port);
    /// Maps the ranges to rows and chooses the steps and decimals of their labels.
    void layoutValueAxes(VPort& port);
    [[nodiscard]] int labelWidthSum(AxisSide side) const;
    /// Also rescales, so the time axis gets its bounds and position first.
    void setBounds(const VRectangle& bounds) override;
    /// Fits the automatic axes to the visible bars.
    void rescale();
    void paintScales(VPort& port);
    void paint(VPort& port) override;
    /// The two layers of `paint`. The upper one can be painted anew over a copy of the lower.
    void paintBelowDrawings(VPort& port);
    void paintDrawings(VPort& port);

    enum class Edge { None, Top, Bottom };
    [[nodiscard]] Edge edgeHit(int x, int y) const;
    /// The edges belong to the pane.
    [[nodiscard]] bool contains(int x, int y) const;
    /// A new weight, which also goes into the presentation. Ignored unless positive.
    void setHeight(float share);

    // The user block

    void load(const ParameterBlock& block) override;
    void save(ParameterBlock& block) override;
    /// The next `save`, and only that, leaves out trend lines and texts.
    void omitDrawingsOnce() { saveDrawings_ = false; }

    // Drawings

    /// Trend lines and texts, in the order in which they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<Drawing>>& drawings() const { return drawings_; }
    /// Gives it the pane's bounds. Null, and nothing is added, for none and for one that has failed.
    Drawing* addDrawing(std::unique_ptr<Drawing> drawing, Drawing::Origin origin = Drawing::Origin::User);
    /// Builds a drawing on the last value axis, which the pane must have, and adds it as the user's.
    template <class Class, class... Arguments>
    Class* add(const Arguments&... arguments) {
        return static_cast<Class*>(
            addDrawing(std::make_unique<Class>(*this, *lastValueAxis(), arguments...)));
    }
    /// Whether the drawing is still there.
    [[nodiscard]] bool holds(const Drawing* drawing) const;
    /// These two also end the selection of what they delete.
    void deleteDrawing(const Drawing& drawing);
    void deleteAlarmLines() { deleteDrawings(Drawing::Origin::Alarm); }
    [[nodiscard]] int countUserTrendLines() const { return countUserDrawings(Drawing::Kind::TrendLine); }
    [[nodiscard]] int countUserTexts() const { return countUserDrawings(Drawing::Kind::Text); }
    [[nodiscard]] bool hasUserDrawings() const override;
    [[nodiscard]] bool drawingsHidden() const { return drawingsHidden_; }
    /// Also ends the selection.
    void toggleHidden();

    /// An intraday pane gets none.
    void makeInfoMarkers(std::string_view itemCode);
    [[nodiscard]] InfoMarkers* infoMarkers() const { return infoMarkers_.get(); }

    /// From now on the pane also shows what the first model among the graphs of `allPanes` draws for no
    /// variable in particular. What a model draws for a graph's own variable is always shown.
    void generateFromGraphs(std::span<Chart* const> allPanes);
    /// Takes in new data: refreshes graphs and markers, and makes the generated drawings anew.
    void regenerate();

    // The selection: one graph or one drawing of this pane, or nothing

    void select(DrawObject* object) { selection_ = object; }
    [[nodiscard]] DrawObject* selection() const { return selection_; }
    [[nodiscard]] Graph* selectedGraph() const { return dynamic_cast<Graph*>(selection_); }
    [[nodiscard]] Drawing* selectedDrawing() const { return dynamic_cast<Drawing*>(selection_); }
    /// Whether `paint` marks the selection; it does at first.
    void showSelection(bool show) { showSelection_ = show; }
    /// Selects what lies at the point: a trend line, else a text, else a graph or its legend, else nothing.
    bool hitTest(int x, int y);
    [[nodiscard]] Graph* graphAt(int x, int y) const;
    /// False when no drawing is selected, or the drawings are hidden.
    bool deleteSelectedObject();
    /// For the status line: about the selection, else about the marker that the last `hitTest` found, else
    /// the date and value at the point.
    [[nodiscard]] std::string pointerText(int x, int y) const;
    /// Ends a gesture: the marker that its press found no longer names the pointer's place.
    void forgetInfoText() { infoText_.clear(); }

    // Volume at price

    /// Stays off when no graph shows an item that has a volume.
    void setVolumeAtPrice(bool on, Colour colour = colours::LightGrey, int style = 1);
    [[nodiscard]] bool showsVolumeAtPrice() const { return priceGraph_ != nullptr; }
    [[nodiscard]] bool volumeAtPriceAvailable() const;
    /// Over the visible bars, in the steps of the price graph's axis.
    [[nodiscard]] VolumeProfile computeVolumeProfile() const;

private:
    void buildValueAxes(int count);
    void buildGraphs(int count);
    void arrangeValueAxes();
    void addStoredDrawings(const ParameterBlock* block, const char* keyFormat, Drawing::Kind kind);
    void saveDrawings(ParameterBlock& block, const char* keyFormat, Drawing::Kind kind) const;
    void deleteDrawings(Drawing::Origin origin);
    [[nodiscard]] int countUserDrawings(Drawing::Kind kind) const;

    [[nodiscard]] DrawObject* objectAt(int x, int y) const;

    void generateDrawings();
    void addGeneratedObjects(std::span<const modellang::Graphic> records, YScale& axis);

    void clipTo(VPort& port, VRectangle area) const;
    [[nodiscard]] VRectangle drawingArea() const;
    void paintGraphs(VPort& port);
    void paintDrawings(VPort& port, Drawing::Kind kind);
    void markSelection(VPort& port);
    [[nodiscard]] Graph* choosePriceGraph() const;

    XScale& timeAxis_;
    std::vector<std::unique_ptr<YScale>> valueAxes_;
    std::vector<std::unique_ptr<Graph>> graphs_;
    std::vector<std::unique_ptr<Drawing>> drawings_;
    std::unique_ptr<InfoMarkers> infoMarkers_;
    /// The main operators of the whole chart, when this pane shows their drawings.
    std::vector<OperatorUse> models_;

    const FloatVec* mainVolume_ = nullptr;
    const Graph* priceGraph_ = nullptr;
    DrawObject* selection_ = nullptr;
    std::string infoText_;
    bool showSelection_ = true;
    bool drawingsHidden_ = false;
    bool saveDrawings_ = true;
};

}  // namespace morvalen
