// Our drawing values as Qt's, and back. Private to the window library.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>

#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/draw/VFont.h"
#include "foundation/ui/draw/VMouseCursor.h"

namespace morvalen::ui {

[[nodiscard]] inline QColor toQColor(Colour colour) {
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}
[[nodiscard]] inline QColor toQColor(Argb colour) {
    return QColor::fromRgba(colour.value);
}
[[nodiscard]] inline Colour fromQColor(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

[[nodiscard]] inline QPoint toQPoint(VLocation point) {
    return {point.x, point.y};
}
[[nodiscard]] inline VLocation fromQPoint(QPoint point) {
    return {point.x(), point.y()};
}
[[nodiscard]] inline QSize toQSize(VSize size) {
    return {size.width, size.height};
}
[[nodiscard]] inline VSize fromQSize(QSize size) {
    return {size.width(), size.height()};
}
[[nodiscard]] inline QRect toQRect(const VRectangle& box) {
    return {box.left, box.top, box.width(), box.height()};
}
[[nodiscard]] inline VRectangle fromQRect(const QRect& box) {
    return VRectangle::fromSize(box.x(), box.y(), box.width(), box.height());
}

/// The installed face that stands for the font, at its size on the screen.
[[nodiscard]] QFont toQFont(const VFont& font);
[[nodiscard]] VFont fromQFont(const QFont& font);

/// Drawn afresh for every size and scale that Qt asks for, and greyed when disabled.
[[nodiscard]] QIcon toQIcon(const VIcon& icon);
/// The icon, as large as fits, on a transparent picture of that many real pixels.
[[nodiscard]] QImage toQImage(const VIcon& icon, QSize pixels, IconLook look = IconLook::Normal);
[[nodiscard]] QCursor toQCursor(const VMouseCursor& cursor);

/// A null image for an inert bitmap.
[[nodiscard]] QImage toQImage(const VBitMap& bitmap);
[[nodiscard]] VBitMap fromQImage(const QImage& image);

}  // namespace morvalen::ui
