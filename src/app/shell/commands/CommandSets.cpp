/*
 * Fills the frame's command table by calling every group once, first the conditions and then the
 * handlers that make commands available.
 */
#include "app/shell/commands/CommandSets.h"

namespace morvalen {

void addCommands(KelmarView& frame) {
    addCommandConditions(frame);
    addSelectionCommands(frame);
    addWindowCommands(frame);
    addDocumentCommands(frame);
    addEditCommands(frame);
    addModelCommands(frame);
    addProgramCommands(frame);
    addHelpCommands(frame);
    addInfoCommands(frame);
    addBestModelCommands(frame);
}

}  // namespace morvalen
