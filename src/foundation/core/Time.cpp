// Calendar arithmetic on the packed time word.
#include "foundation/core/Time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/Clock.h"

namespace morvalen {
namespace {

// Moves packed times by calendar units and measures the distance between two of them. Moves go
// through moved(), which reduces the unit to seconds, days or months; seconds carry whole days
// into moveDays(), and new dates are written by onDate(), which finds a year that the form cannot
// hold. A failed move comes back as an empty optional, and add() and subtract() then return the
// original value. Distances rest on dayNumber() and the minute of the day.
constexpr int secondsPerDay = 86400;
constexpr int minutesPerDay = 1440;
constexpr int tradingMinutes = 480;
constexpr int closingMinute = 17 * 60;
constexpr int lastYear = 32767;

constexpr std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    // Division cuts toward zero, so a negative remainder takes one more off. The divisor must be
    // positive.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

constexpr int firstDayOf(int year, int month) {
    using namespace std::chrono;
    const sys_days first = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / 1;
    return static_cast<int>(first.time_since_epoch().count());
}

int minuteOfDay(Time time) {
    return time.getHour() * 60 + time.getMinute();
}

/// `time` on another date, or nothing when its form cannot hold the year.
std::optional<Time> onDate(Time time, int year, int month, int day) {
    time.setYear(year);
    time.setMonth(month);
    time.setDay(day);
    // The setters mask, so a year beyond the form wraps: with a time of day, 2054 reads back as
    // 1990.
    return time.getYear() == year ? std::optional(time) : std::nullopt;
}

std::optional<Time> moveMonths(Time time, std::int64_t count) {
    // Counts months from January of year 0: 2024-01-31 plus one month is 24289, which is year 2024
    // with remainder 1, so February, and the day drops to 29.
    const std::int64_t months = time.getYear() * 12 + time.getMonth() - 1 + count;
    if (months < 0 || months / 12 > lastYear)
        return std::nullopt;
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return onDate(time, year, month, std::min(time.getDay(), Time::daysInMonth(year, month)));
}

std::optional<Time> moveDays(Time time, std::int64_t count) {
    // A move within one day arrives here with 0 from moveSeconds() and must not shift a special
    // value to a real date.
    if (count == 0)
        return time;
    // The special values have month 0. Counted from their New Year's Day, a walk from one gets going.
    const int month = std::clamp(time.getMonth(), 1, 12);
    const int day = time.getMonth() == 0 ? 1 : time.getDay();
    const std::int64_t target = firstDayOf(time.getYear(), month) + day - 1 + count;
    if (target < firstDayOf(0, 1) || target > firstDayOf(lastYear, 12) + 30)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(target))};
    return onDate(time, static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                  static_cast<int>(static_cast<unsigned>(date.day())));
}

std::optional<Time> moveSeconds(Time time, std::int64_t count) {
    // A plain date moves only by the whole days in the count: 36 hours move it one day, 23 hours
    // none.
    if (!time.hasTimeOfDay())
        return moveDays(time, count / secondsPerDay);
    const std::int64_t total = minuteOfDay(time) * 60 + time.getSecond() + count;
    // Thirty minutes before 00:10 the total is -1200, which gives day -1 and second 85200, or
    // 23:40 the day before.
    const std::int64_t days = floorDivide(total, secondsPerDay);
    const int second = static_cast<int>(total - days * secondsPerDay);
    time.setHour(second / 3600);
    time.setMinute(second / 60 % 60);
    time.setSecond(second % 60);
    return moveDays(time, days);
}

std::optional<Time> moved(Time time, TimeUnit unit, std::int64_t count) {
    if (count == 0)
        return time;
    switch (unit) {
    // Seconds are stored in halves, so one step forward would be lost: 10 + 1 packs as 5 and reads
    // back as 10.
    case TimeUnit::Seconds: return moveSeconds(time, std::abs(count) == 1 ? 2 * count : count);
    case TimeUnit::Minutes: return moveSeconds(time, 60 * count);
    case TimeUnit::Hours: return moveSeconds(time, 3600 * count);
    case TimeUnit::Days: return moveDays(time, count);
    case TimeUnit::Weeks: return moveDays(time, 7 * count);
    case TimeUnit::Months: return moveMonths(time, count);
    case TimeUnit::Quarters: return moveMonths(time, 3 * count);
    case TimeUnit::Thirds: return moveMonths(time, 4 * count);
    case TimeUnit::Years: return moveMonths(time, 12 * count);
    }
    return std::nullopt;
}

