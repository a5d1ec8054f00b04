// A world with the default content and the sample market, and a host without windows for the runs.
#pragma once

#include "app/charts/alarms/Guard.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "app/models/presentation/XPresentation.h"
#include "app/optimise/run/OptimiseHost.h"
#include "support/app/TestApp.h"

namespace morvalen::test {

class OptimiseWorld : public OptimiseHost {
public:
    /// Logs on to the model language.
    explicit OptimiseWorld(const AppSetup& setup = {.defaults = Defaults::All, .sampleMarket = true});
    ~OptimiseWorld() override;

    OperatorBag& operatorBag() override { return bag; }
    Guard* guard() override { return alarms; }
    VWindow* dialogParent() override { return nullptr; }
    [[nodiscard]] bool isScriptRunning() const override { return true; }
    [[nodiscard]] bool showsProgress() const override { return false; }
    void openChart(XPresentation& presentation, std::string_view code, std::optional<int> type,
                   bool bestModel) override {
        charts.emplace_back(code);
        chartTypes.push_back(type);
        chartPeriods.push_back(presentation.periodType);
        bestModelCharts += bestModel ? 1 : 0;
    }
    void showProfitReport(std::string_view path, std::string_view title, std::span<const Time> axis) override;

    App app;
    OperatorBag bag{app.context};
    std::vector<std::string> charts;
    std::vector<std::optional<int>> chartTypes;
    std::vector<ChartPeriod> chartPeriods;
    int bestModelCharts = 0;
    Guard* alarms = nullptr;
    std::vector<std::string> reports;        ///< title, then the report's text
    std::vector<std::ptrdiff_t> reportAxes;  ///< the length of each report's time axis
};

/// The texts of one column of a table, top to bottom; at a position below 0, the rows' names.
inline std::vector<std::string> column(const MatrixTableModel& model, int position) {
    std::vector<std::string> cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.push_back(position < 0 ? std::string(model.matrix()->getRowName(row))
                                     : model.getCellText(row, position));
    return cells;
}

/// The current row and the marked rows, as a view would tell them.
class ViewSelection : public TableSelection {
public:
    explicit ViewSelection(int current = -1) : current_(current) {}
    [[nodiscard]] const std::vector<bool>& markedRows() const override { return marked; }
    [[nodiscard]] int currentRow() const override { return current_; }
    std::vector<bool> marked;

private:
    int current_;
};

}  // namespace morvalen::test
