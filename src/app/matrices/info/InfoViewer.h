// The window that shows one text of an object: its latest or a chosen news item, its ownership, its
// company description, or the user's own text on it, which is kept in a file and edited here.
#pragma once

#include <optional>
#include <string>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/frame/DocumentWindow.h"
#include "app/host/InfoServiceTable.h"
#include "app/matrices/info/TxInfoEditor.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/draw/VFont.h"

namespace morvalen {

class VSash;

class InfoViewer : public DocumentWindow, private InfoTextOwner {
public:
    V_CLASS(InfoViewer, DocumentWindow);

    /// The numbers are stored in workspaces as "type".
    enum class Kind { News = 17749, Ownership = 17750, CompanyDescription = 17751, OwnText = 17752 };

    /// Empty: no object and no item yet. A title replaces "Senaste information"; a block of `save` gives
    /// place, kind, lock, object and font.
    InfoViewer(VMdiAppView& frame, Kind kind, std::string_view title = {},
               const ParameterBlock* saved = nullptr, StyleWord style = newDocumentStyle());
    ~InfoViewer() override;

    /// A viewer from the block of `save`, on its own object when it is locked, else on the current item.
    static InfoViewer& restore(VMdiAppView& frame, const ParameterBlock& block);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isLocked() const override { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    [[nodiscard]] const std::string& itemCode() const { return code_; }
    /// The news item shown, in a news viewer.
    [[nodiscard]] const std::optional<QuickInfo>& currentItem() const { return item_; }
    [[nodiscard]] TxInfoEditor& textEditor() { return text_; }
    [[nodiscard]] TxInfoEditor& headerEditor() { return header_; }
    [[nodiscard]] VPicButton& previousButton() { return previous_; }
    [[nodiscard]] VPicButton& nextButton() { return next_; }
    [[nodiscard]] VPushButton& saveButton() { return save_; }

    /// Shows that item of the object, or the own text on it; the code alone shows no item. Asks first about
    /// a changed own text, and keeps it when it could not be saved. True when a record was read.
    bool showInfo(std::string_view code, const std::optional<QuickInfo>& item);
    /// What the kind shows of the object: its latest news, its fixed item, or the own text.
    void openItem(std::string_view code);
    /// The own text, into its file. False, with the change kept, when it could not be written, which is
    /// reported.
    bool writeTextFile();
    /// The own text's file; empty when the object has none.
    [[nodiscard]] std::string ownTextPath() const;

    [[nodiscard]] bool hasNeighbour(bool forward) const;
    /// To the object's news item before or after the one shown.
    void stepItem(bool forward);

    void save(ParameterBlock& block) const;
    void chooseFont() override;
    void toggleLock() override;
    [[nodiscard]] bool hasCaptionKeys() const override { return true; }
    [[nodiscard]] bool captionShown() const override { return hasCaption(); }
    void showCaptionFromText(bool shown) override { showCaption(shown); }

    // DocumentWindow

    bool change(ChangeKind kind, std::intptr_t argument) override;
    [[nodiscard]] bool canEdit(EditCommand command) const override;
    void edit(EditCommand command) override;
    [[nodiscard]] bool canPrint() const override { return true; }
    void print() override;
    bool mayQuit() override;
    bool refuseClose() override;
    bool leftDoubleClick(int x, int y) override;
    bool leftButtonDown(int x, int y) override;
    bool keyDown(KeyCode key, char character) override;
    bool resized(int width, int height) override;
    bool layoutChildren(int width = -1, int height = -1) override;
    [[nodiscard]] VSash& sash() { return *sash_; }
    bool takeFocus() override { return text_.takeFocus(); }

private:
    void createControls();
    void restorePlacement(const ParameterBlock& block);
    void placeControls();
    void updateButtons();
    [[nodiscard]] bool askToSave(bool withCancel, bool& cancelled);
    [[nodiscard]] std::string baseTitleWith(std::string_view name, std::string_view date = {}) const;

    Kind kind_;
    std::string code_;
    std::string baseTitle_;
    std::optional<QuickInfo> item_;
    bool locked_ = false;
    VFont textFont_;
    TxInfoEditor header_{*this, TxInfoEditor::Kind::ReadOnly};
    VSash* sash_ = nullptr;
    TxInfoEditor text_;
    VPicButton previous_;
    VPicButton next_;
    VPushButton save_;
};

/// The first open viewer of that kind that is not locked; null when there is none.
[[nodiscard]] InfoViewer* findInfoViewer(InfoViewer::Kind kind);

}  // namespace morvalen
