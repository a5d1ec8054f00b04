// Colours, laid out as the suite's files store them.
#pragma once

#include <array>
#include <cstdint>

namespace morvalen {

/// An opaque colour, 0x00BBGGRR.
using Colour = std::uint32_t;

[[nodiscard]] constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
[[nodiscard]] constexpr int redOf(Colour colour) {
    return static_cast<int>(colour & 0xFF);
}
[[nodiscard]] constexpr int greenOf(Colour colour) {
    return static_cast<int>(colour >> 8 & 0xFF);
}
[[nodiscard]] constexpr int blueOf(Colour colour) {
    return static_cast<int>(colour >> 16 & 0xFF);
}

/// A colour that lets the background through, 0xAARRGGBB. Mind that red and blue lie the other way round.
struct Argb {
    constexpr explicit Argb(std::uint32_t bits = 0) : value(bits) {}

    std::uint32_t value;
};

/// The colour as it shows on white.
[[nodiscard]] Colour onWhite(Argb colour);

namespace colours {

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour LightGrey = 0xC0C0C0;
inline constexpr Colour Grey = 0x7F7F7F;
inline constexpr Colour DarkGrey = 0x6E6E6E;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour Magenta = 0xFF00FF;
inline constexpr Colour Cyan = 0xFFFF00;

/// The colours that stored settings name by index.
inline constexpr std::array<Colour, 17> Standard = {
    Black,    0x7F0000, 0x007F00, 0x7F7F00, 0x00007F, 0x7F007F, 0x007F7F, LightGrey, Grey,
    DarkGrey, Blue,     Green,    Cyan,     Red,      Magenta,  Yellow,   White,
};

/// Stored files hold white's index in place of its value; brushes and thin solid pens draw it as white.
inline constexpr Colour WhiteIndex = 16;

}  // namespace colours

enum class SystemColour { Window, WindowText, ButtonFace, ButtonShadow, GreyText, Highlight, HighlightText };

/// A colour of the look that dialogs and controls have.
[[nodiscard]] Colour systemColour(SystemColour which);

}  // namespace morvalen
