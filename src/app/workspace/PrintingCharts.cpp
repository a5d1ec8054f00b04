// Printing the open charts: as they stand in the frame, or collected in a grid over as many pages as needed.
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/print/PageTexts.h"
#include "app/dialogs/print/PrintTexts.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/host/AppContext.h"
#include "app/workspace/ChartPrinting.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr int printFontSize = 8;

/// The header, the footer box, the notice and the comment of a page.
void drawPageFrame(VPort& port, const ChartPage& page, const std::string& header, const std::string& notice,
                   const std::string& comment) {
    constexpr TextFormat oneLine = TextFormat::SingleLine | TextFormat::VCentre;
    port.drawText(header, page.header(), oneLine);
    const VRectangle footer = page.footer();
    port.rectangle(footer, ShapeParts::Outline);
    // With a usable width of 1000, a letter of 10, a notice of 200 and no side margin, the notice
    // runs from 790 to 990 and the comment from 10 to 780. That leaves one letter's width between
    // them and at either end.
    const int letterWidth = port.textExtent("X").width;
    const int noticeWidth = port.textExtent(notice).width;
    port.drawText(notice,
                  VRectangle::fromSize(page.usableWidth - noticeWidth - letterWidth, footer.top, noticeWidth,
                                       footer.height()),
                  oneLine);
    if (!comment.empty())
        port.drawText(comment,
                      VRectangle::fromSize(page.sideMargin + letterWidth, footer.top,
                                           page.usableWidth - 3 * letterWidth - noticeWidth, footer.height()),
                      oneLine);
}

std::string chartTitle(const MultiChartGeneral& chart) {
    return chart.getSpec().textOr("title");
}

}  // namespace

// Bold is compared as well, since the font made here is never bold.
void PresBag::setPrintFont(VPort& port, std::string_view face) {
    const VFont& current = port.font();
    if (current.faceName() != face || current.getPointSize() != printFontSize || current.isBold())
        port.useFont(VFont(face, printFontSize, false, false));
}

void PresBag::printCharts() {
    const std::string header = printedByLine(appContext().ini());
    const std::string notice = text(Text::ChartNotice);

    WinPrinter& printer = programPrinter();
    printer_ = &printer;
    // Clears `printer_` on every way out, the early returns included. Left set, it would make
    // isPrintingCharts answer true for good.
    struct Release {
        PresBag& bag;
        ~Release() { bag.printer_ = nullptr; }
    } release{*this};

    std::vector<VView*> windows;
    for (DocumentWindow* window : documentFrame().documents())
        if (window->isChart())
            windows.push_back(window);
    // The service may be unset, so it is tested before it is called. A running script skips the
    // dialog; otherwise an answer of 0 ends the printing before anything is sent.
    if (!(services.scriptRunning && services.scriptRunning()) && printer.runPrintDialog(windows) == 0)
        return;
    // Messages are handled between charts, so a window may close before its turn. Its pointer then
    // gives null and the chart is skipped.
    std::vector<WindowPointer<MultiChartGeneral>> charts;
    for (VView* window : windows)
        if (auto* chart = dynamic_cast<MultiChartGeneral*>(window))
            charts.emplace_back(chart);

    VNotifier::instance().processPending();
    if (!WinPrinter::hasDefaultPrinter())
        return;
    VPort* port = printer.beginPrinting();
    if (!port)
        return;
    // Must come before chartPage, which works out the page from the height of "X" in this font.
    setPrintFont(*port, text(Text::PrintFontFace));
    const ChartLayout& layout = printer.layout();
    int left = 0, right = 0, top = 0, bottom = 0;
    printer.getMargins(left, right, top, bottom);
    // The left margin alone decides whether the page has margins.
    const ChartPage page = chartPage(printer.pageSize(), port->textExtent("X").height, left != 0);

    // The chart is drawn with a changed bar width, which is put back afterwards because the window
    // on the screen uses it too. A width of 5 and a factor of 1.5 give 7, as the fraction is cut
    // off. A width of 0 or less is left alone.
    const auto draw = [&](MultiChartGeneral& chart, int number, const VRectangle& area, double factor) {
        const int width = chart.drawnBarWidth();
        if (width > 0)
            chart.setDrawnBarWidth(static_cast<int>(width * factor));
        printer.setStatusText(
            formatText(text(Text::PrintingChart), number, chart.getTitle(), chartTitle(chart)));
        chart.drawInto(area, *port, layout.border);
        if (width > 0)
            chart.setDrawnBarWidth(width);
        chart.invalidate();
    };

    if (layout.tile) {
        const ChartGrid grid = chartGrid(page, layout.columns, layout.rows);
        const int perPage = grid.columns * grid.rows;
        int place = 0, number = 0;
        for (std::size_t k = 0; k < charts.size(); ++k) {
            if (place == 0)
                drawPageFrame(*port, page, header, notice, layout.headerText);
            ++number;
            // A closed chart still uses up its number and its place, so the others stay where they
            // would have been.
            if (MultiChartGeneral* chart = charts[k].get()) {
                const VRectangle area = grid.cell(page, place);
                // Each chart has a factor of its own here, from the width of its cell and of its
                // window.
                draw(*chart, number, area, barFactor(layout.wysiwyg, area.width(), chart->getSize().width));
            }
            if (++place == perPage) {
                place = 0;
                // A new page is begun only if more charts follow, or a full last page would be
                // followed by an empty one. With six places, seven charts take two pages and six
                // take one.
                if (k + 1 < charts.size())
                    printer.newPage();
            }
            VNotifier::instance().processPending();
        }
    } else {
        drawPageFrame(*port, page, header, notice, layout.headerText);
        const VSize frame = documentFrame().client().getSize();
        // One factor serves all charts, since they are all scaled by the page's share of the
        // frame.
        const double factor = barFactor(layout.wysiwyg, page.usableWidth, frame.width);
        int number = 0;
        for (const WindowPointer<MultiChartGeneral>& pointer : charts) {
            ++number;
            if (MultiChartGeneral* chart = pointer.get())
                draw(*chart, number, screenPlace(page, frame, chart->getBounds()), factor);
        }
    }
    printer.setStatusText(text(Text::PleaseWait));
    printer.endPrinting();
}

// `printer_` is set before the print dialog opens, so the answer is already true while the user is
// choosing.
bool PresBag::isPrintingCharts() const {
    return printer_ != nullptr || printingActive();
}

}  // namespace morvalen
