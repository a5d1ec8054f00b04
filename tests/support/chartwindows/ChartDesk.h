// A main window with charts in it, and no shell around it:
//
//     test::ChartDesk desk;
//     desk.addWave("ALFA", 500);
//     MultiChart& chart = desk.open(test::priceChartSpec("ALFA"));
#pragma once

#include "app/charts/window/MultiChart.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "support/charts/BareChart.h"

namespace morvalen::test {

/// The daily bars of an instrument, with the tags by which a window changes item and period.
[[nodiscard]] std::vector<ParameterBlock> taggedPriceSeries(std::string_view code);
/// A chart called "Kurs" that follows the current item. Its bars are 5 pixels wide.
[[nodiscard]] ParameterBlock chartSpec(std::string_view code, const std::vector<ParameterBlock>& panes);
/// Price bars in a pane of weight 300, and their moving average in one of weight 100.
[[nodiscard]] ParameterBlock priceChartSpec(std::string_view code);

/// With `Defaults::All` the shipped presentations can be opened. Their test program NEEDS default_content.
class ChartDesk : public Indicators, public ChartHost {
public:
    explicit ChartDesk(const AppSetup& setup = {});
    ~ChartDesk() override;

    /// Adds an instrument whose prices swing about `level`.
    void addWave(std::string_view code, int days, float level = 100);

    /// Throws when the chart cannot be built.
    MultiChart& open(ParameterBlock spec, const ChartOptions& options = {});
    /// The specification of a presentation of the library, for that item.
    [[nodiscard]] ParameterBlock presentationSpec(std::string_view name, std::string_view code);
    /// The chart that was made last. Throws when there is none.
    [[nodiscard]] MultiChart& newest();
    /// Makes the item current, and tells the windows.
    void select(std::string_view code);
    /// Runs the message loop until it is idle, which is when the widgets of closed windows are freed.
    static void turnLoop();

    OperatorBag& operatorBag() override { return bag; }
    MultiChartGeneral* createChart(ParameterBlock spec, const ChartOptions& options) override;
    [[nodiscard]] bool isPrintingCharts() const override { return printing; }

    DocumentFrame window{VRectangle(0, 0, 1280, 800)};
    bool printing = false;
};

}  // namespace morvalen::test
