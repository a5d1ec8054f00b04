// The installed printers, and the choice of printer and paper for a print job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

inline constexpr int PrinterDotsPerInch = 300;

/// In hundredths of a millimetre.
struct PageMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PageMargins&) const = default;
};

struct PrinterSetup {
    std::string deviceName;
    std::string outputFile;         ///< when given, the job becomes this PDF file and needs no printer
    VSize paperSize{21000, 29700};  ///< upright, in hundredths of a millimetre
    bool landscape = false;
    bool colour = true;
    int copies = 1;
    PageMargins margins;
    PageMargins minimumMargins;  ///< the edge that the printer cannot reach

    bool operator==(const PrinterSetup&) const = default;
};

[[nodiscard]] std::vector<std::string> installedPrinters();
/// Empty when the desktop has none.
[[nodiscard]] std::string defaultPrinterName();
/// Whether the printer exists and reports no fault.
[[nodiscard]] bool isPrinterReady(std::string_view deviceName);
/// The printer with the paper that it is set up for.
[[nodiscard]] PrinterSetup defaultPrinterSetup(std::string_view deviceName);
/// Runs the desktop's dialog for paper, orientation and margins. False when the user cancels.
bool editPageSetup(PrinterSetup& setup);

}  // namespace morvalen
