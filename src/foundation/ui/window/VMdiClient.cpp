// The document windows' order, activation and states.
#include "foundation/ui/window/VMdiClient.h"

#include <algorithm>
#include <ranges>

#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VMdiAppView.h"

namespace morvalen {
namespace {

// Dereferences the peer and its frame unchecked, so the view must already have both.
ui::ViewFrame& frameOf(const VMdiView& view) {
    return *view.peer()->frame();
}

/// The focus goes back to the control that had it, unless the view passes it on itself.
void focusInside(VMdiView& view) {
    if (const VWindow* focus = ui::inputState().focus; focus && view.contains(*focus))
        return;
    // Setting the focus can run code that deletes the view, hence the guard before it is touched
    // again.
    const WindowPointer alive(&view);
    view.setFocus();
    if (alive && view.hasFocus() && view.focusChild())
        view.focusChild()->takeFocus();
}

}  // namespace

VMdiClient::VMdiClient() = default;

VMdiClient::~VMdiClient() {
    // Virtual calls still reach this class's overrides here, and stack_ still exists; neither
    // holds once the base destructor runs.
    teardown();
}

void VMdiClient::finishCreation() {
    VView::finishCreation();
    // Each bar moves one axis and takes the other from origin_ as it is at the time of the call.
    hScrollBar()->setCallback([this](int x) { scrollTo({x, origin_.y}); });
    vScrollBar()->setCallback([this](int y) { scrollTo({origin_.x, y}); });
    hScrollBar()->setNotifyOnSet(true);
    vScrollBar()->setNotifyOnSet(true);
    updateScrollBars();
}

Colour VMdiClient::defaultBackground() const {
    return ui::fromQColor(ui::look::workspace);
}

std::vector<VMdiView*> VMdiClient::views() const {
    std::vector<VMdiView*> found;
    for (VWindow* child : children())
        if (auto* view = dynamic_cast<VMdiView*>(child))
            found.push_back(view);
    return found;
}

void VMdiClient::enter(VMdiView& view) {
    own(view);
    stack_.push_back(&view);
    view.peer()->setFloating();
    view.frame() = view.getBounds();
    frameOf(view).setPlacedCallback([this] { updateScrollBars(); });

    const WindowPointer entering(&view);
    // The exchange uses up the offer even when the view cannot take it, so one offer serves a
    // single entry. A view that is already visible enters in the ordinary way, at the front.
    if (const WindowPointer<VMdiView> predecessor = std::exchange(offeredPlace_, {});
        predecessor && predecessor != &view && view.isHidden()) {
        replace(*predecessor, view);
        view.predecessor_ = predecessor;
    }
    if (view.style() & (Style::Maximized | Style::Minimized))
        applyState(view, view.style() & Style::Minimized ? WindowState::Minimized : WindowState::Maximized);
    // The state change above can delete the view. An icon is not activated on entering, and a
    // hidden view is left alone by its own `activate`.
    if (entering && !view.isIconic())
        view.activate();
    updateScrollBars();
}

void VMdiClient::removeChild(VWindow& child) {
    VView::removeChild(child);
    std::erase(stack_, &child);
    const bool wasActive = active_ == &child;
    // Cleared before a successor is chosen, so that `activate` does not treat the departing child
    // as the loser and touch its frame.
    if (wasActive)
        active_ = nullptr;
    if (isDestroying())
        return;
    // This comes before showMaximizedChild because maximized_ must still tell of the departed
    // child: that is how the successor inherits the maximised state. During destroyChildren no
    // successor is chosen, as it would be deleted next.
    if (wasActive && !arranging_)
        activate(frontmostBut(nullptr));
    showMaximizedChild();
    updateScrollBars();
}

// Searches from the front and prefers a view that is not an icon; failing that, it returns the
// frontmost icon, or null if nothing else is shown. For A, icon B, icon C from back to front, the
// answer is A, or C once A is hidden.
VMdiView* VMdiClient::frontmostBut(const VWindow* view) const {
    VMdiView* icon = nullptr;
    for (VMdiView* other : stack_ | std::views::reverse) {
        if (other == view || !other->isShown())
            continue;
        if (!other->isIconic())
            return other;
        icon = icon ? icon : other;
    }
    return icon;
}

void VMdiClient::activate(VMdiView* view) {
    // The notifications below may delete either view, so both are held by guarded pointers and
    // tested before each call.
    const WindowPointer loser(active_);
    const WindowPointer gainer(view);
    if (view) {
        std::erase(stack_, view);
        stack_.push_back(view);
        frameOf(*view).bringToFront();
    }
    if (view != active_) {
        if (active_)
            frameOf(*active_).setActive(false);
        // Set before anyone is told, so that `isActive` already gives the new answer inside the
        // handlers.
        active_ = view;
        if (view)
            frameOf(*view).setActive(true);
        passOnMaximizing(loser, gainer);
        for (const WindowPointer<VMdiView>& told : {loser, gainer}) {
            if (told)
                told->deactivated(loser);
            if (told)
                told->activated(gainer);
        }
    }
    // A handler may have activated another view, which then keeps the focus. A view that was
    // active already still gets the focus back here.
    if (gainer && gainer == active_)
        focusInside(*gainer);
}

/// Only the active document is ever maximised, and the next one to become active takes that over.
void VMdiClient::passOnMaximizing(VMdiView* from, VMdiView* to) {
    const WindowPointer previous(from);
    // maximized_ still describes the state before the change. If the gainer is an icon it is not
    // maximised, yet the loser is restored all the same, and the maximised state ends there.
    if (maximized_ && to && !to->isIconic())
        frameOf(*to).setState(WindowState::Maximized, ui::toQRect(getFullClientRect()));
    if (previous && previous->isZoomed() && previous->isShown())
        frameOf(*previous).setState(WindowState::Normal);
    showMaximizedChild();
}

// Restoring an icon to Normal while another view is active and maximised leaves it maximised:
// maximized_ stays true, and the activation at the end passes that state on.
void VMdiClient::applyState(VMdiView& view, WindowState state) {
    const WindowPointer changing(&view);
    const bool minimizing = state == WindowState::Minimized;
    const bool restoring = !minimizing && view.isIconic();
    if (!minimizing || !view.isIconic())
        frameOf(view).setState(state, ui::toQRect(minimizing ? freeIconPlace(view) : getFullClientRect()));
    showMaximizedChild();
    if (!changing)
        return;
    // An icon paints nothing, so the picture of a view that was made or changed as one is out of date.
    if (restoring)
        view.invalidate();
    // Minimising the active view hands the activation on only to a view that is not an icon; if
    // only icons remain, this one stays active.
    if (!minimizing)
        view.activate();
    else if (VMdiView* next = frontmostBut(&view); view.isActive() && next && !next->isIconic())
        activate(next);
}

void VMdiClient::showMaximizedChild() {
    maximized_ = active_ && active_->isZoomed();
    if (auto* frame = dynamic_cast<VMdiAppView*>(parent()); frame && frame->peer())
        frame->titleChanged();
    updateScrollBars();
}

void VMdiClient::replace(const VMdiView& predecessor, VMdiView& successor) {
    if (&successor == &predecessor || std::ranges::find(stack_, &predecessor) == stack_.end())
        return;
    const auto placed = std::ranges::find(stack_, &successor);
    if (placed == stack_.end() || placed == stack_.begin() || *(placed - 1) != &predecessor) {
        // Erasing shifts the elements, so the predecessor is looked up afresh. With A, B, C from
        // the back, C replacing A gives A, C, B, and C's frame goes below B's.
        std::erase(stack_, &successor);
        const auto next = stack_.insert(std::ranges::find(stack_, &predecessor) + 1, &successor) + 1;
        if (next == stack_.end())
            frameOf(successor).raise();
        else
            frameOf(successor).stackBelow(frameOf(**next));
    }
    if (successor.isIconic() && predecessor.isIconic())
        frameOf(successor).setState(WindowState::Minimized, ui::toQRect(predecessor.getBounds()));
}

void VMdiClient::activateNext() {
    VMdiView* const front = active_;
    VMdiView* const next = frontmostBut(front);
    if (!front || !next)
        return;
    // With A, B, C and C active, the order becomes C, A, B with B active; activatePrevious then
    // picks C and restores A, B, C.
    std::erase(stack_, front);
    stack_.insert(stack_.begin(), front);
    frameOf(*front).lower();
    activate(next);
}

void VMdiClient::activatePrevious() {
    // Unlike frontmostBut, this makes no difference between icons and other views.
    const auto hindmost = std::ranges::find_if(stack_, &VMdiView::isShown);
    if (hindmost != stack_.end())
        activate(*hindmost);
}

void VMdiClient::destroyChildren() {
    const bool wasArranging = std::exchange(arranging_, true);
    // The list is fetched anew each round, since deleting one view may take others with it. The
    // newest goes first.
    for (auto open = views(); !open.empty(); open = views())
        delete open.back();
    arranging_ = wasArranging;
    updateScrollBars();
}

bool VMdiClient::refuseClose() {
    const std::vector<VMdiView*> open = views();
    // Asking stops at the first refusal. A view deleted while another was being asked reads as
    // null and is skipped.
    return std::ranges::any_of(std::vector<WindowPointer<VMdiView>>(open.begin(), open.end()),
                               [](VMdiView* view) { return view && view->refuseClose(); });
}

bool VMdiClient::takeFocus() {
    if (!active_ || isHidden())
        return VView::takeFocus();
    focusInside(*active_);
    return true;
}

bool VMdiClient::resized(int /*width*/, int /*height*/) {
    // Works on the frames directly, as applyState would also activate each view. The copy is
    // guarded because stack_ may change during the loop.
    for (VMdiView* view : std::vector<WindowPointer<VMdiView>>(stack_.begin(), stack_.end()))
        if (view && view->isZoomed())
            frameOf(*view).setState(WindowState::Maximized, ui::toQRect(getFullClientRect()));
    arrangeIcons();
    updateScrollBars();
    return true;
}

}  // namespace morvalen
