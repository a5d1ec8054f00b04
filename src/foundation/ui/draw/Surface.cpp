#include "foundation/ui/draw/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "foundation/ui/draw/QtDrawing.h"

namespace morvalen::ui {
namespace {

/// The pixels of pictures that went, kept for the next picture of the same size. A chart window that is
/// replaced on every change of item gives up megabytes and at once asks for as many again; memory fresh
/// from the system costs a page fault for every few kilobytes of it, more than painting the chart.
class SparePixels {
public:
    QImage take(int width, int height) {
        const std::lock_guard lock(mutex_);
        const auto found = std::ranges::find_if(
            images_, [&](const QImage& image) { return image.width() == width && image.height() == height; });
        if (found == images_.end())
            return {};
        QImage image = std::move(*found);
        images_.erase(found);
        return image;
    }

    /// Small pictures are left to the allocator, which keeps them well enough.
    void give(QImage image) {
        constexpr qsizetype leastKept = 256 * 1024;
        constexpr qsizetype mostKept = 32 * 1024 * 1024;
        constexpr std::size_t mostPictures = 4;
        if (image.format() != QImage::Format_RGB32 || image.sizeInBytes() < leastKept ||
            image.sizeInBytes() > mostKept || !image.isDetached())
            return;
        const std::lock_guard lock(mutex_);
        images_.push_back(std::move(image));
        qsizetype kept = 0;
        for (const QImage& spare : images_)
            kept += spare.sizeInBytes();
        while (images_.size() > mostPictures || kept > mostKept) {
            kept -= images_.front().sizeInBytes();
            images_.erase(images_.begin());
        }
    }

private:
    std::mutex mutex_;
    std::vector<QImage> images_;
};

/// Never destroyed, since pictures with static lifetime leave it last of all.
SparePixels& sparePixels() {
    static auto* const spares = new SparePixels;
    return *spares;
}

}  // namespace

Surface::~Surface() {
    stopPainter();
    sparePixels().give(std::move(image_));
}

void Surface::resize(VSize size, double pixelRatio, Colour background) {
    size = {std::max(0, size.width), std::max(0, size.height)};
    if (size == size_ && pixelRatio == this->pixelRatio())
        return;
    const auto real = [&](int length) { return std::max(1, qCeil(std::min(length * pixelRatio, 1e9))); };
    QImage fresh = sparePixels().take(real(size.width), real(size.height));
    if (fresh.isNull())
        fresh = QImage(real(size.width), real(size.height), QImage::Format_RGB32);
    if (fresh.isNull())  // too large for the memory there is
        return;
    fresh.setDevicePixelRatio(pixelRatio);
    fresh.fill(toQColor(background));

    stopPainter();
    if (!VRectangle(size_).isEmpty())
        QPainter(&fresh).drawImage(0, 0, image_);
    sparePixels().give(std::exchange(image_, std::move(fresh)));
    size_ = size;
    if (isInUse())
        startPainter();
}

void Surface::present(QPainter& painter, const QRect& area) {
    changeReported_ = false;
    const double ratio = pixelRatio();
    const QRect real =
        QRectF(area.topLeft().toPointF() * ratio, area.size().toSizeF() * ratio).toAlignedRect();
    painter.drawImage(real.topLeft().toPointF() / ratio, image_, real & image_.rect());
}

bool Surface::scroll(int dx, int dy) {
    const QPointF exact = QPointF(dx, dy) * pixelRatio();
    const QPoint by = exact.toPoint();
    const QRect target = image_.rect() & image_.rect().translated(by);
    if (exact != by.toPointF() || target.isEmpty())
        return false;
    aboutToDraw();
    const qsizetype stride = image_.bytesPerLine() / qsizetype{sizeof(QRgb)};
    auto* pixels = reinterpret_cast<QRgb*>(image_.bits());
    for (int i = 0; i < target.height(); ++i) {
        const int y = by.y() > 0 ? target.bottom() - i : target.top() + i;
        QRgb* row = pixels + y * stride + target.left();
        std::memmove(row, row - by.y() * stride - by.x(), target.width() * sizeof(QRgb));
    }
    return true;
}

Colour Surface::pixelAt(VLocation point) const {
    if (!VRectangle(size_).contains(point.x, point.y))
        return colours::White;
    const auto real = [&](int at) { return static_cast<int>((at + 0.5) * pixelRatio()); };
    return fromQColor(image_.pixelColor(real(point.x), real(point.y)));
}

void Surface::end() {
    PainterCanvas::end();
    if (!isInUse() && changeReported_ && changed_)
        changed_();
}

void Surface::aboutToDraw() {
    if (!std::exchange(changeReported_, true) && changed_)
        changed_();
}

}  // namespace morvalen::ui
