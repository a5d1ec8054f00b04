// The parameter form: the block that describes each row, and taking it back filled in.
#include "app/indicators/operators/Specification.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// The line must have an object. One of another class makes the cast throw std::bad_cast, so the
// kind has to be checked first.
template <class T>
T& objectOf(const XPropertyLine& line) {
    return dynamic_cast<T&>(*line.object());
}

/// The row's "Type"; empty for a kind that we do not know.
std::string_view formType(const XPropertyLine& line) {
    using enum PropertyKind;
    switch (line.kind()) {
    case Forward:
    case IntervalLength: return "INT";
    case Group:
    case ProfitTest:
    case Channel: return "SUBBLOCK";
    case StartDate:
    case StopDate: return "TIME";
    case Switch: return "CHECK";
    case Colour: return "colour";
    case GraphType:
    case ScaleType: return "DDLIST";
    // A parameter with a list of alternatives is shown as a drop-down row, whatever the type of
    // its variable.
    case Parameter: return line.alternatives.empty() ? objectOf<XVariable>(line).typeName(true) : "DDLIST";
    case LineType: return "LineType";
    case LevelLine: return "FLOAT";
    }
    return "";
}

/// The texts of a drop-down row.
std::vector<std::string> alternativesOf(const XPropertyLine& line) {
    // The position in the list is the value of the enumeration, which takeChoice relies on when it
    // casts an index back. The same goes for the graph types below.
    if (line.kind() == PropertyKind::ScaleType)
        return {scaleTypeName(AxisScale::Linear), scaleTypeName(AxisScale::Logarithmic)};
    if (line.kind() != PropertyKind::GraphType)
        return line.alternatives;
    std::vector<std::string> names;
    // The highest type is included: a graph whose highest type is 3 offers four names, for 0 to 3.
    for (int type = 0; type <= static_cast<int>(objectOf<XGraph>(line).highestGraphType); ++type)
        names.push_back(graphOrScaleTypeName(type));
    return names;
}

/// The rows of a profit test or a channel belong to those; null for other kinds.
XPropertyLineList* borrowedRows(const XPropertyLine& line, const XPresentation& owner) {
    // These rows live in the graph or the profit test and not in the line's own `rows`, so both
    // describing and applying a row must come here first.
    if (line.kind() == PropertyKind::Channel)
        return &objectOf<XGraph>(line).channelLines();
    if (line.kind() == PropertyKind::ProfitTest && owner.profitTest())
        return &owner.profitTest()->getPropertyLines();
    return nullptr;
}

bool setsPeriod(PropertyKind kind) {
    using enum PropertyKind;
    return kind == Forward || kind == StartDate || kind == StopDate || kind == IntervalLength;
}

/// Whether the row's check box changes anything.
bool switchesSomething(const XPropertyLine& line) {
    // Period rows are left out because their check box, if they have one, is handled apart. For
    // the rest there must be something to control, which also lets addCheckBox use the first
    // controlled variable.
    return line.hasCheckBox && !setsPeriod(line.kind()) &&
           (!line.controlled.empty() || line.kind() == PropertyKind::Channel);
}

// Describing a row

struct FormValue {
    std::string value;
    std::string standard;
    int number = specTag::unusedRow;
};

// Gives the texts and the number of a row that is no parameter. Settings of the period have no
// standard of their own, so their present value serves as the default as well.
FormValue formValue(const XPropertyLine& line, const XAnalysisPeriod& period) {
    const auto fixed = [](const std::string& value, int number) { return FormValue{value, value, number}; };
    const auto both = [](const auto& setting, auto format, int number) {
        return FormValue{format(setting.value), format(setting.standard), number};
    };
    const auto decimal = [](int value) { return std::to_string(value); };
    const auto graphTypeName = [](GraphType type) { return graphOrScaleTypeName(static_cast<int>(type)); };
    // Null for lines that show no graph, and used only in the cases of graph settings.
    const auto* graph = dynamic_cast<const XGraph*>(line.object());

    switch (line.kind()) {
    case PropertyKind::Forward: return fixed(decimal(period.forward), specTag::forward);
    case PropertyKind::IntervalLength: return fixed(decimal(period.intervalLength), specTag::intervalLength);
    case PropertyKind::StartDate: return fixed(period.startDate.formatDate(), specTag::startDate);
    case PropertyKind::StopDate: return fixed(period.stopDate.formatDate(), specTag::stopDate);
    case PropertyKind::Colour: return both(graph->colour, decimal, graph->colourIdentifier);
    case PropertyKind::GraphType: return both(graph->graphType, graphTypeName, graph->graphTypeIdentifier);
    case PropertyKind::LineType: return both(graph->lineType, decimal, graph->lineTypeIdentifier);
    case PropertyKind::ScaleType:
        return both(objectOf<XYAxis>(line).scaleType, scaleTypeName, line.object()->identifier);
    case PropertyKind::LevelLine: {
        const auto& level = objectOf<XLevelLine>(line);
        return {level.text(false), level.text(true), level.identifier};
    }
    // Groups, profit tests, channels and switches have no value of their own. The text still can't
    // be empty, since applyBlock refuses an empty value for them.
    default: return fixed("1", specTag::unusedRow);
    }
}

