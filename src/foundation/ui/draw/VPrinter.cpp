#include "foundation/ui/draw/VPrinter.h"

#include <QPrinterInfo>

#include "base/DirectoryPath.h"
#include "foundation/ui/draw/device/PrinterCanvas.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"
#include "platform/IniFile.h"

namespace morvalen {

VPrinter::VPrinter() : VPrinter(std::string_view()) {
    openConfiguredDevice();
}

VPrinter::VPrinter(std::string_view documentName)
    : documentName_(documentName.empty() ? "Document" : documentName) {}

// The value is "device, driver, port"; the desktop knows the last two from the first.
bool VPrinter::openConfiguredDevice() {
    const std::string value =
        IniFile(directoryPath(DirectoryKind::Settings) + "morvalen40.ini").getString("windows", "Device");
    return !value.empty() && setDevice(defaultPrinterSetup(value.substr(0, value.find(','))));
}

bool VPrinter::setDevice(const PrinterSetup& setup) {
    ui::application();
    device_.reset();
    PrinterSetup job = setup;
    job.outputFile = jobOutputFile(setup);
    if (job.outputFile.empty() && QPrinterInfo::printerInfo(ui::toQString(job.deviceName)).isNull())
        return false;
    device_ = std::make_shared<ui::PrinterCanvas>(job, documentName_);
    // A desktop printer makes every document a job of its own, and the pretend printer a file of its own.
    if (job.outputFile != setup.outputFile)
        device_->giveEachDocumentItsFile(setup);
    device_->setAbortCheck(goOn_);
    return true;
}

void VPrinter::setAbortCheck(std::function<bool()> goOn) {
    goOn_ = std::move(goOn);
    if (device_)
        device_->setAbortCheck(goOn_);
}

void VPrinter::newPage() {
    if (device_)
        device_->endPage();
}

bool VPrinter::wasPrinted() const {
    return device_ && device_->wasPrinted();
}

VSize VPrinter::getSize() const {
    return device_ ? device_->size() : VSize{};
}

std::shared_ptr<ui::Canvas> VPrinter::canvas() {
    return device_;
}

}  // namespace morvalen
