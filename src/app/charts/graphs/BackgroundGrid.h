// The soft bands and lines behind price bars.
#pragma once

#include <string_view>

#include "app/charts/axes/XScale.h"
#include "app/charts/axes/YScale.h"

namespace morvalen {

/// Two points for each zero that the label ends in, and one for a five before them.
[[nodiscard]] int labelRoundness(std::string_view label);

void drawBackgroundGrid(VPort& port, const XScale& timeAxis, const YScale& valueAxis);

}  // namespace morvalen
