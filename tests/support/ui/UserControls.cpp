// Controls and menus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>

#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/ui/Hands.h"

namespace morvalen::test {
namespace {

// The search starts at the dialog's outer widget. A dialog without a peer, an unknown id and a
// control of another class than Widget all give null and fail the test, so callers only have to
// skip their own work.
template <class Widget = QWidget>
Widget* itemOf(VDialog& dialog, ControlId id) {
    auto* widget =
        dialog.peer() ? qobject_cast<Widget*>(ui::findControl(*dialog.peer()->outer(), id)) : nullptr;
    EXPECT_NE(widget, nullptr) << "the dialog has no such control: " << id.value;
    return widget;
}

// Visibility is asked relative to the window, so a control in a window that is not itself shown
// still passes, unless it or a parent below the window was hidden. Null is unusable too and adds a
// failure of its own.
bool isUsable(const QWidget* widget) {
    const bool usable = widget && widget->isEnabled() && widget->isVisibleTo(widget->window());
    EXPECT_TRUE(usable) << "the control is disabled or hidden";
    return usable;
}

/// A check box answers only to its box and its text, which begin at the left.
QPoint clickPoint(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    // A check box of 200 by 20 pixels is hit at (8, 10), a plain button of that size at (99, 9).
    return button && button->isCheckable() ? QPoint(8, widget.height() / 2) : widget.rect().center();
}

// Null when the widget is null or neither a combo box nor an item view; the loops over rows test
// for it.
QAbstractItemModel* modelOf(QWidget* widget) {
    if (const auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->model();
    const auto* list = qobject_cast<QAbstractItemView*>(widget);
    return list ? list->model() : nullptr;
}

// Compares the whole text of column 0, letter case included. Of equal items the first is taken,
// and a failed search returns an invalid index that callers must check.
QModelIndex findItem(QWidget* widget, std::string_view text) {
    const QAbstractItemModel* model = modelOf(widget);
    for (int row = 0; model && row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == ui::toQString(text))
            return model->index(row, 0);
    ADD_FAILURE() << "the list has no item " << toUtf8(text);
    return {};
}

// Sends the signal that Qt sends before it shows a menu, so entries that a handler fills in or
// updates are current when they are read. The menu itself does not appear on the screen.
QList<QAction*> open(QMenu& menu) {
    Q_EMIT menu.aboutToShow();
    return menu.actions();
}

/// Follows a path from those entries. A label may itself hold a slash.
QAction* follow(const QList<QAction*>& entries, std::string_view path) {
    for (QAction* action : entries) {
        const std::string label = plainCaption(action->text());
        // Comparing the whole rest of the path first is what lets a label hold a slash. Otherwise
        // "File/Save" enters the submenu "File" and goes on with "Save".
        if (path == label)
            return action;
        // The first submenu that fits decides, with no return to later entries if the rest is not
        // found there. A disabled submenu is passed over.
        if (action->menu() && action->isEnabled() && path.starts_with(label + '/'))
            return follow(open(*action->menu()), path.substr(label.size() + 1));
    }
    ADD_FAILURE() << "no menu entry " << toUtf8(path);
    return nullptr;
}

// An open context menu takes precedence over the bar. Without either the list is empty, which
// makes a search for a path fail in the usual way.
QList<QAction*> firstEntries(const QMenu* contextMenu) {
    if (contextMenu)
        return contextMenu->actions();
    const VAppView* window = VNotifier::instance().mainWindow();
    return window ? window->peer()->frame()->menuBar().actions() : QList<QAction*>();
}

}  // namespace

// "&Save\tCtrl+S" becomes "Save", and a doubled ampersand becomes a single one: "A && B" reads "A
// & B".
std::string plainCaption(const QString& caption) {
    return ui::fromQString(caption.section('\t', 0, 0).replace(QRegularExpression("&(.)"), "\\1"));
}

void User::click(VWindow& control) {
    if (QWidget* widget = control.peer()->client(); isUsable(widget))
        hands_->clickAt(*widget, clickPoint(*widget));
    settle();
}

void User::click(VDialog& dialog, ControlId id, KeyCode modifiers) {
    if (QWidget* widget = itemOf(dialog, id); isUsable(widget))
        hands_->clickAt(*widget, clickPoint(*widget), modifiers);
    settle();
}

void User::clickButton(VWindow& window, std::string_view caption) {
    QWidget& root = *window.peer()->outer();
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        // A button that shows only a picture can be named by its tool tip. The search also reaches
        // windows that are children of this one, so the button's own window is compared, and
        // hidden buttons are passed over.
        const bool named =
            plainCaption(button->text()) == caption || plainCaption(button->toolTip()) == caption;
        if (named && button->window() == root.window() && button->isVisibleTo(&root)) {
            if (isUsable(button))
                hands_->clickAt(*button, clickPoint(*button));
            // The click may have destroyed this button and others in the list, so the search must
            // end here.
            settle();
            return;
        }
    }
    ADD_FAILURE() << "no button " << toUtf8(caption);
}

void User::enter(VDialog& dialog, ControlId id, std::string_view text) {
    QWidget* field = itemOf(dialog, id);
    if (!isUsable(field))
        return;
    // The keys below go to the focus, so the field must have it first. Ctrl+A then selects the old
    // contents, which the typed text replaces.
    ui::giveFocus(*field);
    press(Key::Ctrl | 'A');
    // An empty text would strike no key and leave the old contents standing; a backspace deletes
    // the selection instead.
    type(text.empty() ? "\b" : text);
}

void User::choose(VDialog& dialog, ControlId id, std::string_view item, KeyCode modifiers) {
    QWidget* widget = itemOf(dialog, id);
    const QModelIndex index = findItem(widget, item);
    if (!index.isValid() || !isUsable(widget))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The list is not dropped down, and modifiers play no part. Qt emits activated only for a
        // choice made by the user, so it is emitted by hand here, also when the item was already
        // the current one.
        combo->setCurrentIndex(index.row());
        Q_EMIT combo->activated(index.row());
    } else if (auto* list = qobject_cast<QAbstractItemView*>(widget)) {
        // Scrolling comes first because the item's rectangle depends on the scroll position, and a
        // row out of sight could not be hit. The rectangle is in the viewport's coordinates, so
        // the click goes there and not to the list.
        list->scrollTo(index);
        hands_->clickAt(*list->viewport(), list->visualRect(index).center(), modifiers);
    }
    settle();
}

