/*
 * Runs the parameter form, the colour and line type menus and the presentation chooser the way a
 * user would, then checks what they leave in the model, the settings and the message list. A modal
 * window holds its caller until it closes, so a test first queues its steps or answers and only
 * then makes the call that opens the window. Rows of the form are addressed by position, while
 * their values reach the model through number codes. The model store and the presentation library
 * outlive a single test, so tests that replace or fill them put them back or destroy them at the
 * end.
 */
#include "DialogTest.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/form/PBlockForm.h"
#include "app/dialogs/styles/XSpecButton.h"
#include "app/dialogs/styles/XSpecMenu.h"
#include "app/models/dialogs/ModelForm.h"
#include "app/models/dialogs/SelectPres.h"
#include "app/models/library/XPresentationFile.h"
#include "foundation/core/parameters/ModelStore.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

// Positions of the visible rows, counted from 0, not of the blocks "a" to "k". The sample has
// eleven blocks but shows ten rows, because "c" and "d" share position 2: dates show "d", intraday
// shows "c". The order must therefore follow the blocks below, with Item at 3 and Group at 9.
enum Row { Length, Factor, Start, Item, List, Kind, Ink, Line, Switch, Group };

// A model in which a value occurs twice: as a coded field such as ("Length", 10, ...) and as the
// "Value" of the row whose "FPNum" is that code. The code links the two, not the name. Code 10
// also occurs inside "Deep", and code 20 only there, so the tests can see that nested blocks are
// written too. "EnFPNum" does the same for a row's check box.
ParameterBlock sampleModel() {
    return ParameterBlock::fromText(R"(
        ("title", STRING, "Medel") ("Intraday", 711, INT, 0)
        ("Length", 10, INT, 21) ("Factor", 11, FLOAT, 1.5) ("FactorOn", 12, INT, 1)
        ("Start", 13, TIME, "2020-01-01") ("Item", 14, STRING, "ALFA") ("List", 15, STRING, "a.qxs")
        ("Kind", 16, STRING, "Enkel") ("Ink", 17, STRING, "255") ("Line", 18, STRING, "0")
        ("Switch", 19, INT, 0) ("Deep", PARAMETERBLOCK, [("Length", 10, INT, 21) ("Width", 20, INT, 2)])
        ("pblockForm", PARAMETERBLOCK, [
          ("a", PARAMETERBLOCK, [("Name", STRING, "Perioder") ("Type", STRING, "INT") ("Value", STRING, "21")
              ("DefaultValue", STRING, "10") ("LowLimit", STRING, "1") ("HiLimit", INT, 500) ("FPNum", INT, 10)])
          ("b", PARAMETERBLOCK, [("Name", STRING, "Faktor") ("Type", STRING, "FLOAT") ("Value", STRING, "1.5")
              ("Enable", INT, 1) ("DefaultEnable", INT, 0) ("FPNum", INT, 11) ("EnFPNum", INT, 12)])
          ("c", 712, PARAMETERBLOCK, [("Name", STRING, "Minuter") ("Type", STRING, "INT") ("Value", STRING, "5")])
          ("d", 713, PARAMETERBLOCK, [("Name", STRING, "Start") ("Type", STRING, "TIME")
              ("Value", STRING, "2020-01-01") ("FPNum", INT, 13)])
          ("e", PARAMETERBLOCK, [("Name", STRING, "Objekt") ("Type", STRING, "ICODE") ("Value", STRING, "ALFA")
              ("FPNum", INT, 14)])
          ("f", PARAMETERBLOCK, [("Name", STRING, "Lista") ("Type", STRING, "SET") ("Value", STRING, "a.qxs")
              ("FPNum", INT, 15)])
          ("g", PARAMETERBLOCK, [("Name", STRING, "Typ") ("Type", STRING, "DDLIST") ("Value", STRING, "Enkel")
              ("FPNum", INT, 16) ("Alternatives", PARAMETERBLOCK, [("0", STRING, "Enkel") ("1", STRING, "Viktad")])])
          ("h", PARAMETERBLOCK, [("Name", STRING, "Kulör") ("Type", STRING, "colour") ("Value", STRING, "255")
              ("FPNum", INT, 17)])
          ("i", PARAMETERBLOCK, [("Name", STRING, "Linje") ("Type", STRING, "LineType") ("Value", STRING, "0")
              ("FPNum", INT, 18)])
          ("j", PARAMETERBLOCK, [("Name", STRING, "Visa") ("Type", STRING, "CHECK") ("Enable", INT, 0)
              ("EnFPNum", INT, 19)])
          ("k", PARAMETERBLOCK, [("Name", STRING, "Band") ("Type", STRING, "SUBBLOCK") ("Sub Block", PARAMETERBLOCK, [
              ("a", PARAMETERBLOCK, [("Name", STRING, "Bredd") ("Type", STRING, "INT") ("Value", STRING, "2")
                  ("FPNum", INT, 20)])])])
        ]))"_1252);
}

