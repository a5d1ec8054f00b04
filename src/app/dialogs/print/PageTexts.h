// The lines that every printed page of charts and tables carries.
#pragma once

#include <string>

#include "platform/IniFile.h"

namespace morvalen {

/// "2024-06-14 12.00.00", now.
[[nodiscard]] std::string printingTime();
/// "Skriven av Morvalen för Exempel AB    2024-06-14 12.00.00"; without a company, no " för ".
[[nodiscard]] std::string printedByLine(const IniFile& ini);

}  // namespace morvalen
