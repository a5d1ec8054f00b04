// Between the optimisation store and presentations: which have a model there, and under what name.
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

}  // namespace morvalen
