/*
 * Builds pictures out of plain shape values. The maker functions start a shape, the modifiers each
 * return a changed copy, so that calls can be chained, and an icon takes the finished list. That
 * list is constant from then on, which lets copies of an icon share it.
 */
#include "foundation/ui/draw/VIcon.h"

namespace morvalen {
namespace art {
namespace {

Shape figure(Shape::Kind kind, double x, double y, double width, double height) {
    Shape shape;
    shape.kind = kind;
    shape.x = x;
    shape.y = y;
    shape.width = width;
    shape.height = height;
    return shape;
}

}  // namespace

Shape Shape::fill(Colour colour) const {
    Shape shape = *this;
    shape.fillColour = colour;
    return shape;
}

Shape Shape::stroke(Colour colour, double lineWidth) const {
    Shape shape = *this;
    shape.strokeColour = colour;
    shape.strokeWidth = lineWidth;
    return shape;
}

Shape Shape::dashed(double dash, double gap) const {
    Shape shape = *this;
    shape.dashLength = dash;
    shape.gapLength = gap;
    return shape;
}

// A path starts at (0, 0) and its commands stay as written, so for a path `x` and `y` hold just
// the shift.
Shape Shape::moved(double right, double down) const {
    Shape shape = *this;
    shape.x += right;
    shape.y += down;
    return shape;
}

Shape path(std::string_view commands) {
    Shape shape;
    shape.text = commands;
    return shape;
}

Shape box(double x, double y, double width, double height, double cornerRadius) {
    Shape shape = figure(Shape::Kind::Box, x, y, width, height);
    shape.cornerRadius = cornerRadius;
    return shape;
}

Shape circle(double centreX, double centreY, double radius) {
    return oval(centreX, centreY, radius, radius);
}

Shape oval(double centreX, double centreY, double radiusX, double radiusY) {
    // Stored as the enclosing box: a circle round (10, 10) of radius 6.5 has its corner at (3.5,
    // 3.5) and sides of 13.
    return figure(Shape::Kind::Oval, centreX - radiusX, centreY - radiusY, 2 * radiusX, 2 * radiusY);
}

Shape label(std::string_view text, double centreX, double centreY, double size) {
    // Here `x` and `y` are the centre, not a corner, and the font size travels as the height.
    Shape shape = figure(Shape::Kind::Label, centreX, centreY, 0, size);
    shape.text = text;
    return shape;
}

}  // namespace art

VIcon::VIcon(VSize size, std::vector<art::Shape> shapes)
    : size_(size), shapes_(std::make_shared<const std::vector<art::Shape>>(std::move(shapes))) {}

const std::vector<art::Shape>& VIcon::shapes() const {
    // A default icon has no list, and the reference returned must outlive the call.
    static const std::vector<art::Shape> none;
    return shapes_ ? *shapes_ : none;
}

VIcon VIcon::with(const std::vector<art::Shape>& more) const {
    // Works on a copy, since other icons may share the list.
    std::vector<art::Shape> all = shapes();
    all.insert(all.end(), more.begin(), more.end());
    return {size_, std::move(all)};
}

}  // namespace morvalen
