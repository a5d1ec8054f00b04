/*
 * Adds links, caption keys and a context menu to a text editor. A double click tries the word at
 * the caret as a link before the base class gets it. Locking, the font and the caption are left to
 * owner_, while copying and the other text commands act on the editor itself.
 */
#include "app/matrices/info/TxInfoEditor.h"

#include "app/matrices/info/InfoLinks.h"
#include "app/matrices/info/InfoTexts.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"

namespace morvalen {
namespace {

// One opener shared by all editors, created on first use; while it is empty, openLinkAtCaret calls
// openLink.
std::function<bool(std::string_view)>& linkOpener() {
    static std::function<bool(std::string_view)> opener;
    return opener;
}

}  // namespace

void TxInfoEditor::setLinkOpener(std::function<bool(std::string_view)> opener) {
    linkOpener() = std::move(opener);
}

std::optional<std::string> TxInfoEditor::linkAtCaret() const {
    const int caret = selection().start;
    const int line = lineFromPosition(caret);
    const int start = lineStart(line);
    if (line < 0 || start < 0)
        return std::nullopt;
    // The caret counts from the start of the text, the word search from the start of the line:
    // caret 25 in a line that starts at 20 gives column 5.
    return linkAddress(wordAtCaret(lineText(line), caret - start));
}

bool TxInfoEditor::openLinkAtCaret() {
    const std::optional<std::string> address = linkAtCaret();
    if (!address)
        return false;
    // The opener's answer is passed on, so when it returns false a double click goes on to the
    // base class.
    if (linkOpener())
        return linkOpener()(*address);
    openLink(*address);
    return true;
}

bool TxInfoEditor::leftDoubleClick(int x, int y) {
    return openLinkAtCaret() || VTextEditor::leftDoubleClick(x, y);
}

bool TxInfoEditor::keyDown(KeyCode key, char character) {
    // The window never holds the focus itself, so its caption keys come through its texts: a read-only text
    // types neither, and an own text types both except "/" while the caption is hidden, else it never
    // could come back from the keyboard.
    const bool captionKey = key == Key::PadDivide || key == Key::PadMultiply;
    if (captionKey && owner_.hasCaptionKeys() &&
        (isReadOnly() || (key == Key::PadDivide && !owner_.captionShown()))) {
        owner_.showCaptionFromText(key == Key::PadDivide);
        return true;
    }
    return VTextEditor::keyDown(key, character);
}

bool TxInfoEditor::rightButtonDown(int x, int y) {
    showContextMenu(clientToScreen({x, y}));
    return true;
}

void TxInfoEditor::showContextMenu(VLocation screenPoint) {
    VPopupMenu menu;
    buildContextMenu(menu);
    menu.track(screenPoint);
}

// The items hold `this`, so the menu must not outlive the editor. A browser pane gets no lock
// item, and only an editable text gets the commands that change it.
void TxInfoEditor::buildContextMenu(VPopupMenu& menu) {
    if (kind_ == Kind::BrowserPane) {
        menu.addEditItems(*this);
    } else {
        menu.addItem(owner_.isLocked() ? Text::Unlock : Text::Lock, [this] { owner_.toggleLock(); });
        menu.addSeparator();
        menu.addItem(Text::CopyText, [this] { copy(); });
        menu.addItem(Text::SelectAllText, [this] { selectAll(); });
        if (kind_ == Kind::Editable) {
            menu.addItem(Text::PasteText, [this] { paste(); });
            menu.addItem(Text::CutText, [this] { cut(); });
            menu.addItem(Text::DeleteText, [this] { clear(); });
        }
    }
    menu.addSeparator();
    menu.addItem(Text::ChooseFont, [this] { owner_.chooseFont(); });
}

}  // namespace morvalen
