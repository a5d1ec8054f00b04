// The printout of the price-data editor's rows: the interval the user chose, checked against the grid's
// first and last days, and a ruled table of the rows as the grid shows them, followed by the splits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/prices/PriceTypes.h"
#include "dbmanager/core/prices/PriceRows.h"
#include "tools/common/print/PageWriter.h"

namespace morvalen::kasdb {

/// Checks the interval of the print-range dialog and tells the user what is wrong with it. A start before
/// the grid's first day or a stop after its last is moved there, and must be confirmed by printing again.
enum class RangeCheck { Good, StartAfterStop, StartMoved, StopMoved };
RangeCheck CheckPrintRange(std::string& start, std::string& stop, const std::string& first,
                           const std::string& last);

/// Rows `first` to `last`, both printed.
struct PrintRows {
    int first = 1;
    int last = 0;
};
/// All rows, or those from the first dated on or after the start up to the last not after the stop.
[[nodiscard]] PrintRows rowsToPrint(const PriceRows& rows, bool allDays, const std::string& start,
                                    const std::string& stop);

/// Prints every copy unless the writer is cancelled, which is told; `onPage` hears each page number as it
/// begins. True when the job was printed.
bool printPriceData(tools::PageWriter& writer, int copies, const std::string& title, const PriceRows& rows,
                    PrintRows range, const std::vector<SplitEntry>& splits,
                    const std::function<void(int)>& onPage);

}  // namespace morvalen::kasdb
