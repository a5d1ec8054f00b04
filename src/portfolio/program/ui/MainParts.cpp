/*
 * Paints the pie, the legend dots and the row marks from values handed over beforehand, and reads
 * and restores the grid's column layout. The setters keep copies and ask for a repaint, so
 * painting needs only the members and, for the marks, the grid's present scroll position. A
 * column's id stays fixed while its display place varies; ColumnOrder reads that mapping, and
 * SetColumnWidths puts it back before it sizes the columns.
 */
#include "portfolio/program/ui/MainParts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Sheets.h"
#include "portfolio/program/ui/Forms.h"

namespace morvalen::morport {

const QColor PieChart::Invested = QColor(0, 0, 255);
const QColor PieChart::Cash = QColor(255, 0, 0);

PieChart::PieChart() {
    // The circle runs from 0.5 to 75.5 and its outline reaches half a pixel further on both sides,
    // so 76 pixels hold it whole.
    setFixedSize(Size + 1, Size + 1);
}

void PieChart::DrawPie(double marketValue, float cash) {
    value_ = marketValue;
    cash_ = cash;
    update();
}

void PieChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, Size, Size);
    // The whole disc gets the colour of invested money first; the cash sector is then painted over
    // it.
    painter.setPen(Invested);
    painter.setBrush(Invested);
    painter.drawEllipse(box);
    const double total = static_cast<double>(value_) + cash_;
    // Cash of 25 beside holdings of 75 gives 25 / 100 * 100 = 25 percent. With both at zero the
    // share is set to 0, which avoids dividing zero by zero.
    const double share = cash_ > 0 || value_ > 0 ? cash_ / total * 100 : 0;
    const TPieSector sector = CashSector(share, Size);
    if (!sector.shown)
        return;
    painter.setPen(Cash);
    painter.setBrush(Cash);
    // Qt counts pie angles in sixteenths of a degree, so a quarter turn is 90 * 16 = 1440.
    painter.drawPie(box, static_cast<int>(std::lround(sector.startDegrees * 16)),
                    static_cast<int>(std::lround(sector.spanDegrees * 16)));
}

LegendDot::LegendDot(QColor colour) : colour_(colour) {
    setFixedSize(11, 11);
}

void LegendDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour_);
    painter.setBrush(colour_);
    painter.drawEllipse(QRectF(0.5, 0.5, 10, 10));
}

WatchMarks::WatchMarks(QTableWidget& grid) : grid_(grid) {
    setFixedWidth(Width);
}

void WatchMarks::SetLetters(const std::string& goal, const std::string& stop) {
    goal_ = goal;
    stop_ = stop;
    update();
}

void WatchMarks::SetRows(const std::vector<TGridRow>& rows, char separator) {
    rows_ = rows;
    separator_ = separator;
    update();
}

void WatchMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int header = grid_.horizontalHeader()->height() + grid_.frameWidth();
    painter.drawText(QRect(0, 0, 15, header), ::Qt::AlignCenter, Tr(goal_));
    painter.drawText(QRect(15, 0, 15, header), ::Qt::AlignCenter, Tr(stop_));
    // This is the row at the viewport's top edge, even when it is partly scrolled away, or -1 when
    // no row is there.
    const int top = grid_.rowAt(0);
    if (top < 0)
        return;
    for (int mark = 0; mark < 9; ++mark) {
        const auto row = static_cast<std::size_t>(top + mark);
        // The window hands over the holdings alone, so the blank row and the totals below them get
        // no marks.
        if (row >= rows_.size())
            break;
        const TGridRow& cells = rows_[row];
        const std::optional<float> last = StrToFloatAny(cells[CellLast], separator_);
        if (cells[CellLast].empty() || !last)
            continue;
        // The row's position counts from the viewport, hence the added header height. With a
        // header of 20, a row at 36 and rows 18 high, y is 20 + 36 + 9 - 5 = 60, which puts the
        // dot at the row's middle.
        const int y = header + grid_.rowViewportPosition(static_cast<int>(row)) + grid_.rowHeight(0) / 2 - 5;
        const auto dot = [&painter, y](int x, QColor colour) {
            painter.setPen(colour);
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(x + 2.5, y + 0.5, 10, 10));
        };
        // Equality counts as reached: a target of 50 is green at a last price of 50 and black at
        // 49.
        if (const std::optional<float> goal = StrToFloatAny(cells[CellGoal], separator_);
            goal && !cells[CellGoal].empty())
            dot(0, *goal > *last ? QColor(::Qt::black) : QColor(0, 160, 0));
        // The stop is reached from above: a stop of 40 is red at a last price of 40 or 39 and
        // black at 41.
        if (const std::optional<float> stop = StrToFloatAny(cells[CellStop], separator_);
            stop && !cells[CellStop].empty())
            dot(15, *stop >= *last ? QColor(::Qt::red) : QColor(::Qt::black));
    }
}

TColumnOrder ColumnOrder(const QTableWidget& grid) {
    TColumnOrder order{};
    for (int position = 0; position < CellCount; ++position)
        order[static_cast<std::size_t>(position)] = grid.horizontalHeader()->logicalIndex(position);
    return order;
}

void SetColumnWidths(QTableWidget& grid, const TColumnOrder& order) {
    QHeaderView& header = *grid.horizontalHeader();
    // Places are settled from left to right. With each id named once in the order, a column moves
    // only from its own place or from further right, so those already placed stay put.
    for (int position = 0; position < CellCount; ++position)
        header.moveSection(header.visualIndex(order[static_cast<std::size_t>(position)]), position);
    // The widths by the characters of each heading. They were counted for a narrower face than ours, so a
    // heading that the width does not hold between the section's margins gets the room that it needs.
    constexpr int perCharacter[CellCount] = {0, 7, 7, 5, 6, 5, 5, 5, 5, 11, 7};
    constexpr int extra[CellCount] = {112, 18, 7, 14, 10, 7, 9, 9, -2, 11, 7};
    const QFontMetrics face(header.font());
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const auto heading = [&](int id) {
        return grid.horizontalHeaderItem(id) ? grid.horizontalHeaderItem(id)->text() : QString();
    };
    const auto setWidth = [&](int id, int width) {
        const int needed = face.horizontalAdvance(heading(id)) + margins;
        grid.setColumnWidth(id, std::max(width, needed));
    };
    // A heading of 6 characters at id 1 gets 7 * 6 + 18 = 60 pixels, or more when its text needs
    // it.
    for (int id = 0; id < CellCount; ++id)
        setWidth(id, perCharacter[id] * static_cast<int>(heading(id).size()) + extra[id]);
    // The column at the last place takes what the others leave of the grid's width, counted from the form's
    // left edge as the grid's place is.
    const int last = header.logicalIndex(CellCount - 1);
    // A grid 743 wide leaves 735 to share. If the other columns take 600, the last gets 135; if
    // they take 730, the remaining 5 is below 10, so it gets 40 and the grid scrolls sideways.
    int rest = grid.width() - GridLeft;
    for (int id = 0; id < CellCount; ++id)
        if (id != last)
            rest -= grid.columnWidth(id);
    setWidth(last, rest < 10 ? 40 : rest);
}

}  // namespace morvalen::morport
