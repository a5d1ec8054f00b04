/*
 * Does the arithmetic of rectangles and polygons and the hit tests on them, while drawing and
 * inverting are handed to the port. Rectangles keep their sides as given, even crossed ones, until
 * `normalised` is called. Polygons rely on a closed point list, which `setPoints` establishes and
 * the hit test walks edge by edge.
 */
#include "foundation/ui/draw/Geometry.h"

#include <algorithm>

#include "foundation/ui/draw/VPort.h"

namespace morvalen {

void VRegion::invertOn(VPort& port) const {
    port.invert(*this);
}

void VRectangle::set(Mode mode, int a, int b, int c, int d) {
    switch (mode) {
    // Halves are cut to whole numbers: centre 10 with width 5 gives left 8 and right 13.
    case Mode::CentreAndSize: *this = fromSize(a - c / 2, b - d / 2, c, d); break;
    case Mode::CornerAndSize: *this = fromSize(a, b, c, d); break;
    default: *this = {a, b, c, d};
    }
}

// An empty rectangle counts too: uniting with a default one stretches the result to the origin.
VRectangle VRectangle::unite(const VRectangle& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

VRectangle VRectangle::intersect(const VRectangle& other) const {
    const VRectangle common{std::max(left, other.left), std::max(top, other.top),
                            std::min(right, other.right), std::min(bottom, other.bottom)};
    // Rectangles that merely touch have nothing in common, since right then equals left.
    return common.isEmpty() ? VRectangle() : common;
}

VRectangle VRectangle::normalised() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void VRectangle::inset(int dx, int dy) {
    *this = {left + dx, top + dy, right - dx, bottom - dy};
}

void VRectangle::offset(int dx, int dy) {
    *this = {left + dx, top + dy, right + dx, bottom + dy};
}

bool VRectangle::contains(int x, int y) const {
    return x >= left && x < right && y >= top && y < bottom;
}

void VRectangle::drawOn(VPort& port, ShapeParts parts) const {
    port.rectangle(*this, parts);
}

void VEllipse::drawOn(VPort& port, ShapeParts parts) const {
    port.ellipse(*this, parts);
}

VPolygon::VPolygon(VPointArray points) {
    setPoints(std::move(points));
}

void VPolygon::setPoints(VPointArray points) {
    points_ = std::move(points);
    // One point is already closed; an empty list has no front to compare.
    if (!points_.empty() && points_.front() != points_.back())
        points_.push_back(points_.front());
}

void VPolygon::offset(int dx, int dy) {
    for (VLocation& point : points_)
        point = {point.x + dx, point.y + dy};
}

// Counts the edges that a ray from the point to the right crosses.
bool VPolygon::contains(int x, int y) const {
    bool inside = false;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const VLocation a = points_[i - 1];
        const VLocation b = points_[i];
        // Only an edge with one end below y and the other not is counted, so a corner shared by
        // two edges is not counted twice. Level edges drop out here, which keeps the division
        // below from dividing by zero.
        if ((a.y > y) == (b.y > y))
            continue;
        const double along = (static_cast<double>(y) - a.y) / (static_cast<double>(b.y) - a.y);
        if (x < a.x + along * (static_cast<double>(b.x) - a.x))
            inside = !inside;
    }
    return inside;
}

void VPolygon::drawOn(VPort& port, ShapeParts parts) const {
    port.polygon(points_, parts);
}

}  // namespace morvalen
