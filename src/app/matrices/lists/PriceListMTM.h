// The price history: every object's daily record on a reference date, its change against the record one
// period earlier, and its change since a start date. The reference date is stepped or chosen.
#pragma once

#include <functional>
#include <string>

#include "app/matrices/model/MatrixTableModel.h"
#include "foundation/ui/window/Keys.h"

namespace morvalen {

class PriceListMTM : public MatrixTableModel {
public:
    V_CLASS(PriceListMTM, MatrixTableModel);

    enum Column : int { Date, Diff, DiffPercent, SinceStart, Last, High, Low, First, Volume, SecondVolume };
    static constexpr int columnCount = 10;
    /// The numbers are also the places of the periods in the "Datum" menu.
    enum Period : int { Day = 6, Week = 7, Month = 8 };

    /// `title` is the window's title without its date; a block, when given, is what a table saved.
    PriceListMTM(const Portfolio& list, const ParameterBlock* saved, std::string title,
                 ParameterBlock* defaults = nullptr);

    /// The window's title, which the table sets with its date.
    std::function<void(const std::string&)> showTitle;

    void setupColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    [[nodiscard]] std::string title() const override { return shownTitle_; }

    /// Every row at the last trading day on or before the date, compared with one unit before it.
    void computeAt(Time date, TimeUnit unit = TimeUnit::Days);
    /// Numpad plus and minus move the date by one period; other keys do nothing. True when it moved.
    bool step(KeyCode key);
    /// A new period compares with one period before, from now.
    void setPeriod(Period period);
    [[nodiscard]] Period period() const { return period_; }
    /// The start date of the column of changes since it; also the one of later tables.
    void setStartDate(Time date);
    [[nodiscard]] Time startDate() const { return startDate_; }
    [[nodiscard]] Time referenceDate() const { return referenceDate_; }

private:
    void clearRow(int row);
    void updateStartTitle();
    void setShownDate(Time date);
    [[nodiscard]] std::string startColumnTitle() const;

    /// The objects of the rows, which the table keeps whatever list the window is told of.
    Portfolio objects_;
    Time referenceDate_;
    Time startDate_;
    Period period_ = Day;
    std::string baseTitle_;
    std::string shownTitle_;
    bool restored_ = false;
};

}  // namespace morvalen
