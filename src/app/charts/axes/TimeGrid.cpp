#include "app/charts/axes/TimeGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace morvalen {
namespace {

constexpr std::int64_t secondsPerDay = 24 * 3600;

/// The length of each unit: in seconds up to weeks, and then in months.
constexpr std::array<std::int64_t, 9> unitLengths{1, 60, 3600, secondsPerDay, 7 * secondsPerDay, 1, 3, 4, 12};

std::int64_t secondsOf(Time time) {
    return time.dayNumber() * secondsPerDay + time.getHour() * 3600 + time.getMinute() * 60 +
           time.getSecond();
}

/// A month is over on the anchor's day of the next one, or on that month's last day when it is shorter.
std::int64_t wholeMonthsSince(Time anchor, Time time) {
    const int months = (time.getYear() - anchor.getYear()) * 12 + time.getMonth() - anchor.getMonth();
    return time.getDay() < std::min(anchor.getDay(), time.daysInMonth()) ? months - 1 : months;
}

/// The number of the last grid time that `time` has reached, where the anchor has number 0.
std::int64_t stepsSince(Time anchor, Time time, const TimeGrid& grid) {
    const std::int64_t length = unitLengths.at(static_cast<std::size_t>(grid.unit)) * grid.step;
    const std::int64_t elapsed =
        grid.unit >= TimeUnit::Months ? wholeMonthsSince(anchor, time) : secondsOf(time) - secondsOf(anchor);
    return elapsed / length - (elapsed % length < 0 ? 1 : 0);
}

/// A day or week grid of a daily axis begins its walk with a line at the first bar, unless an anchor after
/// that bar puts it between two grid times.
bool marksFirstBar(Time anchor, Time first, const TimeGrid& grid) {
    if (first.hasTimeOfDay() || (grid.unit != TimeUnit::Days && grid.unit != TimeUnit::Weeks))
        return false;
    const std::int64_t daysAhead = anchor.dayNumber() - first.dayNumber();
    const std::int64_t stepDays = (grid.unit == TimeUnit::Weeks ? 7 : 1) * std::int64_t{grid.step};
    return daysAhead <= 0 || daysAhead % stepDays == 0;
}

}  // namespace

std::vector<int> gridBars(const TimeGrid& grid, const TimeVec& dates, int first, int last) {
    const Time anchor = grid.last ? dates.at(dates.lastIndex()) : grid.reference;
    std::vector<int> bars;
    if (!grid.on || grid.step <= 0 || !anchor.isValid())
        return bars;
    if (first <= 0 && dates.lastIndex() >= 0 && marksFirstBar(anchor, dates[0], grid))
        bars.push_back(0);
    for (int bar = std::max(first, 1); bar <= std::min(last, dates.lastIndex()); ++bar) {
        if (stepsSince(anchor, dates[bar], grid) > stepsSince(anchor, dates[bar - 1], grid))
            bars.push_back(bar);
    }
    return bars;
}

}  // namespace morvalen
