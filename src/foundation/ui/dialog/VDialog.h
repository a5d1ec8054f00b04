// The dialog window. A dialog is constructed, then run:
//
//     class DateRangeDialog : public VDialog {
//     public:
//         explicit DateRangeDialog(VWindow* owner) : VDialog(dateRangeTemplate(), owner) {}
//         VEditLine start{Id::Start, this};
//     };
//
//     DateRangeDialog dialog(owner);
//     if (dialog.runModal())
//         use(dialog.start.getText());
#pragma once

#include "foundation/ui/dialog/DialogTemplate.h"
#include "foundation/ui/menu/VAccelerator.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {

class VPushButton;

/// It is created hidden. Ending it hides it; its controls can be read until the object is destroyed.
class VDialog : public VPopupWindow {
public:
    V_CLASS(VDialog, VPopupWindow);

    VDialog() = default;
    /// It first appears over the middle of its parent, unless it has been given a position.
    VDialog(const DialogTemplate& layout, VWindow* parent);
    /// For controls that are made from frames. A frame at (0, 0) is centred likewise.
    VDialog(const VFrame& frame, VWindow* parent, StyleWord style = 0);

    /// Returns `accepted`.
    bool runModal();
    [[nodiscard]] bool accepted() const { return accepted_; }

    /// OK. Override it to check the fields, and call the base to end the dialog. The OK button and Enter
    /// first ask the controls that the user can reach whether they take what was typed.
    virtual void endModal();
    virtual void cancelModal();
    /// Asks for help on the dialog's help context.
    virtual void help();

    void setDefaultButton(VPushButton* button);
    /// Any control of the template, with no need to bind an object to it.
    void enableItem(ControlId id, bool enabled);
    void showItem(ControlId id, bool visible);
    /// Before it first shows: hides a part and shrinks towards the top left corner that the whole
    /// dialog would have had.
    void hideItemKeepingCorner(ControlId id);
    /// The size of its inside that its arrangement asks for with the items that are shown now; its own size
    /// for a dialog without a template.
    [[nodiscard]] VSize fittingSize() const;
    void setItemText(ControlId id, const Label& text);

    /// In force while the dialog is active.
    [[nodiscard]] AcceleratorSet& accelerators() { return accelerators_; }
    void setSizeLimits(const SizeLimits& limits);

    void show(bool visible = true) override;
    /// Escape closes.
    bool keyDown(KeyCode key, char character) override;
    /// False when `button` is the OK button and a field refuses its entry, so that an OK with a callback of
    /// its own checks the fields as the plain one does.
    [[nodiscard]] bool entriesAcceptedFor(const VWindow& button);
    /// Clicks the default button; without one, `endModal`.
    bool defaultAction() override;
    /// Gives it to the control that last had it, or else to the first.
    bool takeFocus() override;
    bool focusChildAfter(VWindow& child) override;
    bool focusChildBefore(VWindow& child) override;
    /// Ends the dialog with `accepted` false.
    bool closeRequested() override;
    [[nodiscard]] SizeLimits minMaxInfo() const override { return limits_; }

protected:
    void makeWidgets(ui::Peer& peer) override;
    [[nodiscard]] Colour defaultBackground() const override;
    /// Where the first showing puts a dialog that has no place of its own yet, over the middle of its
    /// parent; one that has a place keeps it.
    void centreOverParent();

private:
    void end(bool accept);
    /// False when a shown and enabled control refuses its entry (`VControl::acceptEntry`).
    [[nodiscard]] bool entriesAccepted();
    void connectStandardButtons();
    [[nodiscard]] bool isFromTemplate() const;

    AcceleratorSet accelerators_;
    SizeLimits limits_;
    bool accepted_ = false;
    bool everShown_ = false;
};

}  // namespace morvalen
