// The table windows in the frame: the services of the window bag, the kinds of a workspace, and charts
// opened from a table.
#pragma once

namespace morvalen {

class KelmarView;
class MatrixMdiView;
class ParameterBlock;

void addTableServices(KelmarView& frame);

/// The key-figure commands of the menus, and the kinds of their tables.
void addKeyFigureTables(KelmarView& frame);
/// The table of a key list over the frame's object list, titled with the list's menu text; null
/// without an object list or when it cannot be made.
MatrixMdiView* openKeyFigureTable(KelmarView& frame, int list, int titleId);
/// The current item's key figures from a layout's block: a table's own block, or a placement only.
void restoreItemKeyFigures(KelmarView& frame, const ParameterBlock& block);

}  // namespace morvalen
