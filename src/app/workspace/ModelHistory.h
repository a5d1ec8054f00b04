// The recently used models, as the program's settings file lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

/// It also holds the analyst panel's state.
inline constexpr std::string_view modelSection = "Model";

struct ModelHistoryEntry {
    std::string name;
    std::string category;
    /// Empty for a window that follows the current item.
    std::string item;

    bool operator==(const ModelHistoryEntry&) const = default;
};

/// "name,-name,category", or with an item "name: item name,item,name,category".
[[nodiscard]] std::string formatModelHistory(const ModelHistoryEntry& entry, std::string_view itemName);
[[nodiscard]] std::optional<ModelHistoryEntry> parseModelHistory(std::string_view line);

}  // namespace morvalen
