/*
 * Makes boxes and divider lines look raised or sunken by setting a highlight colour against a
 * shadow colour. The box is filled first, then outlined if wanted, and the bevel comes last. The
 * bevel helpers draw with whatever pen the port holds, so the pen has to be chosen before each
 * call. A box's right and bottom lie one past its last dots, hence the many subtractions of 1.
 */
#include "foundation/ui/draw/VShade.h"

#include "foundation/ui/draw/VPort.h"

namespace morvalen {
namespace {

void outlineWithOpenCorners(const VRectangle& box, VPort& port) {
    const int right = box.right - 1;
    const int bottom = box.bottom - 1;
    port.line(box.left + 1, box.top, right, box.top);
    port.line(right, box.top + 1, right, bottom);
    port.line(box.left + 1, bottom, right, bottom);
    port.line(box.left, box.top + 1, box.left, bottom);
}

// The box is a copy, so each round can shrink it by a dot and draw the next ring further in. A
// width of 0 draws nothing.
void bevelTopLeft(VRectangle box, int width, VPort& port) {
    for (; width > 0; --width, box.inset(1, 1)) {
        port.line(box.left, box.bottom - 1, box.left, box.top);
        port.lineTo(box.right - 1, box.top);
    }
}

void bevelBottomRight(VRectangle box, int width, VPort& port) {
    for (; width > 0; --width, box.inset(1, 1)) {
        port.line(box.left, box.bottom - 1, box.right - 1, box.bottom - 1);
        port.lineTo(box.right - 1, box.top - 1);
    }
}

}  // namespace

void VShade::drawBox(Box type, const VRectangle& box, bool edge, VPort& port) const {
    const VPort::Saved saved(port);
    VRectangle inner = box;
    inner.inset(1, 1);
    port.useBrush(VBrush(face));
    if (type == Box::Pressed || type == Box::HighRaised) {
        port.fillRegion(inner);
        // The outline needs the caller's pen, so it has to be drawn before the bevel chooses its
        // own.
        if (edge)
            outlineWithOpenCorners(box, port);
    } else {
        port.fillRegion(box, edge);
    }
    if (type == Box::Flat)
        return;

    const VRectangle& bevelled = edge ? inner : box;
    port.usePen(VPen(type == Box::Raised || type == Box::HighRaised ? highlight : shadow));
    bevelTopLeft(bevelled, bevelWidth, port);
    // A pressed box gets shadow on all four sides. A sunken one has shadow at the top left and
    // highlight here, and the raised kinds are the reverse.
    port.usePen(VPen(type == Box::Sunken ? highlight : shadow));
    bevelBottomRight(bevelled, type == Box::HighRaised ? bevelWidth + 1 : bevelWidth, port);
}

void VShade::drawLine(Line type, int x, int y, int end, VPort& port) const {
    const VPort::Saved saved(port);
    const bool raised = type == Line::RaisedVertical || type == Line::RaisedHorizontal;
    const bool horizontal = type == Line::RaisedHorizontal || type == Line::EtchedHorizontal;
    // The lines lie on both sides of the given position: a bevel width of 2 gives offsets -2, -1,
    // 0 and 1. A raised line has its highlight on the negative side, an etched one its shadow.
    for (int across = -bevelWidth; across < bevelWidth; ++across) {
        port.usePen(VPen((across < 0) == raised ? highlight : shadow));
        if (horizontal)
            port.line(x, y + across, end, y + across);
        else
            port.line(x + across, y, x + across, end);
    }
}

}  // namespace morvalen
