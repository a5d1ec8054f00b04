// The base of the graphs: their style, their signal colours and the way back into the presentation.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/charts/graphs/OperatorUse.h"
#include "app/charts/panes/DrawObject.h"

namespace morvalen {

class XScale;
class YScale;

/// The values of a colour vector.
enum class Signal { None = 0, Neutral = 1, Sell = 2, Buy = 3 };

[[nodiscard]] Colour signalColour(Signal signal);

/// Every graph is built from a pane, its two axes and a "GraphPB" block, and has `failed` when it lacks its
/// main series. A white graph is neither painted nor hit.
class Graph : public DrawObject {
public:
    Graph(ChartGeneral& pane, XScale& timeAxis, YScale& valueAxis, ParameterBlock& spec);

    [[nodiscard]] XScale& timeAxis() const { return timeAxis_; }
    [[nodiscard]] YScale& valueAxis() const { return valueAxis_; }

    /// The series that the graph is mainly about, with its name and its operator.
    [[nodiscard]] virtual const AttachedVector<FloatVec>& mainSeries() const = 0;
    [[nodiscard]] Operator* mainOperator() const { return mainSeries().source().get(); }
    /// The instrument whose prices are shown; empty for an indicator.
    [[nodiscard]] std::string_view itemName() const;

    [[nodiscard]] bool hasColourVector() const { return static_cast<bool>(signals_); }
    /// The tag of the node that gave the colour, which the graph's legend has too; 0 without one.
    [[nodiscard]] int colourTag() const { return colourNode_ ? std::max(colourNode_->tag, 0) : 0; }

    /// Brings the series up to date.
    virtual void refresh();
    /// Tells the value axis the extremes of the visible bars.
    virtual void updateValueRange() = 0;
    /// These two are drawn for all the graphs of a pane, in this order, before any is painted.
    virtual void drawBackground(VPort& /*port*/) {}
    void drawSignalShading(VPort& port);

    /// A "LineType" in the presentation rules over what was saved.
    bool load(const ParameterBlock& block) override;
    /// These three also write the change into the presentation.
    void setColour(int index) override;
    void setWidth(int index) override;
    void setPattern(int index) override;

protected:
    [[nodiscard]] AttachedVector<FloatVec> attachVector(const ParameterBlock& spec, const char* key) const;

    [[nodiscard]] bool isInvisible() const { return colour() == colours::White; }
    /// Whether there is a colour vector and the chart shows signals.
    [[nodiscard]] bool showsSignals() const;
    /// Neutral where the colour vector has no value.
    [[nodiscard]] Signal signalAt(int index) const;

private:
    struct ColourNode {
        int tag = 0;
        bool byName = false;
    };

    void readLineType(const ParameterBlock& spec);
    void readColour(ParameterBlock& spec);
    void storeLineType() const;

    XScale& timeAxis_;
    YScale& valueAxis_;
    AttachedVector<IndexVec> signals_;
    std::optional<ColourNode> colourNode_;
    std::optional<int> lineTypeTag_;
};

}  // namespace morvalen