// Holds one model and opens its form. The fixture is built anew for each test, so changes to the
// model do not leak into the next one.
class ParameterForm : public DialogTest {
protected:
    // Gives true when the form was accepted with OK and false when it was cancelled. The step must
    // close the form itself, by a button or a key, or the call would not return.
    bool run(std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        // The block is dereferenced without a test, so a model put in place of the sample needs a
        // "pblockForm" block as well.
        return runModelForm(*model.block("pblockForm"), nullptr, model);
    }
    static ControlId entry(int row) { return PBlockForm::entryId(row); }

    ParameterBlock model = sampleModel();
};

// Changes each visible row in its own way, then compares the whole model. Nothing is looked up in
// the model until OK has closed the form.
TEST_F(ParameterForm, WritesEveryKindOfEntryIntoTheModel) {
    EXPECT_TRUE(run([&](VDialog& form) {
        EXPECT_EQ(form.getTitle(), "Medel");
        EXPECT_TRUE(user.hasFocus(form, okId));
        EXPECT_FALSE(user.isEnabled(form, PBlockForm::Id::Save));
        user.enter(form, entry(Length), "50");
        // A decimal comma is accepted; the model gets 2.25.
        user.enter(form, entry(Factor), "2,25");
        // Six digits are read as year, month and day. The tab moves the focus away, and the entry
        // then shows the full date.
        user.enter(form, entry(Start), "230105\t");
        EXPECT_EQ(user.textOf(form, entry(Start)), "2023-01-05");
        // Queued before the click, because the click on the browse button does not return until
        // the chooser is closed. The row shows the chosen name, while the model gets the code
        // "OST".
        user.whenDialog(
            [&](VDialog& chooser) { user.doubleClickItem(chooser, GetVpr::Id::Names, "Östan"_1252); });
        user.click(form, PBlockForm::browseId(Item));
        EXPECT_EQ(user.textOf(form, entry(Item)), "Östan"_1252);
        user.answerFile("/sets/b.qxs");
        user.click(form, PBlockForm::browseId(List));
        user.choose(form, entry(Kind), "Viktad");
        // The menu starts on the current colour, 255, which is red. Two entries up is blue, stored
        // as 16711680, which is 255 shifted left by 16 bits.
        whenSpecMenu({Key::Up, Key::Up, Key::Enter});
        user.click(form, entry(Ink));
        // One step up from line type 0 wraps round to the last one, 6.
        whenSpecMenu({Key::Up, Key::Enter});
        user.click(form, entry(Line));
        user.click(form, PBlockForm::checkId(Switch));
        // The group row opens a form of its own, where rows count from 0 again. The return key
        // accepts it, and 7 ends up under code 20 inside "Deep".
        user.whenDialog([&](VDialog& nested) {
            EXPECT_EQ(nested.getTitle(), "Band");
            user.enter(nested, entry(0), "7\r");
        });
        user.click(form, entry(Group));
        // Unticking the row disables its entry but does not discard the number: the model gets
        // "FactorOn" 0 and still takes 2.25 as "Factor".
        user.click(form, PBlockForm::checkId(Factor));
        EXPECT_FALSE(user.isEnabled(form, entry(Factor)));
        user.click(form, okId);
    }));
    // The form block is empty in the expected text, so its contents are left out of the comparison
    // on both sides. Both fields with code 10 must read 50, the outer one and the one in "Deep".
    EXPECT_EQ(test::outline(model, {"pblockForm"}), test::outline(ParameterBlock::fromText(R"(
        ("title", STRING, "Medel") ("Intraday", 711, INT, 0)
        ("Length", 10, INT, 50) ("Factor", 11, FLOAT, 2.25) ("FactorOn", 12, INT, 0)
        ("Start", 13, TIME, "2023-01-05") ("Item", 14, STRING, "OST") ("List", 15, STRING, "/sets/b.qxs")
        ("Kind", 16, STRING, "Viktad") ("Ink", 17, STRING, "16711680") ("Line", 18, STRING, "6")
        ("Switch", 19, INT, 1) ("Deep", PARAMETERBLOCK, [("Length", 10, INT, 50) ("Width", 20, INT, 7)])
        ("pblockForm", PARAMETERBLOCK, []))"),
                                                                  {"pblockForm"}));
    // The form block is updated along with the coded fields, so a form opened again starts from
    // the new values.
    EXPECT_EQ(test::blockAt(model, "pblockForm/a").textOr("Value"), "50");
    EXPECT_EQ(test::blockAt(model, "pblockForm/b").intOr("Enable", -1), 0);
}

