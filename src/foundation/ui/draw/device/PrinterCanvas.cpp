/*
 * Records each page of a document as a QPicture and replays them all on the printer when the last
 * user ends. The base class paints on page_; endPage and the final end move it to pages_ and ask
 * the abort check, whose refusal discards the whole document.
 */
#include "foundation/ui/draw/device/PrinterCanvas.h"

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/window/QtText.h"
#include "platform/Path.h"

namespace morvalen::ui {

void applySetup(QPrinter& printer, const PrinterSetup& setup) {
    if (setup.outputFile.empty()) {
        printer.setPrinterName(toQString(setup.deviceName));
    } else {
        printer.setOutputFileName(QString::fromStdString(path::toNative(setup.outputFile)));
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    printer.setResolution(PrinterDotsPerInch);
    // The paper size is in hundredths of a millimetre: 21000 becomes 210 mm.
    printer.setPageSize(QPageSize(toQSize(setup.paperSize).toSizeF() / 100, QPageSize::Millimeter));
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The least margins are read from the layout, so size and orientation must be set before.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    printer.setColorMode(setup.colour ? QPrinter::Color : QPrinter::GrayScale);
    printer.setCopyCount(std::max(1, setup.copies));
    // Indexed by the value of `duplex`, so the order must match that enumeration.
    constexpr QPrinter::DuplexMode duplexModes[] = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                                                    QPrinter::DuplexShortSide};
    printer.setDuplex(duplexModes[static_cast<int>(setup.duplex)]);
}

PrinterCanvas::PrinterCanvas(const PrinterSetup& setup, std::string_view documentName) {
    applySetup(printer_, setup);
    printer_.setDocName(toQString(documentName));
}

PrinterCanvas::~PrinterCanvas() {
    // page_ is destroyed before the base class's painter, which must have let go of it by then.
    stopPainter();
}

void PrinterCanvas::endPage() {
    if (!isInUse())
        return;
    // The recording has to be finished before it is moved away.
    stopPainter();
    keepPage();
    startPainter();
}

void PrinterCanvas::end() {
    PainterCanvas::end();
    if (isInUse())
        return;
    // A blank last page is dropped, but a document without pages still gets one.
    if (pageUsed_ || pages_.empty())
        keepPage();
    printed_ = !aborted_ && print();
    pages_.clear();
    aborted_ = false;
}

void PrinterCanvas::keepPage() {
    pages_.push_back(std::exchange(page_, QPicture()));
    pageUsed_ = false;
    aborted_ = aborted_ || (goOn_ && !goOn_());
}

bool PrinterCanvas::print() {
    if (eachDocument_)
        printer_.setOutputFileName(QString::fromStdString(path::toNative(jobOutputFile(*eachDocument_))));
    QPainter painter;
    if (!painter.begin(&printer_))
        return false;
    // Replaying scales by the ratio of the resolutions, but the pages are in the printer's dots already.
    painter.scale(1.0 * page_.logicalDpiX() / PrinterDotsPerInch,
                  1.0 * page_.logicalDpiY() / PrinterDotsPerInch);
    for (const QPicture& page : pages_) {
        // Beginning the painter has already opened the first page.
        if (&page != &pages_.front())
            printer_.newPage();
        painter.drawPicture(0, 0, page);
    }
    return painter.end();
}

}  // namespace morvalen::ui
