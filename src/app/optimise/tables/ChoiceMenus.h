// The entries of the result tables' context menus that narrow the view to one model or one object: a
// sub-menu while the choices fit on the screen, else an entry that opens a chooser.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace morvalen {

class MatrixTableModel;
class VPopupMenu;

/// Whether the current row or a marked row is an ordinary row, which the table's actions then take.
[[nodiscard]] bool hasChosenRow(const MatrixTableModel& table);

/// A choice among `count` entries is a sub-menu while it fits on the screen.
[[nodiscard]] bool fitsSubMenu(int count);

/// "Modell" over `count` models, offering all but the current one.
void addModelChoice(VPopupMenu& menu, int count, int current, const std::function<std::string(int)>& nameOf,
                    const std::function<void(int)>& pick);

/// "Objekt" over `count` objects, offering the codes; beyond `mostListed` the chooser shows the whole
/// database.
void addObjectChoice(VPopupMenu& menu, int count, std::vector<std::string> codes, int mostListed,
                     const std::function<void(const std::string&)>& pick);

}  // namespace morvalen
