// Icons, button pictures and cursor shapes, declared as a few shapes and sharp at any scale:
//
//     using namespace art;
//     const VIcon zoomIn{24, {circle(10, 10, 6.5).fill(Sky).stroke(Outline),
//                             path("M15 15 L21 21").stroke(Outline, 2.5),
//                             path("M7 10 H13 M10 7 V13").stroke(Accent, 2)}};
//
// Coordinates are pixels at the icon's own size. A stroke of width 1 is crisp on a half (x = 3.5), one of
// width 2 and the edge of a fill on a whole number.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/Geometry.h"

namespace morvalen {
namespace art {

// The palette that keeps the suite's pictures in one style.
inline constexpr Colour Outline = rgb(0x3A, 0x44, 0x52);
inline constexpr Colour Muted = rgb(0x8A, 0x94, 0xA3);
inline constexpr Colour Mist = rgb(0xDD, 0xE2, 0xE9);
inline constexpr Colour Paper = rgb(0xFF, 0xFF, 0xFF);
inline constexpr Colour Accent = rgb(0x24, 0x6B, 0xC4);
inline constexpr Colour Sky = rgb(0xCF, 0xE3, 0xFA);
inline constexpr Colour Rising = rgb(0x2E, 0x96, 0x4B);
inline constexpr Colour Falling = rgb(0xD0, 0x3B, 0x36);
inline constexpr Colour Amber = rgb(0xE5, 0x96, 0x1A);
inline constexpr Colour Sand = rgb(0xFB, 0xDF, 0x9B);
inline constexpr Colour Violet = rgb(0x80, 0x55, 0xB8);

/// One figure of an icon. Make it with the functions below, then say how it is painted.
struct Shape {
    enum class Kind { Path, Box, Oval, Label };

    [[nodiscard]] Shape fill(Colour colour) const;
    /// Strokes have round ends and corners.
    [[nodiscard]] Shape stroke(Colour colour, double lineWidth = 1) const;
    /// Breaks the stroke into dashes and gaps of these lengths.
    [[nodiscard]] Shape dashed(double dash, double gap) const;
    [[nodiscard]] Shape moved(double right, double down) const;

    Kind kind = Kind::Path;
    std::string text;  ///< a path's commands or a label's characters
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double cornerRadius = 0;
    std::optional<Colour> fillColour;
    std::optional<Colour> strokeColour;
    double strokeWidth = 1;
    double dashLength = 0;
    double gapLength = 0;
};

/// Commands as in SVG: M x y, L x y, H x, V y, Q x1 y1 x y, C x1 y1 x2 y2 x y and Z, relative in lower case.
/// More numbers repeat the command, which after M is L.
[[nodiscard]] Shape path(std::string_view commands);
[[nodiscard]] Shape box(double x, double y, double width, double height, double cornerRadius = 0);
[[nodiscard]] Shape circle(double centreX, double centreY, double radius);
[[nodiscard]] Shape oval(double centreX, double centreY, double radiusX, double radiusY);
/// Bold characters of a font `size` pixels high, centred on the point; give them a fill.
[[nodiscard]] Shape label(std::string_view text, double centreX, double centreY, double size);

}  // namespace art

enum class IconLook { Normal, Greyed };

/// A scalable picture. Copies are cheap.
class VIcon {
public:
    VIcon() = default;
    VIcon(VSize size, std::vector<art::Shape> shapes);
    VIcon(int side, std::vector<art::Shape> shapes) : VIcon(VSize{side, side}, std::move(shapes)) {}

    [[nodiscard]] bool isEmpty() const { return shapes().empty(); }
    [[nodiscard]] VSize size() const { return size_; }
    [[nodiscard]] const std::vector<art::Shape>& shapes() const;

    /// This picture with more shapes on top: a badge, a mark, a state.
    [[nodiscard]] VIcon with(const std::vector<art::Shape>& more) const;

private:
    VSize size_;
    std::shared_ptr<const std::vector<art::Shape>> shapes_;
};

}  // namespace morvalen
