// A program to look at: every control, a grid and samples of drawing, as documents in a main window.
#include "Samples.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/controls/SpinButton.h"
#include "app/dialogs/controls/XMultiListBox.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "app/dialogs/styles/XSpecMenu.h"
#include "foundation/ui/controls/VGroup.h"
#include "foundation/ui/controls/VSash.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/MessageBoxes.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VMdiAppView.h"
#include "foundation/ui/window/VMdiView.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"

namespace morvalen::gallery {
namespace {

// clang-format off
enum class Id {
    // The order matters: the values run on from 100, and period_ is given only Id::Day and a count
    // of 3, so Day, Week and Month must stay next to each other (110, 111, 112). A new id put
    // between them would shift the range the radio buttons rely on.
    Name = 100, Length, Spin, Factor, Date, Scale, Market, Grid, Volume, Period, Day, Week, Month,
    Shares, Chosen, Notes, Bar, Zoom, Ask, Fee, Rate,
};
// clang-format on

DialogTemplate controlsTemplate() {
    using namespace dlg;
    // Controls are named by Id alone here; ControlsDialog later looks up the same ids. In this
    // template the captions with letters outside ASCII carry the _1252 suffix, and plain ones do
    // without it.
    const Form fields{{"&Namn", editLine(Id::Name).chars(18)},
                      {"&Längd"_1252, Row{editLine(Id::Length).right(), spinButton(Id::Spin)}.tight()},
                      {"&Faktor", editLine(Id::Factor).right()},
                      {"&Datum", editLine(Id::Date)},
                      {"&Skala", dropDownList(Id::Scale)},
                      {"&Börs"_1252, comboBox(Id::Market)}};
    // The three buttons stand in the order of their ids, so that an index in period_ follows the
    // order on screen.
    const Group period{
        Id::Period,
        "Period",
        {radioButton(Id::Day, "Dag"), radioButton(Id::Week, "Vecka"), radioButton(Id::Month, "Månad"_1252)}};
    const Group shown{"Visa",
                      {checkBox(Id::Grid, "Rutnät"_1252), checkBox(Id::Volume, "Volym").disabled(),
                       checkBox(Id::Fee, "Courtage (%):").with(Style::TextLeft),
                       checkBox(Id::Rate, "Ränta:"_1252).with(Style::TextLeft)}};
    return {"Alla kontroller",
            Column{Row{fields, Column{period, shown}},
                   Row{listBox(Id::Shares).lines(5).sorted(), multiListBox(Id::Chosen).lines(5)},
                   editBox(Id::Notes).lines(3).wrapped(), scrollBar(Id::Bar, false), divider(),
                   Row{drawnButton(Id::Zoom, 28, 28), pushButton(Id::Ask, "F&råga..."_1252), stretch(),
                       okButton(), cancelButton()}},
            DialogTemplate::Resizable};
}

// The base class gets the template first, and only then are the members built, each with the Id of
// one control and a pointer to this dialog. A member whose Id is absent from controlsTemplate()
// would have no control to stand for.
class ControlsDialog : public VDialog {
public:
    // The body runs when all the members exist, so it can fill the controls in any order between
    // them. Within one list the items go in before the selection, as an index means nothing until
    // there are items.
    explicit ControlsDialog(VWindow* owner) : VDialog(controlsTemplate(), owner) {
        name_.setText("Åkerströms Räkneverk"_1252);
        date_.setTime(Time::date(2024, 6, 14));
        scale_.setItems(std::vector<std::string>{"Linjär"_1252, "Logaritmisk"});
        scale_.selectIndex(0);
        market_.setText("Stockholm");
        grid_.setChecked(true);
        volume_.addToolTip("Volym i staplar");
        // This is an index within the group, not an Id: 1 is the second of the three buttons.
        period_.setSelectedIndex(1);
        shares_.setItems(shareNames());
        shares_.selectIndex(1);
        chosen_.setItems(shareNames());
        chosen_.setSelected(0, true);
        chosen_.setSelected(2, true);
        notes_.setText("Köp när kursen skär medelvärdet underifrån.\r\nSälj på styrka."_1252);
        bar_.setPosition(3000);
        zoom_.setPicture(zoomIcon());
        zoom_.addToolTip("Zooma in");
    }

private:
    // Asks three questions, one after the other, and treats a missing answer differently each
    // time. Without a text the name stays as it is; without a choice the list goes to its first
    // entry, not to the one selected before; and the last question ticks the grid box if any
    // answer came, whatever flags it holds.
    void askEverything() {
        name_.setText(XGetValueDialog::askText(this, "Ange namn", name_.getText()).value_or(name_.getText()));
        shares_.selectIndex(XGetValueDialog::askChoice(this, "Ange objekt", shareNames()).value_or(0));
        grid_.setChecked(XGetValueDialog::askFlags(this, "Ange objekt", shareNames(), 5).has_value());
    }

