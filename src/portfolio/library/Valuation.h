// The valuation that turns a portfolio into a chain-linked index: one price record for each calendar day.
#pragma once

#include "foundation/core/Time.h"

namespace morvalen::portfolio {

class Portfolio;

/// The index starts at this value.
inline constexpr float baseValue = 100;
/// A day whose market value is below this gets no record.
inline constexpr double smallestValue = 0.1;
/// How many days after a split its first trading day may lie.
inline constexpr int splitSearchDays = 9;

/// Values the current portfolio from `start`, or with `fromStart` from its own start date after dropping its
/// price file and split adjustments, up to today. The days from the start on are written anew, the day before
/// it is the only one read from the index's file. False when a record cannot be written.
[[nodiscard]] bool calculate(Portfolio& portfolio, Time start, bool fromStart);

}  // namespace morvalen::portfolio
