// The trading-day dialog without its window: the order of a day's prices, and where a new, reopened or
// edited day goes in the editor's rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "dbmanager/core/prices/PriceRows.h"

namespace morvalen::kasdb {

/// The first broken rule of the price order, as `CheckPrices` answers.
enum PriceOrder {
    HighBelowLowOrder = 1,
    CloseAboveHighOrder,
    CloseBelowLowOrder,
    OpenAboveHighOrder,
    OpenBelowLowOrder,
    PricesInOrder,
};

/// Prices that are empty or "*" are not compared. With `show` the broken rule is told to the user.
[[nodiscard]] int CheckPrices(std::string_view high, std::string_view low, std::string_view open,
                              std::string_view close, char separator, bool show);

/// What the dialog writes: the date, and the six values of a trading day in the grid's column order.
struct DayEntry {
    std::string date;
    bool closedDay = false;
    std::array<std::string, 6> values;
};

/// Places the day in the rows, asking before it replaces a stored trading day unless `editing` one, and
/// answers its row; nothing when the user would not replace. `gridEnabled` is false in the empty state,
/// whose blank row takes the day.
[[nodiscard]] std::optional<int> InsertDay(PriceRows& rows, bool gridEnabled, const DayEntry& day,
                                           bool editing, std::string_view caption);

}  // namespace morvalen::kasdb