    VEditLine name_{Id::Name, this};
    IntLine length_{Id::Length, this, "%d", {1, 200}, 20};
    // The callback reaches length_ through this when it is called, and adds the direction to the
    // value then in the field: 20 with a direction of -1 becomes 19.
    SpinButton spin_{Id::Spin, this,
                     [this](int direction) { length_.setValue(length_.value() + direction); }};
    FloatLine factor_{Id::Factor, this, "%.2f", {0, 10}, 1.5F, 0.1F};
    XTimeLine date_{Id::Date, this};
    VComboBox scale_{Id::Scale, this};
    VComboBox market_{Id::Market, this};
    VCheckBox grid_{Id::Grid, this};
    VCheckBox volume_{Id::Volume, this};
    VCheckBox fee_{Id::Fee, this};
    // Covers the ids from Id::Day on, three in all. A further radio button needs a new count here
    // as well as its place in the enum and the template.
    VExclusiveGroup period_{Id::Period, Id::Day, 3, this};
    VListBox shares_{Id::Shares, this};
    XMultiListBox chosen_{Id::Chosen, this};
    VEditBox notes_{Id::Notes, this};
    VScrollBar bar_{Id::Bar, this};
    VPicButton zoom_{Id::Zoom, this};
    // The lambda holds a bare this, which is sound because the button is a member and goes away
    // together with the dialog.
    VPushButton ask_{Id::Ask, this, [this] { askEverything(); }};
};

/// A grid and an editor, with a sash between them.
class TableDocument : public VMdiView {
public:
    // The table hangs between the top of the document and the sash, the editor between the sash
    // and the bottom. Both are tied to sash_, so moving it makes one larger and the other smaller.
    // The four attachments must be in place before layoutChildren() applies them.
    TableDocument(const VFrame& frame, VMdiAppView& application)
        : VMdiView(frame, application, 0, "Kurslista") {
        setIcon(zoomIcon());
        editor_.setFont({"Courier New", 9});
        editor_.setText("BEGIN\r\n  medel := MAV(Close, 20);\r\nEND;");
        attach(table_, Edge::Top, AttachTo::Parent);
        attach(table_, Edge::Bottom, AttachTo::OppositeEdge, 0, &sash_);
        attach(editor_, Edge::Top, AttachTo::OppositeEdge, 0, &sash_);
        attach(editor_, Edge::Bottom, AttachTo::Parent);
        layoutChildren();
    }

private:
    // The row headers are 120 wide and the column titles 24 high, so the cells begin at (120, 24).
    VTableView table_{quoteTable(), VFrame::whole(), this, 120, 24};
    // Lies at height 210 at first and is 5 thick; the frames of the table and the editor are then
    // fitted to it by the attachments.
    VSash sash_{{0, 210, VFrame::fraction(10000), 5}, this};
    VTextEditor editor_{VFrame::whole(), this, Style::VScroll};
};

// Paints the samples afresh at each paint call and keeps no picture of them. Typed characters end
// up in the title, which shows that the keyboard reaches this view.
class DrawingDocument : public VMdiView {
public:
    DrawingDocument(const VFrame& frame, VMdiAppView& application)
        : VMdiView(frame, application, 0, "Ritprov") {
        // The point (10, 10) is the centre of the circle in zoomIcon(), so the two must change
        // together.
        setCursor({zoomIcon(), {10, 10}});
        showCaret({4, 4}, 14);
    }

