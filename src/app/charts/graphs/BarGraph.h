// Price bars with open and close ticks, and columns of a single series.
#pragma once

#include "app/charts/graphs/Graph.h"

namespace morvalen {

class BarGraph : public Graph {
public:
    BarGraph(ChartGeneral& pane, XScale& timeAxis, YScale& valueAxis, ParameterBlock& spec);

    /// Undefined where the series has no value.
    [[nodiscard]] float highAt(int index) const;
    [[nodiscard]] float lowAt(int index) const;
    [[nodiscard]] float firstAt(int index) const;
    [[nodiscard]] float lastAt(int index) const;
    [[nodiscard]] const FloatVec& highs() const { return high_.values(); }
    [[nodiscard]] const FloatVec& lows() const { return low_.values(); }
    /// The columns when they are an item's volume; else null.
    [[nodiscard]] const FloatVec* volume() const;

    [[nodiscard]] const AttachedVector<FloatVec>& mainSeries() const override {
        return last_ ? last_ : high_;
    }
    void refresh() override;
    void updateValueRange() override;
    /// The soft grid behind price bars.
    void drawBackground(VPort& port) override;
    void paint(VPort& port) override;
    [[nodiscard]] int hitTest(int x, int y) const override;
    [[nodiscard]] std::string statusText(int x) const override;

protected:
    /// Rectangles that are filled colour by colour at the end of a paint.
    struct Batches;

    /// The port's pen and brush have the bar's colour.
    virtual void drawBar(VPort& port, int index, Signal signal, Batches& batches) const;

private:
    /// Both rows are included.
    struct Rows {
        int top = 0;
        int bottom = 0;
    };

    [[nodiscard]] std::optional<Rows> rowsOfRange(float high, float low) const;
    void drawSign(VPort& port, int index) const;
    /// Draws a body that gets no shadow, with the pen or the brush. False for one that belongs in a batch.
    bool drawPlainBody(VPort& port, const VRectangle& body, bool ownColour) const;

    AttachedVector<FloatVec> high_;
    AttachedVector<FloatVec> low_;
    AttachedVector<FloatVec> last_;
    AttachedVector<FloatVec> first_;
};

/// Hollow when the price rose and filled when it fell.
class CandleGraph : public BarGraph {
public:
    using BarGraph::BarGraph;

    void drawBackground(VPort& /*port*/) override {}

protected:
    void drawBar(VPort& port, int index, Signal signal, Batches& batches) const override;
};

}  // namespace morvalen