// The focus starts on OK, so the first tab leads to Cancel. Save does not appear in the order
// because it is disabled for this model. The Factor row takes two stops, its check box before its
// entry.
TEST_F(ParameterForm, IsBoldAndTabGoesFromItsButtonsToItsRows) {
    EXPECT_FALSE(run([&](VDialog& form) {
        EXPECT_TRUE(user.isBold(form, okId));
        EXPECT_TRUE(user.isBold(form, entry(Length)));
        const ControlId order[] = {cancelId,      ControlId(PBlockForm::Id::Defaults), helpId,
                                   entry(Length), PBlockForm::checkId(Factor),         entry(Factor)};
        for (const ControlId next : order) {
            user.type("\t");
            EXPECT_TRUE(user.hasFocus(form, next)) << next.value;
        }
        user.click(form, cancelId);
    }));
}

// Defaults only fills the form: Length shows its "DefaultValue" 10 in place of 21, and
// "DefaultEnable" 0 unticks Factor. Since the model is written on OK, cancelling must leave it
// equal to a fresh sample.
TEST_F(ParameterForm, DefaultsFollowedByCancelChangeNothing) {
    EXPECT_FALSE(run([&](VDialog& form) {
        user.click(form, PBlockForm::Id::Defaults);
        EXPECT_EQ(user.textOf(form, entry(Length)), "10");
        EXPECT_FALSE(user.isChecked(form, PBlockForm::checkId(Factor)));
        user.click(form, cancelId);
    }));
    EXPECT_TRUE(model.isEqual(sampleModel()));
}

TEST_F(ParameterForm, RefusesWhatIsNoValueForItsRow) {
    // Length allows 1 to 500, so 0 and 501 lie just outside, and 2.5 is no whole number. 1x has a
    // trailing letter, 1e40 exceeds the range of a float, and February has no 30th.
    const std::pair<Row, const char*> cases[] = {{Length, "0"},  {Length, "501"},  {Length, "2.5"},
                                                 {Factor, "1x"}, {Factor, "1e40"}, {Start, "2023-02-30"}};
    for (const auto& [row, typed] : cases) {
        // The bindings are captured under names of their own, since a C++17 lambda cannot capture
        // structured bindings directly.
        EXPECT_FALSE(run([&, row = row, typed = typed](VDialog& form) {
            user.enter(form, entry(row), typed);
            user.click(form, okId);
            // A refused OK keeps the form open and puts the focus on the faulty row, so Escape is
            // still needed to leave.
            EXPECT_TRUE(user.hasFocus(form, entry(row)));
            user.press(Key::Escape);
        }));
        // Taking the messages also empties the list, so each round counts only its own.
        EXPECT_EQ(app.world.takeMessages().size(), 1U) << typed;
    }
    EXPECT_TRUE(model.isEqual(sampleModel()));
}

