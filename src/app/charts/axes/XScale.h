// The time axis of a chart: which bars are visible, and the way between bar, date and pixel.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/charts/axes/TimeGrid.h"
#include "app/charts/graphs/OperatorUse.h"
#include "app/charts/panes/DrawWin.h"

namespace morvalen {

/// What the user chooses in the time axis's dialog.
struct TimeAxisSettings {
    VFont font{"Verdana", 8};
    int barWidth = 1;
    TimeGrid grid;
    bool quarter = false;  ///< quarters are labelled instead of months; never on an intraday axis
    bool top = true;       ///< the axis lies above the panes
};

/// A drawing pass is `measure`, `setBounds` and `paint`, on any device. The slot of a bar is the `barWidth`
/// pixels that end at its x.
class XScale : public DrawWin {
public:
    /// The status of an axis without a height or without dates.
    static constexpr int notBuilt = 7634;
    static constexpr int widestBar = 20;

    /// `spec` is the "xScalePB" block. A new chart asks for the user's defaults, and a restored one does not.
    XScale(ChartOwner& owner, const ParameterBlock& spec, bool useDefaults);
    ~XScale() override;

    // The dates

    [[nodiscard]] const TimeVec& dates() const;
    [[nodiscard]] Operator* timeOperator() const { return operator_.get(); }
    [[nodiscard]] int lastIndex() const { return dates().lastIndex(); }
    [[nodiscard]] bool isIntraday() const { return intraday_; }
    /// The interval code of intraday bars, where 0 is every trade; -1 when there is none.
    [[nodiscard]] int intradayInterval() const { return interval_; }
    /// 0 for days, 1 for weeks, 2 for months and -1 for intraday bars.
    [[nodiscard]] int getScaleType() const;
    /// A date as the status line shows it: with the time of day on an intraday axis.
    [[nodiscard]] std::string formatTime(Time time) const;

    /// Takes in new data, when forced or the operator's stamp is older, and shows the newest bar. False
    /// without an operator.
    bool rebind(bool force, int stamp);

    // The view

    [[nodiscard]] int barWidth() const { return settings_.barWidth; }
    [[nodiscard]] int lastVisible() const { return lastVisible_; }
    [[nodiscard]] int firstVisible() const;
    [[nodiscard]] bool isVisible(int index) const { return index >= firstVisible() && index <= lastVisible_; }
    /// The x of the last visible bar.
    [[nodiscard]] int rightX() const { return bounds().right - 1; }
    /// Makes that bar the last visible one. 0 changes nothing, and an index outside means the newest bar.
    void scrollTo(int index);
    /// Within 1 to `widestBar`.
    void setBarWidth(int width);
    /// For a page, which may need wider bars than a screen to show the same interval.
    void setDrawnBarWidth(int width) { settings_.barWidth = std::max(width, 1); }

    [[nodiscard]] Time timeAt(int index) const { return dates().at(index); }
    /// -1 for a date that is no bar.
    [[nodiscard]] int timeToIndex(Time date) const { return dates().indexOf(date); }
    /// Where a bar lies or would lie, whatever the index.
    [[nodiscard]] int positionOf(int index) const { return rightX() - (lastVisible_ - index) * barWidth(); }
    /// 0 beyond the last bar.
    [[nodiscard]] int indexToX(int index) const { return index > lastIndex() ? 0 : positionOf(index); }
    [[nodiscard]] int xToIndex(int x) const { return lastVisible_ - (rightX() - x) / barWidth(); }
    /// Undefined where there is no bar.
    [[nodiscard]] Time xToTime(int x) const { return timeAt(xToIndex(x)); }
    /// 0 for a date that is no bar.
    [[nodiscard]] int timeToX(Time date) const;
    /// Also for dates between the bars and beyond them.
    [[nodiscard]] int timeToXInterpolated(Time date) const;

    /// From right to left, where each visible year begins, or each day on an intraday axis. The list ends at
    /// the left edge.
    [[nodiscard]] std::vector<int> bandPositions() const;

    // Layout and painting

    /// From now on `heightShare` asks for a line and a half of text on that device.
    void measure(VPort& port);
    /// Also paints the margins at both its ends, and the grid across the whole chart.
    void paint(VPort& port) override;

    // Settings

    [[nodiscard]] bool isTop() const { return settings_.top; }
    /// Line graphs bridge their gaps.
    [[nodiscard]] bool isUnbroken() const { return unbroken_; }
    void setUnbroken(bool unbroken) { unbroken_ = unbroken; }
    [[nodiscard]] const TimeGrid& getGrid() const { return settings_.grid; }
    void setGrid(const TimeGrid& grid);

    [[nodiscard]] const TimeAxisSettings& settings() const { return settings_; }
    void setSettings(const TimeAxisSettings& settings);
    /// Makes the settings those of new charts.
    void saveAsDefault() const;
    /// A missing key keeps its setting.
    void loadSettings(const ParameterBlock& block);
    void saveSettings(ParameterBlock& block) const;

private:
    [[nodiscard]] const char* defaultsKey() const { return intraday_ ? "XScaleIDB" : "XScale"; }
    void loadGrid(const ParameterBlock& block);
    void subscribe(const ParameterBlock& items);
    [[nodiscard]] double pixelsBeyond(Time boundary, Time date) const;

    void drawBands(VPort& port) const;
    void drawGrid(VPort& port) const;

    OperatorUse operator_;
    TimeAxisSettings settings_;
    bool intraday_ = false;
    bool unbroken_ = true;
    int interval_ = -1;
    int subscriptions_ = 0;
    int lastVisible_ = -1;
};

}  // namespace morvalen
