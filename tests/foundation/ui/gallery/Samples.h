// The gallery's contents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/grid/VTableView.h"

namespace morvalen::gallery {

[[nodiscard]] std::vector<std::string> shareNames();
[[nodiscard]] VIcon zoomIcon();
/// 100,000 rows of made-up prices.
[[nodiscard]] std::shared_ptr<VTableModel> quoteTable();
/// Every kind of pen, brush, fill and text, in 600 by 290 units.
void drawSamples(VPort& port);

}  // namespace morvalen::gallery
