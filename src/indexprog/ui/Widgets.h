// What the index program's forms share.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <string>
#include <string_view>

#include "indexprog/core/IndexLists.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::indexprog {

/// Narrow text as Qt shows it, and back.
[[nodiscard]] QString qt(std::string_view text);
[[nodiscard]] std::string narrow(const QString& text);

using tools::BusyCursor;
using tools::clickAtOnce;
using tools::DateEdit;
using tools::listFont;
using tools::setCaption;

/// A list of lines that keeps its lines' texts aligned.
class LineList : public QListWidget {
public:
    LineList();
    void show(const SortedLines& lines);
    /// -1 without a selection.
    [[nodiscard]] int selected() const {
        return currentItem() && currentItem()->isSelected() ? currentRow() : -1;
    }
};

/// A heading over a line list, in its face, with the columns at the given offsets.
[[nodiscard]] QLabel* columnHeadings(std::initializer_list<std::pair<std::string_view, int>> columns);

}  // namespace morvalen::indexprog
