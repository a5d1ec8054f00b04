// What the model language's dialogs share: their lists of libraries and names, and their place in a
// workspace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

class ParameterBlock;

/// The libraries of model-language functions in their order; a name that cannot be read is reported.
[[nodiscard]] std::vector<std::string> functionLibraryNames(bool writableOnly);

/// Chooses the entry equal to `name` but for case, or else the first.
void fillChoosing(VListBox& box, const std::vector<std::string>& items, std::string_view name);
/// Selects the entries equal to one of `names` but for case, or else the first.
void fillSelecting(VMultiListBox& list, const std::vector<std::string>& items,
                   const std::vector<std::string>& names);
[[nodiscard]] std::vector<std::string> selectedTexts(const VMultiListBox& list);

/// "x", "y", "w", "h" of the window's frame, and "z" 1 when it is shown.
void storePlace(const VWindow& window, ParameterBlock& block);
/// What the block lacks stays as it is; no side becomes less than `least`.
void applyPlace(VWindow& window, const ParameterBlock& block, VSize least);

}  // namespace morvalen
