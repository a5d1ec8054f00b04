// Where a trend line lies in pixels, how it is painted, and what of it the mouse is on.
#include <cstdlib>

#include "app/charts/drawings/TrendLine.h"
#include "app/host/AppContext.h"

namespace morvalen {
namespace {

/// How many pixels the mouse may be off a line, or off its end.
constexpr int reach = 3;

// The end's target is a square of 7 by 7 pixels, 3 to each side of it.
bool isNear(VLocation end, int x, int y) {
    return std::abs(end.x - x) <= reach && std::abs(end.y - y) <= reach;
}

void drawSegment(VPort& port, const Segment& line) {
    port.line(line.from.x, line.from.y, line.to.x, line.to.y);
}

}  // namespace

// The line's own ends, neither extended by its type nor cut to the pane; `endpoints` does both
// from this result.
std::optional<Segment> TrendLine::computePixels() const {
    if (alarm_)
        return alarmPixels();
    const Segment own{pixelOf(first_), pixelOf(second_)};
    if (turnable_)
        return own;
    // Both ends move as far as the first, so that the line stays parallel on a logarithmic axis too.
    const int dx = barOffset() * timeAxis().barWidth();
    // The rows between the first end's stored value and its moved one. `secondOffset_` plays no
    // part in the drawing.
    const int dy = valueAxis().valueToY(first_.value + firstOffset_) - own.from.y;
    return Segment{{own.from.x + dx, own.from.y + dy}, {own.to.x + dx, own.to.y + dy}};
}

// With a reference, the end keeps its column and gets a new row: from (0,100) through (10,90), an
// end in column 30 comes to row 70.
std::optional<Segment> TrendLine::alarmPixels() const {
    if (!alarm_->span)
        return std::nullopt;
    const auto& [start, end, reference] = *alarm_->span;
    Segment line{pixelOf(start), pixelOf(end)};
    if (!reference)
        return line;
    const VLocation through = pixelOf(*reference);
    // A reference in the start's column gives no slope, so the line is not drawn.
    if (through.x == line.from.x)
        return std::nullopt;
    const double slope = static_cast<double>(through.y - line.from.y) / (through.x - line.from.x);
    line.to.y = roundToInt(line.from.y + slope * (line.to.x - line.from.x));
    return line;
}

std::optional<Segment> TrendLine::endpoints() const {
    const std::optional<Segment> pixels = computePixels();
    // `load` casts the stored number unchecked, so a type outside the enum can arrive here.
    if (!pixels || type_ < Type::Segment || type_ > Type::Whole)
        return std::nullopt;
    const OpenEnds open{type_ == Type::Backward || type_ == Type::Whole,
                        type_ == Type::Forward || type_ == Type::Whole};
    return clipLine(*pixels, open, bounds());
}

// The line is 1 pixel wide, 2 more when printing and 2 more in the broad style, so 1 to 5. A fired
// level is red whatever the options say.
VPen TrendLine::alarmPen() const {
    const AppContext& context = pane().owner().chartContext();
    const bool broad = context.settings().analysis.glStyle;
    const int width = 1 + (pane().isPrinting() ? 2 : 0) + (broad ? 2 : 0);
    const Colour pending = context.options().blackGuard ? colours::Black
                           : broad                      ? colours::Yellow
                                                        : colours::Cyan;
    return {width, PenStyle::Solid, alarm_->fired ? colours::Red : pending};
}

void TrendLine::paint(VPort& port) {
    const std::optional<Segment> line = endpoints();
    if (!line || !selectPenAndBrush(port))
        return;
    // An alarm line is drawn twice: the solid coloured stroke first, then black dots on top, which
    // the reverse order would cover.
    if (alarm_) {
        port.usePen(alarmPen());
        drawSegment(port, *line);
        port.usePen({1, PenStyle::Dot, colours::Black});
    }
    drawSegment(port, *line);
}

// The handles sit at the defining ends, even where an open line runs on past them.
void TrendLine::drawHighlighted(VPort& port) {
    const std::optional<Segment> pixels = computePixels();
    if (!pixels)
        return;
    for (const VLocation end : {pixels->from, pixels->to})
        drawHandle(port, end, isMoveOnly() ? ShapeParts::Outline : ShapeParts::Both);
}

// The ends are tried before the line, since they lie on it and would otherwise answer as the whole
// line. When both are within reach, the first wins. A line that can only be moved has no ends to
// grab.
int TrendLine::hitTest(int x, int y) const {
    const std::optional<Segment> drawn = endpoints();
    if (!drawn)
        return 0;
    // This has a value here, because `endpoints` gives nothing without it.
    const Segment pixels = *computePixels();
    if (!isMoveOnly() && isNear(pixels.from, x, y))
        return FirstEnd;
    if (!isMoveOnly() && isNear(pixels.to, x, y))
        return SecondEnd;
    return distanceTo(*drawn, {x, y}) <= reach ? WholeLine : 0;
}

}  // namespace morvalen
