/*
 * Adds up sizes by asking for each row or column in turn, so a model with many equal ones may
 * prefer to override the totals.
 */
#include "foundation/ui/grid/VTableModel.h"

namespace morvalen {

int VTableModel::totalHeight() const {
    int total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += rowHeight(row);
    return total;
}

int VTableModel::totalWidth() const {
    int total = 0;
    for (int column = 0; column < columnCount(); ++column)
        total += columnWidth(column);
    return total;
}

}  // namespace morvalen
