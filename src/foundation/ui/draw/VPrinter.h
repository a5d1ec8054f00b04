// A printer as a display: opening a port on it starts a document, and closing the port ends it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/ui/draw/PrinterSetup.h"
#include "foundation/ui/draw/VDisplay.h"

namespace morvalen {

namespace ui {
class PrinterCanvas;
}

/// Coordinates are dots of 1/300 inch from the corner of the printable area. Without a device no port opens.
class VPrinter : public VDisplay {
public:
    V_CLASS(VPrinter, VDisplay);

    /// Takes its device from the settings file.
    VPrinter();
    /// Has no device yet. An empty name stands for "Document".
    explicit VPrinter(std::string_view documentName);

    [[nodiscard]] const std::string& documentName() const { return documentName_; }

    bool openConfiguredDevice();
    /// False, leaving no device, when there is no such printer. The setup's margins are the caller's to keep.
    bool setDevice(const PrinterSetup& setup);
    void releaseDevice() { device_.reset(); }

    /// `goOn` is asked at the end of every page. Once it has answered false, the document is thrown away.
    void setAbortCheck(std::function<bool()> goOn);
    /// Ends the page. A call after the last page adds no empty sheet.
    void newPage();
    /// Whether the last document was handed to the device.
    [[nodiscard]] bool wasPrinted() const;

    /// The printable area.
    [[nodiscard]] VSize getSize() const override;
    [[nodiscard]] std::shared_ptr<ui::Canvas> canvas() override;

private:
    std::string documentName_;
    std::function<bool()> goOn_;
    std::shared_ptr<ui::PrinterCanvas> device_;
};

}  // namespace morvalen