// The result is signed, as difference() passes its values unsorted. Months compare calendar fields
// alone, so 31 January to 1 February is one month; hours likewise ignore the minutes.
std::int64_t unitsBetween(Time earlier, Time later, TimeUnit unit) {
    const std::int64_t days = later.dayNumber() - earlier.dayNumber();
    const std::int64_t minutes = days * minutesPerDay + minuteOfDay(later) - minuteOfDay(earlier);
    const int years = later.getYear() - earlier.getYear();
    const int months = 12 * years + later.getMonth() - earlier.getMonth();
    switch (unit) {
    case TimeUnit::Seconds: return minutes * 60 + later.getSecond() - earlier.getSecond();
    case TimeUnit::Minutes: return minutes;
    case TimeUnit::Hours: return days * 24 + later.getHour() - earlier.getHour();
    case TimeUnit::Days: return days;
    case TimeUnit::Weeks: return days / 7;
    case TimeUnit::Months: return months;
    case TimeUnit::Quarters: return months / 3;
    case TimeUnit::Thirds: return months / 4;
    case TimeUnit::Years: return years;
    }
    return 0;
}

int tradingMinutesLeft(Time time) {
    // Gives 480 up to 09:00, 300 at 12:00 and 0 from 17:00 on.
    return std::clamp(closingMinute - minuteOfDay(time), 0, tradingMinutes);
}

}  // namespace

Time Time::now() {
    const LocalTime local = localNow();
    return dateTime(local.year, local.month, local.day, local.hour, local.minute, local.second);
}

int Time::dayOfYear() const {
    static constexpr std::array daysBefore{-1, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The month field can hold up to 15, which would index past the table. Entry 0 serves the
    // special values.
    const int month = std::min(getMonth(), 12);
    const int leapDay = month > 2 && isLeapYear(getYear()) ? 1 : 0;
    return daysBefore[static_cast<std::size_t>(month)] + leapDay + getDay();
}

int Time::dayNumber() const {
    return firstDayOf(getYear(), 1) + dayOfYear() - 1;
}

int Time::weekday() const {
    constexpr int aMonday = firstDayOf(2024, 1);
    // Days before the reference Monday leave a negative remainder: 2023-12-31 gives -1, then 6, a
    // Sunday.
    return ((dayNumber() - aMonday) % 7 + 7) % 7;
}

Time Time::startOfWeek() const {
    Time monday = subtract(TimeUnit::Days, weekday());
    monday.setHour(0);
    monday.setMinute(0);
    monday.setSecond(0);
    return monday;
}

Time Time::add(TimeUnit unit, int count) const {
    return moved(*this, unit, count).value_or(*this);
}

Time Time::subtract(TimeUnit unit, int count) const {
    // Negated in 64 bits, because the smallest int has no positive counterpart.
    return moved(*this, unit, -std::int64_t{count}).value_or(*this);
}

int Time::daysBetween(Time other) const {
    return std::abs(dayNumber() - other.dayNumber());
}

int Time::difference(Time other, TimeUnit unit) const {
    const std::int64_t units = std::abs(unitsBetween(*this, other, unit));
    return static_cast<int>(std::min<std::int64_t>(units, std::numeric_limits<int>::max()));
}

float Time::fractionalDays(Time other, bool trading) const {
    const int days = daysBetween(other);
    if (!hasTimeOfDay() || !other.hasTimeOfDay())
        return static_cast<float>(days);
    // Order matters, as the minutes are signed against the whole days: 18:00 to 06:00 the next day
    // is 1 - 720 / 1440 = 0.5.
    const auto [earlier, later] = std::minmax(*this, other);
    int minutes = minuteOfDay(later) - minuteOfDay(earlier);
    if (trading) {
        // From 15:00 to 10:00 the next day, 120 - 420 gives -300, and 1 - 300 / 480 is 0.375 of a
        // trading day, or 180 minutes.
        minutes = days == 0 ? std::min(minutes, tradingMinutes)
                            : tradingMinutesLeft(earlier) - tradingMinutesLeft(later);
    }
    const double dayLength = trading ? tradingMinutes : minutesPerDay;
    return static_cast<float>(days + minutes / dayLength);
}

}  // namespace morvalen
