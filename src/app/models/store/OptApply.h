// Between the optimisation store and a model specification: its model, and an object's optimal parameters.
#pragma once

#include "app/models/store/OptStore.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

/// Added to the tag of a real parameter in `SpecModel`.
constexpr int realParameterOffset = 30000;

struct SpecModel {
    int modelNumber = 0;
    std::vector<int> parameterNumbers;
};

/// Nothing unless the specification's "Opt" block is complete and names a model of the store.
[[nodiscard]] std::optional<SpecModel> optGetSpecModel(const OptStore& store, const ParameterBlock& spec);

/// The numbers are stored in files.
enum class OptStatus {
    Applied = 0,
    NotOptimisable = 1,  ///< no complete "Opt" block
    UnknownModel = 2,
    NothingStored = 3,
    Incomplete = 4,  ///< "Pars" does not list as many parameters as "Count" says
    NoDefaults = 5,  ///< the presentation's own values were wanted instead, and could not be fetched
};

struct AppliedParameters {
    OptStatus status = OptStatus::NotOptimisable;
    StoredParameters stored = {};
};

/// With `fallBack` the preferred types are tried after the asked one. A failure changes nothing.
[[nodiscard]] AppliedParameters optApplyStoredParams(const OptStore& store, std::string_view code,
                                                     int timeScale, int parameterType, ParameterBlock& spec,
                                                     bool fallBack);

}  // namespace morvalen
