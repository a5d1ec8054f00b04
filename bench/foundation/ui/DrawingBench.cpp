// What the window library adds to the cost of drawing, and whether a grid's size shows in its scrolling.
#include <QImage>
#include <QPainter>
#include <random>

#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/grid/VTableView.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

// The line benchmarks draw one and the same curve, once through the library's port and once
// straight through QPainter, both onto an image in memory. The grid benchmark scrolls tables of
// very different length by the same few rows, so that any cost depending on the total row count
// shows.
constexpr VSize Area{1000, 600};

/// The course of a curve, in 10,000 lines.
VPointArray curve() {
    // The fixed seed gives both line benchmarks the same points.
    std::mt19937 random(1);
    VPointArray points;
    // The bound is inclusive, because 10,000 lines need 10,001 points.
    for (int i = 0, y = Area.height / 2; i <= 10'000; ++i) {
        // A step lies between -20 and 20, and clamping keeps the curve inside the height, from 0
        // to 599.
        y = std::clamp(y + static_cast<int>(random() % 41) - 20, 0, Area.height - 1);
        // The course sweeps from side to side, 4 pixels a step: x is 1000 at point 0, 0 at point
        // 250 and 1000 again at point 500.
        points.push_back({std::abs(i * 4 % (2 * Area.width) - Area.width), y});
    }
    return points;
}

void linesThroughPort(benchmark::State& state) {
    const VPointArray points = curve();
    VBitMap bitmap(Area.width, Area.height);
    for (auto _ : state) {
        // A new port for every pass, as the reference makes a new painter, so both include the
        // setup.
        VPort port;
        port.attach(bitmap);
        port.usePen(VPen(colours::Blue));
        port.moveTo(points[0].x, points[0].y);
        for (const auto [x, y] : points)
            port.lineTo(x, y);
    }
}

void linesThroughPainter(benchmark::State& state) {
    const VPointArray points = curve();
    QImage image(Area.width, Area.height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(Qt::blue);
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.drawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
}

class Figures : public VTableModel {
public:
    explicit Figures(int rows) : rows_(rows) { defaultColumnWidth_ = 90; }

    int rowCount() const override { return rows_; }
    int columnCount() const override { return 10; }
    void drawCell(const CellContext& cell, int row, int column) override {
        // The numbers repeat every 50 rows and never exceed 4909, so the longer table does not
        // draw longer texts.
        cell.port.drawText(std::to_string(row % 50 * 100 + column), cell.box, TextFormat::Right);
    }

private:
    int rows_;
};

/// Scrolls to and fro in the middle of the table, painting every step.
bench::Body scrolling(int rows) {
    return [rows](benchmark::State& state) {
        VView window(VRectangle(Area), nullptr);
        VTableView table(std::make_shared<Figures>(rows), VFrame::whole(), &window, 60, 22);
        table.scrollBy(rows / 2, 0);
        int step = 3;
        for (auto _ : state) {
            // The step alternates between -3 and 3, so the position swings between two places and
            // never drifts towards an end.
            table.scrollBy(step = -step, 0);
            table.repaintAll();
        }
    };
}

const bench::Ratio lines{"10,000 lines through a port", 1.5, linesThroughPort, linesThroughPainter};
const bench::Ratio grid{"scrolling 100,000 rows against 100", 1.1, scrolling(100'000), scrolling(100)};

}  // namespace
}  // namespace morvalen
