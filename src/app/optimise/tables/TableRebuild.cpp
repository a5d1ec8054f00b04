#include "app/optimise/tables/TableRebuild.h"

namespace morvalen {

void finishRebuild(MatrixTableModel& table, MatrixMdiView* window, int specials) {
    if (window)
        window->createTableView();
    for (const int line : {SumColumn, AverageColumn, SumRow, AverageRow}) {
        if ((specials & line) != 0) {
            bool isRow = false;
            table.matrix()->addSpecial(line, isRow);
        }
    }
    table.structureChanged(true, true);
}

}  // namespace morvalen
