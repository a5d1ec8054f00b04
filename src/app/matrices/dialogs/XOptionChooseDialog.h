// The chooser of the option table: an underlying, then it and its options, less what the table holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvalen {

class VWindow;

/// The codes that the user marked, in the order of the list; nothing when the user cancels.
[[nodiscard]] std::optional<std::vector<std::string>> runOptionChooseDialog(
    VWindow* owner, const std::vector<std::string>& inTable, const std::string& initialItem);

/// The underlying first, then its options, without those of the table.
[[nodiscard]] std::vector<std::string> optionChoices(const std::string& underlying,
                                                     const std::vector<std::string>& inTable);

}  // namespace morvalen
