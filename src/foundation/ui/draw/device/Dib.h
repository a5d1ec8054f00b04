// Device-independent bitmaps, as BMP files and metafiles hold them. Private to the window library.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace morvalen::ui {

inline constexpr int DibHeaderSize = 40;
inline constexpr int DibBitsPerPixel = 24;

/// The header and the rows, bottom row first and each padded to four bytes. What is transparent gets white.
[[nodiscard]] std::string encodeDib(const QImage& picture);
/// A null image when the bytes are no such bitmap.
[[nodiscard]] QImage decodeDib(std::string_view bytes);

}  // namespace morvalen::ui
