// The suite's emblem.
#pragma once

#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

[[nodiscard]] VIcon programIcon();

}  // namespace morvalen
