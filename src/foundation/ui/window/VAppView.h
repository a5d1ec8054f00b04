// The application's main window.
#pragma once

#include "foundation/ui/window/VView.h"

namespace morvalen {

class VMenu;
class VMenuNode;
class VPopupMenu;

/// It is created hidden. The first one is the notifier's main window.
class VAppView : public VView {
public:
    V_CLASS(VAppView, VView);

    /// 90 % of the screen.
    VAppView();
    explicit VAppView(const VFrame& frame);
    ~VAppView() override;

    /// Made on first use.
    [[nodiscard]] VMenu& menuBar();
    VPopupMenu& addMenu(std::unique_ptr<VPopupMenu> menu);

    /// Runs just before a menu of the bar, or one below it, is shown: calls the menu's opening routine.
    virtual void menuOpening(VPopupMenu& menu);
    /// An item or a sub-menu is highlighted, or with null the menus have closed: passes its help text to
    /// `showStatus`.
    virtual void menuSelected(const VMenuNode* entry);
    virtual bool showStatus(std::string_view /*text*/) { return false; }
    virtual void iconized() {}

    /// F1 and help mode end up here: passes the context to the help hook.
    virtual bool help(int context);
    /// Whether Shift+F1 enters help mode.
    void setHelpAvailable(bool available) { helpAvailable_ = available; }
    [[nodiscard]] bool isHelpAvailable() const { return helpAvailable_; }

    bool focusNext() override { return false; }
    bool focusPrevious() override { return false; }
    /// Quits unless `refuseClose` returns true.
    bool closeRequested() override;

protected:
    /// Runs each time the menus of the bar have been put on the window.
    virtual void menuBarFilled() {}

private:
    std::unique_ptr<VMenu> menuBar_;
    bool helpAvailable_ = false;
};

}  // namespace morvalen
