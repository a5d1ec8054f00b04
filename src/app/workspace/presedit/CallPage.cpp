// The "Anrop" page of the presentation editor: the value or variable of every parameter of the function, the
// object variables and the analysis period.
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/PresentationTexts.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::size_t lineWidth = 98;
/// The columns of a parameter line: where each field starts, and how wide it may be.
struct Field {
    std::size_t column;
    std::size_t width;
};
constexpr Field kindField{0, 6}, typeField{7, 16}, valueField{24, 18}, variableField{43, 27},
    nameField{71, 27};

void place(std::string& line, const Field& field, std::string_view text) {
    line.replace(field.column, std::min(text.size(), field.width), text.substr(0, field.width));
}

std::string kindText(FXParKind kind) {
    const TextId* kinds[] = {&Text::PeKindRet, &Text::PeKindOut, &Text::PeKindIn};
    return text(*kinds[std::clamp(static_cast<int>(kind), 0, 2)]);
}

/// The file-name part of an object list's path.
std::string listFileName(std::string_view path) {
    if (path.empty())
        return text(Text::PeCurrentList);
    const std::size_t cut = path.find_last_of("\\:/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool isLongVector(const XVariable& variable) {
    const FXVarType type = variable.type();
    return (type == FX_VARTYPE_INTEGERVECTOR || type == FX_VARTYPE_REALVECTOR ||
            type == FX_VARTYPE_BOOLEANVECTOR) &&
           variable.memberIndex() > MemberIndex::Last;
}

std::optional<std::string> chooseItem(VWindow* owner, std::string_view current) {
    std::optional<std::string> code = GetVpr::chooseObject(owner, {.initial = std::string(current)});
    if (code && code->empty())
        return std::nullopt;
    return code;
}

}  // namespace

// Parameters

XVariable* XPresEditDialog::selectedArgument() const {
    const int index = parameters_.selectedIndex();
    const auto& arguments = presentation_->call.arguments();
    return index >= 0 && index < static_cast<int>(arguments.size()) ? arguments[index].variable : nullptr;
}

void XPresEditDialog::fillParameterList(int index) {
    const bool hadLines = parameters_.count() > 0;
    if (hadLines && index == -1)
        index = parameters_.selectedIndex();
    const int top = hadLines ? parameters_.topIndex() : -1;
    std::vector<std::string> lines;
    for (const XFunctionCall::Argument& argument : presentation_->call.arguments()) {
        const XVariable& variable = *argument.variable;
        std::string line(lineWidth, ' ');
        place(line, kindField, kindText(argument.parameter.kind));
        place(line, typeField, variable.typeText());
        place(line, valueField,
              variable.type() == FX_VARTYPE_SET ? listFileName(variable.getValueString())
                                                : variable.displayText(true));
        place(line, variableField, variable.link() ? variable.link()->name() : variable.name());
        place(line, nameField, argument.parameter.name);
        lines.push_back(std::move(line));
    }
    parameters_.setItems(lines);
    if (top >= 0 && top < static_cast<int>(lines.size()))
        parameters_.setTopIndex(top);
    if (!lines.empty())
        parameters_.selectIndex(std::clamp(index, 0, static_cast<int>(lines.size()) - 1));
    parameterSelected(-1);
}

void XPresEditDialog::parameterSelected(int /*index*/) {
    variable_.clear();
    const XVariable* argument = selectedArgument();
    if (!argument) {
        for (VControl* control : std::initializer_list<VControl*>{&changeButton_, &resetButton_, &variable_})
            control->enable(false);
        return;
    }
    const FXParKind kind = presentation_->call.getParamKind(*argument);
    const FXVarType type = argument->type();
    changeButton_.enable((kind != FX_PAR_RESULT || type == FX_VARTYPE_SET) &&
                         !(kind != FX_PAR_RESULT && isLongVector(*argument)));
    const bool linkable =
        kind != FX_PAR_RESULT && (type == FX_VARTYPE_INSTRUMENT || type == FX_VARTYPE_REALVECTOR);
    if (linkable) {
        std::vector<std::string> names;
        for (const XVariable& variable : presentation_->variables)
            if (variable.type() == type && presentation_->call.getParamKind(variable) != FX_PAR_RESULT &&
                !isLongVector(variable) && !variable.isLinkableInput())
                names.push_back(variable.name());
        variable_.setItems(names);
        variable_.selectIndex(
            variable_.findExact(argument->link() ? argument->link()->name() : argument->name()));
    }
    variable_.enable(linkable);
    resetButton_.enable(true);
}

void XPresEditDialog::argumentVariableChanged() {
    XVariable* argument = selectedArgument();
    XVariable* chosen = argument ? presentation_->variables.findByName(variable_.getText()) : nullptr;
    if (!chosen)
        return;
    const int line = parameters_.selectedIndex();
    if (chosen == argument) {
        const bool linkable =
            argument->type() == FX_VARTYPE_REALVECTOR || argument->type() == FX_VARTYPE_INSTRUMENT;
        if (!linkable || argument->isLinkTarget())
            argument->setLink(nullptr);
    } else {
        // A link that would close a circle is refused, and the old one stays.
        argument->setLink(chosen);
    }
    fillParameterList(line);
    objectVariableSelected(-1);  // the call may now use the selected object, or no longer
}

