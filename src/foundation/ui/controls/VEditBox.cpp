/*
 * Puts one interface over Qt's single-line and multi-line fields, choosing by the kind of widget
 * found at each call. Callers count positions in the bytes of `getText`, where a line end is CR
 * LF, so positions are converted on the way to and from a multi-line document. Qt's change signal
 * arrives in `noteChange`, which enforces the limit of a multi-line field before it reports the
 * change. Code that alters the field without wanting a report sets `quiet_` for as long as the
 * change lasts. The single-line class reuses all this and differs in focus, Enter and alignment.
 */
#include "foundation/ui/controls/VEditBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <algorithm>

#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen {
namespace {

constexpr int tabWidth = 4;
// Stands for no limit in a single-line field, whose maximum length has to be some number.
constexpr int longestLine = 32767;

QLineEdit* lineOf(const VWindow& window) {
    return ui::widgetOf<QLineEdit>(window);
}

QPlainTextEdit* boxOf(const VWindow& window) {
    return ui::widgetOf<QPlainTextEdit>(window);
}

/// For what Qt's two kinds of field do under the same name.
template <class Operation>
void withField(const VWindow& window, Operation operation) {
    // Does nothing when the window has neither kind of field. The operation must compile for both.
    if (QLineEdit* line = lineOf(window))
        operation(*line);
    else if (QPlainTextEdit* box = boxOf(window))
        operation(*box);
}

/// Qt counts a line end as one character.
int fromQtPosition(const QTextDocument& document, int position) {
    // Adds one for each line end before the position. In "ab", line end, "cd", Qt has the c at 3,
    // in block 1, which makes 4 in CR LF text.
    return position + document.findBlock(position).blockNumber();
}

int toQtPosition(std::string_view text, int position) {
    // The reverse: `text` must have its CR LF line ends, and each LF before the position takes one
    // off. Position 4 in "ab", CR LF, "cd" becomes 3.
    const std::string_view before = text.substr(0, position);
    return static_cast<int>(std::ssize(before) - std::ranges::count(before, '\n'));
}

}  // namespace

void VEditBox::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(ui::makeEditBox(peer.container(), style()));
}

void VEditBox::finishCreation() {
    // The widgets must exist by now. With the peer as context, Qt drops the connections when the
    // peer goes, so they cannot call into a control that has lost it.
    withField(*this, [this]<class Field>(Field& field) {
        field.setAttribute(Qt::WA_NoMousePropagation);
        QObject::connect(&field, &Field::textChanged, peer(), [this] { noteChange(); });
    });
    // A single-line field enforces its limit itself and signals refused input. The multi-line
    // field has no such signal, so `noteChange` measures the text instead.
    if (QLineEdit* line = lineOf(*this))
        QObject::connect(line, &QLineEdit::inputRejected, peer(), [this] { noSpace_.call(*this); });
    VTextBox::finishCreation();
}

