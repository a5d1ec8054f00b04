// The groups of commands. Each enters its handlers in the frame's table, from a file of its own.
#pragma once

namespace morvalen {

class KelmarView;

/// When the commands of the menus apply, whoever handles them.
void addCommandConditions(KelmarView& frame);
/// The current item and the object list.
void addSelectionCommands(KelmarView& frame);
/// The bars, the document windows, and the period and style of charts.
void addWindowCommands(KelmarView& frame);

/// All of the above.
void addCommands(KelmarView& frame);

}  // namespace morvalen
