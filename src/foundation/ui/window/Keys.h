// Key codes: the key in the low byte, and above it a bit for each modifier that is held.
#pragma once

namespace morvalen {

/// Letters and digits are their upper-case characters, so Ctrl+S is `Key::Ctrl | 'S'`. A key without a name
/// here, such as Å, is 0 and is known by its character.
using KeyCode = int;

namespace Key {

// clang-format off
enum : KeyCode {
    None = 0,
    Backspace = 0x08, Tab = 0x09, Clear = 0x0C, Enter = 0x0D,
    ShiftKey = 0x10, CtrlKey = 0x11, AltKey = 0x12, Pause = 0x13, CapsLockKey = 0x14,
    Escape = 0x1B, Space = 0x20,
    PageUp = 0x21, PageDown, End, Home, Left, Up, Right, Down,
    Insert = 0x2D, Delete = 0x2E,
    ContextMenu = 0x5D,
    Pad0 = 0x60, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,
    PadMultiply = 0x6A, PadPlus = 0x6B, PadMinus = 0x6D, PadDecimal = 0x6E, PadDivide = 0x6F,
    F1 = 0x70, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Plus = 0xBB, Comma = 0xBC, Minus = 0xBD, Period = 0xBE,

    CapsLock = 0x0800, Alt = 0x1000, Ctrl = 0x2000, Shift = 0x4000, LeftButton = 0x8000,
};
// clang-format on

}  // namespace Key

/// The key without its modifiers.
constexpr KeyCode plainKey(KeyCode code) {
    return code & 0xFF;
}

/// The key with Shift, Ctrl and Alt only, as shortcuts are written.
constexpr KeyCode shortcutOf(KeyCode code) {
    return code & ~(Key::LeftButton | Key::CapsLock);
}

}  // namespace morvalen
