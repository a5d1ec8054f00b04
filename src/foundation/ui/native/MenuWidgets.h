// Shows our menus with Qt's. Private to the window library. A Qt menu is filled each time it opens, and
// knows its entries only by serial number, so ours can change or go at any time.
#pragma once

#include "foundation/ui/draw/Geometry.h"

class QMenuBar;

namespace morvalen {

class VAppView;
class VMenu;
class VPopupMenu;

namespace ui {

void fillMenuBar(QMenuBar& bar, const VMenu& menu, VAppView& view);

/// Shows a context menu, waits until it closes and runs the chosen command.
void trackMenu(VPopupMenu& menu, VLocation onScreen);

}  // namespace ui
}  // namespace morvalen
