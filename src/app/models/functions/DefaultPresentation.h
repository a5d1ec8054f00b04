// The presentation that any function gets from its parameter list alone, and the parts it is made of.
#pragma once

#include "app/models/presentation/XPresentation.h"

namespace morvalen {

/// Null when the function cannot be opened or compiled.
[[nodiscard]] std::unique_ptr<XPresentation> createDefaultPresentation(std::string_view function,
                                                                       std::string_view library,
                                                                       Feedback feedback);

/// Appends the group of form rows for the dates, the intraday interval and the periods forward.
void addAnalysisPeriodRows(XPresentation& presentation);

/// Appends to `rows` a group for the graph's looks, with the scale of `axis` unless that is null. Its check
/// box switches the graph.
XPropertyLine& graphPropertyRow(XPropertyLineList& rows, XGraph& graph, XYAxis* axis = nullptr);

/// Appends a column that comes and goes with the check box of `row`.
XColumn& addSwitchedColumn(XPresentation& presentation, XPropertyLine& row, XVariable* variable);

// These two put the graph first in the pane, and give it a legend line, form rows and columns.
XGraph& addPriceGraph(XPresentation& presentation, XPane& pane);
XGraph& addVolumeGraph(XPresentation& presentation, XPane& pane);

}  // namespace morvalen
