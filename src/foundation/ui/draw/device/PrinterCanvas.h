// The pages of a print job. Private to the window library.
#pragma once

#include <QPicture>
#include <QPrinter>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/ui/draw/PrinterSetup.h"
#include "foundation/ui/draw/device/PainterCanvas.h"

namespace morvalen::ui {

/// Points `printer` at the device and the paper of `setup`, with the least margins that the device allows.
void applySetup(QPrinter& printer, const PrinterSetup& setup);

/// Qt cannot call back a job that it has begun, so the pages are recorded and printed when the document ends.
class PrinterCanvas final : public PainterCanvas {
public:
    PrinterCanvas(const PrinterSetup& setup, std::string_view documentName);
    ~PrinterCanvas() override;

    void setAbortCheck(std::function<bool()> goOn) { goOn_ = std::move(goOn); }
    /// Each document goes to the file that `setup` names for a job when it is printed, as on the pretend
    /// printer.
    void giveEachDocumentItsFile(const PrinterSetup& setup) { eachDocument_ = setup; }
    void endPage();
    [[nodiscard]] bool wasPrinted() const { return printed_; }

    void end() override;
    [[nodiscard]] DeviceKind kind() const override { return DeviceKind::Printer; }
    [[nodiscard]] VSize size() const override { return {printer_.width(), printer_.height()}; }
    [[nodiscard]] int dotsPerInch() const override { return PrinterDotsPerInch; }

private:
    [[nodiscard]] QPaintDevice& device() override { return page_; }
    void aboutToDraw() override { pageUsed_ = true; }
    void keepPage();
    [[nodiscard]] bool print();

    QPrinter printer_{QPrinter::HighResolution};
    std::function<bool()> goOn_;
    std::optional<PrinterSetup> eachDocument_;
    std::vector<QPicture> pages_;
    QPicture page_;
    bool pageUsed_ = false;
    bool aborted_ = false;
    bool printed_ = false;
};

}  // namespace morvalen::ui
