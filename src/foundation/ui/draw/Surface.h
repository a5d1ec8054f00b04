// The pixels of a window or a bitmap. Private to the window library.
#pragma once

#include <QImage>
#include <functional>

#include "foundation/ui/draw/device/PainterCanvas.h"

namespace morvalen::ui {

/// A window holds its surface in a `shared_ptr` and answers `VDisplay::canvas` with it. Its widget's paint
/// event does no more than call `present`.
class Surface final : public PainterCanvas {
public:
    Surface() = default;
    Surface(VSize size, double pixelRatio) { resize(size, pixelRatio); }
    ~Surface() override;

    /// Keeps what fits of the picture and fills the rest with `background`. Ports may be open meanwhile.
    void resize(VSize size, double pixelRatio, Colour background = colours::White);

    /// `changed` runs at the first drawing after each `present`, and again as the last port closes. It must
    /// not draw. A port can outlive the window, so the window takes it back before it goes.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    /// Copies `area` of the picture to the same place under `painter`.
    void present(QPainter& painter, const QRect& area);

    /// Moves the picture; what is uncovered stays as it was. False, with nothing moved, when the distance is
    /// no whole number of real pixels or leaves nothing to keep.
    bool scroll(int dx, int dy);

    /// White outside the picture.
    [[nodiscard]] Colour pixelAt(VLocation point) const;

    [[nodiscard]] DeviceKind kind() const override { return DeviceKind::Pixels; }
    [[nodiscard]] VSize size() const override { return size_; }
    [[nodiscard]] double pixelRatio() const override { return image_.devicePixelRatio(); }
    [[nodiscard]] const QImage* pixels() const override { return &image_; }
    void end() override;

private:
    [[nodiscard]] QPaintDevice& device() override { return image_; }
    void aboutToDraw() override;

    QImage image_{1, 1, QImage::Format_RGB32};
    VSize size_;
    std::function<void()> changed_;
    bool changeReported_ = false;
};

}  // namespace morvalen::ui
