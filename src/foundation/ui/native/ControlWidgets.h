// Makes Qt's controls, for frames and for templates alike. Private to the window library.
#pragma once

#include <QListView>
#include <QStringListModel>
#include <vector>

#include "foundation/ui/controls/ControlId.h"
#include "foundation/ui/window/Style.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace morvalen::ui {

[[nodiscard]] QLabel* makeLabel(QWidget* parent, StyleWord style);
/// Left-aligned unless the style says otherwise.
[[nodiscard]] QLineEdit* makeEditLine(QWidget* parent, StyleWord style);
[[nodiscard]] QPlainTextEdit* makeEditBox(QWidget* parent, StyleWord style);
[[nodiscard]] QPushButton* makePushButton(QWidget* parent, StyleWord style);
[[nodiscard]] QCheckBox* makeCheckBox(QWidget* parent, StyleWord style);
[[nodiscard]] QComboBox* makeComboBox(QWidget* parent, StyleWord style);

/// The items of a list box or a combo box.
class ListItems : public QStringListModel {
public:
    ListItems(QObject* parent, bool keptSorted) : QStringListModel(parent), sorted(keptSorted) {}

    const bool sorted;
    int quiet = 0;  ///< above 0 while the program changes the list, which then runs no callbacks
};

class ListWidget : public QListView {
public:
    ListWidget(QWidget* parent, StyleWord style, bool multiple);

    /// On either side of a line's text, inside the list's frame.
    static constexpr int textMargin = 4;

    std::vector<int> tabStops;  ///< in quarters of a character
    int columnWidth = 0;        ///< of every item, in pixels; 0 leaves it to the list

protected:
    // The right button neither chooses an item nor moves the caret: a list's selection is the left
    // button's and the keyboard's, and a right click only asks its window for a context menu.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    /// A list of one choice keeps its chosen line when Ctrl comes with a click or with Space, and under a
    /// click below its last line, where Qt would leave none chosen and tell the callbacks so.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

/// The caption or the contents, of whatever kind of control.
[[nodiscard]] QString textOf(const QWidget& widget);
void setTextOf(QWidget& widget, const QString& text);

void setControlId(QWidget& widget, ControlId id);
/// 0 for a widget that the template gave no number, such as a fixed label.
[[nodiscard]] ControlId controlIdOf(const QWidget& widget);
/// Searches the top-level window that `inside` belongs to.
[[nodiscard]] QWidget* findControl(const QWidget& inside, ControlId id);

/// Makes the button the default one of its top-level window, or takes that from it.
void chooseDefaultButton(QPushButton& button, bool chosen);
/// The one that Enter clicks: the push button that has the focus, else the chosen one, else null.
[[nodiscard]] QPushButton* defaultButtonOf(const QWidget& window);
/// Gives that button, and no other, the default look.
void showDefaultButton(const QWidget& window);

}  // namespace morvalen::ui
