// The suite's look: its colours, and the style that draws Qt's controls. Private to the window library.
#pragma once

#include <QColor>

namespace morvalen::ui::look {

inline constexpr QColor text{0x1D, 0x23, 0x2B};
inline constexpr QColor mutedText{0x5E, 0x68, 0x76};
inline constexpr QColor disabledText{0x9A, 0xA1, 0xAB};
inline constexpr QColor paper{0xFF, 0xFF, 0xFF};
inline constexpr QColor face{0xF2, 0xF3, 0xF5};
inline constexpr QColor divider{0xD5, 0xD9, 0xDF};
inline constexpr QColor outline{0xAE, 0xB5, 0xBF};
inline constexpr QColor accent{0x24, 0x6B, 0xC4};
inline constexpr QColor hover{0xE3, 0xEC, 0xF8};
inline constexpr QColor pressed{0xC9, 0xDC, 0xF4};
inline constexpr QColor activeCaption{0xCF, 0xE0, 0xF6};
inline constexpr QColor inactiveCaption{0xE6, 0xE9, 0xED};
inline constexpr QColor workspace{0x9D, 0xA6, 0xB3};

inline constexpr int scrollBarWidth = 15;
inline constexpr int controlHeight = 24;
inline constexpr int menuLineHeight = 24;

void apply();

}  // namespace morvalen::ui::look
