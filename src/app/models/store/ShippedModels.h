// The stored models that come with the suite: the model list, the templates and the ready-made charts.
#pragma once

#include <string_view>

namespace morvalen {

/// The kinds of `ParameterBlock::loadModel`.
namespace storedModelKind {
inline constexpr int intradayChart = 0;
inline constexpr int chart = 1;
inline constexpr int modelList = 2;
inline constexpr int chartTemplate = 3;
inline constexpr int operatorTemplate = 4;
}  // namespace storedModelKind

/// Among the defaults: a parameter block with one node for each model, named as it and tagged with its kind.
inline constexpr std::string_view shippedModelsFile = "StoredModels.pb";

/// Gives the running application's database the models that it lacks, and leaves those that it has. Call it
/// at every start: another program of the suite may have made the database. False when one could not be
/// stored.
bool installShippedModels();

}  // namespace morvalen
