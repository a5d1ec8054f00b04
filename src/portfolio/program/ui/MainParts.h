// The drawn parts of the main window: the pie of invested money against cash, its legend dots, and the
// target and stop marks beside the grid's rows; and the grid's column order.
#pragma once

#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "portfolio/program/core/Settings.h"
#include "portfolio/program/core/Valuation.h"

namespace morvalen::morport {

class PieChart : public QWidget {
public:
    static const QColor Invested;
    static const QColor Cash;
    static constexpr int Size = 75;

    PieChart();
    /// Keeps the numbers, so that a repaint draws the same.
    void DrawPie(double marketValue, float cash);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double value_ = 0;
    float cash_ = 0;
};

class LegendDot : public QWidget {
public:
    explicit LegendDot(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

/// Nine target marks and nine stop marks, for the grid's top visible rows: a reached target is green, a
/// reached stop red, one not reached black.
class WatchMarks : public QWidget {
public:
    static constexpr int Width = 30;

    explicit WatchMarks(QTableWidget& grid);
    void SetLetters(const std::string& goal, const std::string& stop);
    void SetRows(const std::vector<TGridRow>& rows, char separator);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableWidget& grid_;
    std::string goal_, stop_;
    std::vector<TGridRow> rows_;
    char separator_ = ',';
};

/// How far the grid stands from the window's left edge.
constexpr int GridLeft = 8;

/// The ids in display order, as the user dragged them.
[[nodiscard]] TColumnOrder ColumnOrder(const QTableWidget& grid);
/// Puts the columns in the order and sets the widths that their headings give them; a heading too long for
/// its column is cut.
void SetColumnWidths(QTableWidget& grid, const TColumnOrder& order);

}  // namespace morvalen::morport
