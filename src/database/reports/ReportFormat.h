// The bytes of a report file.
#pragma once

#include "database/reports/FundReport.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvalen::db {

struct DecodedReportFile {
    std::optional<ReportFileContents> contents;  ///< nothing for a damaged file
    int excessValueCount = 0;                    ///< set when the damage is a report with too many values
};

[[nodiscard]] DecodedReportFile decodeReportFile(std::string_view bytes);
[[nodiscard]] std::string encodeReportFile(const ReportFileContents& contents);

}  // namespace morvalen::db
