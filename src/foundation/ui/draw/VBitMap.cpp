/*
 * Keeps a bitmap's pixels on a shared surface, which ports draw on and the export calls read.
 * Writing goes through a port that is opened for the one call, while reading and saving go
 * straight to the surface. A bitmap without a surface passes through each of these calls without
 * effect.
 */
#include "foundation/ui/draw/VBitMap.h"

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/Surface.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/draw/device/Dib.h"
#include "platform/Bytes.h"
#include "platform/File.h"

namespace morvalen {
namespace {

constexpr std::uint32_t FileHeaderSize = 14;

std::shared_ptr<ui::Surface> makeSurface(VSize size, double pixelRatio) {
    if (VRectangle(size).isEmpty())
        return nullptr;
    auto surface = std::make_shared<ui::Surface>(size, pixelRatio);
    // A surface that comes out in another size than asked for is dropped, which leaves the bitmap
    // inert.
    return surface->size() == size ? surface : nullptr;
}

}  // namespace

VBitMap::VBitMap(int width, int height) : surface_(makeSurface({width, height}, 1)) {}

VBitMap::VBitMap(int width, int height, VDisplay& display) {
    if (const auto model = display.canvas())
        surface_ = makeSurface({width, height}, model->pixelRatio());
}

VSize VBitMap::getSize() const {
    return surface_ ? surface_->size() : VSize{};
}

std::shared_ptr<ui::Canvas> VBitMap::canvas() {
    return surface_;
}

int VBitMap::bitsPerPixel() const {
    return surface_ ? ui::DibBitsPerPixel : 0;
}

void VBitMap::clear() {
    if (VPort port; port.attach(*this))
        port.clear();
}

void VBitMap::setPixel(VLocation point, Colour colour) {
    if (VPort port; port.attach(*this))
        port.fill({point, {1, 1}}, colour);
}

Colour VBitMap::getPixel(VLocation point) const {
    return surface_ ? surface_->pixelAt(point) : colours::White;
}

std::string VBitMap::toDIB() const {
    if (!surface_)
        return {};
    // A bitmap made for a finer display holds more real pixels than `getSize()` tells, so the
    // picture is brought to that size first.
    return ui::encodeDib(
        surface_->pixels()->scaled(ui::toQSize(getSize()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool VBitMap::saveFile(std::string_view path) const {
    if (!surface_ || path.empty())
        return false;
    const std::string dib = toDIB();
    ByteWriter out;
    out.bytes("BM");
    out.write<std::uint32_t>(static_cast<std::uint32_t>(FileHeaderSize + dib.size()));
    out.write<std::uint32_t>(0);  // reserved
    // The offset of the pixels from the start of the file: 14 + 40 = 54.
    out.write<std::uint32_t>(FileHeaderSize + ui::DibHeaderSize);
    out.bytes(dib);
    return files::save(path, out.data());
}

QImage ui::toQImage(const VBitMap& bitmap) {
    return bitmap.surface() ? *bitmap.surface()->pixels() : QImage();
}

VBitMap ui::fromQImage(const QImage& image) {
    VBitMap bitmap(image.width(), image.height());
    // An empty image gives an inert bitmap, on which `attach()` fails, so `canvas()` is not null
    // inside. The port closes before the bitmap is returned.
    if (VPort port; port.attach(bitmap))
        bitmap.canvas()->image({}, image, image.rect(), VRectangle(bitmap.getSize()));
    return bitmap;
}

}  // namespace morvalen
