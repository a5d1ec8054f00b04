/*
 * Counts weekdays by whole weeks and a remainder, and measures dates as shares of their year's
 * weekdays.
 */
#include "app/charts/alarms/TradingYears.h"

#include <algorithm>

namespace morvalen {
namespace {

/// Among the first `days` days from a Monday on.
int weekdaysAmong(int days) {
    return days / 7 * 5 + std::min(days % 7, 5);
}

double shareOfYear(Time date) {
    return static_cast<double>(weekdaysToDate(date)) / weekdaysToDate(Time::date(date.getYear(), 12, 31));
}

}  // namespace

int weekdaysToDate(Time date) {
    const int sinceMonday = Time::date(date.getYear(), 1, 1).weekday();
    // In a year that begins on a Wednesday, January 5 gives 5 - 2 = 3: Wednesday, Thursday and
    // Friday.
    return weekdaysAmong(sinceMonday + date.dayOfYear()) - weekdaysAmong(sinceMonday);
}

double tradingYearsBetween(Time from, Time to) {
    return to.getYear() - from.getYear() + shareOfYear(to) - shareOfYear(from);
}

}  // namespace morvalen
