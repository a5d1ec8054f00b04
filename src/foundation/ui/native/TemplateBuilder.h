// Turns a dialog template into widgets and layouts. Private to the window library.
#pragma once

#include "foundation/ui/dialog/DialogTemplate.h"

class QWidget;

namespace morvalen::ui {

void buildTemplate(const DialogTemplate& description, QWidget& dialog);

}  // namespace morvalen::ui
