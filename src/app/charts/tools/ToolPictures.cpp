/*
 * Draws the palette's icons and the tools' mouse pointers from vector shapes. The table in
 * shapesOf holds one drawing for each tool: toolSymbol wraps it as an icon, and toolCursor sets
 * the same drawing below and to the right of a small aiming cross, so a changed drawing alters
 * both. The remaining functions draw symbols that belong to no tool in that table, such as a
 * colour or a line pattern. Nothing is kept between calls.
 */
#include "app/charts/tools/ToolPictures.h"

#include <vector>

namespace morvalen {
namespace {

using namespace art;
using Shapes = std::vector<Shape>;

// The coordinates in shapesOf are written out for a square of this side, so the drawings do not
// follow when the number is changed.
constexpr int symbolSide = 28;

Shape stroke(std::string_view commands) {
    return path(commands).stroke(Accent, 2);
}

// Marks a point that the user sets. It stands after the line in the lists, so that its paper fill
// lies over the stroke.
Shape end(double x, double y) {
    return circle(x, y, 2.5).fill(Paper).stroke(Outline, 1.3);
}

// The cases name every ToolId and there is no default, so a compiler can warn when a tool is added
// without a drawing.
Shapes shapesOf(ToolId tool) {
    switch (tool) {
    case ToolId::Select:
        return {path("M8.5 3.5 V21.5 L12.8 17.6 L15.8 24.4 L19 23 L16 16.4 H21.5 Z")
                    .fill(Paper)
                    .stroke(Outline, 1.4)};
    case ToolId::Text: return {path("M6 9 V5 H22 V9 M14 5 V23 M10 23 H18").stroke(Outline, 2)};
    case ToolId::Segment: return {stroke("M6 21 L22 7"), end(6, 21), end(22, 7)};
    case ToolId::BackwardRay:
        // The second dot lies on the ray itself: from (22, 7) to (3, 24) the line falls by 17 over
        // 19 units, which gives about 14.2 at x = 14. A moved ray needs its dot worked out again.
        return {stroke("M22 7 L3 24 M4.4 18.4 L3 24 L8.7 23.2"), end(14, 14.2), end(22, 7)};
    case ToolId::ForwardRay:
        return {stroke("M6 21 L25 4 M19.3 4.8 L25 4 L23.6 9.6"), end(6, 21), end(14, 13.8)};
    case ToolId::WholeLine:
        return {stroke("M2 25 L26 3 M3.2 19.6 L2 25 L7.5 24.3 M20.5 3.7 L26 3 L24.8 8.4"), end(10.5, 17.2),
                end(17.5, 10.8)};
    case ToolId::Parallel: return {path("M3 16 L21 4").stroke(Muted, 2), stroke("M7 24 L25 12")};
    case ToolId::Pitchfork: return {stroke("M5 23 L17 3 M5 23 L24 8 M5 23 L25 18"), end(5, 23)};
    case ToolId::Delete:
        // Both fills come before the outline, which would otherwise be partly covered.
        return {path("M3.5 17.5 L16.5 4.5 L24.5 12.5 L13.5 23.5 H9.5 Z").fill(Paper),
                path("M9.5 11.5 L16.5 4.5 L24.5 12.5 L17.5 19.5 Z").fill(Falling),
                path("M3.5 17.5 L16.5 4.5 L24.5 12.5 L13.5 23.5 H9.5 Z M9.5 11.5 L17.5 19.5 M13.5 23.5 H24.5")
                    .stroke(Outline, 1.2)};
    case ToolId::Hide:
        // The pale bar lies one unit right of and below the dark one and sets it off from the eye.
        return {path("M2.5 14 Q14 1 25.5 14 Q14 27 2.5 14 Z").fill(Paper).stroke(Outline, 1.3),
                circle(14, 14, 4.2).fill(Accent), path("M5.5 24.5 L24.5 5.5").stroke(Paper, 2),
                path("M4.5 23.5 L23.5 4.5").stroke(Outline, 1.6)};
    case ToolId::Alarm:
        return {stroke("M2 25 L26 20"), circle(14, 17.5, 2).fill(Amber).stroke(Outline),
                path("M6.5 16.5 Q9 14.5 9 9.5 Q9 3.5 14 3.5 Q19 3.5 19 9.5 Q19 14.5 21.5 16.5 Z")
                    .fill(Sand)
                    .stroke(Outline, 1.2)};
    case ToolId::CrossHair:
        return {path("M14 3 V11 M14 17 V25 M3 14 H11 M17 14 H25").stroke(Outline, 2),
                circle(14, 14, 1.3).fill(Accent)};
    case ToolId::BoxSize:
        return {box(3.5, 13.5, 8, 8).fill(Paper).stroke(Muted),
                box(10.5, 3.5, 15, 15).fill(Paper).stroke(Outline, 1.2),
                path("M13.5 6.5 L22.5 15.5 M22.5 6.5 L13.5 15.5").stroke(Accent, 2)};
    case ToolId::None: break;
    }
    return {};
}

/// A small cross to aim with, and the shapes below it.
VMouseCursor aimingCursor(const Shapes& symbol) {
    // The arms of the cross run along 6.5, the middle of pixel 6, and stop at 4.5 and 8.5, so the
    // pixel that is aimed with stays clear.
    constexpr VLocation hotSpot{6, 6};
    constexpr int indent = 11;
    // Room for the shifted symbol and one spare pixel: 28 + 11 + 1 = 40.
    constexpr int side = symbolSide + indent + 1;
    Shapes shapes{path("M6.5 1.5 V4.5 M6.5 8.5 V11.5 M1.5 6.5 H4.5 M8.5 6.5 H11.5").stroke(colours::Black)};
    for (const Shape& shape : symbol)
        shapes.push_back(shape.moved(indent, indent));
    return {VIcon(side, std::move(shapes)), hotSpot};
}

}  // namespace

VIcon toolSymbol(ToolId tool) {
    return {symbolSide, shapesOf(tool)};
}

VIcon colourSymbol(Colour colour) {
    return {symbolSide, {box(3.5, 3.5, 21, 21, 3).fill(colour).stroke(Outline)}};
}

VIcon lineSymbol(PenStyle pattern, int width) {
    constexpr VSize size{64, 10};
    constexpr int gap = 4;
    // The lengths are used in turn, with a gap of 4 between them. Any other pattern gets one piece
    // of the full width, 64.
    const std::vector<int> dashes = pattern == PenStyle::Dash      ? std::vector{13}
                                    : pattern == PenStyle::Dot     ? std::vector{2}
                                    : pattern == PenStyle::DashDot ? std::vector{14, 3}
                                                                   : std::vector{size.width};
    Shapes shapes;
    for (int x = 0; x < size.width; x += gap) {
        // The number of pieces so far picks the next length. DashDot gives 0-14, 18-21, 25-39,
        // 43-46 and 50-64, and so ends flush with the right edge.
        const int length = dashes[shapes.size() % dashes.size()];
        shapes.push_back(box(x, (size.height - width) / 2, length, width).fill(Outline));
        x += length;
    }
    return {size, std::move(shapes)};
}

VIcon paletteCloseSymbol() {
    return {19, {path("M5.5 5.5 L13.5 13.5 M13.5 5.5 L5.5 13.5").stroke(Paper, 1.5)}};
}

VMouseCursor toolCursor(ToolId tool) {
    // None has to be caught here: it has no shapes, and aimingCursor would show a bare cross for
    // it.
    if (tool == ToolId::Select || tool == ToolId::None || tool == ToolId::BoxSize)
        return CursorKind::Arrow;
    if (tool == ToolId::CrossHair)
        return CursorKind::Cross;
    return aimingCursor(shapesOf(tool));
}

VMouseCursor boxSizeCursor(bool smaller) {
    // Minus and plus share the horizontal bar; only the larger size adds the upright one.
    return aimingCursor({box(4.5, 4.5, 19, 19).fill(Paper).stroke(Outline, 1.2),
                         path(smaller ? "M9 14 H19" : "M9 14 H19 M14 9 V19").stroke(Accent, 2.5)});
}

}  // namespace morvalen
