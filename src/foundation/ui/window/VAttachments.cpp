/*
 * Computes where a child window lies from links that tie its edges to the parent, to a sibling or
 * to its own frame. Both axes run through one routine, which moves the near edge first and then
 * the far one. Sibling pointers are only borrowed, so a sibling has to be forgotten before it is
 * destroyed. Their bounds are read as they stand, so siblings need their own places first.
 */
#include "foundation/ui/window/VAttachments.h"

#include "foundation/ui/window/VWindow.h"

namespace morvalen {
namespace {

using Link = VAttachments::Link;

/// A window's reach along one axis.
struct Reach {
    int start = 0;
    int end = 0;
};

Reach reachOf(const VRectangle& box, bool across) {
    return across ? Reach{box.left, box.right} : Reach{box.top, box.bottom};
}

Reach follow(Reach own, const Link& near, const Link& far, int extent, bool across) {
    const auto sibling = [&](const Link& link) { return reachOf(link.sibling->getBounds(), across); };
    const int length = own.end - own.start;

    switch (near.kind) {
    case AttachTo::Nothing: break;
    case AttachTo::Parent: own.start = near.offset; break;
    case AttachTo::OppositeEdge: own.start = sibling(near).end + near.offset; break;
    case AttachTo::SameEdge: own.start = sibling(near).start + near.offset; break;
    case AttachTo::Itself: own.start += near.offset; break;
    }
    own.end = own.start + length;

    // With the near edge attached, the far one changes the length; otherwise the window moves
    // whole. For 10..30 in an extent of 100, a far Parent offset of 5 gives 75..95, and a near
    // Parent offset of 5 as well gives 5..95.
    const bool stretches = near.kind != AttachTo::Nothing;
    switch (far.kind) {
    case AttachTo::Nothing: return own;
    case AttachTo::Parent: own.end = extent - far.offset; break;
    case AttachTo::OppositeEdge: own.end = sibling(far).start - far.offset; break;
    case AttachTo::SameEdge: own.end = sibling(far).end - far.offset; break;
    case AttachTo::Itself: own.end = (stretches ? own.end : own.start) - far.offset; break;
    }
    if (!stretches)
        own.start = own.end - length;
    return own;
}

}  // namespace

void VAttachments::setEdge(Edge edge, AttachTo kind, int offset, const VWindow* sibling) {
    Link& link = links_[static_cast<std::size_t>(edge)];
    // A link holds a sibling only when its kind needs one, and a sibling kind given null becomes
    // Nothing, which lets `follow` dereference without a check.
    if (kind != AttachTo::OppositeEdge && kind != AttachTo::SameEdge)
        link = {kind, offset, nullptr};
    else
        link = sibling ? Link{kind, offset, sibling} : Link{};
}

void VAttachments::forget(const VWindow& sibling) {
    for (Link& link : links_)
        if (link.sibling == &sibling)
            link = {};
}

std::array<const VWindow*, 4> VAttachments::siblings() const {
    return {links_[0].sibling, links_[1].sibling, links_[2].sibling, links_[3].sibling};
}

VRectangle VAttachments::apply(const VRectangle& start, VSize extent) const {
    // These names must keep the order of Edge, whose values index the array.
    const auto& [top, bottom, left, right] = links_;
    const Reach x = follow(reachOf(start, true), left, right, extent.width, true);
    const Reach y = follow(reachOf(start, false), top, bottom, extent.height, false);
    return {x.start, y.start, x.end, y.end};
}

}  // namespace morvalen
