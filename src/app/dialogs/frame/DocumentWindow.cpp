/*
 * Forces window bounds read from storage into a usable range before they are applied.
 */
#include "app/dialogs/frame/DocumentWindow.h"

#include <algorithm>

namespace morvalen {

void DocumentWindow::setStoredBounds(VLocation position, VSize size) {
    constexpr VSize largest{7680, 4320};
    constexpr int farthest = 32000;
    // A stored width of 0 becomes 1, and one of 100000 becomes 7680.
    setRectangle(VRectangle::fromSize(
        std::clamp(position.x, -farthest, farthest), std::clamp(position.y, -farthest, farthest),
        std::clamp(size.width, 1, largest.width), std::clamp(size.height, 1, largest.height)));
}

}  // namespace morvalen
