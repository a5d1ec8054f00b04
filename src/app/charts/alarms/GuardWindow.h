// Puts the alarm manager into the application: its timer, the feed's messages, its dialog and its lines in
// charts. The window is never seen.
#pragma once

#include "app/charts/alarms/Guard.h"
#include "app/charts/alarms/MarketSources.h"
#include "app/charts/window/MultiChart.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/window/VTimer.h"

namespace morvalen {

class DocumentFrame;

class GuardWindow : public VWindow, private ChartAlarms {
public:
    V_CLASS(GuardWindow, VWindow);

    /// Loads the alarm file, and checks what has happened since the last run.
    explicit GuardWindow(DocumentFrame& frame);
    ~GuardWindow() override;

    [[nodiscard]] Guard& guard() { return guard_; }

    /// Until there is a listener, which is while the program starts, an alarm only sounds. The listener
    /// hears of those at once, and later alarms also bring the main window to the front.
    void setListener(Guard::Listener listener);

    // These two run the level's dialog. They answer null unless it was confirmed.

    /// A new level, at the item's price or along a line of a chart with that many future bars.
    const GuardLevel* addChartLevel(std::string_view itemCode, const TrendLine* line = nullptr,
                                    int extraBars = 0);
    /// The user may also delete the level.
    const GuardLevel* editLevel(int index);
    /// The level that the line shows; null for a line that shows none.
    const GuardLevel* editLevelOfTrendLine(const TrendLine& line);

    [[nodiscard]] const GuardLevel* findLevelOfTrendLine(const TrendLine& line) const;
    /// Draws the levels anew in those of the item's charts that show levels.
    void refreshChartsOfItem(std::string_view itemCode);
    /// Draws the levels anew in every chart that shows levels, as after a change of their style.
    void refreshCharts();
    /// In the chart's first pane.
    void addToChart(const GuardLevel& level, MultiChart& chart);

    int unhandledMessage(int message, std::intptr_t first, std::intptr_t second) override;

    // The alarm table (GuardTable.cpp)

    /// Null while it is closed.
    [[nodiscard]] MatrixMdiView* table() const { return table_; }
    void openTable();
    void closeTable();
    void toggleTable();
    /// The table window's block, or "Hidden" when it is closed.
    void saveTableState(ParameterBlock& block) const;
    void restoreTable(const ParameterBlock& block);

private:
    bool showLevelsInChart(MultiChart& chart) override;
    void editLevelOfLine(MultiChart& chart, TrendLine& line) override;

    void alarm(const GuardLevel& level);
    /// Keeps the table's rows in step with the levels.
    void showChange(const Guard::Change& change);
    void registerTableKind();
    void announce(int levelId);
    void startTimer();

    DocumentFrame& frame_;
    MarketSources market_;
    Guard guard_;
    Guard::Listener listener_;
    std::vector<int> pendingAlarms_;
    VTimer refreshTimer_;
    WindowPointer<MatrixMdiView> table_;
};

}  // namespace morvalen
