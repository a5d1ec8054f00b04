// The canvas for everything that Qt can paint on. Private to the window library.
#pragma once

#include <QPainter>
#include <optional>

#include "foundation/ui/draw/device/Canvas.h"

namespace morvalen::ui {

/// Its ports share one painter, which is told only what differs from the call before.
class PainterCanvas : public Canvas {
public:
    [[nodiscard]] bool begin() override;
    void end() override;

    void line(const DrawState& state, VLocation from, VLocation to) override;
    void polyline(const DrawState& state, std::span<const VLocation> points) override;
    void rectangle(const DrawState& state, const VRectangle& box, ShapeParts parts) override;
    void ellipse(const DrawState& state, const VRectangle& box, ShapeParts parts) override;
    void polygon(const DrawState& state, std::span<const VLocation> points, ShapeParts parts) override;
    void blend(const DrawState& state, std::span<const VRectangle> boxes, Argb colour) override;
    void gradient(const DrawState& state, const VRectangle& box, Argb top, Argb bottom) override;
    void text(const DrawState& state, std::string_view text, VLocation topLeft) override;
    void image(const DrawState& state, const QImage& picture, const QRect& part,
               const VRectangle& target) override;

    /// Confines all ports to an area, on top of their own clips: the part of a window being repainted.
    void setPaintArea(std::optional<VRectangle> area) { paintArea_ = area; }
    [[nodiscard]] const std::optional<VRectangle>& paintArea() const { return paintArea_; }

protected:
    [[nodiscard]] virtual QPaintDevice& device() = 0;
    /// Called before each drawing call.
    virtual void aboutToDraw() = 0;

    [[nodiscard]] bool isInUse() const { return users_ > 0; }
    /// The painter must let go of a device that is replaced or destroyed.
    void stopPainter();
    bool startPainter();

private:
    /// What the painter was last told.
    struct Applied {
        std::optional<VRectangle> clip;
        DrawMode mode = DrawMode::Copy;
        bool smooth = false;
        std::optional<VPen> pen;
        std::optional<VFont> font;
    };

    [[nodiscard]] bool prepare(const DrawState& state, DrawMode mode, bool smooth = false);
    [[nodiscard]] bool prepareCurve(const DrawState& state);
    void fillBox(const VRectangle& box, Colour colour);
    void usePen(const VPen& pen, double travelled);
    template <class Draw>
    void stroke(const DrawState& state, Draw draw);
    void fillPath(const DrawState& state, const QPainterPath& path);
    void frameBox(const DrawState& state, const VRectangle& box);

    QPainter painter_;
    int users_ = 0;
    bool combinesPixels_ = false;  ///< false on paper, which cannot be read back
    Applied applied_;
    std::optional<VRectangle> paintArea_;
};

}  // namespace morvalen::ui
