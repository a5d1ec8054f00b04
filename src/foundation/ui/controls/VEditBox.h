// Edit fields of many lines and of one.
#pragma once

#include "foundation/ui/controls/VTextBox.h"

namespace morvalen {

class VPopupMenu;

/// Positions count the bytes of `getText`, so a line end counts as two.
struct TextRange {
    int start = 0;
    int end = 0;

    bool operator==(const TextRange&) const = default;
};

/// Many lines. Tab and Enter stay in the field.
class VEditBox : public VTextBox {
public:
    V_CLASS(VEditBox, VTextBox);

    VEditBox() = default;
    VEditBox(const VFrame& frame, VWindow* parent, StyleWord style = 0) { create(frame, parent, style); }
    VEditBox(ControlId id, VWindow* parent) { bindDialogItem(id, parent); }

    void setChangeCallback(VCallback<VEditBox&> changed) { changed_ = std::move(changed); }
    /// Runs when the text limit stops the user.
    void setNoSpaceCallback(VCallback<VEditBox&> noSpace) { noSpace_ = std::move(noSpace); }

    /// Also clears the modified mark.
    void setText(const Label& text) override;
    /// The same, with no callback even in an edit line.
    void setTextQuietly(const Label& text);
    [[nodiscard]] int textLength() const { return static_cast<int>(getText().size()); }

    [[nodiscard]] bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    /// The most characters that the user can enter; 0 is no limit.
    void setTextLimit(int characters);
    /// A stop at every fourth character.
    void setTabStops();
    [[nodiscard]] bool isModified() const;
    void setModified(bool modified);
    void clearModified() { setModified(false); }

    /// With nothing selected, both ends are the caret's position.
    [[nodiscard]] TextRange selection() const;
    /// The caret comes to `end` and is scrolled into view; -1 is the end of the text.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, -1); }
    [[nodiscard]] std::string selectedText() const;
    void replaceSelection(std::string_view text);

    /// Lines are counted from 0, and by their line ends, not by how they are wrapped.
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] int lineFromPosition(int position) const;
    /// -1 when there is no such line.
    [[nodiscard]] int lineStart(int line) const;
    [[nodiscard]] std::string lineText(int line) const;

    [[nodiscard]] bool canUndo() const;
    /// Shows an error box when there is nothing to undo.
    void undo();
    void cut();
    void copy();
    void paste();
    /// Deletes the selection.
    void clear();
    [[nodiscard]] std::unique_ptr<VPopupMenu> createEditMenu();

    /// Of the keys that it does not use, only Escape is offered to the parent.
    bool keyDown(KeyCode key, char character) override;
    bool takeFocus() override;
    bool defaultAction() override { return false; }
    bool focusNext() override;
    bool focusPrevious() override;

protected:
    void makeWidgets(ui::Peer& peer) override;
    void finishCreation() override;
    /// The text has changed: runs the change callback.
    virtual void textChanged() { changed_.call(*this); }

private:
    [[nodiscard]] bool keepsTab() const;
    void noteChange();

    VCallback<VEditBox&> changed_;
    VCallback<VEditBox&> noSpace_;
    int textLimit_ = 0;
    bool quiet_ = false;
};

/// One line. Tab leaves it, Enter goes to the dialog, and taking the focus selects the text.
class VEditLine : public VEditBox {
public:
    V_CLASS(VEditLine, VEditBox);

    VEditLine() = default;
    VEditLine(const VFrame& frame, VWindow* parent, StyleWord style = Style::Border) {
        create(frame, parent, style);
    }
    VEditLine(ControlId id, VWindow* parent) : VEditBox(id, parent) {}

    bool takeFocus() override;
    bool defaultAction() override;
    [[nodiscard]] VSize minimumSize() const override { return textSize(1, 1); }

protected:
    void makeWidgets(ui::Peer& peer) override;
};

}  // namespace morvalen
