// The model table of a chart: a row for each date of the chart's time axis and a column for each sheet
// vector of its model, holding what the chart computed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/indicators/vectors/TimeVec.h"
#include "app/indicators/vectors/Vector.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

class MatrixMdiView;
class OperatorBag;
class ParameterBlock;
class VMdiAppView;

struct ChartTableColumn {
    std::string title;
    AnyVector values;
};

/// The active sheet vectors of the specification, aligned onto the axis. Nothing without "modelSheetSpec"
/// and its "vectorCount"; a vector that is inactive, incomplete, or whose operator cannot be made is left
/// out.
[[nodiscard]] std::optional<std::vector<ChartTableColumn>> evaluateChartSheet(OperatorBag& operators,
                                                                              const ParameterBlock& spec,
                                                                              const TimeVec& axis);

/// The dates as the rows name them.
[[nodiscard]] std::vector<std::string> chartRowNames(const TimeVec& axis);

/// The chart that a model table was made from. The pointer turns null when the chart closes, and the
/// table keeps the chart's item for its object-list items.
struct ChartTableLink {
    WindowPointer<VWindow> chart;
    std::string itemCode;
    /// Scrolls the chart to the date.
    std::function<void(VWindow& chart, Time date)> scrollChart;
};

class MultiChartMTM : public MatrixTableModel {
public:
    V_CLASS(MultiChartMTM, MatrixTableModel);

    MultiChartMTM() = default;
    /// The rows show the last part of the vectors when these are longer.
    MultiChartMTM(std::vector<std::string> rowNames, std::vector<ChartTableColumn> columns,
                  ParameterBlock* defaults = nullptr);

    [[nodiscard]] Time getRowTime(int row) const;
    /// -2 when no row has the date's name.
    [[nodiscard]] int findRowByTime(Time date) const;

    ChartTableLink link;

    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    /// That of the chart, while it is open.
    void showModelHelp(bool inNewWindow) override;

private:
    std::vector<std::string> rowNames_;
    std::vector<ChartTableColumn> columns_;
};

/// A window of the table, over the chart's specification and axis. Null, with no window, when the
/// specification has no sheet.
MatrixMdiView* openChartModelTable(VMdiAppView& frame, OperatorBag& operators, const ParameterBlock& spec,
                                   const TimeVec& axis, std::string_view title, ChartTableLink link,
                                   const ParameterBlock* saved, bool maximised);

}  // namespace morvalen