void User::doubleClickItem(VDialog& dialog, ControlId id, std::string_view item) {
    // A combo box does not pass this cast and counts as missing.
    auto* list = itemOf<QAbstractItemView>(dialog, id);
    if (const QModelIndex index = findItem(list, item); index.isValid() && isUsable(list)) {
        list->scrollTo(index);
        hands_->clickAt(*list->viewport(), list->visualRect(index).center(), 0, true);
    }
    settle();
}

std::string User::textOf(VDialog& dialog, ControlId id) {
    const QWidget* widget = itemOf(dialog, id);
    return widget ? ui::fromQLines(ui::textOf(*widget)) : std::string();
}

std::vector<std::string> User::fixedTextsOf(VDialog& dialog) {
    std::vector<std::string> texts;
    const QWidget* window = ui::widgetOf(dialog);
    // The search goes down through all levels and takes hidden widgets along.
    for (const QWidget* widget : window ? window->findChildren<QWidget*>() : QList<QWidget*>())
        if (qobject_cast<const QGroupBox*>(widget) ||
            (qobject_cast<const QLabel*>(widget) && ui::controlIdOf(*widget).value == 0))
            texts.push_back(ui::fromQString(ui::textOf(*widget)));
    return texts;
}

std::vector<std::string> User::itemsOf(VDialog& dialog, ControlId id) {
    std::vector<std::string> items;
    const QAbstractItemModel* model = modelOf(itemOf(dialog, id));
    for (int row = 0; model && row < model->rowCount(); ++row)
        items.push_back(ui::fromQString(model->index(row, 0).data().toString()));
    return items;
}

std::string User::selectedItemOf(VDialog& dialog, ControlId id) {
    const auto* list = qobject_cast<const QAbstractItemView*>(itemOf(dialog, id));
    if (!list || !list->selectionModel())
        return {};
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::string() : ui::fromQString(selected.front().data().toString());
}

