// PRES.INF: the categories of the presentation library, and the name and file of each presentation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/models/PresentationHost.h"

namespace morvalen {

struct PresentationEntry {
    std::string name;
    std::string file;  ///< relative to the presentation folder, and inside it

    bool operator==(const PresentationEntry&) const = default;
};

struct XPresentationCategory {
    std::string name;
    std::vector<PresentationEntry> entries;

    bool operator==(const XPresentationCategory&) const = default;
};

using PresentationIndex = std::vector<XPresentationCategory>;

/// Entries whose file would lie outside the folder are left out.
[[nodiscard]] PresentationIndex parsePresentationIndex(std::string_view text);
[[nodiscard]] std::string formatPresentationIndex(const PresentationIndex& index);

/// The position of the name, or -1.
[[nodiscard]] int findPresentationInCategory(std::string_view name, const XPresentationCategory& category);

/// The rule for new names of presentations and categories.
[[nodiscard]] bool isValidPresentationName(std::string_view name, Feedback feedback = Feedback::Silent);
[[nodiscard]] std::string invalidNameMessage(std::string_view name);

/// Whether the index can hold it as the name of a file in the folder.
[[nodiscard]] bool isValidPresentationFileName(std::string_view file);

}  // namespace morvalen
