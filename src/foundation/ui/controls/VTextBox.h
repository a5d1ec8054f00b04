// Static text.
#pragma once

#include "foundation/ui/controls/VControl.h"

namespace morvalen {

// Shows text that never takes the focus; its widget is a label built in makeWidgets, and its
// minimum size is two columns by one row.
class VTextBox : public VControl {
public:
    V_CLASS(VTextBox, VControl);

    VTextBox() = default;
    VTextBox(const VFrame& frame, VWindow* parent, StyleWord style = 0, const Label& text = {});
    VTextBox(ControlId id, VWindow* parent) : VControl(id, parent) {}

    bool takeFocus() override { return false; }
    [[nodiscard]] VSize minimumSize() const override { return textSize(2, 1); }

protected:
    void makeWidgets(ui::Peer& peer) override;
};

}  // namespace morvalen
