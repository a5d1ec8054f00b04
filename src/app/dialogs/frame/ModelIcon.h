// The picture of the windows that hold a text to read or edit: the model and script editor, the
// model-language editor and the information viewer. They share it, so that they look like one kind.
#pragma once

#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

/// A sheet of code with a function's brackets.
[[nodiscard]] const VIcon& modelIcon();

}  // namespace morvalen
