/*
 * Writes a picture as an uncompressed bitmap without a file header, and has Qt read such bytes
 * back.
 */
#include "foundation/ui/draw/device/Dib.h"

#include <QPainter>
#include <cstdint>

#include "platform/Bytes.h"

namespace morvalen::ui {

std::string encodeDib(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The painter is a temporary and has let go of the image before the next line converts it.
    QPainter(&flat).drawImage(flat.rect(), picture);
    // This format already has the byte order of the stored rows, so they can be copied as they
    // are.
    flat.convertTo(QImage::Format_BGR888);

    const int rowBytes = flat.width() * (DibBitsPerPixel / 8);
    // Gives what is missing to a multiple of four: a width of 5 makes 15 bytes and 1 of padding, a
    // width of 4 makes 12 and none.
    const int padding = -rowBytes & 3;
    ByteWriter out;
    out.write<std::int32_t>(DibHeaderSize);
    out.write<std::int32_t>(flat.width());
    out.write<std::int32_t>(flat.height());
    out.write<std::uint16_t>(1);  // planes
    out.write<std::uint16_t>(DibBitsPerPixel);
    out.write<std::uint32_t>(0);  // not compressed
    out.write<std::int32_t>((rowBytes + padding) * flat.height());
    // The fields above take 24 bytes, so 16 zeros complete the header.
    out.zeros(DibHeaderSize - out.size());  // no resolution and no colour table
    for (int y = flat.height() - 1; y >= 0; --y) {
        out.bytes(std::string_view(reinterpret_cast<const char*>(flat.constScanLine(y)), rowBytes));
        out.zeros(padding);
    }
    return out.take();
}

QImage decodeDib(std::string_view bytes) {
    return QImage::fromData(QByteArrayView(bytes), "dib");
}

}  // namespace morvalen::ui
