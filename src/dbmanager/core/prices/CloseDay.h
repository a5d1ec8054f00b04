// Closing a trading day: a closed-day record of one date in the price file of every object of a list, or
// of every object in the database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/common/dates/TUpdDate.h"
#include "tools/common/lists/ObjectList.h"

namespace morvalen::kasdb {

/// Writes the closed day; `progress` hears the gauge after each object. Answers the names, or codes, of
/// the objects whose price file refused it.
std::vector<std::string> closeTradingDay(tools::TObjectList& objects, const tools::TUpdDate& date,
                                         const std::function<void(int)>& progress);

/// What the question names: "objektet NAME", "objektlistan FILE" or "objektlistan standard.qxs".
[[nodiscard]] std::string closeDayTarget(tools::TObjectList& list);

/// Asks whether to close the day, closes it and names the objects that failed. `list` is null for all
/// objects. True when the dialog is done: the day was closed, or the user said no.
bool askAndCloseDay(tools::TKessaDB& db, tools::TObjectList* list, const std::string& dateText,
                    const std::function<void(int)>& progress);

}  // namespace morvalen::kasdb
