// One series drawn as a line, with an optional channel around it.
#pragma once

#include "app/charts/graphs/Graph.h"

namespace morvalen {

class LineGraph : public Graph {
public:
    LineGraph(ChartGeneral& pane, XScale& timeAxis, YScale& valueAxis, ParameterBlock& spec);

    /// Undefined outside the series.
    [[nodiscard]] float valueAt(int index) const { return series_.values().at(index); }

    [[nodiscard]] const AttachedVector<FloatVec>& mainSeries() const override { return series_; }
    void refresh() override;
    void updateValueRange() override;
    void paint(VPort& port) override;
    [[nodiscard]] int hitTest(int x, int y) const override;
    [[nodiscard]] std::string statusText(int x) const override;

private:
    enum class Channel { None, Absolute, Percentage };

    /// The distance from a value to its upper channel line.
    [[nodiscard]] float channelOffset(float value) const;
    [[nodiscard]] VLocation pointAt(int index, float value) const;
    void paintSeries(VPort& port) const;
    void paintChannelLine(VPort& port, float direction) const;

    AttachedVector<FloatVec> series_;
    Channel channel_ = Channel::None;
    float channelWidth_ = 5;  ///< in the units of the values, or in percent
};

}  // namespace morvalen
