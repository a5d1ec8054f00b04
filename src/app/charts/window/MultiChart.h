// The price chart window: a stack of panes over one time axis.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/charts/panes/Chart.h"
#include "app/charts/tools/ChartTool.h"
#include "app/charts/tools/PriceWatch.h"
#include "app/charts/window/MultiChartGeneral.h"
#include "app/charts/window/MultiChartMatrix.h"
#include "app/charts/window/OptimisedParameters.h"
#include "app/charts/window/OtherItemSeries.h"

namespace morvalen {

class MultiChart;

/// What charts need of the alarm manager.
class ChartAlarms {
public:
    /// Adds the levels of the chart's item to its first pane. True when there were any.
    virtual bool showLevelsInChart(MultiChart& chart) = 0;
    /// Lets the user edit the level that a line of the current pane shows, or turn the line into a level.
    virtual void editLevelOfLine(MultiChart& chart, TrendLine& line) = 0;

protected:
    ~ChartAlarms() = default;
};

/// Null while there is no alarm manager.
[[nodiscard]] ChartAlarms* chartAlarms();
void setChartAlarms(ChartAlarms* alarms);

class MultiChart : public MultiChartGeneral {
public:
    V_CLASS(MultiChart, MultiChartGeneral);

    /// The construction code of an intraday chart that the feed refuses.
    static constexpr int feedRefused = 12;

    MultiChart(ChartHost& host, ParameterBlock spec, const ChartOptions& options);
    ~MultiChart() override;

    /// Never null in a window that was built.
    [[nodiscard]] XScale* getXScale() const override { return xScale_.get(); }
    /// From the top down; there may be none.
    [[nodiscard]] const std::vector<std::unique_ptr<Chart>>& panes() const { return panes_; }
    [[nodiscard]] Chart* firstPane() const { return panes_.empty() ? nullptr : panes_.front().get(); }
    /// The lowest pane that holds the point; null when there is none.
    [[nodiscard]] Chart* paneAt(int x, int y) const;
    /// The pane that was last clicked; null while the window is inactive.
    [[nodiscard]] Chart* currentPane() const { return currentPane_; }
    void setCurrentPane(Chart* pane) { currentPane_ = pane; }

    /// How many bars at the end of the time axis lie in the future.
    [[nodiscard]] int extraBars() const { return extraBars_; }
    [[nodiscard]] bool isIntraday() const { return feedHandle_.has_value(); }
    [[nodiscard]] const OptimisedParameters& optimisedParameters() const { return optimised_; }
    /// "Optimering...": asks which kind of stored parameters to apply, and rebuilds with it on OK.
    void chooseOptimisation();

    // Signals

    [[nodiscard]] bool hasColourVectorGraph() const;
    [[nodiscard]] SignalDisplay signalDisplay() const override { return signals_; }
    void setSignalDisplay(const SignalDisplay& signals) { signals_ = signals; }

    // Alarm levels

    [[nodiscard]] bool showsGuards() const { return showGuards_; }
    /// Takes effect at the next `refreshGuards`.
    void setShowGuards(bool show) { showGuards_ = show; }
    /// Also makes it the default of new charts.
    void toggleShowGuards();
    /// Asks the alarm manager for the levels again, and repaints.
    void refreshGuards();

    // Layout and scrolling

    /// The widths of the value axes at the two sides.
    [[nodiscard]] int leftMargin() const { return leftMargin_; }
    [[nodiscard]] int rightMargin() const { return rightMargin_; }
    void layoutPanes();
    void updateScrollBar();
    /// Measures, lays out and sets the scroll bar: what must follow a change of fonts or of the bar width.
    void layoutForScreen() override;
    /// Makes that bar the last visible one. The scroll bar's maximum, the number of bars, is the newest too.
    void scrollTo(int position);
    /// Brings the date to the middle and puts the cross-hair on it. Answers the cross-hair's y.
    int scrollToTime(Time time);

    // The cross-hair, which is drawn straight on the window

    /// Nothing while it is not shown.
    [[nodiscard]] std::optional<VLocation> crossHair() const { return crossHair_; }
    /// Takes it away from where it was. A point outside the window only hides it.
    void drawCrossHair(int x, int y, VPort& port);
    void eraseCrossHair(VPort& port);

    /// The link to the chart's model table.
    [[nodiscard]] MultiChartMatrix& modelTable() { return *modelTable_; }
    /// The tied model table, when there is one, selects the row of the date under x.
    void followCrossHairInTable(int x);

    // The tools (docs/chart-tools.md)

    /// Makes it the tool of the palette, and so of all charts.
    void chooseTool(ToolId tool);
    void toolModeChanged() override;
    /// Shows a change of trend lines, texts or their selection, and paints no graph.
    void repaintDrawings();
    /// Takes in the prices and notes that have been stored since they were read. False when there are none.
    bool takeInChanges();