// A missing control reads as false here and in the questions below, but itemOf has failed the test
// by then.
bool User::isChecked(VDialog& dialog, ControlId id) {
    const auto* button = itemOf<QAbstractButton>(dialog, id);
    return button && button->isChecked();
}

bool User::isEnabled(VDialog& dialog, ControlId id) {
    const QWidget* widget = itemOf(dialog, id);
    return widget && widget->isEnabled();
}

bool User::isShown(VDialog& dialog, ControlId id) {
    const QWidget* widget = itemOf(dialog, id);
    return widget && widget->isVisibleTo(widget->window());
}

bool User::isBold(VDialog& dialog, ControlId id) {
    const QWidget* widget = itemOf(dialog, id);
    return widget && widget->font().bold();
}

VRectangle User::placeOf(VDialog& dialog, ControlId id) {
    QWidget* widget = itemOf(dialog, id);
    if (!widget)
        return {};
    // A changed layout waits as a posted event. Handling just that kind brings the geometry up to
    // date without running the rest of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPoint corner = widget->mapTo(widget->window(), QPoint(0, 0));
    return {{corner.x(), corner.y()}, VSize{widget->width(), widget->height()}};
}

bool User::hasFocus(VDialog& dialog, ControlId id) {
    const QWidget* widget = itemOf(dialog, id);
    // Asks the control's own window, which remembers its focus widget even while another window is
    // active.
    return widget && widget->window()->focusWidget() == widget;
}

void User::chooseMenu(std::string_view path) {
    QAction* action = follow(firstEntries(hands_->contextMenu), path);
    if (!action)
        return;
    EXPECT_TRUE(action->isEnabled()) << "the menu entry is disabled: " << toUtf8(path);
    if (hands_->contextMenu)
        hands_->contextMenu->hide();
    // The menus go before the action runs: keys are sent to an open popup first, so one left
    // standing would take those meant for a dialog that the action opens.
    closeMenus();
    action->trigger();
    settle();
}

void User::pointAtMenu(std::string_view path) {
    QWidget* menu = hands_->contextMenu;
    if (!menu) {
        const VAppView* window = VNotifier::instance().mainWindow();
        ASSERT_NE(window, nullptr);
        menu = &window->peer()->frame()->menuBar();
    }
    // For "View/Zoom" the first round highlights "View" on the bar and the second "Zoom" in the
    // menu that has opened. The path is split at every slash, so unlike in follow a label cannot
    // hold one.
    for (std::string_view rest = path; menu;) {
        const std::size_t slash = rest.find('/');
        const std::string_view label = rest.substr(0, slash);
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (plainCaption(action->text()) == label)
                entry = action;
        ASSERT_NE(entry, nullptr) << "no menu entry " << toUtf8(path);
        if (auto* titles = qobject_cast<QMenuBar*>(menu))
            titles->setActiveAction(entry);
        else
            qobject_cast<QMenu*>(menu)->setActiveAction(entry);
        settle();
        if (slash == std::string_view::npos)
            break;
        // The next label is looked up in a menu that must really be on the screen, which the
        // settling above gave it the chance to reach.
        ASSERT_TRUE(entry->menu() && entry->menu()->isVisible()) << "no open menu " << toUtf8(label);
        menu = entry->menu();
        rest = rest.substr(slash + 1);
    }
}

void User::closeMenu() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        menu->hide();
    settle();
}

void User::closeMenus() {
    // Hiding the innermost menu makes the one beneath it the active popup, so the loop works
    // outwards. It stops at a popup of another kind, such as a combo box's list.
    while (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        menu->hide();
    settle();
}

std::vector<MenuLine> User::readMenu(std::string_view path) {
    QList<QAction*> entries = firstEntries(hands_->contextMenu);
    if (!path.empty()) {
        const QAction* title = follow(entries, path);
        // An entry without a submenu gives no lines. Since open only sends the signal, there is
        // nothing to close afterwards.
        entries = title && title->menu() ? open(*title->menu()) : QList<QAction*>();
    }
    std::vector<MenuLine> lines;
    for (const QAction* action : entries)
        lines.push_back({plainCaption(action->text()), action->isEnabled(), action->isChecked(),
                         action->menu() != nullptr});
    return lines;
}

}  // namespace morvalen::test
