// The rows of the parameter form as a list. The form itself is in PropertyForm.cpp, and the rows' records in
// PropertyRecords.cpp.
#include "app/models/presentation/XPropertyLine.h"

#include "app/models/PresentationTexts.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

std::string kindLabel(PropertyKind kind) {
    // In the order of PropertyKind, with Channel last. A kind beyond it gets an empty label
    // instead of an index past the end.
    static const TextId labels[] = {
        Text::RowForward,      Text::RowGroup,          Text::RowStartDate, Text::RowStopDate,
        Text::RowSwitch,       Text::RowColour,         Text::RowGraphType, Text::RowScaleType,
        Text::RowParameter,    Text::RowIntervalLength, Text::RowLineType,  Text::RowLevelLine,
        Text::ProfitTestTitle, Text::RowChannel,
    };
    return kind <= PropertyKind::Channel ? text(labels[static_cast<int>(kind)]) : "";
}

std::string describe(const XElement& object, const XPresentation& owner) {
    if (const auto* graph = dynamic_cast<const XGraph*>(&object))
        return graph->variable ? graph->variable->name() : text(Text::ProfitTestTitle);
    if (const auto* variable = dynamic_cast<const XVariable*>(&object))
        return variable->name();
    if (const auto* line = dynamic_cast<const XLevelLine*>(&object))
        return line->text();
    // Any other element makes the cast null. Panes count from 0 and axes from 1, so only the pane
    // is raised: pane 0, axis 2 ends in "1, 2".
    const auto place = owner.panes.findAxis(dynamic_cast<const XYAxis*>(&object));
    return place ? formatText("%s%d, %d", text(Text::PaneWord), place->pane + 1, place->axis) : "";
}

/// Whether the profit test is shown no more, now that `element` has gone.
bool wasLastToShowProfitTest(const XElement& element, const XPresentation& owner) {
    // An element that did not show the profit test cannot have been the last to do so. Removing an
    // ordinary graph thus leaves the row alone, even while nothing shows the test.
    const auto* shower = dynamic_cast<const XGraphOrColumn*>(&element);
    return shower && shower->profitTest && !owner.showsProfitTest();
}

}  // namespace

// XPropertyLine

XPropertyLine::XPropertyLine(PropertyKind kind, XElement* object, std::optional<std::string_view> ownLabel)
    : kind_(kind), object_(object) {
    using enum PropertyKind;
    const auto* variable = kind == Parameter ? dynamic_cast<const XVariable*>(object) : nullptr;
    // A given label wins, even an empty one. Group and Switch rows without one stay unlabelled.
    if (ownLabel)
        label = *ownLabel;
    else if (variable)
        label = variable->name();
    else if (kind != Group && kind != Switch)
        label = kindLabel(kind);

    // The comparison with ProfitTest relies on the order of PropertyKind, and takes in Channel
    // too. A row of another kind gets a box when its object is a boolean variable.
    hasCheckBox =
        kind == Forward || kind == Group || kind == Switch || kind >= ProfitTest || booleanVariable();
    checked = checkedByDefault = kind != ProfitTest && kind != Channel;
    // A Channel row needs a graph as its object; the cast to a reference throws std::bad_cast for
    // another element. Making the row also makes sure that the graph has its channel.
    if (kind == Channel)
        dynamic_cast<XGraph&>(*object).ensureChannel();
}

XVariable* XPropertyLine::booleanVariable() const {
    auto* variable = dynamic_cast<XVariable*>(object_);
    return variable && variable->type() == FX_VARTYPE_BOOLEAN ? variable : nullptr;
}

// Built from the kind and the object, not from `label`, so a label of the row's own does not show
// here.
std::string XPropertyLine::displayLabel(const XPresentation& owner) const {
    return object_ ? kindLabel(kind_) + "  <" + describe(*object_, owner) + ">" : kindLabel(kind_);
}

void XPropertyLine::shareIdentifier(int number) const {
    for (XElement* element : controlled)
        element->takeIdentifier(number);
}

// Returns whether the row itself must go; removeLinesOf() does the erasing. A ProfitTest row is
// judged by the test alone, whatever rows it holds.
bool XPropertyLine::removeObject(const XElement& element, const XPresentation& owner) {
    std::erase(controlled, &element);
    if (kind_ == PropertyKind::ProfitTest)
        return &element == owner.profitTest() || wasLastToShowProfitTest(element, owner);
    // Asked before the rows are cleaned, to tell a row that never had any from one that has just
    // lost its last. The first goes with its own object, the second because it is empty.
    if (rows.isEmpty())
        return object_ == &element;
    rows.removeLinesOf(element, owner);
    return rows.isEmpty();
}

// XPropertyLineList

XPropertyLine& XPropertyLineList::add(PropertyKind kind, XElement* object,
                                      std::optional<std::string_view> label) {
    return OwningList::add(kind, object, label);
}

bool XPropertyLineList::removeAt(int position) {
    return release(position) != nullptr;
}

// Depth first: a row comes before the rows under it, and those before its next neighbour. The
// first match wins, and null means none.
XPropertyLine* XPropertyLineList::search(const std::function<bool(const XPropertyLine&)>& matches) const {
    for (XPropertyLine& line : *this)
        if (XPropertyLine* found = matches(line) ? &line : line.rows.search(matches))
            return found;
    return nullptr;
}

XPropertyLine* XPropertyLineList::findLineFor(const XElement& element) const {
    return search(
        [&](const XPropertyLine& line) { return std::ranges::count(line.controlled, &element) > 0; });
}

XPropertyLine* XPropertyLineList::findLine(PropertyKind kind, const XElement* object) const {
    return search([&](const XPropertyLine& line) { return line.kind() == kind && line.object() == object; });
}

// Null stands for any object here, whereas findLine() with null finds only a row that has no
// object.
bool XPropertyLineList::hasLine(PropertyKind kind, const XElement* object) const {
    return search([&](const XPropertyLine& line) {
        return line.kind() == kind && (!object || line.object() == object);
    });
}

// An empty label is still returned as a label; nothing means that the variable has no Parameter
// row.
std::optional<std::string> XPropertyLineList::findLabelOf(const XVariable& variable) const {
    const XPropertyLine* line = findLine(PropertyKind::Parameter, &variable);
    return line ? std::optional(line->label) : std::nullopt;
}

void XPropertyLineList::removeLinesOf(const XElement& element, const XPresentation& owner) {
    // Works with removeObject() by recursion: inner rows are cleaned before the row that holds
    // them is judged, so nested groups that run empty disappear in one pass.
    eraseIf([&](XPropertyLine& line) { return line.removeObject(element, owner); });
}

}  // namespace morvalen