void addValue(ParameterBlock& row, const XPropertyLine& line, const XPresentation& owner) {
    if (line.kind() == PropertyKind::Parameter) {
        const auto& variable = objectOf<XVariable>(line);
        variable.writeSpec(row);
        if (variable.type() == FX_VARTYPE_SET && variable.getParamKind() != FX_PAR_INPUT)
            row.setInt("OutSet", 1);
        // Set after the variable has written its own type, which would otherwise stand in the row
        // and not fit when the row comes back.
        if (!line.alternatives.empty())
            row.setText("Type", formType(line));
        return;
    }
    const FormValue value = formValue(line, owner.period);
    row.setText("Type", formType(line));
    row.setText("Value", value.value);
    row.setText("DefaultValue", value.standard);
    row.setInt("FPNum", value.number);
}

// Adds the three keys of a check box, or none when the row has nothing to switch. takeCheckBox
// tests for the same cases, and the two must stay in step.
void addCheckBox(ParameterBlock& row, const XPropertyLine& line, const XPresentation& owner) {
    const auto add = [&](bool checked, bool checkedByDefault, int number) {
        row.setInt("Enable", checked);
        row.setInt("DefaultEnable", checkedByDefault);
        row.setInt("EnFPNum", number);
    };
    if (line.kind() == PropertyKind::Forward) {
        add(owner.period.forwardOn, owner.period.forwardOn, specTag::forwardOn);
    } else if (const XVariable* variable = line.booleanVariable()) {
        // A boolean variable is on for any text but "0".
        add(variable->getValueString() != "0", variable->getDefaultText() != "0", variable->getParamIndex());
        // The variable's number now belongs to the check box, so the value itself must not claim
        // it.
        row.setInt("FPNum", specTag::unusedRow);
    } else if (switchesSomething(line)) {
        // Several variables may hang on one box; the number of the first stands for them all.
        add(line.checked, line.checkedByDefault,
            line.kind() == PropertyKind::Channel ? objectOf<XGraph>(line).channelIdentifier()
                                                 : line.controlled.front()->getParamIndex());
    }
}

// Taking a row back

std::optional<std::string_view> textIn(const ParameterBlock& row, std::string_view key) {
    // Nothing both for a missing key and for a node that holds no text. The view points into `row`
    // and is good only as long as that is unchanged.
    const ParameterBlock::Node* node = row.findNode(key);
    return node ? node->asText() : std::nullopt;
}

bool hasFittingType(const XPropertyLine& line, std::string_view type) {
    if (line.kind() == PropertyKind::Parameter)
        return type == formType(line);
    return line.kind() > PropertyKind::Channel || equalNoCase(type, formType(line));
}

// For texts and sets an empty value has a meaning; a set left empty borrows the current object
// list in createModelSpec.
bool mayBeEmpty(const XPropertyLine& line) {
    const auto* variable = dynamic_cast<const XVariable*>(line.object());
    return variable && (variable->type() == FX_VARTYPE_STRING || variable->type() == FX_VARTYPE_SET);
}

// Looks the text up among the names that the form was given, and takes its position as the new
// type: the second scale name has index 1 and gives Logarithmic. An unknown name changes nothing.
// Only graph and scale types may come here.
bool takeChoice(const XPropertyLine& line, std::string_view value) {
    const std::vector<std::string> choices = alternativesOf(line);
    const auto index = std::ranges::find(choices, value) - choices.begin();
    if (index == std::ssize(choices))
        return false;
    if (line.kind() == PropertyKind::GraphType)
        objectOf<XGraph>(line).setGraphType(static_cast<GraphType>(index), false);
    else
        objectOf<XYAxis>(line).setScaleType(static_cast<AxisScale>(index), false);
    return true;
}

