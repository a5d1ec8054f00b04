#include "app/models/store/ShippedModels.h"

#include "foundation/core/ParameterBlock.h"
#include "foundation/core/parameters/ModelStore.h"
#include "platform/Environment.h"

namespace morvalen {

bool installShippedModels() {
    ModelStore* const store = ModelStore::current();
    ParameterBlock models;
    if (!store || !models.readFile(programFolder() + "defaults/" + std::string(shippedModelsFile), true))
        return false;

    bool storedAll = true;
    for (ParameterBlock::Node& node : models) {
        ParameterBlock* const model = node.asBlock();
        if (!model || store->readModel(node.tag, node.name))
            continue;
        model->setName(node.name);
        model->kind(node.tag);
        storedAll = model->saveModel() && storedAll;
    }
    return storedAll;
}

}  // namespace morvalen
