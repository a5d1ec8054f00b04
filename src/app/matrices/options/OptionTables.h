// The option table's kind (10): its window, from a block of the table list or a workspace, and its menu.
#pragma once

#include <string_view>

namespace morvalen {

class MatrixMdiView;
class ParameterBlock;

/// Without a block the table holds the frame's current object list.
MatrixMdiView* openOptionTable(const ParameterBlock* saved);

void registerOptionTableKind();

}  // namespace morvalen
