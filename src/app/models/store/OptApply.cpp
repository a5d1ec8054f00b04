#include "app/models/store/OptApply.h"

#include "app/models/presentation/OptBlock.h"

namespace morvalen {
namespace {

/// What a specification's "Opt" block says.
struct OptDescription {
    std::string model;
    int count = 0;
    std::vector<OptParameter> parameters;  ///< at most `count`

    [[nodiscard]] bool isComplete() const { return std::ssize(parameters) == count; }
};

std::optional<OptDescription> describe(const ParameterBlock& spec) {
    auto parameters = optParametersOf(spec);
    OptDescription description;
    if (!parameters || spec.block("Opt")->getInt("Count", description.count) != 0 ||
        spec.block("Opt")->getText("Name", description.model) != 0 || description.count < 0)
        return std::nullopt;
    description.parameters = std::move(*parameters);
    if (std::ssize(description.parameters) > description.count)
        description.parameters.resize(description.count);
    return description;
}

}  // namespace

std::optional<SpecModel> optGetSpecModel(const OptStore& store, const ParameterBlock& spec) {
    const auto opt = describe(spec);
    const auto number = opt && opt->isComplete() ? optModelNumber(store, opt->model) : std::nullopt;
    if (!number)
        return std::nullopt;
    SpecModel model{*number, {}};
    for (const OptParameter& parameter : opt->parameters)
        model.parameterNumbers.push_back(static_cast<std::int16_t>(parameter.tag) +
                                         (parameter.isInteger ? 0 : realParameterOffset));
    return model;
}

AppliedParameters optApplyStoredParams(const OptStore& store, std::string_view code, int timeScale,
                                       int parameterType, ParameterBlock& spec, bool fallBack) {
    const auto opt = describe(spec);
    if (!opt)
        return {OptStatus::NotOptimisable};
    const auto model = optModelNumber(store, opt->model);
    if (!model)
        return {OptStatus::UnknownModel};
    const OptRequest request{std::string(code), *model, timeScale, parameterType};
    auto stored = optGetStoredParams(store, request, opt->count, fallBack);
    if (!stored)
        return {OptStatus::NothingStored};
    if (!opt->isComplete())
        return {OptStatus::Incomplete};

    for (std::size_t i = 0; i < opt->parameters.size(); ++i) {
        const OptParameter& parameter = opt->parameters[i];
        parameter.setValue(spec, formatOptValue({stored->values[i], parameter.isInteger}));
    }
    return {OptStatus::Applied, std::move(*stored)};
}

}  // namespace morvalen
