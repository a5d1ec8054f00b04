#include "foundation/ui/draw/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/ui/draw/QtDrawing.h"

namespace morvalen::ui {

Surface::~Surface() {
    stopPainter();
}

void Surface::resize(VSize size, double pixelRatio, Colour background) {
    size = {std::max(0, size.width), std::max(0, size.height)};
    if (size == size_ && pixelRatio == this->pixelRatio())
        return;
    const auto real = [&](int length) { return std::max(1, qCeil(std::min(length * pixelRatio, 1e9))); };
    QImage fresh(real(size.width), real(size.height), QImage::Format_RGB32);
    if (fresh.isNull())  // too large for the memory there is
        return;
    fresh.setDevicePixelRatio(pixelRatio);
    fresh.fill(toQColor(background));

    stopPainter();
    if (!VRectangle(size_).isEmpty())
        QPainter(&fresh).drawImage(0, 0, image_);
    image_ = std::move(fresh);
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
