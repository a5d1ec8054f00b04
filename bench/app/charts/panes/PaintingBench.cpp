// Building and painting a chart of price bars and three indicators, without a window and in one.
#include <QPainter>
#include <cmath>

#include "foundation/ui/window/Application.h"
#include "support/Ratio.h"
#include "support/chartwindows/ChartDesk.h"

namespace morvalen {
namespace {

constexpr VSize chartSize{1200, 700};
constexpr int barWidth = 5;

float closeOf(int day) {
    return 100 + 20 * std::sin(static_cast<float>(day) / 30) + 3 * std::sin(static_cast<float>(day));
}

/// Two instruments with that many days, and the blocks of a chart of the first.
struct Market {
    explicit Market(int days) {
        engine.addWave("ALFA", days);
        engine.addWave("BETA", days);

        const auto series = test::taggedPriceSeries("ALFA");
        const auto indicator = [&](const char* name, int length) {
            return test::lineSpec(makeInputSpec(test::spec(name, {series[0]}, {{"Length", length}}), "r"));
        };
        timeAxis = test::timeAxisSpec(series[0], barWidth);
        panes = {test::paneSpec(
                     {test::graphSpec("Stapel", series), indicator("MAV", 20), indicator("MAV", 50)}, 300),
                 test::paneSpec({indicator("RSI", 14)})};
    }

    test::ChartDesk engine;
    ParameterBlock timeAxis;
    std::vector<ParameterBlock> panes;
};

bench::Body paint(int days) {
    return [days](benchmark::State& state) {
        Market market(days);
        test::BareChart chart(market.engine.bag, market.timeAxis, market.panes);
        VBitMap picture(chartSize.width, chartSize.height);
        for (auto _ : state)
            chart.draw(picture);
    };
}

void loadAndPaint(benchmark::State& state) {
    Market market(5000);
    VBitMap picture(chartSize.width, chartSize.height);
    for (auto _ : state)
        test::BareChart(market.engine.bag, market.timeAxis, market.panes).draw(picture);
}

/// All the way to the main window's own picture, and with the old window gone.
void switchItem(benchmark::State& state) {
    Market market(5000);
    market.engine.open(test::chartSpec("ALFA", market.panes))
        .setClientSize(chartSize.width, chartSize.height);
    bool second = false;
    for (auto _ : state) {
        second = !second;
        market.engine.select(second ? "BETA" : "ALFA");
        market.engine.turnLoop();
    }
}

/// As many bands, bars, lines and labels as the chart has.
void paintWithQt(benchmark::State& state) {
    ui::application();
    QImage picture(chartSize.width, chartSize.height, QImage::Format_RGB32);
    QPolygonF line;
    for (int x = 0; x < chartSize.width; x += barWidth)
        line.append({x + 0.5, closeOf(x / barWidth) * 10 - 750});
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.fillRect(0, 0, chartSize.width / 2, 520, QColor(220, 220, 220, 50));
        for (int y = 0; y < chartSize.height; y += 20) {
            if (y < 520 && y % 40 == 0)
                painter.fillRect(0, y, chartSize.width, 20, QColor(242, 242, 242, 50));
            painter.drawText(chartSize.width - 30, y, QString::number(y));
        }
        for (const QPointF& point : line) {
            const QRect body(point.toPoint(), QSize(3, 22));
            painter.fillRect(body.translated(3, 3), QColor(128, 128, 128, 50));
            painter.fillRect(body, Qt::blue);
            painter.fillRect(body.left() - 1, body.top() + 4, 1, 2, Qt::blue);
            painter.fillRect(body.right() + 1, body.top() + 9, 1, 2, Qt::blue);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        for (int indicator = 0; indicator < 3; ++indicator)
            painter.drawPolyline(line);
    }
}

const bench::Ratio history{"paint a chart of 20,000 bars, against 500", 1.3, paint(20000), paint(500)};
const bench::Ratio painting{"paint a chart", 2.0, paint(5000), paintWithQt};
const bench::Ratio loading{"load, build and paint a chart of 5,000 bars", 8.0, loadAndPaint, paintWithQt};
const bench::Ratio switching{"switch a chart window of 5,000 bars to another item", 8.0, switchItem,
                             paintWithQt};

}  // namespace
}  // namespace morvalen
