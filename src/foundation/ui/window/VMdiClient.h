// The area of the main window in which the document windows lie.
#pragma once

#include <functional>
#include <optional>

#include "foundation/ui/window/VMdiView.h"

namespace morvalen {

class VPopupMenu;

enum class Tiling { OneAboveAnother, SideBySide };

/// The application command ids of the Window menu's items.
enum class WindowCommand { Cascade = 1, TileAbove, TileBeside, ArrangeIcons, CloseAll, Next, Previous };

class VMdiClient : public VView {
public:
    V_CLASS(VMdiClient, VView);

    VMdiClient();
    ~VMdiClient() override;

    /// In the order of their creation.
    [[nodiscard]] std::vector<VMdiView*> views() const;
    /// From the hindmost to the front.
    [[nodiscard]] const std::vector<VMdiView*>& stackingOrder() const { return stack_; }
    [[nodiscard]] VMdiView* activeChild() const { return active_; }

    /// The area that the children could use if there were no scroll bars.
    [[nodiscard]] VRectangle getFullClientRect() const;
    /// Spans the children that are shown in their normal state.
    [[nodiscard]] VRectangle getChildBounds() const;
    /// Scales and moves those children so that together they fill an area of the target's size.
    void FitChildren(const VRectangle& target);

    void tile(Tiling tiling = Tiling::OneAboveAnother);
    void cascade();
    void arrangeIcons();
    /// The view behind the active one, which goes to the back.
    void activateNext();
    /// The hindmost view.
    void activatePrevious();
    /// Deletes the children without asking them.
    void destroyChildren();

    /// A floating window over the area, on the screen, or nothing while there is none. A view that is
    /// created without a place opens where that window does not cover the top-left quarter of it, where its
    /// caption and first lines are.
    void setCovering(std::function<std::optional<VRectangle>()> covering) { covering_ = std::move(covering); }

    /// The "Fönster" menu, for `addMenu`. It ends in a list of the open windows.
    [[nodiscard]] std::unique_ptr<VPopupMenu> makeWindowMenu();
    /// That menu's opening routine, which renews the list. Call it from one that takes its place.
    void listWindows(VPopupMenu& menu);

    bool refuseClose() override;
    bool takeFocus() override;
    bool resized(int width, int height) override;

protected:
    void finishCreation() override;
    void removeChild(VWindow& child) override;
    [[nodiscard]] Colour defaultBackground() const override;
    /// Its scroll bars bring no border: the area meets the frame's bars edge to edge.
    [[nodiscard]] StyleWord frameStyle() const override { return style(); }

private:
    friend class VMdiView;

    void enter(VMdiView& view);
    void activate(VMdiView* view);
    void replace(const VMdiView& predecessor, VMdiView& successor);
    void passOnMaximizing(VMdiView* from, VMdiView* to);
    void applyState(VMdiView& view, WindowState state);
    [[nodiscard]] VMdiView* frontmostBut(const VWindow* view) const;
    [[nodiscard]] VRectangle cascadePlace(int index) const;
    /// The place of the cascade, moved out from under the covering window where there is room.
    [[nodiscard]] VRectangle firstPlace(int index) const;
    [[nodiscard]] VRectangle freeIconPlace(const VMdiView& view) const;
    void arrange(const std::function<VRectangle(int index, int count)>& placeOf);
    void updateScrollBars();
    void scrollTo(VLocation origin);
    void showMaximizedChild();

    std::function<std::optional<VRectangle>()> covering_;
    std::vector<VMdiView*> stack_;
    VMdiView* active_ = nullptr;
    VLocation origin_;        ///< how far the children have been scrolled
    bool maximized_ = false;  ///< whether the active child is
    bool arranging_ = false;
    /// The view that the next one to enter replaces.
    WindowPointer<VMdiView> offeredPlace_;
};

}  // namespace morvalen