void VEditBox::noteChange() {
    if (quiet_)
        return;
    // The callbacks may destroy this control, so it is checked again before the last call.
    const WindowPointer alive(this);
    QPlainTextEdit* box = boxOf(*this);
    // Measured in bytes of CR LF text, so a line end uses up two. With a limit of 10, a text of 13
    // has an excess of 3.
    if (const int excess = box && textLimit_ > 0 ? textLength() - textLimit_ : 0; excess > 0) {
        {
            // What was just entered lies before the caret.
            const QScopedValueRollback quietly(quiet_, true);
            // The cursor is a copy, but removing through it edits the document itself. The removal
            // signals a change of its own, which `quiet_` swallows, so the whole edit is reported
            // once. With the caret at 13 and an excess of 3, the bytes from 10 to 13 go.
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(toQtPosition(getText(), std::max(0, selection().end - excess)),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        // Runs after `quiet_` is restored, so a change that the callback makes to the field is
        // noticed.
        noSpace_.call(*this);
    }
    if (alive)
        textChanged();
}

void VEditBox::setText(const Label& text) {
    setTextQuietly(text);
    // The field's own signal was held back, so a single-line field reports here, exactly once and
    // even when the text is the same as before. A multi-line field stays silent.
    if (lineOf(*this))
        textChanged();
}

void VEditBox::setTextQuietly(const Label& text) {
    const QScopedValueRollback quietly(quiet_, true);
    VControl::setText(text);
    // Must follow the new text, so that setting it does not count as the user's edit.
    clearModified();
    if (QLineEdit* line = lineOf(*this); line && !hasFocus())
        line->setCursorPosition(0);  // a long text shows its beginning
}

bool VEditBox::isReadOnly() const {
    // Both kinds of field have this Qt property. Without a peer the answer is false.
    return peer() && peer()->outer()->property("readOnly").toBool();
}

void VEditBox::setReadOnly(bool readOnly) {
    withField(*this, [=](auto& field) { field.setReadOnly(readOnly); });
    // Qt may take keyboard selection away from a read-only field. Adding the flag back lets the
    // user still move and select by keys.
    if (QPlainTextEdit* box = boxOf(*this))
        box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void VEditBox::setTextLimit(int characters) {
    textLimit_ = characters;
    // Qt cuts a single-line text that is longer than the new maximum, and that change is not to be
    // reported. A multi-line text is left alone here and measured at its next reported change.
    const QScopedValueRollback quietly(quiet_, true);
    if (QLineEdit* line = lineOf(*this))
        line->setMaxLength(characters > 0 ? characters : longestLine);
}

void VEditBox::setTabStops() {
    const QScopedValueRollback quietly(quiet_, true);
    // Uses the font that the field has now, so call it again after a change of font. A zero 7
    // pixels wide puts the stops 28 apart.
    if (QPlainTextEdit* box = boxOf(*this))
        box->setTabStopDistance(tabWidth * QFontMetricsF(box->font()).horizontalAdvance('0'));
}

bool VEditBox::isModified() const {
    if (const QLineEdit* line = lineOf(*this))
        return line->isModified();
    return boxOf(*this) && boxOf(*this)->document()->isModified();
}

void VEditBox::setModified(bool modified) {
    if (QLineEdit* line = lineOf(*this))
        line->setModified(modified);
    else if (QPlainTextEdit* box = boxOf(*this))
        box->document()->setModified(modified);
}

TextRange VEditBox::selection() const {
    // Qt gives -1 as the start when nothing is selected, so the caret's position is used for both
    // ends.
    if (const QLineEdit* line = lineOf(*this))
        return line->hasSelectedText() ? TextRange{line->selectionStart(), line->selectionEnd()}
                                       : TextRange{line->cursorPosition(), line->cursorPosition()};
    const QPlainTextEdit* box = boxOf(*this);
    if (!box)
        return {};
    return {fromQtPosition(*box->document(), box->textCursor().selectionStart()),
            fromQtPosition(*box->document(), box->textCursor().selectionEnd())};
}

void VEditBox::setSelection(int start, int end) {
    const std::string text = getText();
    const int length = static_cast<int>(text.size());
    // Negative means the end of the text, and a position beyond the end is brought back to it. In
    // a text of 6 bytes, 0 and -1 select 0 to 6.
    start = start < 0 ? length : std::min(start, length);
    end = end < 0 ? length : std::min(end, length);
    if (QLineEdit* line = lineOf(*this)) {
        // Qt takes a length here. It is negative when `end` lies before `start`, which leaves the
        // caret at the front.
        line->setSelection(start, end - start);
    } else if (QPlainTextEdit* box = boxOf(*this)) {
        QTextCursor cursor = box->textCursor();
        // The first move sets the anchor and the second only the caret. `textCursor` returns a
        // copy, so the field changes only once it is set back.
        cursor.setPosition(toQtPosition(text, start));
        cursor.setPosition(toQtPosition(text, end), QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
    }
}

std::string VEditBox::selectedText() const {
    if (const QLineEdit* line = lineOf(*this))
        return ui::fromQString(line->selectedText());
    return boxOf(*this) ? ui::fromQLines(boxOf(*this)->textCursor().selectedText()) : std::string();
}

// An empty text deletes the selection. It does not ask whether the field is read-only, and the
// change is reported like typing.
void VEditBox::replaceSelection(std::string_view text) {
    if (QLineEdit* line = lineOf(*this))
        line->insert(ui::toQString(text));
    else if (QPlainTextEdit* box = boxOf(*this))
        box->insertPlainText(ui::toQLines(text));
}

int VEditBox::lineCount() const {
    return boxOf(*this) ? boxOf(*this)->blockCount() : 1;
}

int VEditBox::lineFromPosition(int position) const {
    const std::string before = getText().substr(0, std::max(0, position));
    return static_cast<int>(std::ranges::count(before, '\n'));
}

int VEditBox::lineStart(int line) const {
    if (line < 0 || line >= lineCount())
        return -1;
    // Each earlier line end adds the byte that Qt leaves out: a second line at Qt's position 3
    // starts at 4.
    return boxOf(*this) ? boxOf(*this)->document()->findBlockByNumber(line).position() + line : 0;
}

std::string VEditBox::lineText(int line) const {
    if (const QPlainTextEdit* box = boxOf(*this))
        return ui::fromQString(box->document()->findBlockByNumber(line).text());
    return line == 0 ? getText() : std::string();
}

bool VEditBox::canUndo() const {
    if (const QLineEdit* line = lineOf(*this))
        return line->isUndoAvailable();
    return boxOf(*this) && boxOf(*this)->document()->isUndoAvailable();
}

void VEditBox::undo() {
    if (canUndo())
        withField(*this, [](auto& field) { field.undo(); });
    else
        error("Warning: Cannot undo last change");
}

void VEditBox::cut() {
    if (!isReadOnly())
        withField(*this, [](auto& field) { field.cut(); });
}

void VEditBox::copy() {
    withField(*this, [](auto& field) { field.copy(); });
}

void VEditBox::paste() {
    if (!isReadOnly())
        withField(*this, [](auto& field) { field.paste(); });
}

void VEditBox::clear() {
    // Removes only the selected part, unlike the `clear` of Qt's fields, which empties them.
    if (!isReadOnly())
        replaceSelection({});
}

std::unique_ptr<VPopupMenu> VEditBox::createEditMenu() {
    auto menu = std::make_unique<VPopupMenu>("&Edit");
    menu->addEditItems(*this);
    return menu;
}

bool VEditBox::keyDown(KeyCode key, char character) {
    // Goes to the parent directly, so that Escape can reach the dialog while other keys are not
    // passed on from here.
    if (plainKey(key) == Key::Escape)
        return parent() && parent()->keyDown(key, character);
    return VWindow::keyDown(key, character);
}

bool VEditBox::takeFocus() {
    return VWindow::takeFocus();
}

// A read-only multi-line field has no use for a tab character, so Tab moves on from it as from a
// single line.
bool VEditBox::keepsTab() const {
    return boxOf(*this) && !isReadOnly();
}

bool VEditBox::focusNext() {
    return !keepsTab() && VWindow::focusNext();
}

bool VEditBox::focusPrevious() {
    return !keepsTab() && VWindow::focusPrevious();
}

void VEditLine::makeWidgets(ui::Peer& peer) {
    // Right alignment is added unless the style asks for left.
    const StyleWord alignment = style() & Style::AlignLeft ? 0 : Style::AlignRight;
    peer.setWidgets(ui::makeEditLine(peer.container(), style() | alignment));
}

bool VEditLine::takeFocus() {
    // Taking the focus may run code that destroys the control, so the text is selected only if it
    // is still there. The result is true either way.
    const WindowPointer alive(this);
    if (!VEditBox::takeFocus())
        return false;
    if (alive)
        selectAll();
    return true;
}

bool VEditLine::defaultAction() {
    // The base class answers false to keep Enter in the field. Going past it to `VWindow` lets the
    // dialog have it.
    return VWindow::defaultAction();
}

}  // namespace morvalen
