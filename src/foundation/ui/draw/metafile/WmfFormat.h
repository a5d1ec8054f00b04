// The parts of the WMF format that we write and read. Private to the window library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morvalen::ui::wmf {

/// A record is its length in 16-bit words (32 bits), its function (16 bits) and the function's arguments,
/// as a rule in reverse order: y before x, bottom before top.
enum class Function : std::uint16_t {
    End = 0x0000,
    SaveState = 0x001E,
    SetBackgroundMode = 0x0102,
    SetDrawMode = 0x0104,
    RestoreState = 0x0127,
    SelectObject = 0x012D,
    SetTextAlignment = 0x012E,
    DeleteObject = 0x01F0,
    SetBackgroundColour = 0x0201,
    SetTextColour = 0x0209,
    SetOrigin = 0x020B,
    SetExtent = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    IntersectClip = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    Text = 0x0521,
    Picture = 0x0F43,
};

/// The "placeable" header, which gives the picture a size, begins with this; the plain header follows it.
inline constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t PlaceableHeaderSize = 22;
inline constexpr std::size_t HeaderSize = 18;
inline constexpr std::size_t RecordHeaderSize = 6;

/// Coordinates have 16 bits. Ours stay within this, so that their differences fit as well.
inline constexpr int Reach = 16000;

enum BackgroundMode { Transparent = 1, Opaque = 2 };
enum BrushKind { SolidBrush = 0, HollowBrush = 1, HatchedBrush = 2 };
enum FontWeight { Regular = 400, Bold = 700 };
inline constexpr int AlignOnBaseline = 24;
inline constexpr std::size_t FaceNameSize = 32;
inline constexpr std::uint32_t CopyPixels = 0x00CC0020;

}  // namespace morvalen::ui::wmf
