/*
 * Connects a document window to the client area that holds it. Creation ends by entering the
 * client, which from then on keeps the stacking order and the active view; showing, hiding and
 * changes of state or title are passed on to it. The client is found through the parent, so
 * without one most of these calls do nothing. Calls that can run other code are followed by a
 * check that the view still exists.
 */
#include "foundation/ui/window/VMdiView.h"

#include <algorithm>

#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/VMdiAppView.h"

namespace morvalen {

// Virtual calls made during creation stop at this class here. A derived class whose overrides must
// take part uses the default constructor and calls createIn afterwards.
VMdiView::VMdiView(const VFrame& frame, VMdiAppView& application, StyleWord style, std::string_view title) {
    createIn(frame, application, style, title);
}

VMdiView::~VMdiView() {
    teardown();
}

bool VMdiView::createIn(const VFrame& frame, VMdiAppView& application, StyleWord style,
                        std::string_view title) {
    constexpr StyleWord document =
        Style::Caption | Style::SystemMenu | Style::Sizable | Style::MinimizeBox | Style::MaximizeBox;
    VMdiClient& area = application.client();
    if (!title.empty())
        setTitle(title);
    // Only a frame whose width and height both resolve to 0 counts as unsized; the number of views
    // already stacked picks its place.
    const bool unsized = frame.resolve(area.getSize(), getCharSize()).size() == VSize{};
    return create(unsized ? area.firstPlace(static_cast<int>(area.stack_.size())) : frame, &area,
                  style | document);
}

void VMdiView::finishCreation() {
    const WindowPointer alive(this);
    VView::finishCreation();
    if (alive && client())
        client()->enter(*this);
}

VMdiClient* VMdiView::client() const {
    return dynamic_cast<VMdiClient*>(parent());
}

void VMdiView::activate() {
    if (client() && isShown())
        client()->activate(this);
}

void VMdiView::showMinimized() {
    const WindowPointer alive(this);
    minimize();
    if (alive)
        activate();
}

void VMdiView::takePlaceOf(const VMdiView& predecessor) {
    if (client() && predecessor.client() == client())
        client()->replace(predecessor, *this);
}

void VMdiView::offerPlaceToNext(bool offered) {
    // The client has one slot: a later offer replaces an earlier one, and a withdrawal clears it
    // whichever view made the offer.
    if (client())
        client()->offeredPlace_ = offered ? this : nullptr;
}

bool VMdiView::isActive() const {
    return client() && client()->activeChild() == this;
}

bool VMdiView::focusOwnControl(int step) {
    // The search starts at the first child, or at the last for a negative step, wherever the focus
    // is now.
    std::vector<WindowPointer<>> ring(children().begin(), children().end());
    if (step < 0)
        std::ranges::reverse(ring);
    for (VWindow* child : ring)
        if (child && !child->isPopup() && child->takeFocus())
            return true;
    return true;  // one without controls keeps the keyboard
}

void VMdiView::show(bool visible) {
    const WindowPointer alive(this);
    // Taken only when showing, so hiding first does not use it up.
    const WindowPointer<VMdiView> predecessor = visible ? std::exchange(predecessor_, {}) : nullptr;
    if (predecessor && isHidden()) {
        // Only what no window in front hides is painted, rather than all that the frame covers.
        QWidget& frame = *peer()->outer();
        frame.setUpdatesEnabled(false);
        VView::show(true);
        if (alive)
            frame.setUpdatesEnabled(true);
    } else {
        VView::show(visible);
    }
    if (!alive || !client())
        return;
    const WindowPointer area(client());
    if (visible) {
        // A replacement takes the activation only from an active predecessor. If that one has been
        // deleted meanwhile, the pointer is null and the view activates as usual.
        if (!predecessor || predecessor->isActive())
            activate();
    } else if (isActive()) {
        // With no other view shown this passes null, which leaves the client without an active
        // view.
        area->activate(area->frontmostBut(this));
    }
    if (area)
        area->updateScrollBars();
}

void VMdiView::setState(WindowState state) {
    if (client())
        client()->applyState(*this, state);
}

void VMdiView::titleChanged() {
    VView::titleChanged();
    // Only the active view's title can appear in the main window's caption, which this call
    // renews.
    if (isActive())
        client()->showMaximizedChild();
}

}  // namespace morvalen
