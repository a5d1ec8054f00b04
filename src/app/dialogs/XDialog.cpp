/*
 * Gives dialogs a default owner and pulls stored window positions back onto the screen, one axis
 * at a time.
 */
#include "app/dialogs/XDialog.h"

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

constexpr int placeForUnknownSize = 80;

// On a screen of 1920, position 2000 with extent 400 becomes 1520, and -500 becomes 0, but -300
// stays because 100 pixels still show. With extent 0, position 2000 becomes 80.
int clampCoordinate(int position, int extent, int screenExtent) {
    if (position >= screenExtent)
        return extent == 0 ? placeForUnknownSize : screenExtent - extent;
    // The sum is taken in 64 bits because a stored position near the lowest int could overflow
    // with a negative extent.
    return extent != 0 && std::int64_t{position} + extent < 0 ? 0 : position;
}

}  // namespace

XDialog::XDialog(const DialogTemplate& layout, VWindow* owner)
    : VDialog(layout, owner ? owner : VNotifier::instance().mainWindow()) {}

VLocation clampToScreen(VLocation position, VSize size) {
    const VSize screen = screenSize();
    return {clampCoordinate(position.x, size.width, screen.width),
            clampCoordinate(position.y, size.height, screen.height)};
}

}  // namespace morvalen
