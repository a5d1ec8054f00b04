// The latest-update file "data.txt" that the data updater writes: dated sections of the high, low, last
// price and volume of the objects updated.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Undefined.h"

namespace morvalen {

struct UpdateLine {
    std::string code;
    std::array<float, 4> values{undefinedFloat, undefinedFloat, undefinedFloat, undefinedFloat};
};

struct UpdateSection {
    std::string key;  ///< "AA-BB-CC" of the header "#AABBCC"
    std::vector<UpdateLine> lines;
};

/// The sections with lines, newest key first; two headers of one key make one section. A news block from
/// "#NEWSSTART" to "#NEWSSTOP" is passed over, and a line that is no data line ends its section's data.
[[nodiscard]] std::vector<UpdateSection> parseLatestUpdate(std::string_view text);

}  // namespace morvalen