// Stores the value where the kind keeps it. Only the drop-down kinds can refuse one; groups,
// channels and switches ignore it, as their state comes from the check box or the nested rows.
bool takeValue(const XPropertyLine& line, std::string_view value, XAnalysisPeriod& period) {
    using enum PropertyKind;
    switch (line.kind()) {
    case Forward: period.forward = leadingInt(value); break;
    case IntervalLength: period.intervalLength = leadingInt(value); break;
    case StartDate: period.startDate = Time::parse(value); break;
    case StopDate: period.stopDate = Time::parse(value); break;
    case Colour: objectOf<XGraph>(line).setColour(leadingInt(value), false); break;
    case LineType: objectOf<XGraph>(line).setLineType(leadingInt(value), false); break;
    case LevelLine: objectOf<XLevelLine>(line).setValue(static_cast<float>(leadingDouble(value))); break;
    case Parameter: objectOf<XVariable>(line).setValueText(value, false); break;
    case GraphType:
    case ScaleType: return takeChoice(line, value);
    default: break;
    }
    return true;
}

bool takeCheckBox(XPropertyLine& line, const ParameterBlock& row, XAnalysisPeriod& period) {
    XVariable* variable = line.booleanVariable();
    // Rows that were sent out without a check box need no "Enable"; for the others a missing one
    // is an error.
    if (line.kind() != PropertyKind::Forward && !variable && !switchesSomething(line))
        return true;
    int enable = 0;
    if (row.getInt("Enable", enable) != 0)
        return false;

    // This doesn't exclude the settings below: a row with both a boolean variable and a check box
    // updates the two together.
    if (variable)
        variable->setValueText(enable ? "1" : "0", false);
    if (line.kind() == PropertyKind::Forward)
        period.forwardOn = enable != 0;
    else if (line.hasCheckBox)
        line.checked = enable != 0;
    return true;
}

// Both dates share one tag, while rows without a special meaning get none of their own.
int rowTag(PropertyKind kind) {
    if (kind == PropertyKind::StartDate || kind == PropertyKind::StopDate)
        return specTag::dateRow;
    return kind == PropertyKind::IntervalLength ? specTag::intervalRow : ParameterBlock::keepTag;
}

}  // namespace

ParameterBlock XPropertyLine::makeFormBlock(const XPresentation& owner) const {
    ParameterBlock row;
    row.setText("Name", label);
    if (kind_ > PropertyKind::Channel)
        return row;

    // The value has to come first, because the check box of a boolean variable replaces its
    // "FPNum".
    addValue(row, *this, owner);
    addCheckBox(row, *this, owner);
    for (const std::string& alternative : alternativesOf(*this)) {
        // Created with the first choice, so a row without any has no such block. The keys count
        // from "0".
        ParameterBlock& choices = row.ensureBlock("Alternatives");
        choices.setText(std::to_string(choices.count()), alternative);
    }
    if (formType(*this) == "SUBBLOCK") {
        const XPropertyLineList* borrowed = borrowedRows(*this, owner);
        row.setBlock("Sub Block", (borrowed ? *borrowed : rows).makeFormBlock(owner));
    }
    return row;
}

// Takes the row back in steps, and a refusal doesn't undo the steps before it. After false, the
// owner may hold some of the new values.
bool XPropertyLine::applyBlock(const ParameterBlock& row, XPresentation& owner) {
    const auto name = textIn(row, "Name");
    const auto type = textIn(row, "Type");
    const auto value = textIn(row, "Value");
    if (!name || !type || !value || (value->empty() && !mayBeEmpty(*this)) || !hasFittingType(*this, *type))
        return false;

    if (formType(*this) == "SUBBLOCK") {
        const ParameterBlock* nested = row.block("Sub Block");
        XPropertyLineList* borrowed = borrowedRows(*this, owner);
        if (!nested || !(borrowed ? *borrowed : rows).applyBlock(*nested, owner))
            return false;
    }
    // The check box comes second, so its state stands if both set the same variable.
    if (!takeValue(*this, *value, owner.period) || !takeCheckBox(*this, row, owner.period))
        return false;
    label = *name;
    return true;
}

// The key uses the count before the row is added, which gives "x0", "x1" and so on in the order of
// the lines.
ParameterBlock XPropertyLineList::makeFormBlock(const XPresentation& owner) const {
    ParameterBlock form;
    for (const XPropertyLine& line : *this)
        form.setBlock(formatText("x%d", form.count()), line.makeFormBlock(owner), rowTag(line.kind()));
    return form;
}

// Blocks and lines are paired by order, not by key or name, and nodes that are no blocks are
// passed over. With three lines, a form of two blocks fails at the end because only two were
// taken, whereas a fourth block is ignored.
bool XPropertyLineList::applyBlock(const ParameterBlock& form, XPresentation& owner) {
    int taken = 0;
    for (const ParameterBlock::Node& node : form)
        if (node.asBlock() && taken < count() && !at(taken++)->applyBlock(*node.asBlock(), owner))
            return false;
    return taken == count();
}

}  // namespace morvalen