// Fields 703 and 704 are checked against each other, beyond the check of each row by itself. A new
// start of 2022-03-01 lies after the old end of 2021-01-01; the form stays open, and the focus
// goes to the end date although the start was the one edited.
TEST_F(ParameterForm, RefusesAPeriodThatEndsBeforeItBegins) {
    model = ParameterBlock::fromText(R"(
        ("StartDate", 703, TIME, "2020-01-01") ("StopDate", 704, TIME, "2021-01-01")
        ("pblockForm", PARAMETERBLOCK, [
          ("a", PARAMETERBLOCK, [("Name", STRING, "Från och med") ("Type", STRING, "TIME")
              ("Value", STRING, "2020-01-01") ("FPNum", INT, 703)])
          ("b", PARAMETERBLOCK, [("Name", STRING, "Till och med") ("Type", STRING, "TIME")
              ("Value", STRING, "2021-01-01") ("FPNum", INT, 704)])
        ]))"_1252);
    EXPECT_TRUE(run([&](VDialog& form) {
        user.enter(form, entry(0), "2022-03-01");
        user.click(form, okId);
        EXPECT_TRUE(user.hasFocus(form, entry(1)));
        EXPECT_THAT(app.world.takeMessages(),
                    ElementsAre("Till och med: Ange ett datum från och med 2022-03-01."_1252));
        user.enter(form, entry(1), "2022-03-01");  // a period of one day
        user.click(form, okId);
    }));
    EXPECT_EQ(model.timeOr("StopDate"), Time::date(2022, 3, 1));
}

// With "Intraday" set, block "c" takes the place of "d", so position 2 shows the 5 minutes and the
// rows after it keep their numbers. The Item row shows the name "Alfa" for the stored code "ALFA".
TEST_F(ParameterForm, AnIntradayModelHasItsIntervalInPlaceOfDates) {
    model.setInt("Intraday", 1);
    run([&](VDialog& form) {
        EXPECT_EQ(user.textOf(form, entry(Start)), "5");
        EXPECT_EQ(user.textOf(form, entry(Item)), "Alfa");
        user.click(form, helpId);
        user.click(form, cancelId);
    });
    EXPECT_THAT(user.helpRequests(), ElementsAre(1013));
}

// Codes do not simply map to themselves: 301 and 341 both give 300, while 311 and 342 stay as they
// are. Code 1 gives 1013, the context the intraday form asks for without any "HelpCode".
TEST(FormHelp, FollowsTheModelsHelpCode) {
    const std::pair<int, int> cases[] = {{1, 1013}, {-1, -2}, {301, 300}, {311, 311}, {341, 300}, {342, 342}};
    for (const auto& [code, context] : cases) {
        ParameterBlock model;
        model.setInt("HelpCode", code);
        EXPECT_EQ(formHelpContext(model), context);
    }
}

TEST_F(ParameterForm, SavesAStoredModelAndSaysWhenItCannot) {
    // Saves and then cancels, so whatever is found in the store was put there by Save and not by
    // OK.
    const auto save = [&](VDialog& form) {
        user.enter(form, entry(Length), "33");
        user.click(form, PBlockForm::Id::Save);
        user.click(form, cancelId);
    };
    // The plain sample opens with Save disabled; given this flag, a kind and a name, it can be
    // saved.
    model.setInt("NoUserModel", 1);
    model.kind(1);
    model.setName("Medel");
    EXPECT_FALSE(run(save));
    // Builds a block from kind and name, which reads the stored model back. The form itself
    // returned false, so saving does not depend on accepting the form.
    EXPECT_EQ(ParameterBlock(1, "Medel").intOr("Length"), 33);
    EXPECT_THAT(app.world.takeMessages(), IsEmpty());

    // Takes the store away so that saving must fail, and keeps the old one. It has to be installed
    // again, because later tests share it.
    ModelStore* store = ModelStore::install(nullptr);
    run(save);
    ModelStore::install(store);
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("Kunde inte spara Medel"));
}

// The model refers to a presentation that the library does not hold, so Save is enabled but fails,
// and the message names it as "name - category".
TEST_F(ParameterForm, SaysWhenThePresentationIsGone) {
    model = test::samplePresentation()->createModelSpec();
    model.setText("PresName", "Borta");
    model.setText("PresCat", "Test");
    run([&](VDialog& form) {
        user.click(form, PBlockForm::Id::Save);
        user.click(form, cancelId);
    });
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("Kunde inte spara Borta - Test"));

    // The value is 0 and Save is disabled all the same: it is the presence of "NoSave" that
    // counts.
    model.setInt("NoSave", 0);
    run([&](VDialog& form) {
        EXPECT_FALSE(user.isEnabled(form, PBlockForm::Id::Save));
        user.click(form, cancelId);
    });
    // The library is a single shared instance; without this the next test would meet what this one
    // left.
    XPresentationFile::destroyInstance();
}

using SpecMenu = DialogTest;

