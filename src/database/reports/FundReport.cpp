/*
 * Puts fund reports in order of fiscal year and closing month, then fills in their cumulative
 * factors and missing period dates. It also converts values for storage, where NaN stands for
 * undefined.
 */
#include "database/reports/FundReport.h"

#include "foundation/core/Undefined.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>

namespace morvalen {

namespace {

/// A factor at or below this stands for "no change".
constexpr float smallestFactor = 0.001F;

/// The month in which a period ends; outside 1 to 12 for a code that names no period.
int closingMonth(int periodCode) {
    // The sign is ignored. Codes 2 and 3 give months 12 and 6, 4 to 7 give 12, 9, 6 and 3, and 8
    // to 19 give 12 down to 1.
    const int code = std::abs(periodCode);
    if (code == 1 || (code >= 20 && code <= 22))
        return 12;
    if (code == 2 || code == 3)
        return 24 - 6 * code;
    if (code >= 4 && code <= 7)
        return 24 - 3 * code;
    return 20 - code;
}

int sortKey(const FundReport& report) {
    // Fiscal year 2023 with code 5 gives 20230905.
    return report.fiscalYear * 10000 + closingMonth(report.periodCode) * 100 + std::abs(report.periodCode);
}

void completePeriodDate(FundReport& report) {
    if (report.periodDate.getYear() != 0)
        return;
    int month = closingMonth(report.periodCode);
    if (month < 1 || month > 12)
        month = report.periodDate.getMonth();
    const int lastDay = std::max(Time::daysInMonth(report.fiscalYear, month), 0);
    report.periodDate = Time::date(report.fiscalYear, month, lastDay);
}

}  // namespace

double toStoredValue(float value) {
    return isDefined(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

float fromStoredValue(double value) {
    // A NaN fails the comparison and becomes undefined, like a value too large for a float.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : undefinedFloat;
}

void arrangeReports(std::vector<FundReport>& reports) {
    std::ranges::stable_sort(reports, {}, sortKey);
    float product = 1;
    // Runs from the last report back, so each product covers its own and all later factors: 2, 1,
    // 0.5 gives 1, 0.5, 0.5.
    for (FundReport& report : std::views::reverse(reports)) {
        if (report.factor > smallestFactor)
            product *= report.factor;
        report.cumulativeFactor = product;
        completePeriodDate(report);
    }
}

}  // namespace morvalen
