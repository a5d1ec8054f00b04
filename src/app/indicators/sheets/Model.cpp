// A model sheet: a text of directives and formulas that compiles into operator specifications.
#include "app/indicators/sheets/Model.h"

#include "app/indicators/operators/Specification.h"
#include "app/indicators/sheets/AritParser.h"
#include "app/indicators/sheets/Code.h"
#include "app/indicators/sheets/SheetCompiler.h"
#include "foundation/core/Undefined.h"
#include "platform/Strings.h"

namespace morvalen {

using namespace sheets;

namespace {

/// The item that the sheet is run for, which the form does not ask about.
constexpr std::string_view mainItem = "IP1";

// Added to a parameter's number to make its tag.
constexpr int integerTags = 10;
constexpr int realTags = 20;

std::string_view withoutComment(std::string_view line) {
    line = line.substr(0, line.find(';'));
    return line.substr(0, line.find_last_not_of(blanks) + 1);
}

/// Adds the parameter's default to `values`, and answers its entry of the form.
ParameterBlock addParameter(const ParameterSpec& parameter, ParameterBlock& values) {
    ParameterBlock entry;
    entry.setText("Name", parameter.description.empty() ? parameter.name : parameter.description);
    const auto describeNumber = [&](std::string_view type, auto spell) {
        entry.setText("Type", type);
        entry.setText("LowLimit", spell(parameter.low));
        entry.setText("HiLimit", spell(parameter.high));
        entry.setText("Value", spell(parameter.value));
        entry.setText("DefaultValue", spell(parameter.value));
    };

    int tag = parameterNumber(parameter.name);
    if (parameter.name.starts_with("FP")) {
        tag += realTags;
        describeNumber("FLOAT", [](float value) { return formatText("%f", value); });
        values.setFloat(parameter.name, parameter.value, tag);
    } else if (parameter.name.starts_with("HP")) {
        tag += integerTags;
        describeNumber("INT", [](float value) { return std::to_string(truncateToInt(value)); });
        values.setInt(parameter.name, truncateToInt(parameter.value), tag);
    } else {
        entry.setText("Type", "ICODE");
        entry.setText("Value", parameter.itemCode);
        entry.setText("DefaultValue", parameter.itemCode);
        values.setText(parameter.name, parameter.itemCode, tag);
    }
    entry.setInt("FPnum", tag);
    return entry;
}

/// Fills the form, and answers the "PVals" block.
ParameterBlock describeParameters(const Symbols& symbols, ParameterBlock& form) {
    // The main item gives the time axis, so it is there even when no formula reads its prices.
    ParameterBlock values;
    values.setText(mainItem, "", specTag::itemCode);
    int entries = 0;
    for (const ParameterSpec& parameter : symbols.parameters) {
        if (parameter.name != mainItem)
            form.setBlock(formatText("x%d", ++entries), addParameter(parameter, values));
    }
    return values;
}

/// All vectors of a sheet have this one specification, and so share one operator.
ParameterBlock makeExecSpec(const CompiledSheet& sheet, ParameterBlock values) {
    ParameterBlock parameters;
    parameters.setText("ModelName", "No Model Name Inserted into OprPB by OprExec", specTag::modelName);
    parameters.setBlock("PVals", std::move(values), specTag::parameterValues);
    ParameterBlock& names = parameters.addBlock("VNames");
    for (const VectorSpec& vector : sheet.symbols.vectors) {
        if (!vector.displayName.empty() && vector.number != VectorSpec::unassigned)
            names.setInt(vector.displayName, vector.number);
    }
    parameters.setTime("StartDate", Time::date(1980, 1, 1), specTag::startDate);
    parameters.setTime("StopDate", latestStopDate, specTag::stopDate);
    parameters.setText("DateType", "Day", specTag::dateType);
    parameters.setInt("Forward", 0, specTag::forward);
    parameters.setBlock("Code", encodeCode(sheet.code));
    return makeOperatorSpec("EXEC", std::move(parameters));
}

ParameterBlock makeVectorSpec(const VectorSpec& vector, const ParameterBlock& execSpec) {
    ParameterBlock spec;
    spec.setBlock("OprSpec", execSpec);
    spec.setText("VecName", vector.displayName);
    spec.setText("VecMatrixName", vector.displayName);
    if (vector.type != ValueType::Unknown)
        spec.setText("VecType", vector.type == ValueType::Real ? "float" : "bool");
    return spec;
}

/// The four signals are on offer under their own names, declared or not.
void offerSignals(CompiledSheet& sheet) {
    for (const char* name : {"SHORT", "COVER", "BUY", "SELL"}) {
        if (VectorSpec* signal = sheet.symbols.vectors.find(name)) {
            signal->displayName = name;
            sheet.declaredVectors.emplace_back(name);
        }
    }
}

}  // namespace

Model::Result Model::compile(ParameterBlock& vectors, ParameterBlock& form) {
    if (text_.empty())
        return Result::Empty;

    error_ = {};
    CompiledSheet sheet;
    int lineNumber = 0;
    for (const std::string_view written : splitLines(text_)) {
        ++lineNumber;
        const std::string_view line = withoutComment(written);
        if (const auto error = line.empty() ? std::nullopt : compileLine(line, sheet)) {
            error_ = {error->message, std::string(line), lineNumber, error->position};
            return Result::Failed;
        }
    }

    offerSignals(sheet);
    const ParameterBlock execSpec = makeExecSpec(sheet, describeParameters(sheet.symbols, form));
    for (const std::string& name : sheet.declaredVectors) {
        const VectorSpec& vector = *sheet.symbols.vectors.find(name);
        vectors.setBlock(vector.displayName, makeVectorSpec(vector, execSpec));
    }
    return Result::Compiled;
}

}  // namespace morvalen
