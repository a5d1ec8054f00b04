#include "app/models/store/StoredModels.h"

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

AppliedParameters optApplyStoredParams(const OptStore& store, std::string_view code, ChartPeriod period,
                                       int parameterType, ParameterBlock& spec, bool fallBack) {
    using enum AppliedParameters::Status;
    const auto opt = describe(spec);
    if (!opt)
        return {NoOptBlock};
    const auto model = optModelNumber(store, opt->model);
    if (!model)
        return {UnknownModel};
    const OptRequest request{std::string(code), *model, optTimeScale(period), parameterType};
    auto stored = optGetStoredParams(store, request, opt->count, fallBack);
    if (!stored)
        return {NotStored};

    for (std::size_t i = 0; i < opt->parameters.size(); ++i) {
        const OptParameter& parameter = opt->parameters[i];
        const std::string value = formatOptValue({stored->values[i], parameter.isInteger});
        if (ParameterBlock* form = spec.block("pblockForm"))
            parameter.setText(*form, value);
        for (const char* key : {"modelSheetSpec", "multiChartSpec"})
            if (ParameterBlock* window = spec.block(key))
                parameter.setNumber(*window, value);
    }
    return {opt->isComplete() ? Done : Incomplete, std::move(*stored)};
}

}  // namespace morvalen
