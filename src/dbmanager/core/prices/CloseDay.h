// Closing a trading day: a closed-day record of one date in the price file of every object of a list, or
// of every object in the database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/common/dates/TUpdDate.h"
#include "tools/common/lists/ObjectList.h"

namespace morvalen::kasdb {

/// The objects whose price file refused the closed day, by name or code, and the file and reason of the
/// first of them (lines that begin with a line break; empty when the library gave none).
struct ClosedDayFailures {
    std::vector<std::string> names;
    std::string why;
};

/// Writes the closed day; `progress` hears the gauge after each object.
ClosedDayFailures closeTradingDay(tools::TObjectList& objects, const tools::TUpdDate& date,
                                  const std::function<void(int)>& progress);

/// The report of the objects that failed, short enough for a box that fits the screen: the count, the first
/// names, and the reason.
[[nodiscard]] std::string closedDayReport(const ClosedDayFailures& failures);

/// What the question names: "objektet NAME", "objektlistan FILE" or "objektlistan standard.qxs".
[[nodiscard]] std::string closeDayTarget(tools::TObjectList& list);

/// Asks whether to close the day for the list, or for all objects when `list` is null: ResultYes, ResultNo or
/// ResultCancel.
[[nodiscard]] int askCloseDay(tools::TObjectList* list, const std::string& dateText);

/// Closes the day, after the user said yes. `list` is null for all objects, whose walk `progress` hears.
ClosedDayFailures closeDayFor(tools::TKessaDB& db, tools::TObjectList* list, const std::string& dateText,
                              const std::function<void(int)>& progress);

/// Names the objects that failed, if any did.
void reportClosedDay(const ClosedDayFailures& failures);

}  // namespace morvalen::kasdb
