// What the analyst panel remembers in the program's settings file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

class IniFile;

/// The kind list's line between the categories and the folders, and the key of what is marked under it.
inline constexpr std::string_view panelSeparator = "---------------------------------------------------";

/// The marked items of one entry of the kind list.
struct PanelSelection {
    std::vector<int> indexes;
    int caret = 0;
};

struct PanelState {
    /// Nothing until the panel has been placed once, or when what is stored cannot be read.
    std::optional<VRectangle> bounds;
    int chosenEntry = 0;
    /// True when a rectangle is stored, readable or not.
    bool boundsStored = false;
};

[[nodiscard]] PanelState readPanelState(const IniFile& ini);
[[nodiscard]] PanelSelection readPanelSelection(const IniFile& ini, std::string_view entry);
void writePanelState(const IniFile& ini, const PanelState& state, std::string_view entry,
                     const PanelSelection& selection);
/// The rectangle alone, as it changes.
void writePanelBounds(const IniFile& ini, const VRectangle& bounds);
/// The chosen entry alone, as entries before it come or go.
void writePanelChosenEntry(const IniFile& ini, int entry);

/// The entry's text without blanks, with "%XX" for whatever would break the line or make it another's key.
[[nodiscard]] std::string panelEntryKey(std::string_view entry);

}  // namespace morvalen
