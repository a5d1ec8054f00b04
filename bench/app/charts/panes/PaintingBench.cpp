// Building and painting a chart of price bars and three indicators, without a window and in one.
#include <unistd.h>
#include <QPainter>

#include <cmath>
#include <fstream>

#include "foundation/ui/window/Application.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/chartwindows/ChartDesk.h"

namespace morvalen {
namespace {

// Times chart drawing, loading and switching against a plain QPainter picture of similar content,
// and bounds the memory that charts add. Each timed body makes its own Market before the loop, so
// the prices are never part of the measured time; the chart itself is built before the loop in
// paint but inside it in loadAndPaint. The memory functions open or switch charts until things
// have settled, take the resident size, do the real work and return the difference.
constexpr VSize chartSize{1200, 700};
constexpr int barWidth = 5;

// The two waves keep the result between 77 and 123, which paintWithQt relies on to keep its bars
// inside the picture.
float closeOf(int day) {
    return 100 + 20 * std::sin(static_cast<float>(day) / 30) + 3 * std::sin(static_cast<float>(day));
}

/// The blocks of a chart of price bars, two moving averages and an RSI of an instrument.
std::vector<ParameterBlock> panesOf(std::string_view code) {
    const auto series = test::taggedPriceSeries(code);
    const auto indicator = [&](const char* name, int length) {
        return test::lineSpec(makeInputSpec(test::spec(name, {series[0]}, {{"Length", length}}), "r"));
    };
    return {
        test::paneSpec({test::graphSpec("Stapel", series), indicator("MAV", 20), indicator("MAV", 50)}, 300),
        test::paneSpec({indicator("RSI", 14)})};
}

/// Two instruments with that many days, and the blocks of a chart of the first.
struct Market {
    // The waves must be in the engine before the blocks that name them are built. BETA has as many
    // days as ALFA, so that a switch between them compares like with like.
    explicit Market(int days) {
        engine.addWave("ALFA", days);
        engine.addWave("BETA", days);
        timeAxis = test::timeAxisSpec(test::taggedPriceSeries("ALFA")[0], barWidth);
        panes = panesOf("ALFA");
    }

    test::ChartDesk engine;
    ParameterBlock timeAxis;
    std::vector<ParameterBlock> panes;
};

// Only drawing is timed, as the chart is built once. At 5 pixels a bar, 1200 pixels hold 240 bars,
// so even the 500-day chart has more than it can show, and extra history should cost next to
// nothing.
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
    // The chart is a temporary, so building, drawing and destroying it all fall within each pass.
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
        // The chart opens with ALFA, so the flag turns before the selection: the first pass goes
        // to BETA, and no pass selects the item already shown.
        second = !second;
        market.engine.select(second ? "BETA" : "ALFA");
        market.engine.turnLoop();
    }
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    // The first number in statm is the total size and the second the resident size; reading twice
    // into one variable keeps the second.
    statm >> pages >> pages;
    // Pages become bytes, then units of 2^20 bytes: 25,600 pages of 4,096 bytes give 100.
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Each chart of an instrument of its own, so that none shares another's prices.
double tenChartsAdd() {
    constexpr int charts = 10;
    Market market(5000);
    for (int chart = 0; chart < charts; ++chart)
        market.engine.addWave(formatText("ITEM%i", chart), 5000);
    const auto open = [&](const std::string& code) {
        ParameterBlock spec = test::chartSpec(code, panesOf(code));
        spec.setInt("itemConnected", 0);
        market.engine.open(std::move(spec)).setClientSize(chartSize.width, chartSize.height);
        market.engine.turnLoop();
    };
    open("ALFA");  // the first also fills the caches of fonts and texts, which every window shares
    // The ten instruments were added earlier, so the making of their prices is not counted.
    const double before = residentMegabytes();
    for (int chart = 0; chart < charts; ++chart)
        open(formatText("ITEM%i", chart));
    return residentMegabytes() - before;
}

double switchesAdd() {
    Market market(5000);
    market.engine.open(test::chartSpec("ALFA", market.panes))
        .setClientSize(chartSize.width, chartSize.height);
    // Even counts end on ALFA, where the next round starts with BETA, so every selection is a
    // change and both memory readings are taken with the same item shown.
    const auto switchOver = [&](int times) {
        for (int time = 0; time < times; ++time) {
            market.engine.select(time % 2 == 0 ? "BETA" : "ALFA");
            market.engine.turnLoop();
        }
    };
    // A first round lets caches and the allocator settle, so that the difference shows growth per
    // switch and not the cost of starting.
    switchOver(100);
    const double before = residentMegabytes();
    switchOver(1000);
    return residentMegabytes() - before;
}

/// As many bands, bars, lines and labels as the chart has.
void paintWithQt(benchmark::State& state) {
    // Qt needs an application object before it can paint text.
    ui::application();
    QImage picture(chartSize.width, chartSize.height, QImage::Format_RGB32);
    QPolygonF line;
    // One point per bar, 240 in all. Closes of 77 to 123 become heights of 20 to 480, so a body of
    // 22 pixels ends above the 520 where the bands stop.
    for (int x = 0; x < chartSize.width; x += barWidth)
        line.append({x + 0.5, closeOf(x / barWidth) * 10 - 750});
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.fillRect(0, 0, chartSize.width / 2, 520, QColor(220, 220, 220, 50));
        // Gives 35 labels, one every 20 pixels, and 13 bands, at 0, 40 and so on up to 480.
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
            // QRect::right() is the last column inside the body, so one more is the first column
            // beside it.
            painter.fillRect(body.right() + 1, body.top() + 9, 1, 2, Qt::blue);
        }
        // Set only now, so that the rectangles are drawn without smoothing; the painter is new in
        // each pass and starts without it again.
        painter.setRenderHint(QPainter::Antialiasing);
        for (int indicator = 0; indicator < 3; ++indicator)
            painter.drawPolyline(line);
    }
}

// The limit is 1.3 although the history is 40 times longer: drawing must depend on the bars in
// view.
const bench::Ratio history{"paint a chart of 20,000 bars, against 500", 1.3, paint(20000), paint(500)};
const bench::Ratio painting{"paint a chart", 2.0, paint(5000), paintWithQt};
const bench::Ratio loading{"load, build and paint a chart of 5,000 bars", 8.0, loadAndPaint, paintWithQt};
const bench::Ratio switching{"switch a chart window of 5,000 bars to another item", 8.0, switchItem,
                             paintWithQt};
const bench::Limit tenCharts{"ten open charts of 5,000 bars add", 100, "MB", tenChartsAdd};
const bench::Limit flat{"1,000 switches of a chart add", 2, "MB", switchesAdd};

}  // namespace
}  // namespace morvalen
