// Spells the sample market out as a ZT update file.
#pragma once

#include <string>

#include "converter/sample/Simulation.h"

namespace morvalen::sample {

/// Instruments, prices, one split, sets, reports, notes and options.
[[nodiscard]] std::string marketText(const Market& market);

}  // namespace morvalen::sample
