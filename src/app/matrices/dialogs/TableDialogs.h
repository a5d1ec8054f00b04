// The dialogs of the table windows: the sort key, the columns or key values to show, and the name under
// which a table is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/window/Label.h"

namespace morvalen {

class VWindow;

struct SortChoice {
    int column = -1;  ///< a display position, or -1 for the row names
    bool descending = false;
};

/// The corner title stands first, for the row names. Nothing when the user cancels.
[[nodiscard]] std::optional<SortChoice> runSortColumn(VWindow* owner, const Label& caption,
                                                      const std::string& cornerTitle,
                                                      const std::vector<std::string>& titles,
                                                      SortChoice present);

/// How the key-value dialog works on its lists.
enum class KeyListMode {
    KeyList = 0,     ///< a key list, with blank rows
    Columns = 1,     ///< columns of a table, no blank rows
    KeyListAll = 2,  ///< a key list of every key, with blank rows
};

/// Moves names between the available and the chosen list, and orders the chosen one. A name on both lists
/// shows as chosen only; empty names are not listed. Nothing when the user cancels.
[[nodiscard]] std::optional<std::vector<std::string>> runKeyValueDialog(
    VWindow* owner, const Label& caption, int helpId, const std::vector<std::string>& available,
    const std::vector<std::string>& chosen, KeyListMode mode);

/// The blank row that a key list may hold.
[[nodiscard]] std::string blankKeyRow();

struct SavedTableName {
    std::string title;
    std::string comment;
    int startWithCurrentList = -1;  ///< -1 when the box does not apply, else 0 or 1
};

/// The "Spara" dialog of a table window. Nothing when the user cancels.
[[nodiscard]] std::optional<SavedTableName> runMenuSaveDialog(VWindow* owner, const SavedTableName& present);

}  // namespace morvalen
