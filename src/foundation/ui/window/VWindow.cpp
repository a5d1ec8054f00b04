// A window's life, its place in the tree, and the focus.
#include "foundation/ui/window/VWindow.h"

#include <algorithm>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

VWindow::VWindow() = default;

VWindow::VWindow(const VFrame& frame, VWindow* parent, StyleWord style) {
    create(frame, parent, style);
}

VWindow::~VWindow() {
    teardown();
}

bool VWindow::create(const VFrame& frame, VWindow* parent, StyleWord style) {
    // A second create changes nothing and returns true; a parent without a window gives false.
    if (peer_ || (parent && !parent->peer_))
        return peer_ != nullptr;
    frame_ = frame;
    ui::Peer& peer = beginCreation(parent, style);
    makeWidgets(peer);
    peer.place(ui::toQRect(frameRect()));
    peer.outer()->setVisible(!(style & Style::Hidden));
    finishCreation();
    return true;
}

ui::Peer& VWindow::beginCreation(VWindow* parent, StyleWord style) {
    static WindowHandle lastHandle = 0;
    ui::application();
    handle_ = ++lastHandle;
    style_ = style;
    peer_ = std::make_unique<ui::Peer>(*this, handle_);
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    return *peer_;
}

void VWindow::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(new ui::ClientWidget(peer.container()));
}

void VWindow::finishCreation() {
    peer_->startReporting();
    peer_->invalidate();
    tellAncestors(&VWindow::childCreated);
}

void VWindow::teardown() {
    if (destroying_)
        return;
    destroying_ = true;
    // A child's destructor may destroy its siblings.
    while (!children_.empty()) {
        VWindow* child = children_.back();
        // This child's own teardown is already under way and will finish by itself, so it is only
        // unlinked.
        if (child->destroying_) {
            child->parent_ = nullptr;
            children_.pop_back();
        } else if (child->ownedByParent_) {
            // The child's destructor takes it out of children_ through removeChild, which is what
            // lets the loop end.
            delete child;
        } else {
            child->teardown();
        }
    }
    // The modal run and the capture end while the peer still exists, since both calls use it.
    VNotifier::instance().endModal(*this);
    if (ui::inputState().capture == this)
        VNotifier::instance().releaseMouse();
    peer_.reset();
    handle_ = 0;
    if (parent_)
        parent_->removeChild(*this);
    // Comes after the removal, but still needs parent_ to start from, so that is cleared last.
    tellAncestors(&VWindow::childDestroyed);
    parent_ = nullptr;
    destroying_ = false;
}

// The ancestors are collected first, by handle, because a notice may destroy some of them. The
// walk stops at one that is being destroyed, so when a whole tree is torn down from its top, only
// the top window is announced to the ancestors above.
void VWindow::tellAncestors(void (VWindow::*notice)(VWindow&)) {
    std::vector<WindowPointer<>> ancestors;
    for (VWindow* ancestor = parent_; ancestor && !ancestor->destroying_; ancestor = ancestor->parent_)
        ancestors.emplace_back(ancestor);
    for (const WindowPointer<>& ancestor : ancestors)
        if (ancestor)
            (ancestor->*notice)(*this);
}

void VWindow::removeChild(VWindow& child) {
    std::erase(children_, &child);
    // Left alone, this would go on pointing to a child that may be about to be deleted.
    if (focusChild_ == &child)
        focusChild_ = nullptr;
    detachSibling(child);
}

void VWindow::own(VWindow& child) {
    if (!child.parent_) {  // it got no window, but must still be deleted
        child.parent_ = this;
        children_.push_back(&child);
    }
    child.ownedByParent_ = true;
}

// Walks up from the descendant, so a popup counts as inside the window that is its parent.
bool VWindow::contains(const VWindow& descendant) const {
    const VWindow* window = &descendant;
    while (window && window != this)
        window = window->parent_;
    return window != nullptr;
}

int VWindow::helpContext() const {
    return helpId_ != 0 || !parent_ ? helpId_ : parent_->helpContext();
}

bool VWindow::takeFocus() {
    if (isHidden() || !isEnabled())
        return false;
    setFocus();
    return true;
}

void VWindow::rememberFocusInParents() {
    // Stops at a popup, which remembers its own focus child but is not made that of its parent.
    for (VWindow* window = this; window->parent() && !window->isPopup(); window = window->parent())
        window->parent()->setFocusChild(*window);
}

void VWindow::setFocus() {
    if (peer_)
        ui::giveFocus(*peer_->client());
}

bool VWindow::hasFocus() const {
    return ui::inputState().focus == this;
}

bool VWindow::focusNext() {
    return parent_ && !isPopup() && parent_->focusChildAfter(*this);
}

bool VWindow::focusPrevious() {
    return parent_ && !isPopup() && parent_->focusChildBefore(*this);
}

// A bound window hands the search on to its own parent; others cycle through their children.
bool VWindow::focusChildAfter(VWindow& child) {
    return peer_ && peer_->isBound() ? focusNext() : focusChildFrom(child, 1);
}

bool VWindow::focusChildBefore(VWindow& child) {
    return peer_ && peer_->isBound() ? focusPrevious() : focusChildFrom(child, -1);
}

bool VWindow::focusChildFrom(const VWindow& child, int step) {
    // A copy by handle, as takeFocus may run handlers that close windows.
    const std::vector<WindowPointer<>> ring(children_.begin(), children_.end());
    const auto count = std::ssize(ring);
    const auto start = std::ranges::find(children_, &child) - children_.begin();
    for (int distance = 1; distance <= count; ++distance) {
        // Adding count keeps the index from going negative. With 4 children, start 1 and step -1
        // the order is 0, 3, 2 and last 1, the child itself.
        VWindow* candidate = ring[(start + count + distance * step) % count];
        if (candidate && !candidate->isPopup() && candidate->takeFocus())
            return true;
    }
    return false;
}

bool VWindow::keyDown(KeyCode key, char /*character*/) {
    switch (plainKey(key)) {
    case Key::Tab: return key & Key::Shift ? focusPrevious() : focusNext();
    case Key::Enter: return defaultAction();
    default: return false;
    }
}

// Passed up until a parent overrides it; a window without a parent returns false.
bool VWindow::defaultAction() {
    return parent_ && parent_->defaultAction();
}

}  // namespace morvalen
