/*
 * Places dated values on a time axis and turns reported figures into values per period or month.
 * Both alignments walk source and axis forward once through a cursor that compares integer keys,
 * so both must ascend. The conversion works in place: it first collects the periods between
 * reports, then writes over the same values.
 */
#include "app/models/data/Alignment.h"

#include <algorithm>
#include <vector>

#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

constexpr int monthsPerYear = 12;
constexpr int friday = 4;
/// A week's record bears the date of its Sunday.
constexpr int daysFromFridayToSunday = 2;

int monthNumber(Time date) {
    // Consecutive across years, so differences count months: December 2020 is 24252 and January
    // 2021 is 24253.
    return date.getYear() * monthsPerYear + date.getMonth();
}

// The last entry of the axis counts as a month's end even when the month goes on after it.
bool endsMonth(std::span<const Time> axis, std::size_t index) {
    return index + 1 == axis.size() || monthNumber(axis[index + 1]) != monthNumber(axis[index]);
}

/// Hands out the values of a source to one who asks for them in ascending order of their keys.
class Cursor {
public:
    Cursor(DatedValues source, int (*keyOf)(Time)) : source_(source), keyOf_(keyOf) {}

    /// Null when no value has that key.
    const float* take(int key) {
        // Smaller keys are skipped for good, so a key asked for out of order finds nothing.
        while (!atEnd() && keyOf_(source_.dates[next_]) < key)
            ++next_;
        // A value is handed out once: asking again for the same key gives the next entry with that
        // key, or null.
        return !atEnd() && keyOf_(source_.dates[next_]) == key ? &source_.values[next_++] : nullptr;
    }

private:
    bool atEnd() const { return next_ == source_.dates.size(); }

    DatedValues source_;
    int (*keyOf_)(Time);
    std::size_t next_ = 0;
};

int dayNumber(Time date) {
    return date.dayNumber();
}

/// The time between two reports.
struct ReportPeriod {
    std::size_t end = 0;  ///< its entry of the axis
    int months = 0;
    float value = 0;
};

std::vector<ReportPeriod> collectPeriods(std::span<const Time> axis, std::span<const float> values,
                                         std::size_t count, std::span<const Time> yearEnds, bool cumulative) {
    const auto endsYear = [&](std::size_t index) {
        return std::ranges::count(yearEnds, monthNumber(axis[index]), monthNumber) > 0;
    };
    std::vector<ReportPeriod> periods;
    for (std::size_t i = 0; i < axis.size() && periods.size() < count; ++i) {
        if (isUndefined(values[i]))
            continue;
        if (periods.empty()) {
            // No earlier report tells the length of the first period, so a yearly report counts as
            // 12 months and any other as its month's number, 6 for June.
            periods.push_back({i, endsYear(i) ? monthsPerYear : axis[i].getMonth(), values[i]});
            continue;
        }
        const std::size_t before = periods.back().end;
        // A cumulative sum loses what was reported before: 10 in March and 25 in June give 15 for
        // the second period. After a year's end the sum starts afresh, so nothing is taken off.
        const float earlier = cumulative && !endsYear(before) ? values[before] : 0;
        periods.push_back({i, monthNumber(axis[i]) - monthNumber(axis[before]), values[i] - earlier});
    }
    return periods;
}

float convertedValue(const ReportPeriod& period, FundConversion conversion) {
    const auto months = static_cast<float>(period.months);
    switch (conversion) {
    case FundConversion::SpreadPerMonth:
    // Two reports in the same month leave a period of 0 months, which gives the undefined float
    // instead of a division by zero.
    case FundConversion::PerMonth: return period.months > 0 ? period.value / months : undefinedFloat;
    case FundConversion::MonthCount: return months;
    default: return period.value;
    }
}

}  // namespace

void alignPricesToTimeVector(DatedValues source, std::span<const Time> axis, std::span<float> destination) {
    Cursor cursor(source, [](Time date) { return date.toYyyymmdd(); });
    for (std::size_t i = 0; i < axis.size(); ++i) {
        const float* value = cursor.take(axis[i].toYyyymmdd());
        destination[i] = value ? *value : undefinedFloat;
    }
}

void alignAggregatedPrices(Aggregation aggregation, DatedValues source, std::span<const Time> axis,
                           std::span<float> destination) {
    const bool weekly = aggregation == Aggregation::Weekly;
    Cursor cursor(source, weekly ? dayNumber : monthNumber);
    for (std::size_t i = 0; i < axis.size(); ++i) {
        if (weekly ? axis[i].weekday() != friday : !endsMonth(axis, i))
            continue;
        // A Friday with day number 100 looks for the record of day 102.
        const int key = weekly ? dayNumber(axis[i]) + daysFromFridayToSunday : monthNumber(axis[i]);
        if (const float* value = cursor.take(key))
            destination[i] = *value;
    }
}

void convertFundValues(std::span<const Time> axis, std::span<float> values, std::size_t count,
                       FundConversion conversion, std::span<const Time> yearEnds, bool cumulative) {
    // Relies on the order of the enumerators: 0, 1 and numbers outside the enumeration spread over
    // month ends, while 2 to 4 write only at the report's own entry.
    const bool spreads = conversion < FundConversion::PerPeriod || conversion > FundConversion::PerMonth;
    std::size_t start = 0;
    // The periods are complete before the first write, so the differences come from the reported
    // figures and not from converted ones.
    for (const ReportPeriod& period : collectPeriods(axis, values, count, yearEnds, cumulative)) {
        for (std::size_t i = start; i <= period.end; ++i)
            if (spreads ? endsMonth(axis, i) : i == period.end)
                values[i] = convertedValue(period, conversion);
        start = period.end + 1;
    }
}

}  // namespace morvalen
