#include "foundation/ui/draw/PrinterSetup.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinterInfo>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/device/PrinterCanvas.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen {
namespace {

constexpr double UnitsPerMillimetre = 100;

PageMargins fromMillimetres(const QMarginsF& millimetres) {
    const QMargins margins = (millimetres * UnitsPerMillimetre).toMargins();
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

void takePaper(PrinterSetup& setup, QPageLayout layout) {
    layout.setUnits(QPageLayout::Millimeter);
    setup.paperSize =
        ui::fromQSize((layout.pageSize().size(QPageSize::Millimeter) * UnitsPerMillimetre).toSize());
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    setup.margins = fromMillimetres(layout.margins());
    setup.minimumMargins = fromMillimetres(layout.minimumMargins());
}

QPrinterInfo infoOf(std::string_view deviceName) {
    ui::application();
    return QPrinterInfo::printerInfo(ui::toQString(deviceName));
}

}  // namespace

std::vector<std::string> installedPrinters() {
    ui::application();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(ui::fromQString(name));
    return names;
}

std::string defaultPrinterName() {
    ui::application();
    return ui::fromQString(QPrinterInfo::defaultPrinterName());
}

bool isPrinterReady(std::string_view deviceName) {
    const QPrinterInfo info = infoOf(deviceName);
    return !info.isNull() && info.state() != QPrinter::Error;
}

PrinterSetup defaultPrinterSetup(std::string_view deviceName) {
    PrinterSetup setup;
    setup.deviceName = deviceName;
    if (const QPrinterInfo info = infoOf(deviceName); !info.isNull())
        takePaper(setup, QPrinter(info).pageLayout());
    return setup;
}

bool editPageSetup(PrinterSetup& setup) {
    ui::application();
    QPrinter printer;
    ui::applySetup(printer, setup);
    const auto& [left, top, right, bottom] = setup.margins;
    printer.setPageMargins(QMarginsF(left, top, right, bottom) / UnitsPerMillimetre, QPageLayout::Millimeter);
    if (QPageSetupDialog(&printer, QApplication::activeWindow()).exec() != QDialog::Accepted)
        return false;
    takePaper(setup, printer.pageLayout());
    return true;
}

}  // namespace morvalen
