/*
 * Builds the tree of `Item` values that describes a dialog, without creating any widget. Each
 * builder starts from `control` or `arrangement`, which set the kind and leave the other fields at
 * their defaults. The adjusting methods return changed copies, so calls can be chained and a
 * shared item stays as it was; only the `add` methods change an item in place. `VDialog` later
 * hands the finished tree to the template builder.
 */
#include "foundation/ui/dialog/DialogTemplate.h"

#include "platform/CodePage.h"

namespace morvalen::dlg {
namespace {

using Kind = Item::Kind;

Item control(Kind kind, ControlId id = {}, const Label& text = {}) {
    Item item;
    item.kind = kind;
    item.id = id;
    item.text = text.str();
    return item;
}

Item arrangement(Kind kind, std::vector<Item> children) {
    Item item = control(kind);
    item.children = std::move(children);
    return item;
}

// The item comes in by value, so the caller's own is untouched. The pointer to member picks the
// field to replace: `changed(*this, &Item::share, 2)` gives a copy that differs in its share
// alone.
template <class Member, class Value>
Item changed(Item item, Member Item::*member, Value value) {
    item.*member = std::move(value);
    return item;
}

}  // namespace

// The height is carried over, so `chars` and `lines` can be called in either order:
// `chars(40).lines(6)` and `lines(6).chars(40)` both give {40, 6}.
Item Item::chars(int count) const {
    return changed(*this, &Item::characters, VSize{count, characters.height});
}

Item Item::lines(int count) const {
    return changed(*this, &Item::characters, VSize{characters.width, count});
}

Item Item::fixedWidth() const {
    return with(FixedWidth);
}

Item Item::grow(int newShare) const {
    return changed(*this, &Item::share, newShare);
}

Item Item::span(int count) const {
    return changed(*this, &Item::columns, count);
}

Item Item::withId(ControlId newId) const {
    return changed(*this, &Item::id, newId);
}

Item Item::tip(const Label& tipText) const {
    return changed(*this, &Item::toolTip, tipText.str());
}

// Bits are only ever added. `Password` (65536) and then `Disabled` (131072) on an empty style give
// 196608, and no call here takes a bit away again.
Item Item::with(StyleWord bits) const {
    return changed(*this, &Item::style, style | bits);
}

Item& Item::add(Item child) {
    children.push_back(std::move(child));
    return *this;
}

// `Column` and the other derived types add no data of their own, so nothing is lost when one is
// stored or returned as a plain `Item`. A new field belongs in `Item`, or it would be cut off.
Column::Column(std::initializer_list<Item> items) : Item(arrangement(Kind::Column, items)) {}

Row::Row(std::initializer_list<Item> items) : Item(arrangement(Kind::Row, items)) {}

// A pointer to a `Row` cannot become an `Item`, so the inner braces choose the vector's range
// constructor, which copies each row as an item.
Grid::Grid(std::initializer_list<Row> rows) : Item(arrangement(Kind::Grid, {rows.begin(), rows.end()})) {}

Form::Form(std::initializer_list<Line> lines) : Item(control(Kind::Grid)) {
    for (const Line& line : lines)
        add(line.label, line.field);
}

// The base's `add` has to be named in full, since this one hides it. Each call adds a row of two
// cells, and returning `Form&` lets further lines be chained.
Form& Form::add(const Label& text, Item field) {
    Item::add(Row{label(text), std::move(field)});
    return *this;
}

Group::Group(const Label& title, std::initializer_list<Item> items) : Group({}, title, items) {}

Group::Group(ControlId groupId, const Label& title, std::initializer_list<Item> items)
    : Item(control(Kind::Group, groupId, title)) {
    children = items;
}

Item label(const Label& text) {
    return control(Kind::Label, {}, text);
}

// The same kind as a plain label; the id is what lets `VDialog::setItemText` find it later.
Item textBox(ControlId id, const Label& text) {
    return control(Kind::Label, id, text);
}

// The 12 characters are only a start: a later `chars(10)` replaces them.
Item editLine(ControlId id) {
    return control(Kind::EditLine, id).chars(12);
}

Item editBox(ControlId id) {
    return control(Kind::EditBox, id).chars(40).lines(6);
}

Item pushButton(ControlId id, const Label& text) {
    return control(Kind::PushButton, id, text);
}

Item checkBox(ControlId id, const Label& text) {
    return control(Kind::CheckBox, id, text);
}

Item radioButton(ControlId id, const Label& text) {
    return control(Kind::RadioButton, id, text);
}

Item listBox(ControlId id) {
    return control(Kind::ListBox, id).chars(24).lines(8);
}

Item multiListBox(ControlId id) {
    return changed(listBox(id), &Item::kind, Kind::MultiListBox);
}

// There is no kind for this one: the style bit alone tells it from a combo box that can be typed
// in.
Item dropDownList(ControlId id) {
    return comboBox(id).with(Style::DropDownList);
}

Item comboBox(ControlId id) {
    return control(Kind::ComboBox, id).chars(12);
}

Item scrollBar(ControlId id, bool vertical) {
    return control(Kind::ScrollBar, id).with(vertical ? Style::VScroll : Style::HScroll);
}

Item drawnButton(ControlId id, int width, int height) {
    return changed(control(Kind::DrawnButton, id), &Item::pixels, VSize{width, height});
}

Item panel(ControlId id, int width, int height) {
    return changed(control(Kind::Panel, id), &Item::pixels, VSize{width, height});
}

Item divider() {
    return control(Kind::Divider);
}

Item stretch() {
    return control(Kind::Stretch);
}

// Equal in both directions, so the same gap serves in a row and in a column.
Item gap(int pixels) {
    return changed(control(Kind::Gap), &Item::pixels, VSize{pixels, pixels});
}

// A template whose whole content is this item is refused by the constructor of `VDialog`.
Item nothing() {
    return {};
}

Item okButton() {
    return pushButton(okId, "OK").asDefault();
}

Item cancelButton() {
    return pushButton(cancelId, "Avbryt");
}

Item helpButton() {
    return pushButton(helpId, "&Hjälp"_1252);
}

// The stretch comes first in the row, so for `okCancelButtons` its children are the stretch, OK
// and Cancel, in that order. The gap above keeps the buttons apart from the rest of the dialog.
Item buttonRow(std::initializer_list<Item> buttons) {
    Row row{stretch()};
    row.children.insert(row.children.end(), buttons);
    return Column{gap(), row};
}

Item okCancelButtons() {
    return buttonRow({okButton(), cancelButton()});
}

Item okCancelHelpButtons() {
    return buttonRow({okButton(), cancelButton(), helpButton()});
}

}  // namespace morvalen::dlg