void XPresEditDialog::writeValue(XVariable& argument, std::string_view value) {
    argument.setValueText(value, true);
}

bool XPresEditDialog::refuseSharedOutputList(const XVariable& argument, std::string_view path) {
    for (const XFunctionCall::Argument& other : presentation_->call.arguments()) {
        const XVariable& variable = *other.variable;
        if (&variable != &argument && variable.type() == FX_VARTYPE_SET && variable.isFunctionOutput() &&
            equalNoCase(variable.getValueString(), path)) {
            showMessageText(text(Text::PeListIsOutput), path.empty() ? text(Text::PeCurrentList) : path);
            return true;
        }
    }
    return false;
}

void XPresEditDialog::editVariableValue(bool ask) {
    XVariable* argument = selectedArgument();
    if (!argument)
        return;
    const int line = parameters_.selectedIndex();
    const std::string current = argument->getValueString();
    const bool reset = !ask || (heldModifiers() & Key::Ctrl) != 0 || isKeyDown(Key::Delete);
    switch (argument->type()) {
    case FX_VARTYPE_INTEGER:
        if (reset) {
            writeValue(*argument, "0");
        } else if (const auto value =
                       XGetValueDialog::askLong(this, text(Text::PeEnterInteger), leadingInt(current))) {
            writeValue(*argument, formatText("%d", *value));
        }
        break;
    case FX_VARTYPE_REAL:
        if (reset) {
            writeValue(*argument, "0.0000");
        } else if (const auto value = XGetValueDialog::askFloat(this, text(Text::PeEnterReal),
                                                                static_cast<float>(leadingDouble(current)),
                                                                {-3.37e38F, 3.37e38F})) {
            writeValue(*argument, formatText("%.4f", *value));
        }
        break;
    case FX_VARTYPE_BOOLEAN:
        if (reset) {
            writeValue(*argument, "0");
        } else {
            const std::vector<std::string> choices{text(Text::ValueTrue), text(Text::ValueFalse)};
            if (const auto choice = XGetValueDialog::askChoice(this, {}, choices, current == "0" ? 1 : 0))
                writeValue(*argument, *choice == 0 ? "1" : "0");
        }
        break;
    case FX_VARTYPE_REALVECTOR: {
        XVariable* instrument = argument->getLinkedParent();
        if (!instrument)
            break;
        if (reset) {
            if (argument->isFunctionOutput())
                argument->setLink(nullptr);
            else
                argument->setLink(presentation_->variables.at(2));
        } else if (const auto code = chooseItem(this, instrument->getValueString())) {
            instrument->setValueText(*code, true);
        }
        break;
    }
    case FX_VARTYPE_INSTRUMENT:
        if (reset) {
            argument->setLink(presentation_->mainObject());
        } else if (const auto code = chooseItem(this, current)) {
            writeValue(*argument, *code);
        }
        break;
    case FX_VARTYPE_TIME: {
        if (reset) {
            const Time today = Time::today();
            writeValue(*argument,
                       formatText("%4u-%02u-%02u", today.getYear(), today.getMonth(), today.getDay()));
            break;
        }
        const Time start = Time::parse(current);
        for (;;) {
            const auto value = XGetValueDialog::askTime(this, text(Text::PeEnterTime), start);
            if (!value)
                break;
            if (!value->isValid()) {
                if (showPresEditorWarning(Text::PeBadTime) == Answer::Retry)
                    continue;
                break;
            }
            writeValue(
                *argument,
                value->hasTimeOfDay()
                    ? formatText("%4u-%02u-%02u %02u.%02u.%02u", value->getYear(), value->getMonth(),
                                 value->getDay(), value->getHour(), value->getMinute(), value->getSecond())
                    : formatText("%4u-%02u-%02u", value->getYear(), value->getMonth(), value->getDay()));
            break;
        }
        break;
    }
    case FX_VARTYPE_STRING:
        if (reset) {
            writeValue(*argument, "");
        } else if (const auto value = XGetValueDialog::askText(this, text(Text::PeEnterString), current)) {
            writeValue(*argument, *value);
        }
        break;
    case FX_VARTYPE_SET: {
        const bool output = argument->isFunctionOutput();
        if (reset) {
            writeValue(*argument, "");
            break;
        }
        const auto chosen =
            XGetValueDialog::askObjectListFile(this, text(Text::PeEnterObjectList), current, output);
        if (!chosen)
            break;
        const std::string& folder = appContext().folders().sets;
        std::string path = *chosen;
        applyDefaultDirectory(path, folder);
        path = relativePath(path, folder).str();
        if (output && refuseSharedOutputList(*argument, path))
            break;
        writeValue(*argument, path);
        break;
    }
    default: break;
    }
    fillParameterList(line);
    objectVariableSelected(-1);  // a reset can link the parameter to another object
}

