// The block that alarm files and exported alarms hold (docs/formats/alarms.md).
#pragma once

#include <span>
#include <vector>

#include "app/charts/alarms/GuardLevel.h"

namespace morvalen {

[[nodiscard]] ParameterBlock alarmFileBlock(std::span<const GuardLevel* const> levels);

/// The blocks of the levels that the file really has, in the order of their positions.
[[nodiscard]] std::vector<const ParameterBlock*> storedAlarmLevels(const ParameterBlock& file);

}  // namespace morvalen
