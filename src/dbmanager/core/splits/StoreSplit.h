// Storing a split or issue that the split dialog made or changed.
#pragma once

#include <optional>
#include <string_view>

#include "database/prices/PriceTypes.h"

namespace morvalen::tools {
class TRawData;
}

namespace morvalen::kasdb {

/// Where an edited split stood when the dialog was shown.
struct SplitPlace {
    int year = 0;
    int month = 0;
    int day = 0;
    int type = 0;
};

/// Stores `split`, replacing one of its date and type. An edited split that changed its date or type
/// (`from`) moves in one change of the price file, so that no moment holds both or neither. False, after
/// telling the user why, when it was refused or could not be written: then nothing changed.
bool storeSplit(tools::TRawData& raw, std::string_view code, const SplitEntry& split,
                const std::optional<SplitPlace>& from);

}  // namespace morvalen::kasdb
