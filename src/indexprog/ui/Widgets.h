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

namespace morvalen::indexprog {

/// Narrow text as Qt shows it, and back.
[[nodiscard]] QString qt(std::string_view text);
[[nodiscard]] std::string narrow(const QString& text);

/// A date field "yyyy-mm-dd" with its blanks shown.
class DateEdit : public QLineEdit {
public:
    DateEdit();
    [[nodiscard]] std::string value() const { return narrow(text()); }
    void setValue(std::string_view date) { setText(qt(date)); }
};

/// The fixed-pitch face in which list lines line up.
[[nodiscard]] QFont listFont();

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

/// Sets the caption, and widens the window so that its title bar shows the caption whole.
void setCaption(QWidget& window, std::string_view caption);

/// Has the button's shortcut click it as the key goes down. Qt clicks it a moment later, and keys typed at
/// once after the shortcut would miss the field that the click gives the focus to.
void clickAtOnce(QAbstractButton& button);

/// An hourglass while it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
};

}  // namespace morvalen::indexprog
