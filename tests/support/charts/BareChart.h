// A chart without a window, built from small blocks and drawn into a bitmap:
//
//     test::Indicators engine;
//     const ParameterBlock closes = engine.series({1, 2, 3});
//     test::BareChart chart(engine.bag, test::timeAxisSpec(closes),
//     {test::paneSpec({test::lineSpec(closes)})}); EXPECT_EQ(chart.draw().getPixel(chart.pointOf(1, 2)),
//     colours::Black);
#pragma once

#include <deque>

#include "app/charts/panes/Chart.h"
#include "foundation/ui/draw/VBitMap.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {

/// The axis of the dates of an input block.
[[nodiscard]] ParameterBlock timeAxisSpec(const ParameterBlock& input, int barWidth = 10);

/// `series` are the input blocks of last, high, first and low, as far as they go. `style` goes into
/// "GraphPB".
[[nodiscard]] ParameterBlock graphSpec(std::string_view type, const std::vector<ParameterBlock>& series,
                                       const Settings& style = {}, int axis = 1);
[[nodiscard]] ParameterBlock lineSpec(const ParameterBlock& series, const Settings& style = {}, int axis = 1);
/// The four series of a bar or candle graph of an instrument.
[[nodiscard]] std::vector<ParameterBlock> priceSeries(std::string_view code, const Settings& period = {});

/// With two axes, which both ask for the right side.
[[nodiscard]] ParameterBlock paneSpec(const std::vector<ParameterBlock>& graphs, float height = 100);
/// Answers the legend's block.
ParameterBlock& addLegend(ParameterBlock& pane, std::string_view colour, std::string_view text,
                          const Settings& parameters = {});

class BareChart final : public ChartOwner {
public:
    BareChart(OperatorBag& bag, const ParameterBlock& timeSpec, const std::vector<ParameterBlock>& paneSpecs,
              std::string item = {});

    [[nodiscard]] Chart& pane(std::size_t index = 0) { return *panes.at(index); }
    [[nodiscard]] YScale& valueAxis() { return *pane().valueAxes().at(0); }
    [[nodiscard]] Graph& graph(std::size_t index = 0) { return *pane().graphs().at(index); }
    /// On the first axis of the first pane.
    [[nodiscard]] VLocation pointOf(int bar, float value) {
        return {timeAxis.indexToX(bar), valueAxis().valueToY(value)};
    }

    /// Lays the chart out and paints it.
    void draw(VDisplay& display);
    VBitMap draw(int width = 400, int height = 300);

    [[nodiscard]] OperatorBag& operatorBag() const override { return bag_; }
    [[nodiscard]] std::string_view mainItemCode() const override { return item_; }
    [[nodiscard]] SignalDisplay signalDisplay() const override { return signals; }
    void storeParameter(int tag, std::string_view value) override;
    [[nodiscard]] VSize drawingSize() const override { return size_; }
    [[nodiscard]] bool isPrinting() const override { return printing; }
    [[nodiscard]] const FloatVec* otherItemVolume(std::string_view code) override;

private:
    OperatorBag& bag_;
    std::string item_;
    VSize size_;
    std::deque<ParameterBlock> paneSpecs_;
    FloatVec volume_;

public:
    SignalDisplay signals{.buySign = "K", .sellSign = "S"};
    bool printing = false;
    XScale timeAxis;
    std::vector<std::unique_ptr<Chart>> panes;
};

}  // namespace morvalen::test
