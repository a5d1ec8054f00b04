// Printing costs what its pages cost: charts, texts and tables against a tenth of the same, and a printed
// chart against painting it in its window. Jobs go to the pretend printer, which writes PDF files.
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/TablePrint.h"
#include "app/dialogs/print/TextPrint.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/workspace/ChartPrinting.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/draw/VPort.h"
#include "platform/File.h"
#include "support/Ratio.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

/// Jobs pile up as files; each body clears the folder after its run.
void clearPrinted(const test::World& world) {
    (void)files::removeTree(world.path("printed"));
    (void)files::createFolders(world.path("printed"));
}

bench::Body printCharts(int count) {
    return [count](benchmark::State& state) {
        test::Desk desk;
        WinPrinter printer(desk.context.ini());
        // The source hands out a reference to this local printer, so it is replaced before the
        // function ends; otherwise it would refer to a printer that is gone.
        setPrinterSource([&printer]() -> WinPrinter& { return printer; });
        desk.bag.services.scriptRunning = [] { return true; };
        for (int chart = 0; chart < count; ++chart)
            desk.bag.openModel();
        // Two columns by two rows hold four charts on a page, so 40 charts need ten pages and 4
        // charts need one.
        printer.setColumns(2);
        printer.setRows(2);
        for (auto _ : state) {
            desk.bag.printCharts();
            // Deleting the files is kept out of the time, and doing it in each pass keeps the
            // folder from growing with the number of passes.
            state.PauseTiming();
            clearPrinted(desk.world);
            state.ResumeTiming();
        }
        setPrinterSource({});
    };
}

bench::Body printLines(int count) {
    return [count](benchmark::State& state) {
        test::App app;
        DocumentFrame frame;
        WinPrinter printer(app.context.ini());
        VTextEditor text(VFrame(0, 0, 400, 300), &frame, Style::VScroll);
        std::string lines;
        for (int line = 0; line < count; ++line)
            lines += "Rad " + std::to_string(line) + " av en text som skrivs ut\r\n";
        // The text is set once before the loop, so the time covers printing and not the filling of
        // the control.
        text.setText(lines);
        for (auto _ : state) {
            printText(printer, text, "Exempel", "Courier New", 10, false, false);
            state.PauseTiming();
            clearPrinted(app.world);
            state.ResumeTiming();
        }
    };
}

// A table that stores nothing but its row count and makes each text when asked, so a large one
// costs no memory and the time goes to the printing.
class NumberTable : public PrintableTable {
public:
    explicit NumberTable(int rows) : rows_(rows) {}

    std::string windowTitle() const override { return "Kurser"; }
    std::string cornerTitle() const override { return "Aktie"; }
    int rowCount() const override { return rows_; }
    int columnCount() const override { return 10; }
    std::string columnTitle(int column) const override { return "Kolumn " + std::to_string(column); }
    bool isEmphasised(int) const override { return false; }
    std::string rowName(int row) const override { return "Aktie " + std::to_string(row); }
    std::string rowCode(int row) const override { return "A" + std::to_string(row); }
    std::string cellText(int row, int column) const override {
        // With ten columns, each cell gets a number of its own: row 3, column 2 gives 32.50, and
        // row 4 starts at 40.50.
        return std::to_string(row * 10 + column) + ".50";
    }
    std::vector<int> markedRows() const override { return {}; }

private:
    int rows_;
};

bench::Body printRows(int count) {
    return [count](benchmark::State& state) {
        test::App app;
        DocumentFrame frame;
        WinPrinter printer(app.context.ini());
        const NumberTable table(count);
        for (auto _ : state) {
            printTable(printer, table, false, true);
            state.PauseTiming();
            clearPrinted(app.world);
            state.ResumeTiming();
        }
    };
}

/// A chart of 5,000 bars in a window of the size of a printed chart's cell.
struct BigChart {
    // The chart is opened from the desk inside the initialiser list, which works only because desk
    // is declared before chart. The reference is to a chart opened by that desk, so it must not be
    // used after the desk is gone.
    BigChart() : chart(open(desk)) {
        chart.setClientSize(1200, 800);
        // The message loop is turned after the resize and before any timing starts, so what it
        // handles is not charged to the first pass.
        test::ChartDesk::turnLoop();
    }

    // Static, because it runs while the object is still being built and may use only the desk
    // passed to it. The prices are added before the chart that shows them is opened.
    static MultiChart& open(test::ChartDesk& desk) {
        desk.addWave("ALFA", 5000);
        return desk.open(test::priceChartSpec("ALFA"));
    }

    test::ChartDesk desk;
    MultiChart& chart;
};

/// The drawing of the page; handing the recorded page to the device, here a PDF file, is the device's.
void printBigChart(benchmark::State& state) {
    BigChart big;
    WinPrinter printer(big.desk.context.ini());
    for (auto _ : state) {
        VPort* port = printer.beginPrinting();
        const ChartPage page = chartPage(printer.pageSize(), 30, true);
        // The grid is one by one, so cell 0 is the page's only cell and the chart gets all of it.
        big.chart.drawInto(chartGrid(page, 1, 1).cell(page, 0), *port, true);
        // The clock stops before endPrinting, so that only beginPrinting, the layout and the
        // drawing are counted.
        state.PauseTiming();
        printer.endPrinting();
        clearPrinted(big.desk.world);
        state.ResumeTiming();
    }
}

void paintBigChart(benchmark::State& state) {
    BigChart big;
    for (auto _ : state)
        big.chart.invalidate(std::nullopt, true);
}

// The work grows tenfold, and 12.0 leaves a fifth above that for costs that do not follow the size
// exactly.
const bench::Ratio charts{"print 40 charts on 2 x 2, against 4", 12.0, printCharts(40), printCharts(4)};
const bench::Ratio lines{"print 100,000 lines, against 10,000", 12.0, printLines(100'000),
                         printLines(10'000)};
const bench::Ratio rows{"print a table of 3,000 rows, against 300", 12.0, printRows(3000), printRows(300)};
const bench::Ratio page{"print a page with a chart of 5,000 bars, against painting it in its window", 3.0,
                        printBigChart, paintBigChart};

}  // namespace
}  // namespace morvalen
