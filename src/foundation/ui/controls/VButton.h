// Push buttons, check boxes, radio buttons and buttons that paint themselves.
#pragma once

#include "foundation/ui/controls/VControl.h"
#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

/// A plain `VButton` is painted by your `paint`, which runs whenever its state changes; bind it to a
/// `dlg::drawnButton`.
class VButton : public VControl {
public:
    V_CLASS(VButton, VControl);

    VButton() = default;
    VButton(const VFrame& frame, VWindow* parent, StyleWord style = 0) { create(frame, parent, style); }
    VButton(ControlId id, VWindow* parent, VCallback<VButton&> callback = {});

    void setCallback(VCallback<VButton&> callback) { clicked_ = std::move(callback); }
    [[nodiscard]] bool hasCallback() const { return static_cast<bool>(clicked_); }
    /// Does what a click by the user does, which is nothing while the button is disabled.
    void click();

    /// Fills with the parent's colour, shaded while the button is under the mouse or pressed.
    bool eraseBackground() override;

    /// Held down by the mouse or a key, or kept down by `setPressed`.
    [[nodiscard]] bool isPressed() const;
    /// Keeps the button looking pressed, as the chosen tool of a palette does.
    void setPressed(bool pressed);
    [[nodiscard]] bool isHot() const;

    [[nodiscard]] VSize minimumSize() const override;

protected:
    void makeWidgets(ui::Peer& peer) override;
    void finishCreation() override;
    /// Runs the callback. A check box has its new state by now. A dialog's OK button with a callback of
    /// its own runs it only once every field that the user can reach accepts its entry.
    virtual void clicked();

private:
    VCallback<VButton&> clicked_;
    bool keptDown_ = false;
};

class VPushButton : public VButton {
public:
    V_CLASS(VPushButton, VButton);

    VPushButton() = default;
    VPushButton(const VFrame& frame, VWindow* parent, StyleWord style = 0, const Label& label = {});
    VPushButton(ControlId id, VWindow* parent, VCallback<VButton&> callback = {})
        : VButton(id, parent, std::move(callback)) {}

    /// The default button is the one that Enter clicks while no other push button has the focus.
    void setDefault(bool isDefault);
    [[nodiscard]] bool isDefault() const;

    bool defaultAction() override;
    [[nodiscard]] VSize textSize(int columns, int rows) const override;

protected:
    void makeWidgets(ui::Peer& peer) override;
};

/// A flat button with a picture, as on a tool bar. It leaves the focus where it is.
class VPicButton : public VPushButton {
public:
    V_CLASS(VPicButton, VPushButton);

    /// Only `normal` is needed: the others default to it, greyed for `disabled`.
    struct Pictures {
        VIcon normal{};
        VIcon pressed{};
        VIcon disabled{};
        VIcon focused{};
    };

    VPicButton() = default;
    VPicButton(const VFrame& frame, VWindow* parent, StyleWord style = 0) { create(frame, parent, style); }
    VPicButton(ControlId id, VWindow* parent, VCallback<VButton&> callback = {})
        : VPushButton(id, parent, std::move(callback)) {}

    /// They are drawn at their own size, in the middle. A button of no size takes the one that suits them.
    void setPictures(Pictures pictures);
    void setPicture(const VIcon& picture) { setPictures({.normal = picture}); }
    [[nodiscard]] const VIcon& currentPicture() const;

    bool paint() override;

protected:
    void makeWidgets(ui::Peer& peer) override;

private:
    Pictures pictures_;
};

class VCheckBox : public VButton {
public:
    V_CLASS(VCheckBox, VButton);

    VCheckBox() = default;
    VCheckBox(const VFrame& frame, VWindow* parent, const Label& label = {});
    VCheckBox(ControlId id, VWindow* parent, VCallback<VButton&> callback = {})
        : VButton(id, parent, std::move(callback)) {}

    void setChecked(bool checked);
    [[nodiscard]] bool isChecked() const;
    [[nodiscard]] VSize textSize(int columns, int rows) const override;

protected:
    void makeWidgets(ui::Peer& peer) override;
};

/// Checking one unchecks the others of its set.
class VRadioButton : public VCheckBox {
public:
    V_CLASS(VRadioButton, VCheckBox);

    VRadioButton() = default;
    VRadioButton(const VFrame& frame, VWindow* parent, const Label& label = {});
    VRadioButton(ControlId id, VWindow* parent, VCallback<VButton&> callback = {})
        : VCheckBox(id, parent, std::move(callback)) {}

protected:
    void makeWidgets(ui::Peer& peer) override;
};

}  // namespace morvalen
