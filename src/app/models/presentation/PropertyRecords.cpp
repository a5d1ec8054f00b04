// The rows of the parameter form in a presentation file, where they name their objects by position.
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"

namespace morvalen {
namespace {

// Depth 32 is still accepted and 33 fails, in writing and in reading alike.
constexpr int deepestGroup = 32;

constexpr int checkedBit = 1;
constexpr int checkedByDefaultBit = 2;

// In place of a pane's position, among the objects that a check box switches.
constexpr int variableMark = 254;
constexpr int columnMark = 255;

// This also settles how many bytes name the object: one for a variable, two for a graph or an
// axis, three for a level line.
enum class ObjectKind { None, Graph, Axis, Variable, LevelLine };

// The object's class is not stored, so readObject has only the row's kind to go by, while
// writeObject goes by the object itself. The two agree only while a row's object is of the class
// given here. Group and ProfitTest fall to None and have no object bytes.
ObjectKind objectKindOf(PropertyKind kind) {
    switch (kind) {
    case PropertyKind::Colour:
    case PropertyKind::GraphType:
    case PropertyKind::LineType:
    case PropertyKind::Channel: return ObjectKind::Graph;
    case PropertyKind::ScaleType: return ObjectKind::Axis;
    case PropertyKind::Parameter: return ObjectKind::Variable;
    case PropertyKind::LevelLine: return ObjectKind::LevelLine;
    default: return ObjectKind::None;
    }
}

/// An object that lies in no pane is written so that it reads as none.
constexpr PanePlace nowhere{noPosition, noPosition, noPosition};

void writeObject(PresentationWriter& out, const XElement* object, const XPresentation& owner) {
    const auto writeBytes = [&](auto... values) { (out.byte(values), ...); };
    if (const auto* variable = dynamic_cast<const XVariable*>(object)) {
        out.position(owner.variables.indexOf(variable));
    } else if (const auto* graph = dynamic_cast<const XGraph*>(object)) {
        const PanePlace place = owner.panes.findGraph(graph).value_or(nowhere);
        writeBytes(place.pane, place.index);
    } else if (const auto* axis = dynamic_cast<const XYAxis*>(object)) {
        const PanePlace place = owner.panes.findAxis(axis).value_or(nowhere);
        writeBytes(place.pane, place.axis);
    } else if (const auto* line = dynamic_cast<const XLevelLine*>(object)) {
        const PanePlace place = owner.panes.findLevelLine(line).value_or(nowhere);
        writeBytes(place.pane, place.axis, place.index);
    }
}

XElement* readObject(PresentationReader& in, ObjectKind kind, const XPresentation& owner) {
    if (kind == ObjectKind::None)
        return nullptr;
    if (kind == ObjectKind::Variable)
        return owner.variables.at(in.byte());

    // The whole reference is read before the pane is tested, so a row whose pane is missing still
    // leaves the reader at the next field.
    XPane* pane = owner.panes.at(in.byte());
    const int inPane = in.byte();
    const int onAxis = kind == ObjectKind::LevelLine ? in.byte() : 0;
    if (!pane)
        return nullptr;
    if (kind == ObjectKind::Graph)
        return pane->graphs.at(inPane);
    // Past the graphs, the second byte numbers one of the pane's two value axes.
    if (inPane != 1 && inPane != 2)
        return nullptr;
    if (kind == ObjectKind::Axis)
        return &pane->axis(inPane);
    return pane->axis(inPane).levelLines.at(onAxis);
}

// An entry is a list and a position in it. A column at position 3 gives 255, 3, a variable at
// position 3 gives 254, 3, and the graph at position 2 of the pane at 1 gives 1, 2, where
// writeObject supplies both bytes.
void writeControlled(PresentationWriter& out, const XElement* element, const XPresentation& owner) {
    if (const auto* column = dynamic_cast<const XColumn*>(element)) {
        out.byte(columnMark);
        out.position(owner.columns.indexOf(column));
        return;
    }
    if (const auto* graph = dynamic_cast<const XGraph*>(element)) {
        // A pane at position 254 or 255 would read back as one of the marks, so writing fails
        // instead.
        if (const auto place = owner.panes.findGraph(graph); place && place->pane >= variableMark)
            out.fail();
    } else {
        out.byte(variableMark);
    }
    writeObject(out, element, owner);
}

XElement* readControlled(PresentationReader& in, const XPresentation& owner) {
    const int list = in.byte();
    const int position = in.byte();
    if (list == columnMark)
        return owner.columns.at(position);
    if (list == variableMark)
        return owner.variables.at(position);
    const XPane* pane = owner.panes.at(list);
    return pane ? pane->graphs.at(position) : nullptr;
}

// Both write and read ask this, since the file has no mark of its own for the list. A channel row
// goes without one even when it has a check box.
bool listsControlled(PropertyKind kind, bool hasCheckBox) {
    return hasCheckBox && kind != PropertyKind::Channel;
}

/// A variable that a check box switches takes the box's state as its value.
void passCheckStateOn(const XPropertyLine& line) {
    const auto pass = [&](XElement* element) {
        if (auto* variable = dynamic_cast<XVariable*>(element))
            variable->setValueText(line.checked ? "1" : "0", true);
    };
    std::ranges::for_each(line.controlled, pass);
    pass(line.booleanVariable());
}

}  // namespace

// Kind and check box flag come before the parts whose presence they decide: the list of switched
// objects, then either a group's rows or the object's position. Any change of order has to be made
// in read as well.
void XPropertyLine::write(PresentationWriter& out, const XPresentation& owner, int depth) const {
    out.string(label);
    out.byte(static_cast<int>(kind_));
    out.byte(hasCheckBox);
    out.byte((checked ? checkedBit : 0) | (checkedByDefault ? checkedByDefaultBit : 0));
    if (listsControlled(kind_, hasCheckBox)) {
        out.byte(static_cast<int>(controlled.size()));
        for (const XElement* element : controlled)
            writeControlled(out, element, owner);
    }
    if (kind_ == PropertyKind::Group)
        rows.write(out, owner, depth + 1);
    else if (objectKindOf(kind_) != ObjectKind::None)
        writeObject(out, object_, owner);
}

std::unique_ptr<XPropertyLine> XPropertyLine::read(PresentationReader& in, const XPresentation& owner,
                                                   int depth) {
    const std::string label = in.string();
    const auto kind = static_cast<PropertyKind>(in.byte());
    const bool hasCheckBox = in.flag();
    const int states = in.byte();
    std::vector<XElement*> controlled;
    for (int left = listsControlled(kind, hasCheckBox) ? in.byte() : 0; left > 0; --left)
        if (XElement* element = readControlled(in, owner))
            controlled.push_back(element);

    XElement* object = readObject(in, objectKindOf(kind), owner);
    // A row can be dropped here without upsetting those after it. Its record is already read to
    // the end, since only a group has rows still to come and a group meets neither condition.
    if ((!object && objectKindOf(kind) != ObjectKind::None) ||
        (kind == PropertyKind::ProfitTest && !owner.profitTest()))
        return nullptr;

    auto line = std::make_unique<XPropertyLine>(kind, object, label);
    line->hasCheckBox = hasCheckBox;
    line->checked = states & checkedBit;
    // Files from before this version have one state bit, which then serves for both. A byte of 1
    // there gives checked and checked by default; in later files it gives checked alone, and 2 the
    // default alone.
    line->checkedByDefault = states & (in.has(fileversion::defaults) ? checkedByDefaultBit : checkedBit);
    line->controlled = std::move(controlled);
    // This needs the check state and the list set above. A group's rows are read afterwards, so
    // where an inner row switches the same variable, the inner row's state remains.
    passCheckStateOn(*line);
    if (kind == PropertyKind::Group)
        line->rows.read(in, owner, depth + 1);
    return line;
}

void XPropertyLineList::write(PresentationWriter& out, const XPresentation& owner, int depth) const {
    if (depth > deepestGroup)
        out.fail();
    out.records(*this, owner, depth);
}

void XPropertyLineList::read(PresentationReader& in, const XPresentation& owner, int depth) {
    if (depth > deepestGroup)
        in.fail();
    // A dropped row still uses up one of the count, so the list can end up shorter than the file
    // says.
    for (int left = in.byte(); left > 0 && in.ok(); --left)
        if (auto line = XPropertyLine::read(in, owner, depth))
            insertAt(-1, std::move(line));
}

}  // namespace morvalen
