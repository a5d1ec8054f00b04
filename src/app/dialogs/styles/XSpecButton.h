// A button that shows a colour or a line type.
#pragma once

#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/dialog/DialogTemplate.h"

namespace morvalen {
namespace dlg {

/// Its place in a template.
[[nodiscard]] inline Item specButton(ControlId id) {
    return drawnButton(id, 80, 22);
}

}  // namespace dlg

class XSpecButton : public VButton {
public:
    V_CLASS(XSpecButton, VButton);

    enum class Kind { Colour, LineType };

    /// Until it is given another callback, a click runs `choose`.
    XSpecButton(ControlId id, VWindow* dialog, Kind kind);
    XSpecButton(const VFrame& frame, VWindow* parent, Kind kind);

    /// A colour, or the number of a line type.
    [[nodiscard]] int value() const { return value_; }
    void setValue(int value);
    /// Opens the menu of its kind over the button; true when the user has chosen a value.
    bool choose();

    bool paint() override;

private:
    Kind kind_;
    int value_ = 0;
};

}  // namespace morvalen
