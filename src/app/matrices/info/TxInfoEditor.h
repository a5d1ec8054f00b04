// The text areas of the information windows: a double click on an address opens it, and the context menu
// offers the lock, the editing commands and the font.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/ui/controls/VTextEditor.h"

namespace morvalen {

class VPopupMenu;

/// What an information text asks of the window that holds it.
class InfoTextOwner {
public:
    virtual ~InfoTextOwner() = default;
    [[nodiscard]] virtual bool isLocked() const { return false; }
    virtual void toggleLock() {}
    virtual void chooseFont() = 0;
    /// Whether keypad "/" and "*" in the text show and hide the window's caption, whether it is shown, and
    /// the switch that they use.
    [[nodiscard]] virtual bool hasCaptionKeys() const { return false; }
    [[nodiscard]] virtual bool captionShown() const { return true; }
    virtual void showCaptionFromText(bool /*shown*/) {}
};

class TxInfoEditor : public VTextEditor {
public:
    V_CLASS(TxInfoEditor, VTextEditor);

    /// The numbers are the editor kinds: they choose the context menu.
    enum class Kind { BrowserPane = 9121, Editable = 80, ReadOnly = 96 };

    TxInfoEditor(InfoTextOwner& owner, Kind kind) : owner_(owner), kind_(kind) {}

    [[nodiscard]] Kind kind() const { return kind_; }
    /// The address of the word at the caret, if the word is one (see `linkAddress`).
    [[nodiscard]] std::optional<std::string> linkAtCaret() const;
    /// Hands the address at the caret to the desktop; false when there is none.
    bool openLinkAtCaret();
    /// In place of the desktop, for a test.
    static void setLinkOpener(std::function<bool(std::string_view)> opener);

    /// The entries of the editor's kind: the lock, the editing commands and the font.
    void buildContextMenu(VPopupMenu& menu);
    void showContextMenu(VLocation screenPoint);

    bool leftDoubleClick(int x, int y) override;
    bool rightButtonDown(int x, int y) override;
    bool keyDown(KeyCode key, char character) override;

private:
    InfoTextOwner& owner_;
    Kind kind_;
};

}  // namespace morvalen
