/*
 * Paints header backgrounds in layers, plain colour first and dividers last, and places the sort
 * arrow.
 */
#include "foundation/ui/grid/TableHeader.h"

namespace morvalen::tableheader {
namespace {

constexpr Colour Face = 0x565656;
constexpr Colour SelectedFace = 0x383838;
/// Header boxes are edged in white, along the right and the bottom, where the next box begins.
constexpr Colour Divider = colours::White;
constexpr Argb Sheen(0x26FFFFFF);
constexpr Argb NoSheen(0x00FFFFFF);

// Right and bottom are exclusive, so the lines take the last pixels inside the box.
void drawDividers(VPort& port, const VRectangle& box) {
    port.fill({box.right - 1, box.top, box.right, box.bottom}, Divider);
    port.fill({box.left, box.bottom - 1, box.right, box.bottom}, Divider);
}

}  // namespace

void drawColumnFace(VPort& port, const VRectangle& box, bool selected) {
    port.fill(box, selected ? SelectedFace : Face);
    // Both ends are white and only the opacity falls, from 38 of 255 at the top to none.
    port.fillGradient(box, Sheen, NoSheen);
    drawDividers(port, box);
}

void drawRowFace(VPort& port, const VRectangle& box, bool selected) {
    port.fill(box, selected ? SelectedFace : Face);
    drawDividers(port, box);
}

void drawSortArrow(VPort& port, const VRectangle& box, bool descending) {
    constexpr int Side = 12;
    // Built once, on the first call.
    static const VIcon up{Side, {art::path("M1.5 9 H10.5 L6 3 Z").fill(TextColour)}};
    static const VIcon down{Side, {art::path("M1.5 3 H10.5 L6 9 Z").fill(TextColour)}};
    // With the right edge at 100 the centre is at 100 - 15 = 85.
    const VRectangle room(VRectangle::Mode::CentreAndSize, box.right - ArrowRoom / 2,
                          box.top + box.height() / 2, Side, Side);
    // A header too narrow for the whole arrow gets none.
    if (room.left >= box.left)
        port.drawIcon(descending ? down : up, room);
}

}  // namespace morvalen::tableheader
