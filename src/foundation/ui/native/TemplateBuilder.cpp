/*
 * Turns a dialog template, a tree of items, into widgets and nested layouts on a dialog.
 * buildTemplate first builds the tree on a temporary widget to measure it, then builds it again on
 * the dialog, or hands over to buildScrolling when it does not fit the screen. Inside Builder,
 * makeLayout and makeWidget call each other down the tree, and an arrangement gets a widget only
 * where it needs one. A builder remembers the last label while it works, so items have to be built
 * in the order of the template for a label to find its field.
 */
#include "foundation/ui/native/TemplateBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/plainqt/CaptionRoom.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen::ui {
namespace {

using dlg::Item;
using Kind = Item::Kind;

constexpr int dialogMargin = 12;
constexpr int spacingAcross = 8;
constexpr int spacingDown = 7;

// A Group does not count: it is a widget with a frame that lays out its children like a column.
bool isArrangement(const Item& item) {
    return item.kind == Kind::Column || item.kind == Kind::Row || item.kind == Kind::Grid;
}

bool isTall(const Item& item) {
    return item.kind == Kind::ListBox || item.kind == Kind::MultiListBox || item.kind == Kind::EditBox ||
           item.kind == Kind::Column;
}

/// What a control needs beside its text.
QSize paddingOf(Kind kind) {
    switch (kind) {
    case Kind::Label: return {0, 0};
    case Kind::EditLine: return {12, 0};
    case Kind::ComboBox: return {32, 0};
    case Kind::EditBox: return {12 + look::scrollBarWidth, 12};
    case Kind::ListBox:
    case Kind::MultiListBox: return {12 + look::scrollBarWidth, 2};
    default: return {20, 0};
    }
}

void setRoom(QWidget& widget, const Item& item) {
    const bool list = item.kind == Kind::ListBox || item.kind == Kind::MultiListBox;
    // One character cell, measured in the widget's own font. With digits 7 pixels wide, an edit
    // line of 20 characters gets 20 * 7 + 12 = 152 pixels; with a font 16 high, a list of 5 rows
    // gets 5 * 20 + 2 = 102.
    const QSize cell(widget.fontMetrics().horizontalAdvance('0'),
                     widget.fontMetrics().height() + (list ? 4 : 1));
    if (item.characters.width > 0)
        widget.setMinimumWidth(item.characters.width * cell.width() + paddingOf(item.kind).width());
    if (item.characters.height > 0)
        widget.setMinimumHeight(item.characters.height * cell.height() + paddingOf(item.kind).height());

    QSizePolicy policy = widget.sizePolicy();
    if (item.kind == Kind::Panel)
        policy = {QSizePolicy::Expanding, QSizePolicy::Expanding};
    else if (item.kind == Kind::ComboBox || (item.kind == Kind::Label && item.has(Style::WordWrap)))
        policy.setHorizontalPolicy(QSizePolicy::MinimumExpanding);
    if (item.has(Item::FixedWidth)) {
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
        // Without a width from the template the minimum is 0, and fixing that would make the
        // control vanish.
        if (widget.minimumWidth() > 0)
            widget.setFixedWidth(widget.minimumWidth());
        // A panel was set to expand both ways above, so its height is fixed here too unless it has
        // a share of the room.
        if (item.kind == Kind::Panel && item.share == 0)
            widget.setFixedHeight(widget.minimumHeight());
    }
    // A hidden control keeps its room, so showing it moves nothing else, unless the template lets
    // it collapse.
    policy.setRetainSizeWhenHidden(!item.has(Item::Collapsible));
    widget.setSizePolicy(policy);
}

/// Qt's own idea of how large a field or a list should be gives way to the template's.
class FieldItem : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;

    // The minimum that setRoom derives from the character counts thus becomes the preferred size
    // as well.
    QSize sizeHint() const override { return minimumSize(); }
};

QLayoutItem* layoutItem(QWidget* widget) {
    const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget);
    return field ? new FieldItem(widget) : new QWidgetItem(widget);
}

