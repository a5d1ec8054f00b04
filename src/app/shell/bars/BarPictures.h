// The pictures of the speed bar's buttons.
#pragma once

#include "app/shell/commands/CommandId.h"
#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

/// Empty for a command that has no button.
[[nodiscard]] VIcon buttonPicture(CommandId id);

}  // namespace morvalen