    // Commands

    /// Of the selected text, or else of texts to come.
    void chooseFont();
    bool setGraphType(std::optional<PriceStyle> style, bool remember) override;
    void toggleSupportResistance();
    void toggleUnbrokenGraph();
    void editTimeAxis();
    void editValueAxis(YScale& axis);
    /// With Ctrl held, the legends of the current pane alone.
    void editChartSettings();

    /// Takes in new data, if the chart shows that kind. `stamp` is the round of refreshes.
    void feedUpdated(bool intraday, int stamp);

    void load(const ParameterBlock& block) override;
    void save(ParameterBlock& block, bool forBestModel = false) override;

    // ChartOwner

    [[nodiscard]] const FloatVec* otherItemVolume(std::string_view code) override;
    [[nodiscard]] HighLow otherItemHighLow(std::string_view code) override;
    int notifyFeed(std::string_view code, int number) override;
    void stopFeed(int number) override;

    // The window's handlers

    [[nodiscard]] bool canEdit(EditCommand command) const override;
    void edit(EditCommand command) override;
    bool leftButtonDown(int x, int y) override;
    bool mouseMove(int x, int y, bool buttonDown) override;
    bool leftButtonUp(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool rightButtonDown(int x, int y) override;
    bool rightButtonUp(int x, int y) override;
    bool mouseWheel(int delta, KeyCode modifiers, int x, int y) override;
    bool keyDown(KeyCode key, char character) override;
    bool gotFocus() override;
    bool resized(int width, int height) override;
    void deactivated(VMdiView* loser) override;
    void activated(VMdiView* gainer) override;
    int unhandledMessage(int message, std::intptr_t first, std::intptr_t second) override;

protected:
    void prepareDraw(VPort& port) override;
    void drawContents(VPort& port) override;
    void drawFeedback(VPort& port) override;
    [[nodiscard]] bool hasUserDrawings() const override;
    void omitDrawingsOnce() override;

private:
    /// Answers the construction code.
    [[nodiscard]] int build(const ChartOptions& options);
    void readSwitches(const ParameterBlock* user);
    void readSignals(const ParameterBlock& block, const char* linesKey);
    [[nodiscard]] bool buildPanes(ParameterBlock& chartBlock);
    void equipPanes(const ParameterBlock* user);
    [[nodiscard]] const char* guardsDefaultKey() const;
    void renewAlarmLines();
    void refreshSeries();
    void showNewData();

    void invertCrossHair(VPort& port) const;
    void fitMarginsToRanges(VPort& port);
    void keepBackdrop();
    void drawNotice(VPort& port) const;

    void useTool(ToolId tool);
    void finishTool();
    /// Lets the tool act, and shows the result. False when the window was closed meanwhile.
    bool work(const std::function<void(ChartTool&)>& action);
    /// One for each pane, null where none is selected.
    [[nodiscard]] std::vector<const Graph*> selectedGraphs() const;
    void showPointerText(const Chart& pane, int x, int y);
    /// The tool in use has the key first.
    void pressKey(KeyCode key, char character, int count);
    void runKey(KeyCode key, int count);
    void zoom(int step);
    void resetTools();

    [[nodiscard]] int chartKind();
    void addViewMenu(VMenu& menu);
    void addGraphTypeEntries(VMenu& menu);
    void addSettingsEntries(VMenu& menu);

    std::optional<int> feedHandle_;
    // Each of these three refers to those before it.
    std::unique_ptr<XScale> xScale_;
    std::optional<OtherItemSeries> otherItems_;
    std::vector<std::unique_ptr<Chart>> panes_;

    Chart* currentPane_ = nullptr;
    Chart* savedPane_ = nullptr;  ///< the current pane, while the window is inactive

    OptimisedParameters optimised_;
    SignalDisplay signals_;
    int extraBars_ = 0;
    bool showInfo_ = false;
    bool showGuards_ = false;

    int leftMargin_ = 0;
    int rightMargin_ = 0;
    static constexpr int atNewestBar = -1;
    int scrollPos_ = atNewestBar;
    bool settingScrollBar_ = false;
    std::optional<VLocation> crossHair_;
    /// The window's picture without its drawings.
    VBitMap backdrop_;

    PriceWatch prices_{spec()};
    ToolId toolId_ = ToolId::Select;
    /// Shared with a handler that is running, since the tool's own action may choose another.
    std::shared_ptr<ChartTool> tool_ = makeChartTool(toolId_, *this);
    Chart* dragged_ = nullptr;  ///< the pane in which the mouse button is being held
    /// The news or note whose label the arrow was pressed on, shown when the button is let go.
    std::optional<InfoMarkers::Item> pressedInfo_;
    std::unique_ptr<MultiChartMatrix> modelTable_ = std::make_unique<MultiChartMatrix>(*this);
};

}  // namespace morvalen