/// An arrangement in which nothing grows keeps to the top left of its room.
void settle(QLayout& layout, const Item& item) {
    const auto grows = [&](Qt::Orientation way) {
        // True for the direction in which the children follow one another: across for a row, down
        // for every other kind. A child's share makes the layout grow in that direction only.
        const bool along = (item.kind == Kind::Row) == (way == Qt::Horizontal);
        return layout.expandingDirections().testFlag(way) ||
               (along &&
                std::ranges::any_of(item.children, [](const Item& child) { return child.share > 0; }));
    };
    // Columns, groups and whatever directly holds a group take the full width, so that frames and
    // fields line up at the right edge.
    const bool fillsAcross = item.kind == Kind::Column || item.kind == Kind::Group ||
                             std::ranges::count(item.children, Kind::Group, &Item::kind) > 0;
    Qt::Alignment alignment;
    // A layout without an alignment is stretched over its room. A row of two plain buttons is kept
    // to the left, but one with a Stretch in it grows across and can push its buttons to the
    // right.
    alignment.setFlag(Qt::AlignTop, item.kind != Kind::Row && !grows(Qt::Vertical));
    alignment.setFlag(Qt::AlignLeft, !fillsAcross && !grows(Qt::Horizontal));
    layout.setAlignment(alignment);
}

class Builder {
public:
    // The parent is the widget in which new controls are created, and nested layouts without a
    // widget of their own pass it on unchanged.
    QLayout* makeLayout(const Item& item, QWidget& parent) {
        QLayout* layout = item.kind == Kind::Grid ? makeGrid(item, parent) : makeBox(item, parent);
        // Nested arrangements sit flush with each other; a caller that wants margins sets them
        // after this returns.
        layout->setContentsMargins(0, 0, 0, 0);
        // Has to follow the children, since it asks the finished layout which way it expands.
        settle(*layout, item);
        return layout;
    }

private:
    /// An arrangement that can be named, hidden or disabled needs a widget of its own.
    static bool needsWidget(const Item& item) {
        // Whatever is not an arrangement is a control and always needs one.
        return !isArrangement(item) || item.id.value != 0 ||
               item.has(Item::OwnRadioSet | Item::Disabled | Style::Hidden);
    }

    QLayout* makeBox(const Item& item, QWidget& parent) {
        const bool row = item.kind == Kind::Row;
        auto* box = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        box->setSpacing(item.has(Item::Tight) ? 0 : row ? spacingAcross : spacingDown);
        // Every kind except Nothing appends exactly one item, so the last index is the one that
        // takes the share. Nothing skips that step, or it would overwrite the stretch of the item
        // before it. A gap's pixels.width is its length along the box, which in a column is a
        // height.
        for (const Item& child : item.children) {
            if (child.kind == Kind::Stretch)
                box->addStretch();
            else if (child.kind == Kind::Gap)
                box->addSpacing(child.pixels.width);
            else if (child.kind == Kind::Nothing)
                continue;
            else if (needsWidget(child))
                box->addItem(layoutItem(makeWidget(child, parent, row)));
            else
                box->addLayout(makeLayout(child, parent));
            box->setStretch(box->count() - 1, child.share);
        }
        return box;
    }

