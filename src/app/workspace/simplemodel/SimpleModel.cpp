/*
 * Turns a simple model of one or two objects into a readable formula and into the operator tree
 * that calculates it. Each object is a price field, passed through an optional indicator and then
 * an optional shift, and an operation joins the two objects when both are used. The formula and
 * the tree are built separately from the same fields, so a change to one needs the same change in
 * the other. The chart specification puts both into a stored template and fills in the items by
 * tag.
 */
#include "app/workspace/simplemodel/SimpleModel.h"

#include "app/indicators/operators/Specification.h"
#include "app/models/store/ShippedModels.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Marks the second object's item code, so that `chartSpec` can fill it in apart from the first
// one's.
constexpr int secondItemTag = 2;
constexpr int graphInputTag = 998;
constexpr std::string_view result = "R";

// Works from the inside out: field Close, operator MA with the integer parameter 20 and shift 2
// give "SHIFT(MA(Close,20),2)". Text parameters are put in quotes.
std::string formulaOf(const SimpleModel::Object& object) {
    std::string formula = object.field;
    if (!object.indicator.operatorName.empty()) {
        formula = object.indicator.operatorName + '(' + formula;
        for (const ParameterBlock::Node& parameter : object.indicator.parameters)
            formula += formatText(parameter.asText() ? ",\"%s\"" : ",%s", parameterText(parameter));
        formula += ')';
    }
    return object.shift > 0 ? formatText("SHIFT(%s,%d)", formula, object.shift) : formula;
}

// Wraps an operator as an input for the next one, naming which of its outputs is read.
ParameterBlock outputOf(std::string_view operatorName, ParameterBlock parameters, std::string_view output) {
    ParameterBlock input;
    input.setBlock("OprSpec", makeOperatorSpec(operatorName, std::move(parameters)));
    input.setText("VecName", output);
    return input;
}

ParameterBlock prices(std::string_view field, int itemTag) {
    ParameterBlock parameters;
    parameters.setText("DateType", "Day", specTag::dateType);
    parameters.setTime("StartDate", Time::date(1980, 1, 1), specTag::startDate);
    parameters.setTime("StopDate", latestStopDate, specTag::stopDate);
    parameters.setInt("Forward", 0, specTag::forward);
    // Left blank under its tag; `chartSpec` writes the item there.
    parameters.setText("ItemCode", "", itemTag);
    return outputOf("RAW", std::move(parameters), field);
}

ParameterBlock passedThrough(ParameterBlock input, std::string_view operatorName,
                             const ParameterBlock& values) {
    ParameterBlock parameters;
    parameters.setBlock(inputKey(1), std::move(input));
    // Without their tags, which would tie them to whatever has the same in the chart.
    for (const ParameterBlock::Node& node : values)
        parameters.putNode(node.name).value = node.value;
    return outputOf(operatorName, std::move(parameters), result);
}

// The shift is applied last and only when positive, as in `formulaOf`.
ParameterBlock seriesOf(const SimpleModel::Object& object, int itemTag) {
    ParameterBlock series = prices(object.field, itemTag);
    if (const SimpleIndicator& indicator = object.indicator; !indicator.operatorName.empty())
        series = passedThrough(std::move(series), indicator.operatorName, indicator.parameters);
    if (object.shift > 0) {
        ParameterBlock shift;
        shift.setInt("Length", object.shift);
        series = passedThrough(std::move(series), "SHIFT", shift);
    }
    return series;
}

}  // namespace

std::string parameterText(const ParameterBlock::Node& parameter) {
    switch (parameter.type()) {
    case ParameterBlock::Type::Int: return std::to_string(*parameter.asInt());
    // Six significant digits: 0.1234567 becomes 0.123457.
    case ParameterBlock::Type::Float: return formatText("%g", *parameter.asFloat());
    default: return std::string(parameter.asText().value_or(""));
    }
}

std::optional<SimpleIndicator> SimpleIndicator::load(std::string_view name) {
    // Choosing no indicator is a valid result with an empty operator name, which the builders
    // above skip. A null result means that the stored template names no operator.
    if (name == none)
        return SimpleIndicator();
    const ParameterBlock stored(storedModelKind::operatorTemplate, name);
    SimpleIndicator indicator{std::string(name), stored.textOr("OprName")};
    if (indicator.operatorName.empty())
        return std::nullopt;
    if (const ParameterBlock* parameters = stored.block("Params"))
        indicator.parameters = *parameters;
    return indicator;
}

std::string SimpleModel::formula() const {
    if (!usesSecondObject())
        return formulaOf(objects[0]);
    return formatText("%s(%s,%s)", operation, formulaOf(objects[0]), formulaOf(objects[1]));
}

ParameterBlock SimpleModel::operatorTree() const {
    ParameterBlock inputs;
    inputs.setBlock(inputKey(1), seriesOf(objects[0], specTag::itemCode));
    if (usesSecondObject())
        inputs.setBlock(inputKey(2), seriesOf(objects[1], secondItemTag));
    // A single object still gets an operator at the root, so the tree ends in the same output name
    // either way.
    ParameterBlock tree = outputOf(usesSecondObject() ? operation : "NOOPERATION", std::move(inputs), result);
    tree.setText("VecMatrixName", result);
    return tree;
}

ParameterBlock SimpleModel::chartSpec() const {
    // The template whose name ends in 2 is the one for a single object.
    ParameterBlock spec(storedModelKind::chartTemplate,
                        usesSecondObject() ? "Simple Model Template" : "Simple Model Template2");
    spec.setText("Title", formula());
    // The tree must be in place before the items are set, because it brings the tagged item codes
    // with it.
    spec.replaceBlockByTag(graphInputTag, operatorTree());
    spec.setTextByTag(specTag::itemCode, objects[0].item);
    spec.setTextByTag(secondItemTag, objects[1].item);
    spec.setIntByTag(specTag::itemConnected, 0);
    return spec;
}

}  // namespace morvalen
