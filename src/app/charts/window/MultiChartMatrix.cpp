/*
 * Opens tables of a chart model's values and keeps at most one of them tied to the chart.
 * `openTable` gives each table the chart's time axis and a link with a window pointer, an item
 * code and a scroll callback, which the handlers registered at the end read back from the table's
 * model. Control runs both ways: `showDate` selects a row in the tied table, and a row click
 * scrolls the chart. Independent tables carry the same link but are not remembered, so the
 * destructor leaves them open.
 */
#include "app/charts/window/MultiChartMatrix.h"

#include "app/charts/axes/XScale.h"
#include "app/charts/tools/ChartTools.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/sheets/ChartTable.h"
#include "app/matrices/window/MatrixMdiView.h"

namespace morvalen {

MultiChartMatrix::~MultiChartMatrix() {
    if (MatrixMdiView* table = tiedTable())
        VView::closeView(table);
}

MatrixMdiView* MultiChartMatrix::tiedTable() const {
    // The cast holds because `openTable` alone sets the pointer, and only to a table of this type.
    return static_cast<MatrixMdiView*>(tied_.get());
}

int MultiChartMatrix::getVectorCount() const {
    // The copy must stay in a local variable, since `sheet` points into it.
    const ParameterBlock spec = chart_.getSpec();
    const ParameterBlock* sheet = spec.block("modelSheetSpec");
    return sheet ? std::max(sheet->intOr("vectorCount"), 0) : 0;
}

MatrixMdiView* MultiChartMatrix::openTable(const ParameterBlock* saved, bool maximised, bool independent) {
    if (!independent && tied_)
        return nullptr;
    const XScale* scale = chart_.getXScale();
    if (!scale)
        return nullptr;
    const TimeVec& axis = scale->dates();
    const std::string title = text(Text::ChartTableTitle) + chart_.getTitle() + text(Text::ChartTableFrom) +
                              axis.at(0).formatDate() + text(Text::ChartTableTo) +
                              axis.at(axis.lastIndex()).formatDate();
    // The link holds a window pointer and its own copy of the item code, because an independent
    // table can outlive the chart.
    ChartTableLink link{WindowPointer<VWindow>(&chart_), std::string(chart_.mainItemCode()),
                        [](VWindow& chart, Time date) {
                            if (auto* multiChart = dynamic_cast<MultiChart*>(&chart))
                                multiChart->scrollToTime(date);
                        }};
    MatrixMdiView* table = openChartModelTable(documentFrame(), chart_.operatorBag(), chart_.getSpec(), axis,
                                               title, std::move(link), saved, maximised || chart_.isZoomed());
    if (!table)
        return nullptr;
    table->activate();
    if (!independent)
        tied_ = table;
    return table;
}

int MultiChartMatrix::showDate(Time date) {
    MatrixMdiView* table = tiedTable();
    if (!table || !table->view())
        return noRow;
    return table->view()->selectRowOfTime(date);
}

void registerChartTableKind() {
    // Null for a table with any other model, so each handler has to test the result.
    const auto linkOf = [](MatrixTableView& view) -> ChartTableLink* {
        auto* model = dynamic_cast<MultiChartMTM*>(&view.tableModel());
        return model ? &model->link : nullptr;
    };
    registerTableKind({
        .number = ChartModelTable,
        .cornerTitle = text(Text::TimeCorner),
        .specialLines = SumRow | AverageRow | SumColumn | AverageColumn,
        .favouritesForItem = true,
        .workspaceStem = "ModelSheetMatrix",
        .rowClicked =
            [linkOf](MatrixTableView& view, int row) {
                const ChartTools* tools = ChartTools::running();
                ChartTableLink* link = linkOf(view);
                // A click scrolls only while the cross-hair tool is in use and the chart is still
                // open.
                if (!tools || tools->tool() != ToolId::CrossHair || !link || !link->chart ||
                    !link->scrollChart)
                    return;
                const auto* model = dynamic_cast<MultiChartMTM*>(&view.tableModel());
                link->scrollChart(*link->chart, model->getRowTime(row));
            },
        .viewCreated =
            [](MatrixTableView& view) {
                MatrixTableModel& model = view.tableModel();
                // A view that already has a current row or column keeps its order and position.
                if (model.currentRow() != noRow || model.currentColumn() != noColumn)
                    return;
                // The newest date on top, and in sight.
                model.sortByColumn(nameColumn, true);
                view.makeCellVisible(0, 0);
            },
        .itemCodes =
            [linkOf](MatrixTableView& view) {
                const ChartTableLink* link = linkOf(view);
                return link && !link->itemCode.empty() ? std::vector{link->itemCode}
                                                       : std::vector<std::string>{};
            },
        .sourceChart = [linkOf](MatrixTableView& view) -> DocumentWindow* {
            const ChartTableLink* link = linkOf(view);
            return link && link->chart ? dynamic_cast<DocumentWindow*>(link->chart.get()) : nullptr;
        },
    });
}

}  // namespace morvalen
