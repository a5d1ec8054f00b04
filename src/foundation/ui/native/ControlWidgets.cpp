#include "foundation/ui/native/ControlWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace morvalen::ui {
namespace {

constexpr const char* idProperty = "controlId";
constexpr const char* defaultProperty = "chosenDefault";
constexpr const char* keepsLookProperty = "keepsDefaultLook";

Qt::Alignment alignmentOf(StyleWord style) {
    switch (style & Style::AlignLeft) {
    case Style::AlignRight: return Qt::AlignRight;
    case Style::AlignCentre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

/// Draws the parts between an item's tabs in columns, each cut off where the next begins.
class ListItemDelegate : public QStyledItemDelegate {
public:
    explicit ListItemDelegate(ListWidget& list) : QStyledItemDelegate(&list), list_(list) {}

    /// A column that flows is as wide as it was given; one that scrolls sideways gives its lines the room
    /// that it was given, within the margins.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override {
        const int room = list_.isWrapping() || list_.columnWidth <= 0 ? 0 : 2 * margin;
        return {std::max(1, list_.columnWidth + room), option.fontMetrics.height() + 4};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStringList parts = std::exchange(item.text, {}).split('\t');
        list_.style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, &list_);

        const bool selected = item.state.testFlag(QStyle::State_Selected);
        painter->setFont(item.font);
        painter->setPen(item.palette.color(list_.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect inside = item.rect.adjusted(margin, 0, -margin, 0);
        for (int column = 0; column < parts.size(); ++column) {
            QRect cell = inside.adjusted(stopOf(column), 0, 0, 0);
            if (column + 1 < parts.size())
                cell.setRight(inside.left() + stopOf(column + 1) - margin);
            painter->drawText(cell, Qt::AlignVCenter | Qt::TextSingleLine,
                              item.fontMetrics.elidedText(parts[column], Qt::ElideRight, cell.width()));
        }
    }

private:
    static constexpr int margin = ListWidget::textMargin;
    static constexpr int usualStop = 64;

    /// Past the last stop they go on at the distance of the first.
    [[nodiscard]] int stopOf(int column) const {
        const std::vector<int>& stops = list_.tabStops;
        const int given = std::min(column, static_cast<int>(stops.size()));
        const int quarters = (given > 0 ? stops[given - 1] : 0) +
                             (column - given) * (stops.empty() ? usualStop : stops.front());
        return quarters * list_.fontMetrics().horizontalAdvance('0') / 4;
    }

    const ListWidget& list_;
};

class EditBoxWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    /// Shift+Enter would put in Unicode's line separator, which narrow text does not have. A text that
    /// keeps Tab takes Shift+Tab as the same character: Qt would pass it on along the focus chain of the
    /// top-level window, which runs through every other document.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly())
            insertPlainText("\n");
        else if (event->key() == Qt::Key_Backtab && !isReadOnly() && !tabChangesFocus())
            insertPlainText("\t");
        else
            QPlainTextEdit::keyPressEvent(event);
    }
};

/// A check box whose text stands first, at its left end, and whose box keeps to its right end. Mirrored
/// alone, Qt would put the text against the box, so that texts of different lengths above one another
/// would not begin in line.
class TextFirstCheckBox : public QCheckBox {
public:
    explicit TextFirstCheckBox(QWidget* parent) : QCheckBox(parent) { setLayoutDirection(Qt::RightToLeft); }

protected:
    /// Qt would take the click only on the text where it put it.
    [[nodiscard]] bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton box = option;
        box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

