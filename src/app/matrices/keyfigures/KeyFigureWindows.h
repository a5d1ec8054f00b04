// The windows of the key-figure tables: kind 7 over an object list, kind 9 for one instrument over its
// report years. `registerKeyFigureTableKinds` gives both their menus, double clicks and workspace
// restore.
#pragma once

#include <string_view>

#include "app/host/lists/Portfolio.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class MatrixMdiView;
class VMdiAppView;

void registerKeyFigureTableKinds();

/// The table of a key list over the objects, or from a block that such a window wrote. Null, after the
/// user was told, when it cannot be made.
MatrixMdiView* openKeyFigureTable(VMdiAppView& frame, const Portfolio& objects, int keyList,
                                  std::string_view title, bool maximised,
                                  const ParameterBlock* saved = nullptr);
/// The current-object table for the instrument, of the current-object list or from a saved block.
MatrixMdiView* openCurrentKeyTable(VMdiAppView& frame, std::string_view code, bool maximised,
                                   const ParameterBlock* saved = nullptr);

/// The title of a table that the frame opens over its object list: "Nyckeltal", the list's menu text
/// and the object list.
[[nodiscard]] std::string keyFigureTableTitle(int titleId, std::string_view listPath);

}  // namespace morvalen
