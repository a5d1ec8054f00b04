// Figures per share and year, computed from an instrument's reports.
#pragma once

#include "database/reports/JReportFile.h"
#include "database/reports/ReportCalls.h"

#include <optional>
#include <span>

namespace morvalen::db {

/// Fills `years`, which is not empty, with the years up to the newest one that has a full-year report, and
/// answers the figure per share of the latest report. Nothing when no report or no set of accounts fits.
[[nodiscard]] std::optional<float> shareFigures(const JReportFile& reports, int defaultMode, int currentYear,
                                                std::span<TradvisYear> years);

}  // namespace morvalen::db
