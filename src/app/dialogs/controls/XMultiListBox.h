// A list with multiple selection whose context menu is its parent's.
#pragma once

#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

class XMultiListBox : public VMultiListBox {
public:
    V_CLASS(XMultiListBox, VMultiListBox);
    using VMultiListBox::VMultiListBox;

    /// True while the parent handles a right-button press that was made in this list.
    [[nodiscard]] bool isPassingOn() const { return passingOn_; }

    bool rightButtonDown(int x, int y) override;

private:
    bool passingOn_ = false;
};

}  // namespace morvalen
