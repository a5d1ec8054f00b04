// Where a window lies, and how it places its children.
#include <algorithm>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

VSize VWindow::parentExtent() const {
    return parent_ ? parent_->getSize() : screenSize();
}

VRectangle VWindow::frameRect() const {
    return frame_.resolve(parentExtent(), frame_.characterUnits ? getCharSize() : VSize{});
}

bool VWindow::applyFrame() {
    if (!peer_)
        return false;
    setBounds(frameRect());
    return true;
}

void VWindow::setFrame(const VFrame& frame) {
    frame_ = frame;
    applyFrame();
}

void VWindow::setGeometry(int x, int y, int width, int height) {
    frame_.setPosition(x, y);
    frame_.setSize(parentExtent(), width, height);
    applyFrame();
}

void VWindow::setPosition(int x, int y) {
    frame_.setPosition(x, y);
    if (peer_)
        peer_->place(ui::toQRect(frameRect()), ui::SizeOf::Unchanged);
}

void VWindow::resizeFrame(int width, int height) {
    if (frame_.characterUnits)
        frame_ = frameRect();
    frame_.setSize(parentExtent(), width, height);
}

void VWindow::setSize(int width, int height) {
    resizeFrame(width, height);
    applyFrame();
}

void VWindow::setClientSize(int width, int height) {
    const VSize outer = getBounds().size();
    const VSize inner = getSize();
    resizeFrame(width + outer.width - inner.width, height + outer.height - inner.height);
    // The desktop's frame may turn out wider or narrower than it was thought to be; the inside keeps its
    // size.
    if (peer_)
        peer_->place(ui::toQRect(frameRect()), ui::SizeOf::Inside);
}

void VWindow::setBounds(const VRectangle& pixels) {
    if (peer_)
        peer_->place(ui::toQRect(pixels));
}

VRectangle VWindow::getBounds() const {
    if (!peer_)
        return frameRect();
    if (peer_->isBound() && parent_)  // the template may have put boxes between the two
        return {parent_->screenToClient(clientToScreen({})), getSize()};
    return ui::fromQRect(peer_->bounds());
}

VRectangle VWindow::getWindowRect() const {
    if (!peer_ || peer_->outer()->isWindow())
        return getBounds();
    return {ui::fromQPoint(peer_->outer()->mapToGlobal(QPoint())), ui::fromQSize(peer_->outer()->size())};
}

VSize VWindow::getSize() const {
    return peer_ ? ui::fromQSize(peer_->client()->size()) : VSize{};
}

VLocation VWindow::clientToScreen(VLocation point) const {
    return peer_ ? ui::fromQPoint(peer_->client()->mapToGlobal(ui::toQPoint(point))) : point;
}

VLocation VWindow::screenToClient(VLocation point) const {
    return peer_ ? ui::fromQPoint(peer_->client()->mapFromGlobal(ui::toQPoint(point))) : point;
}

void VWindow::bringToTop() {
    if (!peer_)
        return;
    peer_->outer()->raise();
    if (peer_->outer()->isWindow() && !isHidden())
        peer_->outer()->activateWindow();
}

VSize VWindow::minimumSize() const {
    return {120, 32};
}

bool VWindow::resized(int width, int height) {
    layoutChildren(width, height);
    return true;
}

void VWindow::attach(VWindow& child, Edge edge, AttachTo kind, int offset, const VWindow* sibling) {
    child.attachments_.setEdge(edge, kind, offset, sibling && sibling->parent_ == this ? sibling : nullptr);
}

void VWindow::detachSibling(const VWindow& sibling) {
    for (VWindow* child : children_)
        child->attachments_.forget(sibling);
}

bool VWindow::layoutChildren(int width, int height) {
    const VSize extent{width < 0 ? getSize().width : width, height < 0 ? getSize().height : height};

    std::vector<VWindow*> waiting;
    std::ranges::copy_if(children_, std::back_inserter(waiting), [](const VWindow* child) {
        return child->peer_ && !child->peer_->isBound() && !child->isPopup();
    });
    const auto isReady = [&](const VWindow* child) {
        return std::ranges::none_of(child->attachments_.siblings(), [&](const VWindow* sibling) {
            return sibling && std::ranges::find(waiting, sibling) != waiting.end();
        });
    };
    std::vector<WindowPointer<>> order;
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(waiting, isReady);
        if (next == waiting.end())
            return false;
        order.emplace_back(*next);
        waiting.erase(next);
    }

    for (VWindow* child : order) {
        if (!child)
            continue;
        const VFrame& frame = child->frame_;
        const VRectangle start = frame.resolve(extent, frame.characterUnits ? child->getCharSize() : VSize{});
        child->setBounds(child->attachments_.apply(start, extent));
    }
    return true;
}

}  // namespace morvalen
