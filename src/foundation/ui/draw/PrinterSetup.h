// The installed printers, and the choice of printer and paper for a print job.
#pragma once

#include <optional>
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

enum class Duplex { None, LongSide, ShortSide };

struct PrinterSetup {
    std::string deviceName;
    std::string outputFile;         ///< when given, the job becomes this PDF file and needs no printer
    VSize paperSize{21000, 29700};  ///< upright, in hundredths of a millimetre
    bool landscape = false;
    bool colour = true;
    int copies = 1;
    Duplex duplex = Duplex::None;
    PageMargins margins;
    PageMargins minimumMargins;  ///< the edge that the printer cannot reach

    bool operator==(const PrinterSetup&) const = default;
};

/// With [Morvalen] pdfPrinter=folder in morvalen.ini, the desktop's printers give way to this one, which
/// makes each job the next numbered PDF file of the folder. It is ready while the folder exists.
inline constexpr std::string_view pretendPrinterName = "PDF";

[[nodiscard]] std::vector<std::string> installedPrinters();
/// Empty when the desktop has none.
[[nodiscard]] std::string defaultPrinterName();
/// Whether the printer exists and reports no fault.
[[nodiscard]] bool isPrinterReady(std::string_view deviceName);
/// The make and model that the desktop reports, or else the name.
[[nodiscard]] std::string printerDriverName(std::string_view deviceName);
/// The printer with the paper that it is set up for.
[[nodiscard]] PrinterSetup defaultPrinterSetup(std::string_view deviceName);
/// Runs the desktop's dialog for paper, orientation and margins. False when the user cancels.
bool editPageSetup(PrinterSetup& setup);

/// Paper by the numbers of Windows paper sizes (9 is A4), in hundredths of a millimetre. None for an unknown
/// number; 0 for a size that has none.
[[nodiscard]] std::optional<VSize> paperOfCode(int code);
[[nodiscard]] int paperCode(VSize paper);

/// The file that a job on `setup` becomes: its own, or for the pretend printer the next free one.
[[nodiscard]] std::string jobOutputFile(const PrinterSetup& setup);

}  // namespace morvalen
