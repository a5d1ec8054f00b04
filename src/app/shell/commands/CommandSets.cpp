#include "app/shell/commands/CommandSets.h"

namespace morvalen {

void addCommands(KelmarView& frame) {
    addCommandConditions(frame);
    addSelectionCommands(frame);
    addWindowCommands(frame);
}

}  // namespace morvalen
