/*
 * Answers questions about printers and paper from Qt, or from the pretend printer when a folder is
 * configured for it. Lengths are held in hundredths of a millimetre and converted at the border to
 * Qt, which works in millimetres here. Functions that ask Qt about printers call
 * `ui::application()` first, directly or through `infoOf`.
 */
#include "foundation/ui/draw/PrinterSetup.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinterInfo>

#include "base/PretendPrinter.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/device/PrinterCanvas.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr double UnitsPerMillimetre = 100;

PageMargins fromMillimetres(const QMarginsF& millimetres) {
    const QMargins margins = (millimetres * UnitsPerMillimetre).toMargins();
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// Overwrites only paper, orientation and margins; device name, copies and the rest stay. The
// layout is a copy because its units are changed, so that both sets of margins read as
// millimetres. A4 is 210 by 297 mm and becomes 21000 by 29700, also when landscape, as the page
// size stays upright.
void takePaper(PrinterSetup& setup, QPageLayout layout) {
    layout.setUnits(QPageLayout::Millimeter);
    setup.paperSize =
        ui::fromQSize((layout.pageSize().size(QPageSize::Millimeter) * UnitsPerMillimetre).toSize());
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    setup.margins = fromMillimetres(layout.margins());
    setup.minimumMargins = fromMillimetres(layout.minimumMargins());
}

// The name alone is not enough: without a configured folder, a desktop printer of the same name is
// treated as a real one. A true result also means that the folder can be dereferenced.
bool isPretend(std::string_view deviceName) {
    return deviceName == pretendPrinterName && pretendPrinterFolder();
}

QPrinterInfo infoOf(std::string_view deviceName) {
    ui::application();
    return QPrinterInfo::printerInfo(ui::toQString(deviceName));
}

}  // namespace

std::vector<std::string> installedPrinters() {
    if (pretendPrinterFolder())
        return {std::string(pretendPrinterName)};
    ui::application();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(ui::fromQString(name));
    return names;
}

std::string defaultPrinterName() {
    if (pretendPrinterFolder())
        return std::string(pretendPrinterName);
    ui::application();
    return ui::fromQString(QPrinterInfo::defaultPrinterName());
}

bool isPrinterReady(std::string_view deviceName) {
    if (isPretend(deviceName))
        return files::isFolder(*pretendPrinterFolder());
    const QPrinterInfo info = infoOf(deviceName);
    return !info.isNull() && info.state() != QPrinter::Error;
}

std::string printerDriverName(std::string_view deviceName) {
    // The pretend printer gets a null info, so its own name is returned below.
    const QPrinterInfo info = isPretend(deviceName) ? QPrinterInfo() : infoOf(deviceName);
    const std::string model = info.isNull() ? std::string() : ui::fromQString(info.makeAndModel());
    return model.empty() ? std::string(deviceName) : model;
}

PrinterSetup defaultPrinterSetup(std::string_view deviceName) {
    PrinterSetup setup;
    setup.deviceName = deviceName;
    if (isPretend(deviceName)) {
        // A margin of 10 mm on each side; the paper stays at the default of `PrinterSetup`.
        setup.minimumMargins = setup.margins = {1000, 1000, 1000, 1000};
        return setup;
    }
    // For an unknown printer the setup keeps its defaults apart from the name.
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
    // Returning here leaves `setup` untouched, since the dialog has worked on `printer` alone.
    if (QPageSetupDialog(&printer, QApplication::activeWindow()).exec() != QDialog::Accepted)
        return false;
    takePaper(setup, printer.pageLayout());
    return true;
}

std::optional<VSize> paperOfCode(int code) {
    const QPageSize::PageSizeId id = QPageSize::id(code);
    // Qt answers Custom for a number it does not know, so Custom is accepted only for its own
    // number. Zero is refused because `paperCode` uses it for a size without a number.
    if (code <= 0 || (id == QPageSize::Custom && code != QPageSize::windowsId(QPageSize::Custom)))
        return std::nullopt;
    return ui::fromQSize((QPageSize(id).size(QPageSize::Millimeter) * UnitsPerMillimetre).toSize());
}

int paperCode(VSize paper) {
    const QSizeF millimetres = ui::toQSize(paper).toSizeF() / UnitsPerMillimetre;
    // The match allows small differences and either orientation, so 21000 by 29700 and 29700 by
    // 21000 both give 9.
    const QPageSize page(millimetres, QPageSize::Millimeter, {}, QPageSize::FuzzyOrientationMatch);
    return page.id() == QPageSize::Custom ? 0 : page.windowsId();
}

std::string jobOutputFile(const PrinterSetup& setup) {
    // A file named in the setup wins even on the pretend printer; for a real printer without one
    // the result is empty.
    if (!setup.outputFile.empty() || !isPretend(setup.deviceName))
        return setup.outputFile;
    return nextPretendJobFile(*pretendPrinterFolder());
}

}  // namespace morvalen
