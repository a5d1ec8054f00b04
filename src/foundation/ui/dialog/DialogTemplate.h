// What a dialog holds and how it is arranged. Sizes follow from the texts, so nothing is ever clipped:
//
//     DialogTemplate dateRangeTemplate() {
//         using namespace dlg;
//         return {Text::Period,
//                 Column{Form{{Text::StartDate, editLine(Id::Start).chars(10)},
//                             {Text::StopDate, editLine(Id::Stop).chars(10)}},
//                        Group{Text::Options, {checkBox(Id::Weekly, Text::Weekly)}},
//                        okCancelButtons()}};
//     }
//
// The tab order is the order of writing, and a label's mnemonic leads to the control after it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/ui/controls/ControlId.h"
#include "foundation/ui/draw/Geometry.h"
#include "foundation/ui/window/Label.h"
#include "foundation/ui/window/Style.h"

namespace morvalen {
namespace dlg {

/// A control, or an arrangement of items. The functions further down make them, and these adjust them.
struct Item {
    // clang-format off
    enum class Kind {
        Nothing, Column, Row, Grid, Group, Stretch, Gap, Divider,
        Label, EditLine, EditBox, PushButton, CheckBox, RadioButton, ListBox, MultiListBox, ComboBox,
        ScrollBar, DrawnButton, Panel,
    };
    // clang-format on

    /// Room for at least so many average characters, and for so many lines.
    [[nodiscard]] Item chars(int count) const;
    [[nodiscard]] Item lines(int count) const;
    /// Keeps the width that `chars` gives, where it would otherwise fill its column.
    [[nodiscard]] Item fixedWidth() const;
    /// Its share of the spare room of its row or column. Without shares, fields and lists divide it.
    [[nodiscard]] Item grow(int share = 1) const;
    /// In a grid, covers so many columns.
    [[nodiscard]] Item span(int count) const;
    [[nodiscard]] Item withId(ControlId newId) const;
    [[nodiscard]] Item tip(const Label& tipText) const;

    [[nodiscard]] Item right() const { return with(Style::AlignRight); }
    [[nodiscard]] Item centred() const { return with(Style::AlignCentre); }
    /// Breaks the lines of a label, at the width that `chars` gives, or of an edit box.
    [[nodiscard]] Item wrapped() const { return with(Style::WordWrap); }
    [[nodiscard]] Item literal() const { return with(Style::NoMnemonic); }
    [[nodiscard]] Item bordered() const { return with(Style::Border); }
    [[nodiscard]] Item readOnly() const { return with(Style::ReadOnly); }
    [[nodiscard]] Item sorted() const { return with(Style::Sorted); }
    [[nodiscard]] Item asDefault() const { return with(Style::DefaultButton); }
    [[nodiscard]] Item password() const { return with(Password); }
    [[nodiscard]] Item disabled() const { return with(Disabled); }
    /// A hidden control keeps its room, unless it is collapsible.
    [[nodiscard]] Item hidden() const { return with(Style::Hidden); }
    [[nodiscard]] Item collapsible() const { return with(Collapsible); }
    /// The radio buttons of a group, or else of the dialog, exclude each other. This gives a row, column or
    /// grid a set of its own.
    [[nodiscard]] Item ownRadioSet() const { return with(OwnRadioSet); }
    /// A row or column with no room between its items: a field and its spin button.
    [[nodiscard]] Item tight() const { return with(Tight); }

    /// For templates that are put together in a loop.
    Item& add(Item child);

    [[nodiscard]] bool has(StyleWord bits) const { return (style & bits) != 0; }
    [[nodiscard]] Item with(StyleWord bits) const;

    static constexpr StyleWord Password = 1 << 16;
    static constexpr StyleWord Disabled = 1 << 17;
    static constexpr StyleWord Collapsible = 1 << 18;
    static constexpr StyleWord OwnRadioSet = 1 << 19;
    static constexpr StyleWord Tight = 1 << 20;
    static constexpr StyleWord FixedWidth = 1 << 21;

    Kind kind = Kind::Nothing;
    ControlId id;
    std::string text;
    std::string toolTip;
    StyleWord style = 0;
    VSize characters;
    VSize pixels;
    int share = 0;
    int columns = 1;
    std::vector<Item> children;
};

struct Column : Item {
    Column(std::initializer_list<Item> items = {});
};

struct Row : Item {
    Row(std::initializer_list<Item> items = {});
};

/// Rows whose cells line up; `nothing()` leaves a cell empty.
struct Grid : Item {
    Grid(std::initializer_list<Row> rows = {});
};

/// A grid of two columns: labels, and what they name.
struct Form : Item {
    struct Line {
        Label label;
        Item field;
    };
    Form(std::initializer_list<Line> lines = {});
    Form& add(const Label& label, Item field);
};

/// A column in a titled box.
struct Group : Item {
    Group(const Label& title, std::initializer_list<Item> items);
    Group(ControlId id, const Label& title, std::initializer_list<Item> items);
};

[[nodiscard]] Item label(const Label& text);
/// A label that the program fills in or changes.
[[nodiscard]] Item textBox(ControlId id, const Label& text = {});
[[nodiscard]] Item editLine(ControlId id);
[[nodiscard]] Item editBox(ControlId id);
[[nodiscard]] Item pushButton(ControlId id, const Label& text);
[[nodiscard]] Item checkBox(ControlId id, const Label& text);
[[nodiscard]] Item radioButton(ControlId id, const Label& text);
[[nodiscard]] Item listBox(ControlId id);
/// Shift and Ctrl extend the selection.
[[nodiscard]] Item multiListBox(ControlId id);
[[nodiscard]] Item dropDownList(ControlId id);
/// A drop-down list that can be typed in.
[[nodiscard]] Item comboBox(ControlId id);
[[nodiscard]] Item scrollBar(ControlId id, bool vertical);
/// For a `VButton` or a `VPicButton`, which paints itself; in pixels.
[[nodiscard]] Item drawnButton(ControlId id, int width, int height);
/// For a `VControl` that paints itself or holds windows made from frames; its least size, in pixels.
[[nodiscard]] Item panel(ControlId id, int width, int height);

/// A line across its row or column.
[[nodiscard]] Item divider();
/// Takes up the spare room, and so pushes what follows to the far end.
[[nodiscard]] Item stretch();
[[nodiscard]] Item gap(int pixels = 6);
[[nodiscard]] Item nothing();

// The standard buttons. Until a control object gives them another callback, they run the dialog's `endModal`,
// `cancelModal` and `help`, as does any push button with one of their ids.

[[nodiscard]] Item okButton();
[[nodiscard]] Item cancelButton();
[[nodiscard]] Item helpButton();
/// The dialog's last row, with its buttons to the right.
[[nodiscard]] Item buttonRow(std::initializer_list<Item> buttons);
[[nodiscard]] Item okCancelButtons();
[[nodiscard]] Item okCancelHelpButtons();

}  // namespace dlg

struct DialogTemplate {
    enum Sizing { Fixed, Resizable };

    Label title;
    dlg::Item content;
    Sizing sizing = Fixed;
    /// All its texts bold, as in a form that is built from a description.
    bool bold = false;
};

}  // namespace morvalen
