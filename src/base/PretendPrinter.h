// The pretend printer: with [Morvalen] pdfPrinter=folder in morvalen.ini, print jobs become numbered PDF
// files of that folder instead of going to a desktop printer.
#pragma once

#include <optional>
#include <string>

namespace morvalen {

/// The folder that morvalen.ini names, ending in a separator; none when the desktop's printers serve.
[[nodiscard]] std::optional<std::string> pretendPrinterFolder();

/// The first of job1.pdf, job2.pdf, ... that the folder does not hold yet.
[[nodiscard]] std::string nextPretendJobFile(const std::string& folder);

}  // namespace morvalen
