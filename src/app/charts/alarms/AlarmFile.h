// The block that alarm files and exported alarms hold (docs/formats/alarms.md).
#pragma once

#include <span>
#include <vector>

#include "app/charts/alarms/GuardLevel.h"

namespace morvalen {

[[nodiscard]] ParameterBlock alarmFileBlock(std::span<const GuardLevel* const> levels);

/// Whether the file can tell its levels: its count is a number and not negative. Another counts as
/// unreadable.
[[nodiscard]] bool hasLevelCount(const ParameterBlock& file);

/// The blocks of the levels that the file really has, in the order of their positions.
[[nodiscard]] std::vector<const ParameterBlock*> storedAlarmLevels(const ParameterBlock& file);

}  // namespace morvalen
