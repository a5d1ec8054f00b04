// The templates of legends, such as "Medel %Period,int%".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class AppContext;

/// Nothing when the template is malformed, or names a parameter that is missing or of another type.
[[nodiscard]] std::optional<std::string> expandLegendText(std::string_view pattern,
                                                          const ParameterBlock& parameters,
                                                          const AppContext& context);

/// The length of a bar in words. `period` is "Day", "Week", "Month" or a number of minutes.
[[nodiscard]] std::string describeBarPeriod(std::string_view period);

}  // namespace morvalen
