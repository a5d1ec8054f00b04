#include "app/models/store/StoredModels.h"

namespace morvalen {

std::vector<StoredModel> optListStoredModels(const OptStore& store, const XPresentationFile& library) {
    std::vector<StoredModel> models;
    for (const auto& presentation : library.loadAll(false))
        if (optModelNumber(store, presentation->getOptName()))
            models.push_back({presentation->name, presentation->category, presentation->getOptName()});
    return models;
}

bool optRenamePresentationModel(const OptStore& store, const XPresentation& presentation,
                                std::optional<std::string_view> category, std::string_view name) {
    if (!category)
        return optRenameModel(store, presentation.getOptName(), name);
    return !presentation.optName.empty() ||
           optRenameModel(store, presentation.getOptName(), defaultOptName(name, *category));
}

}  // namespace morvalen
