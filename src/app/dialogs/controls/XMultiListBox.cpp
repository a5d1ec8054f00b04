/*
 * Hands a right-button press to the parent in the parent's coordinates; its handler may destroy
 * this list, so passingOn_ is reset only if the list still exists.
 */
#include "app/dialogs/controls/XMultiListBox.h"

namespace morvalen {

bool XMultiListBox::rightButtonDown(int x, int y) {
    if (!parent())
        return false;
    const VLocation point = parent()->screenToClient(clientToScreen({x, y}));
    const WindowPointer<XMultiListBox> self(this);
    passingOn_ = true;
    parent()->rightButtonDown(point.x, point.y);
    if (self)
        passingOn_ = false;
    return true;
}

}  // namespace morvalen
