// How a key-figure table chooses its reports, as the user sets it: the year, how far back to search,
// how many earlier years to show, the preferred report type and those allowed in its place, and the
// price that the ratios use.
#pragma once

#include <optional>

#include "app/matrices/keyfigures/KeyLists.h"

namespace morvalen {

class VWindow;

/// The settings as confirmed; nothing when the user cancels. Values outside the fields' ranges are
/// brought into them.
[[nodiscard]] std::optional<KeyListSettings> runKeyValueSettingsDialog(VWindow* owner,
                                                                       const KeyListSettings& present);

}  // namespace morvalen
