/*
 * Draws a button that holds a number, shown as a filled colour or as a sample line, and lets the
 * user change it from a popup menu. A click runs choose, which opens the menu of the button's kind
 * and hands the answer to setValue, which asks for a repaint.
 */
#include "app/dialogs/styles/XSpecButton.h"

#include "app/dialogs/styles/LineType.h"
#include "app/dialogs/styles/XSpecMenu.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {

XSpecButton::XSpecButton(ControlId id, VWindow* dialog, Kind kind)
    : VButton(id, dialog, [this] { choose(); }), kind_(kind) {}

XSpecButton::XSpecButton(const VFrame& frame, VWindow* parent, Kind kind)
    : VButton(frame, parent), kind_(kind) {
    setCallback([this] { choose(); });
}

void XSpecButton::setValue(int value) {
    value_ = value;
    invalidate();
}

bool XSpecButton::choose() {
    // The menu is placed in screen coordinates, so the button's top left corner is converted
    // first.
    const VLocation corner = clientToScreen({});
    std::optional<int> chosen;
    if (kind_ == Kind::Colour)
        chosen = chooseColourFromMenu(parent(), corner, static_cast<Colour>(value_));
    else
        chosen = lineTypeMenu().popup(parent(), corner, value_);
    // A menu closed without a choice leaves the value alone.
    if (chosen)
        setValue(*chosen);
    return chosen.has_value();
}

bool XSpecButton::paint() {
    VPort port(*this);
    port.open();
    const VRectangle box = getClientRect();
    const Colour ink = isEnabled() ? colours::Black : colours::LightGrey;
    if (kind_ == Kind::Colour) {
        port.fill(box, static_cast<Colour>(value_));
        // The colour fills the whole button, so focus shows as a thicker frame.
        port.usePen({hasFocus() ? 3 : 1, PenStyle::Solid, ink});
        port.frameRegion(box);
        return true;
    }
    port.fill(box, systemColour(SystemColour::Window));
    if (hasFocus()) {
        port.usePen(VPen(ink));
        port.frameRegion(box);
    }
    // A number outside the table is drawn as line type 0, though value still answers the number
    // itself.
    port.usePen(lineTypePen(value_, ink));
    port.line(2, box.centre().y, box.right - 2, box.centre().y);
    return true;
}

}  // namespace morvalen
