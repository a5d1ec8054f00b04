// Swedish for the texts that the window toolkit brings along: standard buttons, file and print dialogs.
#pragma once

namespace morvalen {

/// Holds for as long as the application object lives, which must exist already.
void translateToolkitToSwedish();

}  // namespace morvalen
