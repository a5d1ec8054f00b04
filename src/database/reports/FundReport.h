// What an instrument's report file holds.
#pragma once

#include "foundation/core/Time.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace morvalen {

/// The period codes of the reports that cover a whole year.
namespace ReportPeriod {
inline constexpr int Annual = -1;
inline constexpr int Forecast = -20;
inline constexpr int Interim = -21;
}  // namespace ReportPeriod

/// The accounts of one fiscal year and period.
struct FundReport {
    static constexpr int maxValueNumber = 210;

    Time periodDate;  ///< the period's last day; undefined when not set
    Time publishedDate;
    std::int16_t fiscalYear = 0;
    std::int16_t periodCode = 0;
    std::uint8_t periodKind = 0;
    std::map<int, double> values;  ///< by value number, from 1; NaN is undefined
    float factor = 1;              ///< the change in the number of shares
    std::array<float, 2> furtherFactors{};
    float cumulativeFactor = 1;  ///< the product of this and all later reports' factors
};

/// Between a float, which may be undefined, and the double that a report keeps.
[[nodiscard]] double toStoredValue(float value);
[[nodiscard]] float fromStoredValue(double value);

/// Sorts the reports by period, and fills in their cumulative factors and any missing period date.
void arrangeReports(std::vector<FundReport>& reports);

struct ReportFileContents {
    static constexpr std::size_t maxStoredCodeLength = 12;
    static constexpr std::size_t maxReports = 0xFFFF;

    /// The descriptive tables before and after the reports, as stored. Nothing here interprets them.
    std::string leadingTables = std::string(6, '\0');
    std::string noteTable = std::string(2, '\0');

    std::uint8_t type = 0;
    std::int16_t kind = 0;
    std::string storedCode;  ///< the instrument whose reports stand for this one's, if any
    std::vector<FundReport> reports;
};

}  // namespace morvalen