TEST_F(SpecMenu, OpensWithTheCurrentEntryUnderThePointAndFollowsTheMouse) {
    // Opens the colour menu on red at (200, 300) and clicks at a point given relative to the menu.
    const auto clickAt = [&](VLocation point) {
        setCursorPosition({0, 0});  // away from the menu, which would otherwise mark the entry under it
        // Posted before the menu opens, as popup returns only after a choice. The closure runs
        // while the menu is the modal view.
        VNotifier::post([&, point] {
            VWindow& menu = *VNotifier::instance().modalView();
            // Red is the fifth entry, so the menu starts four entry heights above the point, which
            // puts the red one right at it.
            EXPECT_EQ(menu.getWindowRect().top, 300 - 4 * XSpecMenu::entryHeight);
            EXPECT_EQ(user.pixel(menu, {25, 4 * XSpecMenu::entryHeight + 8}), colours::Red);
            // The marked row has a black frame on the grey gap around it; the others have none.
            EXPECT_EQ(user.pixel(menu, {25, 4 * XSpecMenu::entryHeight}), colours::Black);
            // The gap below the marked row belongs to its frame, and so is black like the gap
            // above it. The gap at row 3 lies beyond the frame and stays grey.
            EXPECT_EQ(user.pixel(menu, {25, 5 * XSpecMenu::entryHeight}), colours::Black);
            EXPECT_EQ(user.pixel(menu, {25, 3 * XSpecMenu::entryHeight}), colours::LightGrey);
            user.click(menu, point);
        });
        return colourMenu().popup(nullptr, {200, 300}, colours::Red);
    };
    // The first row is green. The same height further to the right, at x = 80, chooses nothing.
    EXPECT_EQ(clickAt({25, 8}), colours::Green);
    EXPECT_EQ(clickAt({80, 8}), std::nullopt);

    // Down from the last line type, 6, wraps round to 0.
    whenSpecMenu({Key::Down, Key::Enter});
    EXPECT_EQ(lineTypeMenu().popup(nullptr, {}, 6), 0);
    whenSpecMenu({Key::Down, Key::Escape});
    EXPECT_EQ(lineTypeMenu().popup(nullptr, {}), std::nullopt);
}

TEST_F(SpecMenu, OpenedUnderTheMouseMarksTheEntryUnderIt) {
    // The red entry, fifth of the colours, is placed under the point, so the mouse is over the blue one.
    const VLocation point{200, 300};
    // The menu starts at 300 - 4 entry heights, so this point lies 2 entry heights and 8 pixels
    // into it, in the third row. The return key then takes blue without any arrow key.
    setCursorPosition({point.x + 25, point.y - 2 * XSpecMenu::entryHeight + 8});
    whenSpecMenu({Key::Enter});
    EXPECT_EQ(colourMenu().popup(nullptr, point, colours::Red), colours::Blue);

    // With the mouse elsewhere, the current colour is marked and the same key gives red.
    setCursorPosition({0, 0});
    whenSpecMenu({Key::Enter});
    EXPECT_EQ(colourMenu().popup(nullptr, point, colours::Red), colours::Red);
}

TEST_F(SpecMenu, ButtonsDrawTheirColourOrLineType) {
    enum Id { Ink = 100, Line };
    VDialog form(DialogTemplate{"", dlg::Column{dlg::specButton(Ink), dlg::specButton(Line)}}, nullptr);
    XSpecButton ink(Ink, &form, XSpecButton::Kind::Colour);
    XSpecButton line(Line, &form, XSpecButton::Kind::LineType);
    form.show();
    ink.setValue(static_cast<int>(colours::Red));
    ink.takeFocus();
    EXPECT_EQ(user.pixel(ink, {40, 11}), colours::Red);
    EXPECT_EQ(user.pixel(ink, {2, 11}), colours::Black) << "a wide frame while it has the focus";

    const Colour paper = systemColour(SystemColour::Window);
    const int middle = line.getClientRect().centre().y;
    // The pixels of the middle row, and of the rows next to it, from x = 10 to 29.
    const auto rows = [&] {
        // One string of 20 characters for each row of pixels, above, centre and below, with '#'
        // for black and '.' for anything else.
        std::array<std::string, 3> seen;
        for (int row = 0; row < 3; ++row)
            for (int x = 10; x < 30; ++x)
                seen[row] += user.pixel(line, {x, middle + row - 1}) == colours::Black ? '#' : '.';
        return seen;
    };
    // Type 0 is one pixel thick, type 2 also fills the rows above and below it, and type 4 has
    // gaps along its centre.
    const struct {
        int type;
        bool wide;
        bool dotted;
    } cases[] = {{0, false, false}, {2, true, false}, {4, false, true}};
    for (const auto& [type, wide, dotted] : cases) {
        line.setValue(type);
        const auto [above, centre, below] = rows();
        EXPECT_EQ(above == std::string(20, '#'), wide) << type;
        EXPECT_EQ(below == std::string(20, '#'), wide) << type;
        EXPECT_EQ(centre.find('.') != std::string::npos, dotted) << type << " " << centre;
        // Without this, a line that was not drawn at all would pass as a dotted one.
        EXPECT_NE(centre.find('#'), std::string::npos) << type;
    }
    EXPECT_EQ(user.pixel(line, {0, 0}), paper) << "no frame without the focus";
    line.takeFocus();
    EXPECT_EQ(user.pixel(line, {0, 0}), colours::Black);
}

