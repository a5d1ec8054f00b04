/*
 * Prints an edit box's lines as one job: beginPrinting() gives the port, the heading font gives
 * the line height, and textPages() turns that into a layout. A single line counter then runs
 * through the pages until endPrinting() closes the job.
 */
#include "app/dialogs/print/TextPrint.h"

#include <algorithm>

#include "app/dialogs/print/PageTexts.h"
#include "app/dialogs/print/PrintTexts.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/dialogs/print/WinPrinter.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr std::size_t longestLine = 1023;
constexpr std::size_t tabStop = 8;

// A tab fills up to the next multiple of eight, counted in the expanded text: "ab\tc" has two
// characters before the tab, gets six spaces, and puts c at column 8.
std::string expandTabs(std::string_view line) {
    std::string expanded;
    for (const char character : line) {
        if (character == '\t')
            expanded.append(tabStop - expanded.size() % tabStop, ' ');
        else
            expanded += character;
    }
    return expanded;
}

}  // namespace

// With a page 3000 wide and 4000 high and lines of 100, left is 160, top 120 and firstLine 320, so
// (4000 - 320 - 120) / 100 gives 35 lines a page. The page count rounds up: 36 lines take two
// pages.
TextPages textPages(VSize page, int lineHeight, int lineCount) {
    TextPages pages;
    pages.left = page.height / 25;
    pages.top = page.width / 25;
    pages.firstLine = pages.top + 2 * lineHeight;
    pages.linesPerPage = std::max(1, (page.height - pages.firstLine - pages.top) / std::max(1, lineHeight));
    pages.pages = std::max(1, (lineCount + pages.linesPerPage - 1) / pages.linesPerPage);
    return pages;
}

int printText(WinPrinter& printer, const VEditBox& control, std::string_view title, std::string_view face,
              int pointSize, bool bold, bool italic) {
    const BusyScope busy;
    VPort* port = printer.beginPrinting();
    if (!port)
        return 0;
    const VFont heading(face.empty() ? VFont().faceName() : face, pointSize, true, false);
    port->useFont(heading);
    const int lineHeight = port->textExtent("W").height;
    const VSize page = printer.pageSize();
    const int lineCount = control.lineCount();
    const TextPages layout = textPages(page, lineHeight, lineCount);
    port->drawText(std::string(title) + "   " + printingTime(),
                   VRectangle(layout.left, layout.top, page.width, layout.top + lineHeight),
                   TextFormat::SingleLine);

    // Keeps the heading's face and size, so the line height measured above also spaces the body.
    VFont body = heading;
    body.setBold(bold);
    body.setItalic(italic);
    port->useFont(body);
    int line = 0;
    for (int number = 1; number <= layout.pages; ++number) {
        printer.setStatusText(formatText(text(Text::PrintingPage), number, layout.pages));
        // The first page is already open, with the heading on it.
        if (number > 1)
            printer.newPage();
        for (int y = layout.firstLine, onPage = 0; onPage < layout.linesPerPage && line < lineCount;
             ++onPage, ++line, y += lineHeight) {
            std::string shown = control.lineText(line);
            shown.resize(std::min(shown.size(), longestLine));
            port->drawText(expandTabs(shown), VRectangle(layout.left, y, page.width, y + lineHeight),
                           TextFormat::SingleLine);
        }
    }
    printer.setStatusText(text(Text::PrintingText));
    printer.endPrinting();
    return 0;
}

}  // namespace morvalen
