// A table as text: tab-separated lines ending in CR LF, for the clipboard and for files.
#include <algorithm>

#include "app/host/Messages.h"
#include "app/host/TextTools.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/File.h"

namespace morvalen {

// Each tab is written before its cell, so no line ends in a stray tab. Without a matrix the result
// is still one complete line, the corner title alone.
std::string MatrixTableModel::buildTableText(std::string_view cornerTitle,
                                             const RowCriterion& criterion) const {
    std::string result(cornerTitle);
    if (!matrix_)
        return result + "\r\n";
    const int columns = matrix_->visibleColumnCount();
    for (const std::string& title : listColumnTitles(true))
        result.append("\t").append(title);
    result += "\r\n";
    const auto appendRow = [&](int row) {
        result += matrix_->getRowName(row);
        for (int position = 0; position < columns; ++position)
            result.append("\t").append(getCellText(row, position));
        result += "\r\n";
    };
    const int rows = matrix_->rowCount();
    switch (criterion.mode) {
    case RowCriterion::Marked: {
        // Set only by a mark on an existing row, so marks that all lie beyond the table's end also
        // lead to the current row.
        bool any = false;
        if (criterion.marks)
            for (int row = 0; row < std::min<int>(rows, static_cast<int>(criterion.marks->size())); ++row)
                if ((*criterion.marks)[row]) {
                    appendRow(row);
                    any = true;
                }
        // With no valid current row either, the text is the heading line alone.
        if (!any && matrix_->isRow(currentRow_))
            appendRow(currentRow_);
        break;
    }
    case RowCriterion::Range: {
        // A row outside the table, before it or after it, gives an empty line of cells, as it always has;
        // the range is bounded so that a script cannot ask for many more lines than the table holds.
        constexpr int beyond = 1000;
        // With 50 rows, a request from -5000 to 1000000 becomes -1000 to 1050. A range whose end
        // lies before its start adds no lines.
        const int first = std::max(criterion.column, -beyond);
        const int last = std::min(truncateToInt(criterion.value), std::max(rows, first) + beyond);
        for (int row = first; row <= last; ++row)
            appendRow(row);
        break;
    }
    case RowCriterion::Greater:
    case RowCriterion::Less:
    case RowCriterion::Equal:
    case RowCriterion::Different:
        for (int row = 0; row < rows; ++row)
            if (keyMatches(criterion, row))
                appendRow(row);
        break;
    default: break;
    }
    return result;
}

void MatrixTableModel::copyToClipboard(std::string_view cornerTitle) const {
    // Without a selection the null marks make buildTableText take the current row. Column and
    // value keep their defaults because Marked reads neither.
    RowCriterion criterion{selection_ ? &selection_->markedRows() : nullptr, RowCriterion::Marked};
    clipboard::setText(buildTableText(cornerTitle, criterion));
}

bool MatrixTableModel::saveToFile(std::optional<std::string_view> path, std::string_view cornerTitle,
                                  const RowCriterion& criterion, bool quiet) const {
    std::optional<std::string> chosen;
    if (!path) {
        chosen = VFileSelect::run(FileSelectKind::Save, text(Text::DocumentToSave),
                                  directoryPath(DirectoryKind::Data), "*.*|*.*", nullptr);
        // A cancelled dialog returns false without a message, even when quiet is off.
        if (!chosen)
            return false;
        // The path now views the characters of chosen, which is therefore declared outside this
        // block and lives until the function returns.
        path = *chosen;
    }
    // Begins only once the path is settled, so the file dialog runs outside the busy state.
    const BusyScope busy;
    if (files::save(*path, buildTableText(cornerTitle, criterion)))
        return true;
    if (!quiet)
        showMessageText(text(Text::TableNotSaved) + std::string(*path));
    return false;
}

// The lowest non-negative score wins, and the strict comparison leaves ties to the leftmost
// column: scores 3, 1, 1 give position 1. The result is -1 when no title matches or there is no
// matrix.
int MatrixTableModel::findColumnByTitle(std::string_view wanted) const {
    int best = -1;
    int bestScore = -1;
    if (!matrix_)
        return best;
    for (int position = 0; position < matrix_->visibleColumnCount(); ++position) {
        std::string title(matrix_->getColumnTitle(position));
        // A title may be broken over lines; the break must count as a blank for the comparison.
        std::replace(title.begin(), title.end(), '\n', ' ');
        const int score = matchIgnoringBlanks(wanted, title);
        if (score >= 0 && (bestScore < 0 || score < bestScore)) {
            best = position;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace morvalen
