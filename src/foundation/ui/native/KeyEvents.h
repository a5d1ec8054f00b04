// Qt's key events as our key codes, and back. Private to the window library.
#pragma once

#include <QKeyEvent>

#include "foundation/ui/window/Keys.h"

namespace morvalen::ui {

/// Without modifier bits.
[[nodiscard]] KeyCode keyOf(const QKeyEvent& event);
/// 0 when the key types nothing that Windows-1252 has.
[[nodiscard]] char characterOf(const QKeyEvent& event);
[[nodiscard]] KeyCode modifierBits(Qt::KeyboardModifiers modifiers);

[[nodiscard]] QKeyCombination toQtKey(KeyCode code);

}  // namespace morvalen::ui
