// Choosing one of a folder's documents by its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/ui/window/Label.h"

namespace morvalen {

class VWindow;

/// The path of the chosen file. Nothing when the user cancels, or when no file matches the pattern.
/// `current` is a path or a name, and is preselected.
[[nodiscard]] std::optional<std::string> chooseFileByName(VWindow* owner, const Label& title,
                                                          std::string_view folder, std::string_view pattern,
                                                          std::string_view current = {});

/// Among the object lists of the sets folder.
[[nodiscard]] std::optional<std::string> chooseObjectListFile(VWindow* owner, std::string_view current = {});

}  // namespace morvalen
