// The column layout of a matrix in a table's saved block: the display order, the special lines and the
// number of visible columns.
#include <algorithm>

#include "app/matrices/store/Matrix.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

std::string columnIndexKey(int position) {
    return formatText("ColumnIndex%d", position);
}

}  // namespace

void Matrix::saveLayout(ParameterBlock& block) const {
    int k = 0;
    for (const int index : order_) {
        if (isSpecialStorage(index))
            continue;
        // Stored as if the special columns, which are rebuilt on loading, were not there.
        const int stored = index - (sumColumn_ >= 0 && sumColumn_ < index ? 1 : 0) -
                           (averageColumn_ >= 0 && averageColumn_ < index ? 1 : 0);
        block.setInt(columnIndexKey(k++), stored);
    }
    block.setInt("Specials", specials_);
    block.setInt("nVisibleColumns", visibleColumnCount_);
}

void Matrix::loadLayout(const ParameterBlock& block) {
    for (const int type : {SumColumn, AverageColumn, SumRow, AverageRow}) {
        bool isRow = false;
        removeSpecial(type, isRow);
    }
    const int columns = columnCount();
    std::vector<bool> used(static_cast<std::size_t>(columns), false);
    std::vector<bool> valid(static_cast<std::size_t>(columns), false);
    std::vector<bool> keyed(static_cast<std::size_t>(columns), false);
    for (int k = 0; k < columns; ++k) {
        int entry = k;
        if (const auto* node = block.findNode(columnIndexKey(k)); node && node->asInt()) {
            entry = *node->asInt();
            keyed[k] = true;
        }
        order_[k] = entry;
        if (entry >= 0 && entry < columns && !used[entry])
            used[entry] = valid[k] = true;
    }
    // A stored order that repeats or misses columns gives the missing ones, smallest first.
    int unused = 0;
    for (int k = 0; k < columns; ++k) {
        if (valid[k])
            continue;
        while (used[unused])
            ++unused;
        order_[k] = unused;
        used[unused] = true;
    }

    // The stored count holds the special columns, which go to the end of the visible ones as they are
    // rebuilt.
    const int wanted = block.intOr("Specials", 0) & (SumRow | AverageRow | SumColumn | AverageColumn);
    const int specialColumns = ((wanted & SumColumn) != 0 ? 1 : 0) + ((wanted & AverageColumn) != 0 ? 1 : 0);
    visibleColumnCount_ = columns;
    if (const auto* node = block.findNode("nVisibleColumns"); node && node->asInt()) {
        // Columns that the table gained since the layout was saved have no stored position: they are
        // shown after the columns that were visible, and the hidden ones stay hidden.
        const auto stored =
            std::clamp<std::int64_t>(static_cast<std::int64_t>(*node->asInt()) - specialColumns, 0, columns);
        std::vector<int> kept;
        std::vector<int> gained;
        for (int k = 0; k < columns; ++k)
            (keyed[k] ? kept : gained).push_back(order_[k]);
        const auto shown = std::min(static_cast<std::size_t>(stored), kept.size());
        std::vector<int> arranged(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(shown));
        arranged.insert(arranged.end(), gained.begin(), gained.end());
        arranged.insert(arranged.end(), kept.begin() + static_cast<std::ptrdiff_t>(shown), kept.end());
        order_ = std::move(arranged);
        visibleColumnCount_ = static_cast<int>(std::min<std::int64_t>(stored + std::ssize(gained), columns));
    }
    specials_ = 0;
    sumColumn_ = averageColumn_ = -1;
    for (const int type : {SumColumn, AverageColumn, SumRow, AverageRow})
        if ((wanted & type) != 0) {
            bool isRow = false;
            addSpecial(type, isRow);
        }
}

}  // namespace morvalen
