#include "app/models/store/OptApply.h"

#include "app/models/presentation/OptBlock.h"

namespace morvalen {

AppliedParameters optApplyStoredParams(const OptStore& store, std::string_view code, int timeScale,
                                       int parameterType, ParameterBlock& spec, bool fallBack) {
    const auto parameters = optParametersOf(spec);
    const ParameterBlock* opt = spec.block("Opt");
    int count = 0;
    std::string name;
    if (!parameters || opt->getInt("Count", count) != 0 || opt->getText("Name", name) != 0)
        return {OptStatus::NotOptimisable};

    const auto model = optModelNumber(store, name);
    if (!model)
        return {OptStatus::UnknownModel};
    auto stored =
        optGetStoredParams(store, {std::string(code), *model, timeScale, parameterType}, count, fallBack);
    if (!stored)
        return {OptStatus::NothingStored};
    if (parameters->size() < stored->values.size())
        return {OptStatus::Incomplete};

    for (std::size_t i = 0; i < stored->values.size(); ++i) {
        const OptParameter& parameter = (*parameters)[i];
        parameter.setValue(spec, formatOptValue({stored->values[i], parameter.isInteger}));
    }
    return {OptStatus::Applied, std::move(*stored)};
}

}  // namespace morvalen
