// A document window inside the main window.
#pragma once

#include "foundation/ui/window/VView.h"

namespace morvalen {

class VMdiAppView;
class VMdiClient;

/// Make one with `new`: its MDI client owns it, and closing deletes it.
class VMdiView : public VView {
public:
    V_CLASS(VMdiView, VView);

    VMdiView() = default;
    VMdiView(const VFrame& frame, VMdiAppView& application, StyleWord style = 0, std::string_view title = {});
    ~VMdiView() override;

    /// A frame of no size gets the next place of a cascade. Unless it is hidden, the view becomes active.
    bool createIn(const VFrame& frame, VMdiAppView& application, StyleWord style = 0,
                  std::string_view title = {});

    /// Brings the view to the front and gives it the focus.
    void activate();
    /// Shows the view as an icon that stays the active view, as a window restored minimised does; a
    /// user's `minimize` passes the activation on instead.
    void showMinimized();
    [[nodiscard]] bool isActive() const;
    /// Tab and Shift+Tab go round the view's own controls: the other views are not its neighbours.
    bool focusNext() override { return focusOwnControl(1); }
    bool focusPrevious() override { return focusOwnControl(-1); }
    /// Moves the view to where another of the same client lies, which it is to replace: just in front of it
    /// in the stacking order, so that the windows in front of that one stay there, and onto its icon when
    /// both are icons.
    void takePlaceOf(const VMdiView& predecessor);
    /// The next view to enter this one's client is to replace it, so it opens in this one's place in the
    /// stacking order, and takes the activation only if this one has it: what lies in front of it is not
    /// covered and uncovered again. `false` withdraws the offer.
    void offerPlaceToNext(bool offered = true);

    /// Both the view that loses the activation and the one that gains it get both calls; either may be null.
    virtual void deactivated(VMdiView* /*loser*/) {}
    virtual void activated(VMdiView* /*gainer*/) {}

    void show(bool visible = true) override;
    void bringToTop() override { activate(); }
    bool closeRequested() override { return refuseClose(); }

protected:
    void finishCreation() override;
    void setState(WindowState state) override;
    void titleChanged() override;

private:
    bool focusOwnControl(int step);
    friend class VMdiClient;

    [[nodiscard]] VMdiClient* client() const;

    /// Set from entering the client until it is first shown, when the view replaces that one.
    WindowPointer<VMdiView> predecessor_;
};

}  // namespace morvalen
