#include "foundation/ui/draw/device/Dib.h"

#include <QPainter>
#include <cstdint>

#include "platform/LittleEndian.h"

namespace morvalen::ui {

std::string encodeDib(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), picture);
    flat.convertTo(QImage::Format_BGR888);

    const int rowBytes = flat.width() * (DibBitsPerPixel / 8);
    const int padding = -rowBytes & 3;
    std::string bytes;
    appendLittleEndian<std::int32_t>(bytes, DibHeaderSize);
    appendLittleEndian<std::int32_t>(bytes, flat.width());
    appendLittleEndian<std::int32_t>(bytes, flat.height());
    appendLittleEndian<std::uint16_t>(bytes, 1);  // planes
    appendLittleEndian<std::uint16_t>(bytes, DibBitsPerPixel);
    appendLittleEndian<std::uint32_t>(bytes, 0);  // not compressed
    appendLittleEndian<std::int32_t>(bytes, (rowBytes + padding) * flat.height());
    bytes.resize(DibHeaderSize);  // no resolution and no colour table
    for (int y = flat.height() - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(flat.constScanLine(y)), rowBytes).append(padding, '\0');
    return bytes;
}

QImage decodeDib(std::string_view bytes) { return QImage::fromData(QByteArrayView(bytes), "dib"); }

}  // namespace morvalen::ui
