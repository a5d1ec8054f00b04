/*
 * Turns a colour text into a kind of box or a plain colour, then draws box and text into the room
 * that the caller gives. Drawing on the screen also records where the box went, and the hit test
 * answers from that record, so it finds nothing before the first draw.
 */
#include "app/charts/panes/CLegend.h"

#include <algorithm>

#include "app/charts/panes/DrawObject.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr int screenBoxWidth = 13;
constexpr int margin = 3;

/// As many whole characters as there is room for.
std::string_view fitText(const VPort& port, std::string_view text, int width) {
    if (port.textExtent(text).width <= width)
        return text;
    // Bounds the loop below, which measures the text again after each character it drops. A longer
    // text that fits has already been returned whole.
    constexpr std::size_t longestCutText = 195;
    text = text.substr(0, longestCutText);
    while (!text.empty() && port.textExtent(text).width > width)
        text.remove_suffix(1);
    return text;
}

/// Pales the grid, so that it does not strike the text out.
void veilBehindText(VPort& port, const VRectangle& area) {
    constexpr Argb veil{0xC8FFFFFF};
    port.fill(area, veil);
}

/// Neighbouring stripes share the line between them.
void drawStripes(VPort& port, const VRectangle& box, std::initializer_list<Colour> stripes) {
    const int count = static_cast<int>(stripes.size());
    // For a box 13 wide with four stripes the edges are 0, 3, 6, 9 and 12 from the left. Each
    // rectangle reaches one past its next edge, so the last ends at 13, the full width.
    const auto edge = [&](int index) { return box.left + (box.width() - 1) * index / count; };
    port.usePen(VPen(colours::Black));
    for (int index = 0; const Colour colour : stripes) {
        port.useBrush(VBrush(colour));
        port.rectangle({edge(index), box.top, edge(index + 1) + 1, box.bottom});
        ++index;
    }
}

}  // namespace

CLegend::CLegend(std::string_view colour, std::string text, int tag) : text_(std::move(text)), tag_(tag) {
    parseColour(colour);
}

void CLegend::parseColour(std::string_view colour) {
    // The special words leave `colour_` black, which is then also the colour of a coloured text.
    if (colour == "BUYANDSELLCOLOURS")
        box_ = Box::BuyAndSell;
    else if (colour == "PAFCOLOURS")
        box_ = Box::PointAndFigure;
    else if (colour == "NOBOX")
        box_ = Box::None;
    else if (const auto number = parseInt(colour))
        colour_ = static_cast<Colour>(*number);
    else
        colour_ = colourFromName(colour);
}

void CLegend::draw(VPort& port, std::string_view shown, const VRectangle& room, const Look& look) {
    const bool boxed = look.boxes && box_ != Box::None;
    const int boxWidth = look.printing ? std::max(screenBoxWidth, look.lineHeight) : screenBoxWidth;
    // A line height of 40 gives a box 34 high on the screen and 24 high in print, where the box is
    // also 40 wide instead of 13.
    const int boxHeight = (look.printing ? look.lineHeight * 3 / 4 : look.lineHeight) - 2 * margin;
    const VRectangle box = VRectangle::fromSize(
        room.left + margin, room.top + (look.lineHeight - boxHeight) / 2, boxWidth, boxHeight);
    const int textStart = boxed ? box.right + margin : box.left;

    // With less than a full line of room left the text becomes empty, and an empty text also
    // suppresses the box.
    shown = look.lineHeight <= room.height() ? fitText(port, shown, room.right - textStart) : "";
    const bool drawsBox = boxed && !shown.empty();
    // Printing must not touch the record, or clicks would be tested against places on paper. A box
    // that is not drawn on the screen clears it.
    if (!look.printing && port.deviceKind() == DeviceKind::Pixels)
        screenBox_ = drawsBox ? std::optional(box) : std::nullopt;
    if (drawsBox)
        drawBox(port, box, look);
    // The veil has to come before the text, or it would pale that too.
    if (!shown.empty() && !look.printing)
        veilBehindText(port, VRectangle::fromSize(textStart, room.top + 1, port.textExtent(shown).width,
                                                  look.lineHeight - 1));
    port.usePen(VPen(look.colouredText ? colour_ : colours::Black));
    port.textOut(shown, textStart, room.top);
}

void CLegend::drawBox(VPort& port, const VRectangle& box, const Look& look) {
    if (box_ == Box::Plain) {
        drawStripes(port, box, {colour_});
    } else if (box_ == Box::PointAndFigure) {
        drawStripes(port, box, {colours::Green, colours::Black, colours::Blue, colours::Red});
    } else if (look.signalColour) {
        // The box now stands for the graph that gives the colour, so a hit must report that
        // graph's tag.
        tag_ = look.signalColour->tag;
        drawStripes(port, box, {look.signalColour->colour});
    } else {
        drawStripes(port, box, {colours::Red, colours::Green});
    }
}

std::optional<int> CLegend::hitTest(int x, int y) const {
    const bool inside = screenBox_ && x >= screenBox_->left && x <= screenBox_->right &&
                        y >= screenBox_->top && y <= screenBox_->bottom;
    return inside ? std::optional(tag_) : std::nullopt;
}

}  // namespace morvalen
