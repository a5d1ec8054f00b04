// Placing dated values on the time axis of a run. Dates ascend, and a destination is as long as its axis.
#pragma once

#include <span>

#include "foundation/core/Time.h"

namespace morvalen {

struct DatedValues {
    std::span<const Time> dates;
    std::span<const float> values;
};

/// Writes every entry: the value of the same day, or the undefined float.
void alignPricesToTimeVector(DatedValues source, std::span<const Time> axis, std::span<float> destination);

enum class Aggregation { Weekly, Monthly };

/// Puts a week's value on its Friday, or a month's on its last entry. All other entries stay as they are.
void alignAggregatedPrices(Aggregation aggregation, DatedValues source, std::span<const Time> axis,
                           std::span<float> destination);

/// What becomes of a report's figure. Models give these numbers; any other spreads the period's
/// whole value over its months.
enum class FundConversion { None, SpreadPerMonth, PerPeriod, MonthCount, PerMonth };

/// Converts the first `count` defined entries of `values`. With `cumulative` each is a sum from the start of
/// its fiscal year. `yearEnds` are the dates of the yearly reports.
void convertFundValues(std::span<const Time> axis, std::span<float> values, std::size_t count,
                       FundConversion conversion, std::span<const Time> yearEnds, bool cumulative);

}  // namespace morvalen
