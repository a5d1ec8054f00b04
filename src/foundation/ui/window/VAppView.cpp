/*
 * Ties the main window to the notifier and its menus. The menu model is built on first use, and
 * its change callback refills the frame's bar; highlighted entries send their help text to the
 * status line, and a close request quits through the notifier unless refused.
 */
#include "foundation/ui/window/VAppView.h"

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/native/MenuWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

VAppView::VAppView() : VAppView({0, 0, VFrame::fraction(9000), VFrame::fraction(9000)}) {}

VAppView::VAppView(const VFrame& frame)
    : VView(frame, nullptr,
            Style::Hidden | Style::Caption | Style::SystemMenu | Style::Sizable | Style::MinimizeBox |
                Style::MaximizeBox) {
    setName("Main");
    if (VNotifier& notifier = VNotifier::instance(); !notifier.mainWindow())
        notifier.mainWindow_ = handle();
}

VAppView::~VAppView() {
    // Done here, while this class's members and overrides still exist; in the base destructor
    // virtual calls no longer reach them.
    teardown();
}

VMenu& VAppView::menuBar() {
    if (!menuBar_) {
        menuBar_ = std::make_unique<VMenu>();
        menuBar_->setChangedCallback([this] {
            // Without a frame the change stays in the model alone.
            if (ui::ViewFrame* frame = ui::widgetOf<ui::ViewFrame>(*this)) {
                ui::fillMenuBar(frame->menuBar(), *menuBar_, *this);
                menuBarFilled();
                frame->arrange();
            }
        });
    }
    return *menuBar_;
}

VPopupMenu& VAppView::addMenu(std::unique_ptr<VPopupMenu> menu) {
    return menuBar().insertItem(std::move(menu));
}

void VAppView::menuOpening(VPopupMenu& menu) {
    menu.callOpening();
}

void VAppView::menuSelected(const VMenuNode* entry) {
    showStatus(entry ? entry->helpText() : std::string());
}

bool VAppView::help(int context) {
    return showHelp(context);
}

bool VAppView::closeRequested() {
    if (!refuseClose())
        VNotifier::instance().quit();
    return true;
}

}  // namespace morvalen
