// Between alarm levels and the trend lines of charts, in both directions.
#pragma once

#include "app/charts/alarms/GuardLevel.h"
#include "app/charts/drawings/TrendLine.h"

namespace morvalen {

/// The part of a level that lies on a time axis, whose last `extraBars` dates are in the future.
[[nodiscard]] std::optional<ShownLevel::Span> fitGuardLevel(const GuardLevel& level, const TimeVec& dates,
                                                            int extraBars);

/// What a level adds to the status text of its line.
[[nodiscard]] std::string describeLevel(const GuardLevel& level);

/// Gives the terms the start and the growth of the line, and its end if that lies ahead.
void takeTermsFromLine(AlarmTerms& terms, const TrendLine& line, int extraBars);

}  // namespace morvalen
