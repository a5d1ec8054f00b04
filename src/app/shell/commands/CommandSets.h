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
/// Workspaces, charts, scripts, object lists and notes.
void addDocumentCommands(KelmarView& frame);
/// The clipboard, and writing the active window to a file.
void addEditCommands(KelmarView& frame);
/// Running, exporting and importing models.
void addModelCommands(KelmarView& frame);
/// The tool programs.
void addProgramCommands(KelmarView& frame);
/// Settings, help and web pages.
void addHelpCommands(KelmarView& frame);
/// The information windows: viewers, browsers and the popup.
void addInfoCommands(KelmarView& frame);
/// The charts of the best models of the current item.
void addBestModelCommands(KelmarView& frame);

/// All of the above.
void addCommands(KelmarView& frame);

}  // namespace morvalen
