// The distance between two dates in years of weekdays, by which trend lines and alarm levels grow.
#pragma once

#include "foundation/core/Time.h"

namespace morvalen {

/// The days from Monday to Friday since the first of January, both ends included.
[[nodiscard]] int weekdaysToDate(Time date);

/// Each weekday is an equal share of its own year. Negative when `to` is the earlier one.
[[nodiscard]] double tradingYearsBetween(Time from, Time to);

}  // namespace morvalen
