// The base of all controls, and the divider and frame control.
#pragma once

#include "foundation/ui/controls/ControlId.h"
#include "foundation/ui/draw/VFont.h"
#include "foundation/ui/draw/VShade.h"
#include "foundation/ui/window/Label.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

/// A control is created from a frame, or bound by id to an item of its dialog's template, which places it
/// and outlives it. Setting a control from code runs none of its callbacks, except for an edit line's text.
///
/// A plain `VControl` paints itself; bind it to a `dlg::panel`.
class VControl : public VWindow {
public:
    V_CLASS(VControl, VWindow);

    VControl() = default;
    VControl(const VFrame& frame, VWindow* parent, StyleWord style = 0) { create(frame, parent, style); }
    VControl(ControlId id, VWindow* parent) { bindDialogItem(id, parent); }

    /// `parent` is the dialog or a group in it. Reports an error and returns false when there is no such
    /// item.
    bool bindDialogItem(ControlId id, VWindow* parent);

    /// The caption or the contents. Lines end in CR LF.
    [[nodiscard]] std::string getText() const;
    /// As `getText`, with also the characters that narrow text lacks, for text that must keep every one.
    [[nodiscard]] std::u16string getWideText() const;
    virtual void setText(const Label& text);

    void setFont(const VFont& font);
    [[nodiscard]] const VFont& font() const { return font_; }
    [[nodiscard]] VSize getCharSize() const override;
    /// The size in pixels that holds so many columns and rows of text.
    [[nodiscard]] virtual VSize textSize(int columns, int rows) const;
    /// The size that shows all of the control's present text.
    [[nodiscard]] VSize preferredSize() const;

    void addToolTip(const Label& text);
    void removeToolTip() { addToolTip({}); }
    [[nodiscard]] bool hasToolTip() const;

    /// A dialog asks every control that the user can reach before it takes OK. False when what was typed
    /// cannot be taken: the control has then told the user why and taken the focus.
    [[nodiscard]] virtual bool acceptEntry() { return true; }

    /// Tab and Enter as in any window; other keys are offered to the parent.
    bool keyDown(KeyCode key, char character) override;
    bool gotFocus() override;
    [[nodiscard]] VSize minimumSize() const override;

private:
    VFont font_;
};

class VShadeControl : public VControl {
public:
    V_CLASS(VShadeControl, VControl);

    // clang-format off
    enum class Kind {
        EtchedHorizontal, RaisedHorizontal, EtchedVertical, RaisedVertical,
        RaisedBox, SunkenBox, FlatBox, PressedBox,
    };
    // clang-format on

    VShadeControl() = default;
    VShadeControl(const VFrame& frame, VWindow* parent, Kind kind = Kind::EtchedHorizontal)
        : VControl(frame, parent), kind_(kind) {}

    [[nodiscard]] VShade& shade() { return shade_; }

    bool paint() override;
    bool takeFocus() override { return false; }
    [[nodiscard]] VSize minimumSize() const override { return {2, 2}; }

private:
    VShade shade_;
    Kind kind_ = Kind::RaisedBox;
};

}  // namespace morvalen