// Object variables

void XPresEditDialog::fillObjectVariables() {
    std::vector<std::string> objects;
    std::vector<std::string> signals{" "};
    if (presentation_) {
        for (const XVariable& variable : presentation_->variables) {
            if (variable.type() == FX_VARTYPE_INSTRUMENT && !variable.isLinkableInput())
                objects.push_back(variable.name());
            const FXParKind kind = presentation_->call.getParamKind(variable);
            if (variable.type() == FX_VARTYPE_BOOLEANVECTOR &&
                presentation_->call.positionOf(&variable) >= 0 && kind != FX_PAR_INPUT)
                signals.push_back(variable.name());
        }
    }
    objects_.setItems(objects);
    if (!objects.empty())
        objects_.selectIndex(0);
    buy_.setItems(signals);
    sell_.setItems(signals);
}

void XPresEditDialog::objectVariableSelected(int index) {
    if (index == -1 && objects_.count() > 0)
        index = objects_.selectedIndex();
    const std::string name =
        index >= 0 && index < objects_.count() ? objects_.itemText(index) : std::string();
    const XVariable* variable = name.empty() ? nullptr : presentation_->variables.findByName(name);
    removeObjectButton_.enable(variable && variable->memberIndex() != MemberIndex::MainObject &&
                               !presentation_->call.usesVariable(*variable));
    objectValueButton_.enable(!name.empty());
    newObjectButton_.enable(presentation_->variables.count() < 246);
}

void XPresEditDialog::newObjectVariable() {
    std::string suggestion;
    for (;;) {
        const auto name = XGetValueDialog::askText(this, text(Text::PeEnterObjectName), suggestion);
        if (!name)
            return;
        if (!name->empty() && !presentation_->variables.findByName(*name)) {
            auto variable =
                std::make_unique<XVariable>(*name, FX_VARTYPE_INSTRUMENT, MemberIndex::FurtherInstrument);
            variable->setValueText(text(Text::DefaultItemCode), true);
            presentation_->variables.add(std::move(variable));
            objects_.addText(*name);
            parameterSelected(-1);
            objectVariableSelected(-1);
            return;
        }
        if (showPresEditorWarning(name->empty() ? Text::PeEmptyWord : Text::PeNameTaken) != Answer::Retry)
            return;
        suggestion = *name;
    }
}

void XPresEditDialog::removeObjectVariable() {
    const int index = objects_.selectedIndex();
    const XVariable* variable =
        index >= 0 ? presentation_->variables.findByName(objects_.itemText(index)) : nullptr;
    if (variable && variable->memberIndex() != MemberIndex::MainObject &&
        !presentation_->call.usesVariable(*variable)) {
        objects_.deleteItem(index);
        presentation_->variables.removeAt(presentation_->variables.indexOf(variable));
        // The selected parameter must no longer offer the variable's price series.
        parameterSelected(-1);
    }
    objectVariableSelected(0);
}

void XPresEditDialog::editObjectValue() {
    const int index = objects_.selectedIndex();
    XVariable* variable =
        index >= 0 ? presentation_->variables.findByName(objects_.itemText(index)) : nullptr;
    if (!variable)
        return;
    if (const auto code = chooseItem(this, variable->getValueString())) {
        variable->setValueText(*code, true);
        fillParameterList(-1);
    }
}

// The analysis period

void XPresEditDialog::syncPeriod(bool toPresentation) {
    XAnalysisPeriod& period = presentation_->period;
    if (toPresentation) {
        presentation_->update = update_.isChecked();
        const int type = periodType_.findExact(periodType_.getText());
        if (type >= 0)
            presentation_->periodType = static_cast<ChartPeriod>(type);
        period.intervalLength = minutes_.value();
        if (start_.validate() && stop_.validate()) {
            const Time first = start_.getTime();
            const Time last = stop_.getTime();
            if (!(last < first)) {
                period.startDate = first;
                period.stopDate = last;
            }
        }
        period.forward = forward_.value();
        period.forwardOn = forwardOn_.isChecked();
        return;
    }
    update_.setChecked(presentation_->update);
    periodType_.selectIndex(static_cast<int>(presentation_->periodType));
    const bool intraday = presentation_->periodType == ChartPeriod::Intraday;
    start_.show(!intraday);
    stop_.show(!intraday);
    showItem(StopLabel, !intraday);
    minutes_.show(intraday);
    minutes_.setValue(std::clamp(period.intervalLength, 0, 254));
    start_.setTime(period.startDate.dateOnly());
    stop_.setTime(period.stopDate.dateOnly());
    forward_.setValue(std::clamp(period.forward, 0, 10000));
    forwardOn_.setChecked(period.forwardOn);
}

void XPresEditDialog::periodTypeChanged() {
    syncPeriod(true);
    syncPeriod(false);
}

}  // namespace morvalen
