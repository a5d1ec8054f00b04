// The two printouts of an index: its transactions and its value table, on the tool programs' page writer.
#pragma once

#include "indexprog/core/IndexLists.h"
#include "tools/common/print/PageWriter.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvalen::indexprog {

struct ReportColumn {
    std::string heading;
    double x = 0;  ///< a share of the page's width
};

/// A title over headed columns of rows, and an optional last line under the rows.
struct Report {
    std::string title;
    std::vector<ReportColumn> columns;
    std::vector<std::vector<std::string>> rows;
    /// Under the first column and under the last.
    std::optional<std::pair<std::string, std::string>> footer;
};

/// Date, name, quantity and value of each line.
[[nodiscard]] Report TransactionsReport(std::string_view indexName, const SortedLines& lines);
[[nodiscard]] Report ValueTableReport(std::string_view indexName, const ValueTable& table);

/// Prints the copies, each from a new page; `showPage` hears each page's number. False when `cancelled`,
/// which is asked before every page and row, said so and the job was aborted.
bool PrintReport(tools::PageSurface& surface, int copies, const Report& report,
                 std::function<bool()> cancelled, const std::function<void(int)>& showPage);

}  // namespace morvalen::indexprog
