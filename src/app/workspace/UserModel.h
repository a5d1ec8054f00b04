// Finding a model by its name, and turning a model sheet into the specification of a chart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

/// For a name with a dot the path of its file, else what the model list says; empty when it is not found.
[[nodiscard]] std::string resolveModelName(std::string_view name, std::string_view category);
void reportUnknownModel(std::string_view name, std::string_view category);

/// Compiles the sheet into the stored chart template. Nothing after a failure, which the user is told of.
[[nodiscard]] std::optional<ParameterBlock> buildUserModelSpec(std::string_view name,
                                                               std::string_view category);

/// Makes the legend of the sheet's parameters from their form. False when the specification has no such form.
bool convertParameterForm(ParameterBlock& spec);
/// Gives each lower pane's legend the name of its graph.
void copyPaneMatrixNames(ParameterBlock& spec);

}  // namespace morvalen