        QStyleOptionButton label = option;
        label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        label.direction = Qt::LeftToRight;
        painter.drawControl(QStyle::CE_CheckBoxLabel, label);
        if (!(option.state & QStyle::State_HasFocus) || text().isEmpty())
            return;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        constexpr auto flags = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextShowMnemonic;
        focus.rect = style()
                         ->itemTextRect(fontMetrics(), label.rect, flags, isEnabled(), text())
                         .adjusted(-3, -2, 3, 2)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

/// Those that belong to the window itself, not to a dialog of its.
template <class Widget>
QList<Widget*> widgetsOf(const QWidget& window) {
    QList<Widget*> found = window.findChildren<Widget*>();
    found.removeIf([&](const Widget* widget) { return widget->window() != &window; });
    return found;
}

}  // namespace

QLabel* makeLabel(QWidget* parent, StyleWord style) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignmentOf(style) | (style & Style::WordWrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(style & Style::WordWrap);
    if (style & Style::Border) {
        label->setFrameShape(QFrame::StyledPanel);
        label->setIndent(4);
    }
    if (!(style & Style::NoMnemonic))
        label->setBuddy(label);  // without a buddy Qt shows the ampersand
    return label;
}

QLineEdit* makeEditLine(QWidget* parent, StyleWord style) {
    auto* line = new QLineEdit(parent);
    line->setAlignment(alignmentOf(style) | Qt::AlignVCenter);
    line->setFrame(style & Style::Border);
    line->setReadOnly(style & Style::ReadOnly);
    return line;
}

QPlainTextEdit* makeEditBox(QWidget* parent, StyleWord style) {
    auto* box = new EditBoxWidget(parent);
    box->setAttribute(Qt::WA_NoMousePropagation);
    const bool wraps = (style & Style::WordWrap) || !(style & Style::HScroll);
    box->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box->setFrameShape(style & Style::Border ? QFrame::StyledPanel : QFrame::NoFrame);
    box->setReadOnly(style & Style::ReadOnly);
    box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    return box;
}

QPushButton* makePushButton(QWidget* parent, StyleWord style) {
    auto* button = new QPushButton(parent);
    button->setProperty(keepsLookProperty, (style & Style::KeepDefaultLook) != 0);
    if (style & Style::DefaultButton)
        chooseDefaultButton(*button, true);
    return button;
}

QCheckBox* makeCheckBox(QWidget* parent, StyleWord style) {
    return style & Style::TextLeft ? new TextFirstCheckBox(parent) : new QCheckBox(parent);
}

QComboBox* makeComboBox(QWidget* parent, StyleWord style) {
    auto* box = new QComboBox(parent);
    box->setModel(new ListItems(box, style & Style::Sorted));
    box->setEditable(!(style & Style::DropDownList));
    box->setInsertPolicy(QComboBox::NoInsert);
    if (box->isEditable())
        box->setCompleter(nullptr);
    box->setMaxVisibleItems(20);
    box->setItemDelegate(new QStyledItemDelegate(box));
    return box;
}

ListWidget::ListWidget(QWidget* parent, StyleWord style, bool multiple) : QListView(parent) {
    setModel(new ListItems(this, style & Style::Sorted));
    setItemDelegate(new ListItemDelegate(*this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    // In a list of many choices a click takes one item in or out, and Space does so from the keyboard,
    // unless the list asks for the extended way.
    const SelectionMode many = style & Style::ExtendedSelection ? ExtendedSelection : MultiSelection;
    setSelectionMode(multiple ? many : SingleSelection);
    setFrameShape(style & Style::Border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        QListView::mousePressEvent(event);
}

void ListWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        QListView::mouseReleaseEvent(event);
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        QListView::mouseDoubleClickEvent(event);
}

QItemSelectionModel::SelectionFlags ListWidget::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // A click under the last line chooses nothing and leaves the chosen line chosen, as Ctrl does.
    const bool takesTheChoiceBack = selectionMode() == SingleSelection &&
                                    (command.testFlag(QItemSelectionModel::Deselect) ||
                                     (!index.isValid() && command.testFlag(QItemSelectionModel::Clear)));
    return takesTheChoiceBack ? QItemSelectionModel::NoUpdate : command;
}

QString textOf(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget))
        return box->document()->toRawText();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    return widget.property("text").toString();
}

void setTextOf(QWidget& widget, const QString& text) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget))
        box->setPlainText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(text);
    else if (auto* combo = qobject_cast<QComboBox*>(&widget))
        combo->setCurrentText(text);
    else
        widget.setProperty("text", text);
}

void setControlId(QWidget& widget, ControlId id) {
    widget.setProperty(idProperty, id.value);
}

ControlId controlIdOf(const QWidget& widget) {
    return ControlId(widget.property(idProperty).toInt());
}

QWidget* findControl(const QWidget& inside, ControlId id) {
    for (QWidget* widget : widgetsOf<QWidget>(*inside.window()))
        if (id.value != 0 && controlIdOf(*widget).value == id.value)
            return widget;
    return nullptr;
}

void chooseDefaultButton(QPushButton& button, bool chosen) {
    if (chosen)
        for (QPushButton* other : widgetsOf<QPushButton>(*button.window()))
            other->setProperty(defaultProperty, false);
    button.setProperty(defaultProperty, chosen);
    showDefaultButton(*button.window());
}

QPushButton* defaultButtonOf(const QWidget& window) {
    auto* focused = qobject_cast<QPushButton*>(window.focusWidget());
    if (focused && !focused->property(keepsLookProperty).toBool())
        return focused;
    for (QPushButton* button : widgetsOf<QPushButton>(window))
        if (button->property(defaultProperty).toBool())
            return button;
    return nullptr;
}

void showDefaultButton(const QWidget& window) {
    if (window.inherits("QDialog"))  // Qt's own dialogs see to this themselves
        return;
    const QPushButton* chosen = defaultButtonOf(window);
    for (QPushButton* button : widgetsOf<QPushButton>(window))
        button->setDefault(button == chosen);
}

}  // namespace morvalen::ui