    // Claims every key by returning true, also those that change nothing. A character of 0 stands
    // for a key without one, and is kept out of the title.
    bool keyDown(KeyCode /*key*/, char character) override {
        if (character != 0)
            setTitle(getTitle() + character);
        return true;
    }

    bool paint() override {
        // The port lives only as long as this if statement, and nothing is drawn when it can't be
        // attached.
        if (VPort port; port.attach(*this))
            drawSamples(port);
        return true;
    }
};

/// The choosers, and the popups that the desktop has a say in.
void addPopupMenu(VMdiAppView& application, VPopupWindow& palette) {
    // The font sits behind a shared pointer so that copies of this lambda share one font, and so
    // that the const call operator can still change it. The next visit to the chooser therefore
    // starts from the font last picked.
    const auto pickFont = [&, font = std::make_shared<VFont>("Times New Roman", 12)] {
        if (chooseFont(*font, &application))
            application.setTitle(font->faceName() + ' ' + std::to_string(font->getPointSize()));
    };
    // A key from the menu is a colour, except otherColourKey, which leads on to the full chooser.
    // Leaving either of them without a choice makes key empty, and the palette then keeps its
    // background.
    const auto pickColour = [&] {
        // Read before the menu opens, so that the menu appears where the mouse was at the call.
        const VLocation place = cursorPosition();
        std::optional<int> key = colourMenu().popup(&application, place, colours::Red);
        if (Colour other = colours::Red; key == otherColourKey)
            key = chooseColour(other, &application) ? std::optional<int>(other) : std::nullopt;
        if (key)
            palette.setBackground(VBrush(static_cast<Colour>(*key)));
    };
    // The message box appears only if a path came back; a dialog left without one ends quietly.
    const auto pickFile = [&] {
        if (const auto path = XGetValueDialog::askObjectListFile(&application, {}, "ny.qxs", true))
            messageBoxes().show({.text = *path, .caption = "Vald fil", .style = {}});
    };
    // The actions are kept for later and refer to application and palette, so both objects must
    // outlive the menu's use. In main() they do, as both are locals that last until run() has
    // returned.
    application.menuBar().addSubMenu("&Prova").addEntries({
        {.label = "&Teckensnitt...", .action = pickFont},
        {.label = "&Kulör..."_1252, .action = pickColour},
        {.label = "&Fil...", .action = pickFile},
        {.label = "&Palett", .action = [&] { palette.show(!palette.isShown()); }},
    });
}

}  // namespace
}  // namespace morvalen::gallery

// The locals are destroyed in reverse order, first the dialog, then the palette, then the
// application, so no owner goes before what it owns.
int main() {
    using namespace morvalen;
    VMdiAppView application({20, 20, 1100, 700});
    application.setTitle("Galleri");
    new gallery::TableDocument({0, 0, 620, 330}, application);
    new gallery::DrawingDocument({0, 335, 620, 330}, application);
    // Starts hidden; the menu entry for the palette shows and hides it in turn.
    VPopupWindow palette({700, 560, 90, 120}, &application,
                         Style::Border | Style::Hidden | Style::NeverActive);
    gallery::addPopupMenu(application, palette);
    application.addMenu(application.client().makeWindowMenu());
    application.show();

    // Must stay in scope until run() returns, since show() only puts the dialog up and the message
    // loop does the rest.
    gallery::ControlsDialog controls(&application);
    controls.setPosition(680, 70);
    controls.show();
    return VNotifier::instance().run();
}
