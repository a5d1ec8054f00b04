#include "app/optimise/tables/TableRebuild.h"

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

}  // namespace morvalen
