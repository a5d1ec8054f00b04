/*
 * Carries optimisation values between the "Opt" block of a specification and the nodes that bear
 * the parameters' tags. optParametersOf turns "Pars" into a list, and the other functions work
 * from it, finding texts in "Vals" by the same keys. applyOptValues goes from "Vals" to the tagged
 * nodes, optRefreshSpecVals from the tagged texts of one specification to the "Vals" of another.
 */
#include "app/models/presentation/OptBlock.h"

#include "platform/Numbers.h"

namespace morvalen {
namespace {

template <class Block>
Block* optPart(Block& spec, std::string_view key) {
    Block* opt = spec.block("Opt");
    return opt ? opt->block(key) : nullptr;
}

}  // namespace

void OptParameter::setNumber(ParameterBlock& spec, std::string_view value) const {
    if (isInteger)
        spec.setIntByTag(tag, leadingInt(value));
    else
        spec.setFloatByTag(tag, static_cast<float>(leadingDouble(value)));
}

void OptParameter::setText(ParameterBlock& spec, std::string_view value) const {
    // Numbers are set for whatever tag is listed, texts only for a positive one.
    if (tag > 0)
        spec.setTextByTag(tag, value);
}

void OptParameter::setValue(ParameterBlock& spec, std::string_view value) const {
    setNumber(spec, value);
    setText(spec, value);
}

std::optional<std::vector<OptParameter>> optParametersOf(const ParameterBlock& spec) {
    const ParameterBlock* tags = optPart(spec, "Pars");
    if (!tags)
        return std::nullopt;
    std::vector<OptParameter> parameters;
    for (const ParameterBlock::Node& node : *tags) {
        if (!node.asInt())
            break;
        // The tag's own node type carries the kind: a float 1006 gives tag 1006 with isInteger
        // false.
        parameters.push_back({node.name, *node.asInt(), node.type() == ParameterBlock::Type::Int});
    }
    return parameters;
}

bool applyOptValues(ParameterBlock& spec) {
    const auto parameters = optParametersOf(spec);
    const ParameterBlock* values = optPart(spec, "Vals");
    if (!parameters || !values)
        return false;
    // getText returns 0 on success; a parameter without a text keeps its value.
    for (const OptParameter& parameter : *parameters)
        if (std::string value; values->getText(parameter.key, value) == 0)
            parameter.setValue(spec, value);
    return true;
}

void optRefreshSpecVals(const ParameterBlock& newSpec, ParameterBlock& chartSpec) {
    const auto parameters = optParametersOf(newSpec);
    ParameterBlock* values = optPart(chartSpec, "Vals");
    if (!parameters || !optPart(newSpec, "Vals") || !values)
        return;
    for (const OptParameter& parameter : *parameters)
        if (std::string value; parameter.tag > 0 && newSpec.getStringByTag(parameter.tag, value) == 0)
            values->setText(parameter.key, value);
}

}  // namespace morvalen
