// Shows our menus with Qt's. Private to the window library. A Qt menu is filled each time it opens, and
// knows its entries only by serial number, so ours can change or go at any time.
#pragma once

#include "foundation/ui/draw/Geometry.h"

class QKeyEvent;
class QMenuBar;

namespace morvalen {

class VAppView;
class VMenu;
class VPopupMenu;

namespace ui {

void fillMenuBar(QMenuBar& bar, const VMenu& menu, VAppView& view);

/// Opens the bar's menu whose mnemonic the key is, as Alt and its letter do in the bar's own window. False
/// when the key is no such mnemonic.
bool openMenuOfMnemonic(QMenuBar& bar, const QKeyEvent& event);

/// Shows a context menu, waits until it closes and runs the chosen command.
void trackMenu(VPopupMenu& menu, VLocation onScreen);

}  // namespace ui
}  // namespace morvalen