    QLayout* makeGrid(const Item& item, QWidget& parent) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(spacingAcross);
        grid->setVerticalSpacing(spacingDown);
        int row = 0;
        for (const Item& line : item.children) {
            // Looked up for the whole line first, because a label usually comes before the tall
            // field beside it.
            const bool tall = std::ranges::any_of(line.children, isTall);
            int column = 0;
            // Each cell starts where the spans before it end: spans of 1, 2 and 1 start at columns
            // 0, 1 and 3.
            for (const Item& cell : line.children) {
                addCell(*grid, cell, {column, row}, tall, parent);
                column += cell.columns;
            }
            grid->setRowStretch(row++, line.share);
        }
        return grid;
    }

    void addCell(QGridLayout& grid, const Item& cell, VLocation at, bool inTallRow, QWidget& parent) {
        // A share of 0 leaves the column alone, so a later line does not undo the stretch that an
        // earlier one gave. Of several shares in one column the last counts.
        if (cell.share > 0)
            grid.setColumnStretch(at.x, cell.share);
        if (cell.kind == Kind::Nothing || cell.kind == Kind::Gap || cell.kind == Kind::Stretch) {
            grid.addItem(new QSpacerItem(cell.pixels.width, cell.pixels.width, QSizePolicy::Minimum), at.y,
                         at.x);
        } else if (!needsWidget(cell)) {
            grid.addLayout(makeLayout(cell, parent), at.y, at.x, 1, cell.columns);
        } else {
            QWidget* widget = makeWidget(cell, parent, false);
            Qt::Alignment alignment;
            // A grid item without an alignment fills its cell; these keep their own width at the
            // left instead.
            alignment.setFlag(Qt::AlignLeft, cell.has(Item::FixedWidth) || cell.kind == Kind::DrawnButton);
            // Beside a tall field the label stays at the top, 4 pixels down, and is not centred on
            // the field's height.
            if (inTallRow && cell.kind == Kind::Label) {
                alignment |= Qt::AlignTop;
                widget->setContentsMargins(0, 4, 0, 0);
            }
            grid.addItem(layoutItem(widget), at.y, at.x, 1, cell.columns, alignment);
        }
    }

    QWidget* makeWidget(const Item& item, QWidget& parent, bool inRow) {
        QWidget* widget = makeBareWidget(item, parent, inRow);
        if (!item.text.empty())
            setTextOf(*widget, toQLines(item.text));
        setControlId(*widget, item.id);
        setRoom(*widget, item);
        widget->setToolTip(toQString(item.toolTip));
        if (item.has(Item::Disabled))
            widget->setEnabled(false);
        if (item.has(Style::Hidden))
            widget->hide();

        // A label that already has a buddy waits for the next control that Tab can reach and gets
        // that one instead. With a label, a divider and an edit line, the divider is passed over
        // and the edit line becomes the buddy. The label is then forgotten, so a second field does
        // not take it over. The children of a group are built before the group itself reaches this
        // point, so the first of them that fits gets the label.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            lastLabel_ = label;
        else if (lastLabel_ && (widget->focusPolicy() & Qt::TabFocus))
            std::exchange(lastLabel_, nullptr)->setBuddy(widget);
        return widget;
    }

    QWidget* makeBareWidget(const Item& item, QWidget& parent, bool inRow) {
        switch (item.kind) {
        case Kind::Label: return makeLabel(&parent, item.style);
        case Kind::EditLine: {
            QLineEdit* line = makeEditLine(&parent, item.style | Style::Border);
            line->setEchoMode(item.has(Item::Password) ? QLineEdit::Password : QLineEdit::Normal);
            return line;
        }
        case Kind::EditBox: return makeEditBox(&parent, item.style | Style::Border | Style::HScroll);
        case Kind::PushButton: return makePushButton(&parent, item.style);
        case Kind::CheckBox: return makeCheckBox(&parent, item.style);
        case Kind::RadioButton: return new QRadioButton(&parent);
        case Kind::ListBox:
        case Kind::MultiListBox:
            return new ListWidget(&parent, item.style | Style::Border, item.kind == Kind::MultiListBox);
        case Kind::ComboBox: return makeComboBox(&parent, item.style);
        case Kind::ScrollBar:
            return new QScrollBar(item.has(Style::VScroll) ? Qt::Vertical : Qt::Horizontal, &parent);
        case Kind::DrawnButton: {
            auto* button = new DrawnButtonWidget(&parent);
            // The widget has no size hint of its own, so its size comes from the template alone.
            button->setFixedSize(toQSize(item.pixels));
            return button;
        }
        case Kind::Panel: {
            auto* panel = new ClientWidget(&parent);
            // Only a lower limit, which setRoom replaces where the template also gives a size in
            // characters.
            panel->setMinimumSize(toQSize(item.pixels));
            return panel;
        }
        case Kind::Divider: {
            auto* line = new QWidget(&parent);
            line->setPalette(QPalette(look::divider, look::divider));
            line->setAutoFillBackground(true);
            // Upright between the items of a row, level in a column or a grid.
            inRow ? line->setFixedWidth(1) : line->setFixedHeight(1);
            return line;
        }
        case Kind::Group: {
            auto* group = new QGroupBox(&parent);
            group->setLayout(makeLayout(item, *group));
            // Set again here because makeLayout has cleared the margins.
            group->layout()->setContentsMargins(spacingAcross, spacingDown, spacingAcross, spacingDown);
            return group;
        }
        default: {
            // Qt makes radio buttons exclusive among those with the same parent, so a holder of
            // its own also gives them a set of their own.
            auto* holder = new QWidget(&parent);
            holder->setLayout(makeLayout(item, *holder));
            return holder;
        }
        }
    }

    // Null when no label is waiting for its field.
    QLabel* lastLabel_ = nullptr;
};

}  // namespace

