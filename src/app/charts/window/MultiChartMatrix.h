// The link between a chart and its model table: a table tied to the chart, opened once and closed with
// it, whose row follows the cross-hair, or tables of their own that outlive the chart.
#pragma once

#include <string>

#include "foundation/core/Time.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

class MatrixMdiView;
class MultiChart;
class ParameterBlock;

class MultiChartMatrix {
public:
    explicit MultiChartMatrix(MultiChart& chart) : chart_(chart) {}
    MultiChartMatrix(const MultiChartMatrix&) = delete;
    MultiChartMatrix& operator=(const MultiChartMatrix&) = delete;
    /// Closes the tied table.
    ~MultiChartMatrix();

    /// The number of the chart model's sheet vectors; 0 without a sheet.
    [[nodiscard]] int getVectorCount() const;
    /// Null while no tied table is open.
    [[nodiscard]] MatrixMdiView* tiedTable() const;

    /// A tied table is opened only once. `saved` is a table's block with its placement. Null when the
    /// chart has no sheet, or a tied table was open already.
    MatrixMdiView* openTable(const ParameterBlock* saved, bool maximised, bool independent);
    /// The tied table's row of the date; -2 when there is none.
    int showDate(Time date);

private:
    MultiChart& chart_;
    WindowPointer<VWindow> tied_;
};

/// The kind of the chart model tables.
void registerChartTableKind();

}  // namespace morvalen