// The first call gets no answer and counts as cancelled, so it must not even create the "CustCols"
// block.
TEST_F(SpecMenu, KeepsTheCustomColoursOnlyAfterAChoice) {
    ParameterBlock& defaults = app.context.defaultsBlock();
    EXPECT_EQ(chooseCustomColour(nullptr, colours::Red), std::nullopt);
    EXPECT_FALSE(defaults.contains("CustCols"));

    defaults.addBlock("CustCols").setInt("2", 0x123456);
    // Up from a colour that is not in the menu, then the return key, reaches the entry that opens
    // the colour dialog; its answer is queued next.
    whenSpecMenu({Key::Up, Key::Enter});
    user.answerColour(0x405060);
    EXPECT_EQ(chooseColourFromMenu(nullptr, {}, 0x010203), 0x405060U);
    // The colour the menu was opened with is now first among the custom colours, and the one kept
    // under "2" has moved to "15".
    EXPECT_EQ(defaults.block("CustCols")->intOr("1"), 0x010203);
    EXPECT_EQ(defaults.block("CustCols")->intOr("15"), 0x123456);
}

using PresentationChooser = DialogTest;

TEST_F(PresentationChooser, ListsACategoryAndRefusesABadName) {
    XPresentationFile& library = XPresentationFile::instance();
    ASSERT_TRUE(library.savePresentation(*test::samplePresentation(), "Trend", "Band"));
    ASSERT_TRUE(library.savePresentation(*test::samplePresentation(), "Trend", "Bred"));
    ASSERT_TRUE(library.savePresentation(*test::samplePresentation(), "Annat", "Prov"));

    user.whenDialog([&](VDialog& dialog) {
        // The chooser opens on "Annat", although "Trend" was saved first.
        EXPECT_THAT(user.itemsOf(dialog, SelectPres::Id::Presentations), ElementsAre("Prov"));
        user.choose(dialog, SelectPres::Id::Category, "Trend");
        // The list takes several lines, and the one clicked last gives the name.
        user.choose(dialog, SelectPres::Id::Presentations, "Band");
        // With Ctrl, Band stays selected beside Bred, so the first selected item and the name
        // field differ here.
        user.choose(dialog, SelectPres::Id::Presentations, "Bred", Key::Ctrl);
        EXPECT_EQ(user.selectedItemOf(dialog, SelectPres::Id::Presentations), "Band");
        EXPECT_EQ(user.textOf(dialog, SelectPres::Id::Name), "Bred");
        user.choose(dialog, SelectPres::Id::Presentations, "Band");
        user.click(dialog, okId);
    });
    const auto chosen = selectPresentation(nullptr, "Ny");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(formatPresentationTitle(chosen->name, chosen->category), "Band - Trend");

    // The proposed name contains the " - " that joins name and category in a title. OK refuses it
    // with the first message; the second follows, and the call gives no choice.
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, okId); });
    EXPECT_FALSE(selectPresentation(nullptr, "A - B"));
    EXPECT_THAT(app.world.takeMessages(),
                ElementsAre(HasSubstr("Ogiltigt namn."), "Ogiltigt presentationsnamn."));
    XPresentationFile::destroyInstance();
}

}  // namespace
}  // namespace morvalen