namespace {

/// A push button, or an arrangement of nothing else: the row of buttons that ends a dialog.
bool holdsOnlyButtons(const Item& item) {
    if (item.kind == Kind::PushButton)
        return true;
    const auto isFiller = [](const Item& child) {
        return child.kind == Kind::Stretch || child.kind == Kind::Gap;
    };
    // At least one button is required, so a row of mere gaps does not count. Stretch, button,
    // button passes; with a check box among them it does not.
    return isArrangement(item) && std::ranges::any_of(item.children, holdsOnlyButtons) &&
           std::ranges::all_of(item.children,
                               [&](const Item& child) { return isFiller(child) || holdsOnlyButtons(child); });
}

/// The room on the screen for a dialog's inside, without the window manager's frame.
QSize roomOnScreen() {
    // For a work area of 1920 by 1040 and a caption 30 high, the room is 1904 by 994.
    constexpr int frameAllowance = 8;
    const QRect area = toQRect(workArea());
    return {area.width() - 2 * frameAllowance,
            area.height() - systemMetric(Metric::CaptionHeight) - 2 * frameAllowance};
}

/// Everything but the closing row of buttons scrolls, so that the buttons stay in view.
void buildScrolling(const DialogTemplate& description, QWidget& dialog, QSize room) {
    // Content that is not a column is one single part, from which no buttons are split off.
    std::vector<Item> parts = description.content.kind == Kind::Column ? description.content.children
                                                                       : std::vector{description.content};
    std::optional<Item> buttons;
    // Needs a part besides the buttons, or nothing would be left to scroll.
    if (parts.size() > 1 && holdsOnlyButtons(parts.back())) {
        buttons = parts.back();
        parts.pop_back();
    }
    dlg::Column body;
    for (Item& part : parts)
        body.add(std::move(part));

    Builder builder;
    auto* scroll = new QScrollArea(&dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inside = new QWidget(scroll);
    inside->setLayout(builder.makeLayout(body, *inside));
    scroll->setWidget(inside);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(dialogMargin, dialogMargin, dialogMargin, dialogMargin);
    // The height limit below counts only margins, scroll area and buttons, so there must be no
    // spacing between them.
    layout->setSpacing(0);
    layout->addWidget(scroll, 1);
    // Built on the dialog and not inside the scroll area, which is what keeps the buttons in view.
    QLayout* buttonLayout = buttons ? builder.makeLayout(*buttons, dialog) : nullptr;
    if (buttonLayout)
        layout->addLayout(buttonLayout);
    dialog.setLayout(layout);

    const QSize wanted = inside->sizeHint();
    const int buttonHeight = buttonLayout ? buttonLayout->sizeHint().height() : 0;
    const int bar = look::scrollBarWidth;
    // The bar is added to the width so that a vertical one does not force scrolling across. With
    // 500 by 1200 wanted, a bar of 16, a room of 1904 by 994 and buttons 30 high, the minimum is
    // 516 by 940, and 940 + 24 + 30 fills the room's height exactly.
    scroll->setMinimumSize(std::min(wanted.width() + bar, room.width() - 2 * dialogMargin),
                           std::min(wanted.height(), room.height() - 2 * dialogMargin - buttonHeight));
    dialog.resize(dialog.sizeHint().boundedTo(room));
    layout->activate();
}

}  // namespace

void buildTemplate(const DialogTemplate& description, QWidget& dialog) {
    // Must come before any control is built, since setRoom measures characters in the font that
    // controls inherit.
    if (description.bold) {
        QFont font = dialog.font();
        font.setBold(true);
        dialog.setFont(font);
    }
    const QSize room = roomOnScreen();
    {
        // Measured apart first, since a layout cannot be taken from a widget again.
        QWidget probe;
        // The probe is no child of the dialog and would otherwise be measured in the default font.
        probe.setFont(dialog.font());
        // Uses a builder of its own, so no label of the probe, which is deleted at the end of this
        // block, is remembered for the real controls.
        QLayout* layout = Builder().makeLayout(dlg::Column{description.content}, probe);
        layout->setContentsMargins(dialogMargin, dialogMargin, dialogMargin, dialogMargin);
        probe.setLayout(layout);
        const QSize wanted = probe.sizeHint();
        if (wanted.width() > room.width() || wanted.height() > room.height()) {
            buildScrolling(description, dialog, room);
            return;
        }
    }
    QLayout* layout = Builder().makeLayout(dlg::Column{description.content}, dialog);
    layout->setContentsMargins(dialogMargin, dialogMargin, dialogMargin, dialogMargin);
    // The desktop's title bar would cut a caption short that is wider than the controls.
    layout->addItem(new QSpacerItem(captionRoom(toQString(description.title.str())), 0, QSizePolicy::Minimum,
                                    QSizePolicy::Fixed));
    // With SetFixedSize the dialog also follows its size hint later, as when a collapsible control
    // is shown or hidden.
    layout->setSizeConstraint(description.sizing == DialogTemplate::Fixed ? QLayout::SetFixedSize
                                                                          : QLayout::SetDefaultConstraint);
    dialog.setLayout(layout);
    dialog.resize(dialog.sizeHint());
    // Places the controls now, so their geometry is right before the dialog is first shown.
    layout->activate();
}

}  // namespace morvalen::ui
