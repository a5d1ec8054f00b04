#include "app/optimise/tables/TableRebuild.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {

void finishRebuild(MatrixTableModel& table, MatrixMdiView* window, int specials) {
    for (const int line : {SumColumn, AverageColumn, SumRow, AverageRow}) {
        if ((specials & line) != 0) {
            bool isRow = false;
            table.matrix()->addSpecial(line, isRow);
        }
    }
    table.structureChanged(true, true);
    // The new view takes its header sizes from the measures just made.
    if (window)
        window->createTableView();
}

bool isTextCell(const MatrixTableModel& table, int row, int position) {
    const Matrix* matrix = table.matrix();
    return matrix && matrix->isRow(row) && matrix->isColumn(position) &&
           matrix->getColumnKind(position) == TextColumn;
}

TableKind resultTableKind(int number) {
    return {
        .number = number,
        .cornerTitle = text(Text::ObjectItem),
        // A result table sums and averages its columns, never its rows.
        .specialLines = SumRow | AverageRow,
        .followsSelection = false,
        // With Ctrl the row's object becomes the current item, and the table does nothing of its own.
        .activateRow =
            [](MatrixTableView& view, int row) {
                if (isKeyDown(Key::CtrlKey))
                    appContext().frame().setCurrentItem(view.tableModel().getRowCode(row));
                else
                    view.tableModel().rowActivated(row);
            },
    };
}

FillProgress::FillProgress(int total, int every)
    : status_(appContext().frame()),
      total_(static_cast<float>(std::max(total, 1))),
      every_(std::max(every, 1)) {}

FillProgress::~FillProgress() {
    status_.setProgress(0);
}

void FillProgress::step() {
    if (++done_ % every_ == 0)
        status_.setProgress(static_cast<float>(done_) / total_);
}

}  // namespace morvalen
