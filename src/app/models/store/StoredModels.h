// Between the optimisation store and presentations: which have a model there, and its parameters in a chart.
#pragma once

#include "app/models/library/XPresentationFile.h"
#include "app/models/store/OptStore.h"

namespace morvalen {

struct StoredModel {
    std::string name;
    std::string category;
    std::string optName;
};

/// The presentations whose optimisation name is a model of the store.
[[nodiscard]] std::vector<StoredModel> optListStoredModels(const OptStore& store,
                                                           const XPresentationFile& library);

/// Renames the presentation's model for a new name and category, unless it has an optimisation name of its
/// own. Without a category, `name` is the model's whole new name.
bool optRenamePresentationModel(const OptStore& store, const XPresentation& presentation,
                                std::optional<std::string_view> category, std::string_view name);

/// Added to the tag of a real parameter in `SpecModel`.
constexpr int realParameterOffset = 30000;

struct SpecModel {
    int modelNumber = 0;
    std::vector<int> parameterNumbers;
};

/// Nothing unless the specification's "Opt" block is complete and names a model of the store.
[[nodiscard]] std::optional<SpecModel> optGetSpecModel(const OptStore& store, const ParameterBlock& spec);

struct AppliedParameters {
    enum class Status { Done, NoOptBlock, UnknownModel, NotStored, Incomplete };

    Status status = Status::Done;
    StoredParameters stored = {};  ///< when done or incomplete
};

/// Writes an object's optimal parameters into a model specification.
AppliedParameters optApplyStoredParams(const OptStore& store, std::string_view code, ChartPeriod period,
                                       int parameterType, ParameterBlock& spec, bool fallBack);

}  // namespace morvalen
