// The one drawing interface behind a port. Private to the window library.
#pragma once

#include <span>
#include <string_view>

#include "foundation/ui/draw/DrawState.h"
#include "foundation/ui/draw/VDisplay.h"

class QImage;
class QRect;

namespace morvalen::ui {

inline constexpr int ScreenDotsPerInch = 96;

/// Coordinates are the device's, and rectangles are normalised. Every call brings the state it is drawn in,
/// so any number of ports can take turns on one canvas.
class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    /// Drawing lies between a successful `begin` and its `end`. Such pairs nest.
    [[nodiscard]] virtual bool begin() = 0;
    virtual void end() = 0;

    [[nodiscard]] virtual DeviceKind kind() const = 0;
    [[nodiscard]] virtual VSize size() const = 0;
    [[nodiscard]] virtual int dotsPerInch() const { return ScreenDotsPerInch; }
    /// Real pixels per coordinate unit.
    [[nodiscard]] virtual double pixelRatio() const { return 1; }
    /// What has been drawn, where it can be read back.
    [[nodiscard]] virtual const QImage* pixels() const { return nullptr; }

    virtual void line(const DrawState& state, VLocation from, VLocation to) = 0;
    virtual void polyline(const DrawState& state, std::span<const VLocation> points) = 0;
    virtual void rectangle(const DrawState& state, const VRectangle& box, ShapeParts parts) = 0;
    virtual void ellipse(const DrawState& state, const VRectangle& box, ShapeParts parts) = 0;
    virtual void polygon(const DrawState& state, std::span<const VLocation> points, ShapeParts parts) = 0;
    virtual void blend(const DrawState& state, std::span<const VRectangle> boxes, Argb colour) = 0;
    virtual void gradient(const DrawState& state, const VRectangle& box, Argb top, Argb bottom) = 0;
    /// One line of text.
    virtual void text(const DrawState& state, std::string_view text, VLocation topLeft) = 0;
    /// `part` is in the picture's real pixels.
    virtual void image(const DrawState& state, const QImage& picture, const QRect& part,
                       const VRectangle& target) = 0;
};

}  // namespace morvalen::ui
