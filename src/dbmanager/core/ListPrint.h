// The printout of an object list: the title on every page, the headings "Objekt" and "Objektkod" with a
// rule under each, a name and a code a row, and "- n -" at the foot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/common/print/PageWriter.h"

namespace morvalen::kasdb {

struct ListLine {
    /// Empty for an object without a name, which prints "-----".
    std::string name;
    std::string code;
};

/// Prints every copy unless the writer is cancelled; `onPage` hears each page number as it begins.
/// True when the job was printed, false when it was cancelled and aborted.
bool printObjectList(tools::PageWriter& writer, int copies, const std::string& title,
                     const std::vector<ListLine>& lines, const std::function<void(int)>& onPage);

}  // namespace morvalen::kasdb
