/*
 * Builds the context menu of an edit line or a plain text box and opens it at the event's place.
 * An event for a text box arrives at its viewport, so the receiver is first mapped to the field
 * itself. The field's state and operations are then read into one Field, from which the entries
 * are made alike for both kinds. That state is a snapshot, so a menu has to be made anew for each
 * opening.
 */
#include "foundation/ui/native/EditMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>
#include <string_view>

#include "foundation/ui/native/EditMenuTexts.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen::ui {
namespace {

/// What the menu asks of a field, and whether each entry can do anything now.
struct Field {
    bool readOnly = false;
    bool selected = false;
    bool canUndo = false;
    bool selectedAll = false;
    std::function<void()> undo, cut, copy, paste, erase, selectAll;
};

// A hidden selection counts as none, which greys the delete entry as well as cut and copy. An
// empty line counts as wholly selected, so there is nothing left to select in it.
Field fieldOf(QLineEdit& line) {
    const bool hidden = line.echoMode() != QLineEdit::Normal;  // a password is neither cut nor copied
    return {.readOnly = line.isReadOnly(),
            .selected = line.hasSelectedText() && !hidden,
            .canUndo = line.isUndoAvailable(),
            .selectedAll = line.text().isEmpty() || line.selectedText() == line.text(),
            .undo = [&line] { line.undo(); },
            .cut = [&line] { line.cut(); },
            .copy = [&line] { line.copy(); },
            .paste = [&line] { line.paste(); },
            .erase = [&line] { line.del(); },
            .selectAll = [&line] { line.selectAll(); }};
}

// The character count includes the paragraph end that closes the document, which a selection
// cannot take in: for "abc" the count is 4 and a full selection runs from 0 to 3, hence the 1
// taken off.
Field fieldOf(QPlainTextEdit& box) {
    const QTextCursor cursor = box.textCursor();
    return {.readOnly = box.isReadOnly(),
            .selected = cursor.hasSelection(),
            .canUndo = box.document()->isUndoAvailable(),
            .selectedAll =
                box.document()->isEmpty() || (cursor.selectionStart() == 0 &&
                                              cursor.selectionEnd() == box.document()->characterCount() - 1),
            .undo = [&box] { box.undo(); },
            .cut = [&box] { box.cut(); },
            .copy = [&box] { box.copy(); },
            .paste = [&box] { box.paste(); },
            .erase = [&box] { box.textCursor().removeSelectedText(); },
            .selectAll = [&box] { box.selectAll(); }};
}

/// The menu shows no keys: a label stops at its tab.
QString labelOf(const TextId& id) {
    // The view points into this string, which has to live until the conversion is done. Without a
    // tab, find gives npos and the whole label is kept.
    const std::string label = text(id);
    return toQString(std::string_view(label).substr(0, label.find('\t')));
}

QPlainTextEdit* boxOfViewport(QWidget& widget) {
    auto* box = qobject_cast<QPlainTextEdit*>(widget.parentWidget());
    return box && box->viewport() == &widget ? box : nullptr;
}

bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

}  // namespace

QWidget* editFieldAt(QWidget& receiver) {
    QWidget* field = qobject_cast<QLineEdit*>(&receiver);
    if (!field)
        field = boxOfViewport(receiver);
    return field && field->contextMenuPolicy() == Qt::DefaultContextMenu ? field : nullptr;
}

QMenu* makeEditMenu(QWidget& widget) {
    Field field;
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        field = fieldOf(*line);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(&widget))
        field = fieldOf(*box);
    else
        return nullptr;

    // As a child of the field the menu goes when the field does, which the entries rely on: their
    // actions hold a bare reference to it.
    auto* menu = new QMenu(&widget);
    const auto add = [menu](const TextId& label, const std::function<void()>& act, bool enabled) {
        QAction* action = menu->addAction(labelOf(label));
        QObject::connect(action, &QAction::triggered, menu, act);
        action->setEnabled(enabled);
    };
    const bool writable = !field.readOnly;
    add(Text::EditorUndo, field.undo, writable && field.canUndo);
    menu->addSeparator();
    add(Text::CutText, field.cut, writable && field.selected);
    add(Text::CopyText, field.copy, field.selected);
    add(Text::PasteText, field.paste, writable && clipboardHasText());
    add(Text::DeleteText, field.erase, writable && field.selected);
    menu->addSeparator();
    add(Text::MarkAllItem, field.selectAll, !field.selectedAll);
    return menu;
}

void showEditMenu(QWidget& field, const QContextMenuEvent& event) {
    QMenu* menu = makeEditMenu(field);
    if (!menu)
        return;
    // popup returns while the menu is still open, so it cannot be deleted here; without this, each
    // opening would leave one more menu behind until the field goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

}  // namespace morvalen::ui
