// The port's life, its scaling, shapes and pictures. Text is in VPortText.cpp.
#include "foundation/ui/draw/VPort.h"

#include <algorithm>
#include <cmath>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/device/Canvas.h"

namespace morvalen {
namespace {

/// Coordinates made from undefined values are enormous. Within this limit no sum of two overflows.
constexpr int FarthestCoordinate = 1 << 28;

int limited(int coordinate) {
    return std::clamp(coordinate, -FarthestCoordinate, FarthestCoordinate);
}

// The product is taken in double, because two large ints would overflow, and limited before it is
// rounded to an int. Halves go away from zero: 5 from a range of 2 to one of 1 is 2.5 and gives 3.
// `from` must not be 0, which callers ensure through `isScaling()`.
int rescaled(int value, int to, int from) {
    const double exact = static_cast<double>(value) * to / from;
    return static_cast<int>(std::lround(std::clamp<double>(exact, -FarthestCoordinate, FarthestCoordinate)));
}

// Rounds edges rather than sizes, so that neighbours still meet: at a ratio of 1.5, the spans 0 to
// 3 and 3 to 6 become 0 to 5 and 5 to 9.
QRect inRealPixels(const VRectangle& box, double ratio) {
    return ui::toQRect({qRound(box.left * ratio), qRound(box.top * ratio), qRound(box.right * ratio),
                        qRound(box.bottom * ratio)});
}

}  // namespace

// Measured with the default font on the screen, whatever the display is.
VSize VDisplay::getCharSize() const {
    const VFont font;
    return {font.width(), font.height()};
}

VPort::~VPort() {
    close();
}

// The old canvas has to be closed first, as `open()` returns at once on an open port. The new
// display is remembered even if opening it fails.
bool VPort::attach(VDisplay& display) {
    close();
    display_ = &display;
    return open();
}

bool VPort::open() {
    if (isOpen())
        return true;
    auto canvas = display_ ? display_->canvas() : nullptr;
    if (!canvas || !canvas->begin())
        return false;
    // Kept only after `begin()` has succeeded, so that each `end()` in `close()` answers a
    // `begin()`.
    canvas_ = std::move(canvas);
    // Only unset values come from the canvas; those from a setter or an earlier opening stay.
    // `area()` below needs `canvas_` to be in place.
    if (logicalSize_ == VSize{})
        logicalSize_ = canvas_->size();
    if (viewport_ == VRectangle{})
        viewport_ = area();
    return true;
}

void VPort::close() {
    // The member is emptied first, so a second call, such as the destructor's after an explicit
    // close, does nothing.
    if (const auto canvas = std::exchange(canvas_, nullptr))
        canvas->end();
}

void VPort::reset() {
    state_ = {};
}

DeviceKind VPort::deviceKind() const {
    return canvas_ ? canvas_->kind() : DeviceKind::Pixels;
}

int VPort::dotsPerInch() const {
    return canvas_ ? canvas_->dotsPerInch() : ui::ScreenDotsPerInch;
}

VRectangle VPort::area() const {
    return canvas_ ? VRectangle(canvas_->size()) : VRectangle();
}

void VPort::setViewport(int x, int y, int width, int height) {
    viewport_ = VRectangle::fromSize(x, y, width, height);
}

bool VPort::isScaling() const {
    // Besides the switch, this keeps zero out of the divisions: `toDevice()` divides by the
    // logical size, `toLogical()` by the viewport's.
    return scaling_ && logicalSize_.width > 0 && logicalSize_.height > 0 && !viewport_.isEmpty();
}

VSize VPort::toLogical(VSize size) const {
    if (!isScaling())
        return size;
    return {rescaled(size.width, logicalSize_.width, viewport_.width()),
            rescaled(size.height, logicalSize_.height, viewport_.height())};
}

// With a logical width of 100 and a viewport from 10 to 210, x = 50 maps to 10 + 100 = 110.
// Without scaling the point is only kept within the limit.
VLocation VPort::toDevice(VLocation point) const {
    if (!isScaling())
        return {limited(point.x), limited(point.y)};
    return {viewport_.left + rescaled(point.x, viewport_.width(), logicalSize_.width),
            viewport_.top + rescaled(point.y, viewport_.height(), logicalSize_.height)};
}

// Both corners are mapped as points, so boxes that share an edge still share it on the device,
// which rounding their sizes would not ensure.
VRectangle VPort::toDevice(const VRectangle& box) const {
    const VLocation first = toDevice(box.topLeft());
    const VLocation second = toDevice(VLocation{box.right, box.bottom});
    return VRectangle(first.x, first.y, second.x, second.y).normalised();
}

VPointArray VPort::toDevice(std::span<const VLocation> points) const {
    VPointArray mapped;
    mapped.reserve(points.size());
    for (const VLocation point : points)
        mapped.push_back(toDevice(point));
    return mapped;
}

void VPort::moveTo(int x, int y) {
    position_ = {x, y};
    // `lineTo()` adds up the length drawn with a styled pen, so the count runs on through a chain
    // of lines and starts again at 0 here.
    state_.travelled = 0;
}

void VPort::lineTo(int x, int y) {
    const VLocation from = toDevice(position_);
    // Moves on even if nothing is drawn, so that the next line starts at the right point.
    position_ = {x, y};
    const VLocation to = toDevice(position_);
    if (!isOpen() || from == to)
        return;
    canvas_->line(state_, from, to);
    // Counted in device pixels: a line from (0, 0) to (3, 4) adds 5.
    if (state_.pen.style() != PenStyle::Solid)
        state_.travelled += std::hypot(to.x - from.x, to.y - from.y);
}

void VPort::line(int x1, int y1, int x2, int y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void VPort::polyline(std::span<const VLocation> points) {
    state_.travelled = 0;
    if (isOpen() && points.size() >= 2)
        canvas_->polyline(state_, toDevice(points));
}

void VPort::rectangle(const VRectangle& box, ShapeParts parts) {
    state_.travelled = 0;
    // The mapped box is tested, since scaling can round a small one to nothing: with 100 units on
    // 10 pixels, 0 to 4 becomes 0 to 0.
    if (const VRectangle mapped = toDevice(box); isOpen() && !mapped.isEmpty())
        canvas_->rectangle(state_, mapped, parts);
}

void VPort::ellipse(const VRectangle& box, ShapeParts parts) {
    state_.travelled = 0;
    if (const VRectangle mapped = toDevice(box); isOpen() && !mapped.isEmpty())
        canvas_->ellipse(state_, mapped, parts);
}

void VPort::polygon(std::span<const VLocation> points, ShapeParts parts) {
    state_.travelled = 0;
    if (isOpen() && points.size() >= 2)
        canvas_->polygon(state_, toDevice(points), parts);
}

void VPort::frameRegion(const VRegion& region) {
    region.drawOn(*this, ShapeParts::Outline);
}

void VPort::fillRegion(const VRegion& region, bool outline) {
    const bool wasOpaque = std::exchange(state_.opaque, true);
    region.drawOn(*this, outline ? ShapeParts::Both : ShapeParts::Inside);
    state_.opaque = wasOpaque;
}

void VPort::paintSolid(const VRegion& region) {
    // A brush made from one colour is solid, so a hatch is set aside here. Just the brush is
    // swapped; the mode and the clip remain the port's.
    const VBrush brush = std::exchange(state_.brush, VBrush(state_.brush.backColour()));
    region.drawOn(*this, ShapeParts::Inside);
    state_.brush = brush;
}

void VPort::clear() {
    // `area()` is already in device pixels. Mapped again, 200 pixels would become 400 under a
    // logical width of 100 on a viewport of 200.
    const bool wasScaling = std::exchange(scaling_, false);
    paintSolid(area());
    scaling_ = wasScaling;
}

void VPort::invert(const VRegion& region) {
    const Saved saved(*this);
    state_.brush = VBrush(colours::Black);
    state_.mode = DrawMode::Invert;
    region.drawOn(*this, ShapeParts::Inside);
}

void VPort::fill(const VRectangle& box, Colour colour) {
    fill(box, Argb(ui::toQColor(colour).rgba()));
}

void VPort::fill(std::span<const VRectangle> boxes, Argb colour) {
    if (!isOpen())
        return;
    std::vector<VRectangle> mapped;
    mapped.reserve(boxes.size());
    for (const VRectangle& box : boxes) {
        if (!box.isEmpty())
            mapped.push_back(toDevice(box));
    }
    canvas_->blend(state_, mapped, colour);
}

void VPort::fillGradient(const VRectangle& box, Argb top, Argb bottom) {
    if (isOpen() && !box.isEmpty())
        canvas_->gradient(state_, toDevice(box), top, bottom);
}

void VPort::blit(VDisplay& source, int x, int y) {
    blit(source, VRectangle(source.getSize()), x, y);
}

void VPort::blit(VDisplay& source, const VRectangle& part, int x, int y) {
    // The part is cut to what the source has, and the corner moves by what was cut at the left and
    // top. A part that starts at -5 and goes to x = 20 is read from 0 and lands at 25.
    const VRectangle there = part.intersect(VRectangle(source.getSize()));
    const VLocation corner = toDevice(VLocation{x, y});
    copyPixels(source, there, {corner.x + there.left - part.left, corner.y + there.top - part.top},
               there.size());
}

void VPort::blitStretched(VDisplay& source, int x, int y, int width, int height) {
    copyPixels(source, VRectangle(source.getSize()), toDevice(VLocation{x, y}), {width, height});
}

void VPort::copyPixels(VDisplay& source, const VRectangle& part, VLocation corner, VSize size) {
    const auto from = source.canvas();
    const VRectangle target(corner, size);
    if (!isOpen() || !from || !from->pixels() || part.isEmpty() || target.isEmpty())
        return;
    // `part` counts the source's nominal pixels, but its image holds real ones: at a ratio of 2,
    // the span 10 to 30 is read from 20 to 60.
    const QRect real = inRealPixels(part, from->pixelRatio());
    if (from == canvas_)  // the two areas may overlap
        canvas_->image(state_, from->pixels()->copy(real), QRect(QPoint(), real.size()), target);
    else
        canvas_->image(state_, *from->pixels(), real, target);
}

void VPort::blitKeyed(VDisplay& source, int x, int y, Colour key) {
    const auto from = source.canvas();
    if (!isOpen() || !from || !from->pixels())
        return;
    // In this format each pixel is one `QRgb`, rows have no padding, and 0 is fully transparent,
    // so the whole picture can be searched as one array.
    QImage picture = from->pixels()->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // `bits()` detaches the picture from any image that shares its data, so the source keeps its
    // pixels.
    auto* first = reinterpret_cast<QRgb*>(picture.bits());
    // The match is exact: a pixel that differs from the key by one step in one channel is still
    // copied.
    std::replace(first, first + picture.sizeInBytes() / sizeof(QRgb), ui::toQColor(key).rgba(), QRgb{0});

    const Saved saved(*this);
    state_.mode = DrawMode::Copy;
    canvas_->image(state_, picture, picture.rect(), {toDevice(VLocation{x, y}), from->size()});
}

void VPort::drawIcon(const VIcon& icon, const VRectangle& box, IconLook look) {
    const VRectangle target = toDevice(box);
    if (!isOpen() || icon.isEmpty() || target.isEmpty())
        return;
    // Rendered at the target's size in real pixels, so that drawing it needs no further scaling: a
    // box of 16 by 16 at a ratio of 2 gets a picture of 32 by 32. Unlike a blit, the box has its
    // size scaled too.
    const QImage picture = ui::toQImage(icon, inRealPixels(target, canvas_->pixelRatio()).size(), look);
    const Saved saved(*this);
    state_.mode = DrawMode::Copy;
    canvas_->image(state_, picture, picture.rect(), target);
}

}  // namespace morvalen
