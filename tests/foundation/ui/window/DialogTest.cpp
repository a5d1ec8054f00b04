/*
 * Drives dialogs and controls as a user would and checks what the program hears, reads back and
 * sees on the screen. Most tests share a fixture that shows a top window and builds a dialog from
 * one template; controls then bind to the template's entries by id, or are made straight from a
 * frame. Because a modal run does not return until the dialog ends, the user's actions are handed
 * to `whenDialog` beforehand and the result is checked afterwards. Warnings and help requests are
 * collected by the world and the user, so tests compare them as lists. Appearance is checked
 * through pixels, scroll bars and grabbed images.
 */
#include <gmock/gmock.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "foundation/ui/controls/VGroup.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/dialog/VInput.h"
#include "foundation/ui/draw/VFont.h"
#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/plainqt/CaptionRoom.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Path.h"
#include "support/World.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values run on from Name = 100, which makes Day, Week and Month 103, 104 and 105. Tests bind
// the three radio buttons as a group by naming Day and a count of 3, so these must stay adjacent
// and in this order.
enum class Id { Name = 100, Code, Period, Day, Week, Month, Log, Notes, Shares, Market, More };

// The order of the rows is what Tab follows, and several tests depend on it: Code comes right
// before the radio buttons, and the Log box right after them. "Fler" has no mnemonic here, so a
// test that needs one builds a dialog of its own.
DialogTemplate sampleTemplate() {
    using namespace dlg;
    return {"Prov",
            Column{Form{{"&Namn:", editLine(Id::Name)}, {"&Kod:", editLine(Id::Code)}},
                   Group{Id::Period,
                         "Period",
                         {radioButton(Id::Day, "Dag"), radioButton(Id::Week, "Vecka"),
                          radioButton(Id::Month, "Mer")}},
                   checkBox(Id::Log, "&Log"), editBox(Id::Notes), multiListBox(Id::Shares).sorted(),
                   dropDownList(Id::Market).sorted(), pushButton(Id::More, "Fler"), okCancelHelpButtons()}};
}

// The members are built in the order they are declared and destroyed in reverse. The dialog is
// given the address of `top`, and `name` that of the dialog, so each must come after the one it
// points to.
class Dialogs : public testing::Test {
protected:
    Dialogs() { top.show(); }

    test::World world{test::Defaults::None};
    test::User user;
    VAppView top{VFrame(0, 0, 600, 600)};
    VDialog dialog{sampleTemplate(), &top};
    // Binds to the template's entry instead of making a new field. The other entries stay unbound
    // unless a test binds them, and the user can still reach those by id.
    VEditLine name{Id::Name, &dialog};
};

// The cases run in order on one dialog. The last one types just a Tab before Enter, so it counts
// on the click on OK before it having left the focus there: one Tab then leads to Avbryt, and
// Enter presses that instead of the default button.
TEST_F(Dialogs, EachWayOfEndingGivesItsResult) {
    const struct {
        const char* way;
        std::function<void()> end;
        bool accepted;
    } cases[] = {
        {"Enter", [&] { user.press(Key::Enter); }, true},
        {"Escape", [&] { user.press(Key::Escape); }, false},
        {"Enter in an unbound field", [&] { user.enter(dialog, Id::Code, "A\r"); }, true},
        {"close box", [&] { user.close(dialog); }, false},
        {"OK", [&] { user.click(dialog, okId); }, true},
        {"Enter on Avbryt", [&] { user.type("\t\r"); }, false},
    };
    for (const auto& test : cases) {
        // Must be set up before the run, since `runModal` holds this thread of control until
        // something ends the dialog.
        user.whenDialog([&](VDialog&) { test.end(); });
        EXPECT_EQ(dialog.runModal(), test.accepted) << test.way;
        EXPECT_TRUE(dialog.isHidden());
    }
}

TEST_F(Dialogs, OneTallerThanTheScreenScrollsAndKeepsItsButtonsInView) {
    // The number of rows grows with the screen so that they cannot fit on it. A work area 1000
    // high gives 3 * 1000 / 20 = 150 check boxes, which would have to be under 7 pixels each to
    // find room. Their ids start at 1000, clear of those in `Id`.
    dlg::Column rows;
    for (int row = 0; row < 3 * workArea().height() / 20; ++row)
        rows.add(dlg::checkBox(ControlId(1000 + row), "Rad " + std::to_string(row)));
    rows.add(dlg::okCancelButtons());
    VDialog tall({"Lång"_1252, rows}, &top);
    // The union of two rectangles equals the outer one exactly when the inner adds nothing to it.
    // An inner reaching from 5 to 12 beside an outer from 0 to 10 gives 0 to 12, which differs.
    const auto contains = [](const VRectangle& outer, const VRectangle& inner) {
        return outer.unite(inner) == outer;
    };
    user.whenDialog([&](VDialog&) {
        EXPECT_TRUE(contains(workArea(), tall.getWindowRect()));
        for (const ControlId button : {okId, cancelId})
            EXPECT_TRUE(contains(tall.clientRectOnScreen(), VPushButton(button, &tall).clientRectOnScreen()));
        user.click(tall, okId);
    });
    EXPECT_TRUE(tall.runModal());
}

// The desktop writes the caption in its own bold title font, beside the window's icon and boxes; a dialog
// whose controls are narrower than that would have its caption cut short in the title bar.
TEST_F(Dialogs, IsWideEnoughForItsCaption) {
    // The caption is held in code page 1252 like the program's other texts, and is converted to a
    // QString for measuring.
    const std::string caption = "Inställningar för informationsläsaren"_1252;
    VDialog narrow({caption, dlg::Column{dlg::checkBox(Id::Log, "&Log"), dlg::okCancelButtons()}}, &top);
    user.whenDialog([&](VDialog&) {
        EXPECT_GE(narrow.getWindowRect().width(), ui::captionRoom(ui::toQString(caption)));
        user.click(narrow, okId);
    });
    EXPECT_TRUE(narrow.runModal());
}

TEST_F(Dialogs, TabAndMnemonicsMoveTheFocus) {
    VEditBox notes(Id::Notes, &dialog);
    VPushButton ok(okId, &dialog), more(Id::More, &dialog);
    // The typing below replaces this text instead of adding to it, which shows that the field's
    // content is selected when the dialog opens.
    name.setText("Gammal");
    user.whenDialog([&](VDialog&) {
        user.type("Åkerö\tab"_1252);
        EXPECT_EQ(name.getText(), "Åkerö"_1252);
        EXPECT_EQ(user.textOf(dialog, Id::Code), "ab");
        user.press(Key::Alt | 'N');
        EXPECT_TRUE(name.hasFocus());
        // No caption marks Z. The check that follows makes sure that the letter does not end up in
        // the field as text either.
        user.press(Key::Alt | 'Z');
        EXPECT_EQ(name.getText(), "Åkerö"_1252) << "a key that no mnemonic takes types nothing";

        // The default mark leaves OK while another push button has the focus, since Enter would
        // press that one, and returns when the focus moves to a control that is no button.
        more.takeFocus();
        EXPECT_FALSE(ok.isDefault());
        notes.takeFocus();
        EXPECT_TRUE(ok.isDefault());
        // In the edit box Tab and Enter are text, so neither moves the focus nor ends the dialog.
        // Shift+Enter breaks the line as well, and each break reads back as "\r\n".
        user.type("a\tb\rc");
        user.press(Key::Shift | Key::Enter);
        EXPECT_EQ(notes.getText(), "a\tb\r\nc\r\n");
        user.press(Key::Escape);
    });
    EXPECT_FALSE(dialog.runModal());
}

// A field shows the escapes of a name from the file system as they stand, so that what it gives back names
// the same file, and a backslash typed as a separator stays one.
TEST_F(Dialogs, AnEditLineGivesBackEveryNameThatItShows) {
    // The first four are names as the file system holds them, one with a backslash inside the name
    // and one whose bytes are not valid UTF-8. The last is ordinary text in code page 1252, where
    // the backslashes are separators.
    const std::string texts[] = {
        path::fromNative("Σ-modell.txt"), path::fromNative("日本/株.qxs"),     path::fromNative("a\\b.txt"),
        path::fromNative("\xE9t\xE9"),    "C:\\Kurser\\Köp och sälj.qxs"_1252,
    };
    for (const std::string& text : texts) {
        name.setText(text);
        EXPECT_EQ(name.getText(), text);
    }
}

// The six entries of the system's edit fields, with their texts and without keys; Qt's redo is not one.
TEST_F(Dialogs, AnEditFieldsMenuHasItsSixEntriesAndTheyWork) {
    VEditBox notes(Id::Notes, &dialog);
    name.setText("Gammal");
    notes.setText("Rad");
    dialog.show();
    // As the window system asks after a right click.
    const auto openMenuOf = [&](QWidget& receiver) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), receiver.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&receiver, &event);
        // The menu may still be open when the event has been delivered. Waiting for it to close
        // means that the chosen entry has been handled before the caller looks at the selection.
        EXPECT_TRUE(user.waitUntil([] { return !QApplication::activePopupWidget(); }));
    };
    // A separator is an action with empty text, so it appears as "" in the list and its place in
    // the menu is checked too.
    const auto labelsOfOpenMenu = [] {
        std::vector<std::string> labels;
        if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (const QAction* action : menu->actions())
                labels.push_back(ui::fromQString(action->text()));
        return labels;
    };
    const auto entries =
        ElementsAre("&Ångra"_1252, "", "Klipp ut", "Kopiera", "Klistra in", "Ta bort", "", "&Markera allt");
    // Registered before the menu is asked for, because the menu has to be read and answered while
    // it is open.
    user.whenContextMenu([&] {
        EXPECT_THAT(labelsOfOpenMenu(), entries) << "edit line";
        user.chooseMenu("Markera allt");
    });
    // Clears any selection that setting the text or showing the dialog may have left, so that the
    // one found afterwards comes from the menu's entry.
    ui::widgetOf<QLineEdit>(name)->deselect();
    openMenuOf(*ui::widgetOf<QLineEdit>(name));
    EXPECT_EQ(ui::widgetOf<QLineEdit>(name)->selectedText(), "Gammal");

    user.whenContextMenu([&] {
        EXPECT_THAT(labelsOfOpenMenu(), entries) << "edit box";
        user.chooseMenu("Markera allt");
    });
    auto* box = ui::widgetOf<QPlainTextEdit>(notes);
    // A QPlainTextEdit is a scroll area, and mouse and context menu events over its text go to the
    // viewport, not to the widget itself.
    openMenuOf(*box->viewport());
    EXPECT_EQ(box->textCursor().selectedText(), "Rad");
}

// A command may read the keys held with it, as Alt is held with the mnemonic that starts it, however briefly.
TEST_F(Dialogs, AMnemonicPressesItsButtonWhileAltIsStillDown) {
    VDialog panel({"Panel", dlg::Column{dlg::pushButton(Id::More, "&Fler"), dlg::checkBox(Id::Log, "&Log"),
                                        dlg::okCancelButtons()}},
                  &top);
    std::vector<std::string> heard;
    // Makes a callback that notes whether Alt is down at the moment it runs. `what` is captured by
    // copy because the parameter is gone by then, while `heard` is shared by both callbacks.
    const auto hear = [&](std::string what) {
        return [&heard, what](VButton&) { heard.push_back(what + (isKeyDown(Key::AltKey) ? " Alt" : "")); };
    };
    VPushButton more(Id::More, &panel, hear("Fler"));
    VCheckBox log(Id::Log, &panel);
    log.setCallback(hear("Log"));
    user.whenDialog([&](VDialog&) {
        for (const char letter : {'F', 'L'}) {
            user.holdKey(Key::AltKey);
            user.press(Key::Alt | letter);
            // Checked before Alt is let go: a button that waited for the release would not have
            // been heard yet. One entry is due after F and two after L.
            EXPECT_EQ(heard.size(), letter == 'F' ? 1U : 2U) << letter;
            user.holdKey(Key::AltKey, false);
        }
        // For a check box the mnemonic does two things, ticking it and giving it the focus.
        EXPECT_TRUE(log.isChecked());
        EXPECT_TRUE(log.hasFocus());
        user.press(Key::Escape);
    });
    EXPECT_FALSE(panel.runModal());
    EXPECT_THAT(heard, ElementsAre("Fler Alt", "Log Alt"));
}

// The group acts as one stop for Tab. From Code, Tab skips Day and lands on Week, the checked
// member with index 1; the next Tab leaves the group for the Log box instead of going to Month,
// and Shift+Tab comes back to Week.
TEST_F(Dialogs, TabbingIntoRadioButtonsLandsOnTheCheckedOne) {
    VExclusiveGroup period(Id::Period, Id::Day, 3, &dialog);
    VCheckBox log(Id::Log, &dialog);
    period.setSelectedIndex(1);
    user.whenDialog([&](VDialog&) {
        user.press(Key::Alt | 'K');
        user.press(Key::Tab);
        EXPECT_TRUE(period.member(1)->hasFocus());
        user.press(Key::Tab);
        EXPECT_TRUE(log.hasFocus());
        user.press(Key::Shift | Key::Tab);
        EXPECT_TRUE(period.member(1)->hasFocus());
        user.press(Key::Escape);
    });
    EXPECT_FALSE(dialog.runModal());
}

TEST_F(Dialogs, ArrowsGoRoundASetOfRadioButtonsThatNoGroupLooksAfter) {
    VRadioButton day(Id::Day, &dialog);
    VRadioButton week(Id::Week, &dialog);
    VRadioButton month(Id::Month, &dialog);
    std::vector<std::string> heard;
    week.setCallback([&] { heard.push_back("week"); });
    dialog.show();
    // Starting from a click on Month, Down wraps round to Day and Up wraps back to Month; Right
    // and Left do the same. The last Up goes one step, to Week.
    const struct {
        KeyCode key;
        VRadioButton& lands;
    } steps[] = {{Key::Down, day}, {Key::Up, month}, {Key::Right, day}, {Key::Left, month}, {Key::Up, week}};
    user.click(month);
    for (const auto& [key, lands] : steps) {
        user.press(key);
        EXPECT_TRUE(lands.hasFocus() && lands.isChecked()) << key;
    }
    EXPECT_FALSE(day.isChecked() || month.isChecked());
    // The steps land on Week once, at the end, so its callback must have run once.
    EXPECT_THAT(heard, ElementsAre("week"));

    // With Day disabled, the first Down goes from Week to Month and the second passes over Day and
    // wraps to Week again.
    day.enable(false);
    user.press(Key::Down);
    user.press(Key::Down);
    EXPECT_TRUE(week.hasFocus() && week.isChecked());
}

TEST_F(Dialogs, AModalDialogShieldsTheOtherWindowsAndTheirAccelerators) {
    // Counts what must not happen while the dialog runs: a click on the outside button, the
    // application's F9, and the two refused keys all raise it. It must still be 0 at the end.
    int fired = 0;
    VPushButton outside({0, 0, 80, 24}, &top, 0, "Ute");
    outside.setCallback([&] { ++fired; });
    // The notifier outlives this test, and the callback refers to a local variable, so the
    // accelerator has to be taken out again before the test ends.
    VNotifier::instance().addAccelerator(Key::F9, [&] { ++fired; });
    dialog.accelerators().add(Key::F8, [&] { dialog.endModal(); });
    // Alt+F6, which would pass to another window, and the keys that have all of its bits, are refused.
    for (const KeyCode refused : {Key::Alt | Key::F6, Key::Alt | Key::Shift | Key::F8})
        dialog.accelerators().add(refused, [&] { ++fired; });
    dialog.setHelpId(9);
    user.whenDialog([&](VDialog&) {
        user.click(outside);
        user.close(top);
        user.click(dialog, helpId);
        user.press(Key::F9);
        user.press(Key::Alt | Key::F6);
        user.press(Key::Alt | Key::Shift | Key::F8);
        // Has to come last, because the dialog's own accelerator ends the run here, with the
        // accepting result that `endModal` gives when called without an argument.
        user.press(Key::F8);
    });
    EXPECT_TRUE(dialog.runModal());
    VNotifier::instance().removeAccelerator(Key::F9);
    EXPECT_EQ(fired, 0);
    EXPECT_THAT(user.helpRequests(), ElementsAre(9));
}

TEST_F(Dialogs, NestedDialogsEndOneByOneOrAllAtQuit) {
    std::optional<std::string> answer;
    // The prompt runs inside the button's callback, so a click on the button starts a second modal
    // run within the first. A cancelled prompt gives an empty optional, which `answer` takes over.
    VPushButton more(Id::More, &dialog, [&] { answer = VInput::ask("Förval"_1252, "Namn?", &dialog); });
    user.whenDialog([&](VDialog&) {
        // Set from within the outer dialog's action, so it applies to the next dialog to open,
        // which is the prompt that the click brings up.
        user.whenDialog([&](VDialog&) { user.type("Nytt\r"); });
        user.click(more);
        EXPECT_EQ(answer, "Nytt");
        EXPECT_FALSE(dialog.runModal()) << "it is running already";

        // A quit from the innermost dialog ends both: the prompt returns without an answer, and
        // the outer run then returns false.
        user.whenDialog([&](VDialog&) { VNotifier::instance().quit(3); });
        user.click(more);
    });
    EXPECT_FALSE(dialog.runModal());
    EXPECT_EQ(answer, std::nullopt);
    // With the quit pending a new run returns at once. The application's own loop comes after it,
    // and gives back the code 3 passed to `quit`.
    EXPECT_FALSE(dialog.runModal());
    EXPECT_EQ(VNotifier::instance().run(), 3);
}

TEST_F(Dialogs, ADialogThatLosesItsOwnerOrHasNoWindowReturns) {
    auto owner = std::make_unique<VView>(VFrame::whole(), &top);
    VDialog orphan(sampleTemplate(), owner.get());
    // The owner is destroyed in the middle of the run. The run must come to an end, and count as
    // not accepted, instead of waiting for a window that is gone.
    user.whenDialog([&](VDialog&) { owner.reset(); });
    EXPECT_FALSE(orphan.runModal());

    // A template made of a name alone describes no window. Running it gives false, and a control
    // whose id is not found reads as empty text; each leaves one message, in this order.
    EXPECT_FALSE(VDialog(DialogTemplate{"TOM"}, &top).runModal());
    EXPECT_EQ(VEditLine(999, &dialog).getText(), "");
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("dialog resource TOM not found\n", "cannot locate resource control 999"));
}

// A control is looked for in the dialog that its caller names, not in whichever dialog was made last.
TEST_F(Dialogs, AControlBindsInTheDialogItNamesThoughAnotherWasMadeSince) {
    VDialog later(
        DialogTemplate{"Senare", dlg::Column{dlg::pushButton(Id::More, "Fler"), dlg::okCancelButtons()}},
        &top);
    VCheckBox log(Id::Log, &dialog);
    log.setChecked(true);
    EXPECT_TRUE(log.isChecked());
    EXPECT_THAT(world.takeMessages(), IsEmpty());

    // The later dialog holds no check box with this id, so binding fails with a message, even
    // though the first dialog has one. The id is written as its number, 106.
    VCheckBox missing(Id::Log, &later);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("cannot locate resource control " + std::to_string(static_cast<int>(Id::Log))));
}

TEST_F(Dialogs, OnlyTheUserAndAnEditLinesTextRunCallbacks) {
    std::vector<std::string> heard;
    VCheckBox log(Id::Log, &dialog, [&] { heard.push_back("log"); });
    VExclusiveGroup period(Id::Period, Id::Day, 3, &dialog);
    VEditBox notes(Id::Notes, &dialog);
    VComboBox market(Id::Market, &dialog);
    period.setCallback([&](int index) { heard.push_back("period " + std::to_string(index)); });
    market.setCallbacks([&](int index) { heard.push_back("market " + std::to_string(index)); });
    name.setChangeCallback([&] { heard.push_back("name"); });
    notes.setChangeCallback([&] { heard.push_back("notes"); });

    // Changes made by the program are silent, with one exception: setting the text of an edit line
    // runs its change callback. An edit box stays silent, so "name" is the one entry expected
    // below.
    log.setChecked(true);
    period.setSelectedIndex(1);
    notes.setText("text");
    market.addText("Oslo");
    EXPECT_EQ(market.selectedIndex(), -1);
    market.selectIndex(0);
    // The list is sorted, so this item goes in before "Oslo" and moves it from index 0 to 1. The
    // selection must follow the item and not the index.
    market.addText("Helsingfors");
    EXPECT_EQ(market.selectedText(), "Oslo");
    name.setText("x");
    // Takes the list out and leaves an empty one behind, so that what the user does next is
    // checked by itself.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("name"));

    dialog.show();
    user.click(log);
    // Week is already chosen, by the call with index 1 above, so this click reports nothing. Down
    // then gives "period 2", and Right wraps round to "period 0". The Log box was ticked before
    // its click and ends up unticked.
    user.click(dialog, Id::Week);
    user.press(Key::Down);
    user.press(Key::Right);
    user.choose(dialog, Id::Market, "Helsingfors");
    EXPECT_THAT(heard, ElementsAre("log", "period 2", "period 0", "market 0"));
    EXPECT_FALSE(log.isChecked());
    EXPECT_EQ(period.selectedIndex(), 0);
}

TEST_F(Dialogs, ListsSortInSwedishAndKeepTheirSelection) {
    VMultiListBox shares(Id::Shares, &dialog);
    std::vector<int> opened;
    shares.setCallbacks({}, [&](int index) { opened.push_back(index); });
    const std::string longName(300, 'x');
    for (const char* item : {"Öresund"_1252, "abb", "Ångpanne"_1252, "Zeta", longName.c_str()})
        shares.addText(item);
    // Å and Ö sort after Z, in that order, and case does not count, so "abb" comes first. The item
    // of 300 characters is kept in full.
    EXPECT_THAT(user.itemsOf(dialog, Id::Shares),
                ElementsAre("abb", longName, "Zeta", "Ångpanne"_1252, "Öresund"_1252));
    EXPECT_EQ(shares.findExact("ZETA"), 2);

    // Both calls add to the selection. The selected text is then that of the lowest index, 1, and
    // `selectedIndex(2)`, counted from 0, asks for a third selected item where there are two,
    // hence -1.
    shares.selectIndex(3);
    shares.selectIndex(1);
    EXPECT_EQ(shares.selectedText(), longName);
    EXPECT_EQ(shares.selectedIndex(2), -1);
    // Removing a selected item takes it out of the selection, and the other selected item moves up
    // from 3 to 2.
    shares.deleteItem(1);
    EXPECT_THAT(shares.selectedIndexes(), ElementsAre(2));

    dialog.show();
    user.choose(dialog, Id::Shares, "abb", Key::Ctrl);
    EXPECT_THAT(shares.selectedIndexes(), ElementsAre(0, 2));
    // A click alone takes an item in or out and leaves the others as they are.
    user.choose(dialog, Id::Shares, "Öresund"_1252);
    EXPECT_THAT(shares.selectedIndexes(), ElementsAre(0, 2, 3));
    user.choose(dialog, Id::Shares, "abb");
    EXPECT_THAT(shares.selectedIndexes(), ElementsAre(2, 3));
    user.doubleClickItem(dialog, Id::Shares, "Zeta");
    EXPECT_THAT(opened, ElementsAre(1));

    VListBox files({0, 0, 100, 100}, &top);
    world.write("sets/b.qxs", "");
    world.write("sets/A.QXS", "");
    world.write("sets/old/c.qxs", "");
    // Case does not matter to the pattern, so both files are found. The folder is listed in
    // brackets although its name does not match, and the file inside it is not listed.
    EXPECT_EQ(files.fillFromDirectory("sets/*.qxs", VListBox::Files | VListBox::Folders), 3);
    files.selectIndex(1);
    // Deleting the chosen item leaves nothing chosen; the choice does not pass to the item that
    // moves into its place.
    files.deleteItem(1);
    EXPECT_EQ(files.selectedIndex(), -1);
    EXPECT_EQ(files.itemText(1), "[old]");

    // A pattern is used whole, however long its folder's path.
    const std::string deep = "sets/" + std::string(45, 'q');
    world.write(deep + "/d.qxs", "");
    EXPECT_EQ(files.fillFromDirectory(deep + "/*.qxs"), 1);
    EXPECT_EQ(files.itemText(0), "d.qxs");
}

// Ctrl means nothing to a list of one choice: its chosen line stays chosen, and its callback hears only
// real changes.
TEST_F(Dialogs, CtrlLeavesTheChoiceOfAListOfOneChoiceAsAPlainClickDoes) {
    VDialog choice({"Val", dlg::Column{dlg::listBox(Id::Market), dlg::okCancelButtons()}}, &top);
    VListBox markets(Id::Market, &choice);
    std::vector<int> heard;
    markets.setCallbacks([&](int index) { heard.push_back(index); });
    for (const char* market : {"Oslo", "Helsingfors"})
        markets.addText(market);
    choice.show();
    // Each round chooses the same item twice, first plainly and then with Ctrl. The second click
    // must neither clear the choice nor be reported, so two rounds give two entries. This list is
    // not sorted, and "Helsingfors" keeps index 1.
    for (const KeyCode keys : {KeyCode(0), KeyCode(Key::Ctrl)}) {
        const std::string market = keys ? "Helsingfors" : "Oslo";
        user.choose(choice, Id::Market, market, keys);
        user.choose(choice, Id::Market, market, keys);
        EXPECT_EQ(markets.selectedText(), market) << keys;
        user.press(Key::Ctrl | Key::Space);
        EXPECT_EQ(markets.selectedText(), market) << keys;
    }
    EXPECT_THAT(heard, ElementsAre(0, 1));
}

// The file and font choosers are the toolkit's own, and so are their lists.
TEST_F(Dialogs, AListOfOneChoiceThatTheToolkitMakesKeepsItsChoiceUnderCtrl) {
    QListWidget fonts;
    fonts.addItems({"Arial", "Courier New"});
    fonts.show();
    const QPoint line = fonts.visualItemRect(fonts.item(0)).center();
    // The first click selects the line, and the second, with Ctrl on the line already selected,
    // must leave it so.
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QTest::mouseClick(fonts.viewport(), Qt::LeftButton, keys, line);
        EXPECT_TRUE(fonts.item(0)->isSelected()) << keys;
    }
}

TEST_F(Dialogs, AnEditorCountsPositionsAsItsTextDoes) {
    VTextEditor editor(VFrame::whole(), &top, Style::HScroll | Style::VScroll);
    editor.setText("ett\r\ntvå ett\nett"_1252);
    EXPECT_FALSE(editor.isModified());
    // Line ends count as two characters even where the text had a lone "\n": 5 for the first line
    // and 7 + 2 for the second make 14.
    EXPECT_EQ(editor.lineStart(2), 14);
    EXPECT_EQ(editor.lineText(1), "två ett"_1252);

    EXPECT_EQ(editor.findText("ett"), 0);
    // The search goes on after the previous match. The second line starts at 5 and its "ett" four
    // characters in, at 9. Case counts, so "Ett" is not found.
    EXPECT_EQ(editor.findText("ett"), 9);
    EXPECT_EQ(editor.selection(), (TextRange{9, 12}));
    EXPECT_EQ(editor.lineFromPosition(9), 1);
    EXPECT_EQ(editor.findText("Ett"), -1);

    editor.undo();
    EXPECT_THAT(world.takeMessages(), ElementsAre("Warning: Cannot undo last change"));
    // Replacing begins at the caret, so with the caret inside the first "ett" that one is left
    // alone and the two after it are replaced. The new text contains the searched word itself and
    // must not be searched again.
    editor.setSelection(1, 1);
    // Two prompts follow one another, first for the text to find and then for its replacement, and
    // the actions are used in the order given.
    user.whenDialog([&](VDialog&) { user.type("ett\r"); });
    user.whenDialog([&](VDialog&) { user.type("ett ett\r"); });
    editor.replaceAll();
    EXPECT_EQ(editor.getText(), "ett\r\ntvå ett ett\r\nett ett"_1252);
    EXPECT_TRUE(editor.isModified());
}

// The editors ask before closing by this mark: an undo back to the text as loaded or saved leaves nothing to
// save, while typing the same text back is a change like any other.
TEST_F(Dialogs, AnEditorIsUnmodifiedOnceUndoneToTheTextItLoadedOrSaved) {
    VTextEditor editor(VFrame::whole(), &top, Style::HScroll | Style::VScroll);
    editor.setText("ett");
    editor.takeFocus();
    editor.setSelection(3, 3);
    user.type("två"_1252);
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    EXPECT_EQ(editor.getText(), "ett");
    EXPECT_FALSE(editor.isModified());

    user.type(" två"_1252);
    editor.clearModified();  // as a save does
    user.type(" tre");
    // Takes back what was typed since the save and no more. `clearModified` must therefore also
    // end the running undo step, or " två" and " tre" would go together.
    editor.undo();
    EXPECT_EQ(editor.getText(), "ett två"_1252);
    EXPECT_FALSE(editor.isModified());
    editor.undo();  // back behind the save
    EXPECT_EQ(editor.getText(), "ett");
    EXPECT_TRUE(editor.isModified());

    editor.setText("ett");
    editor.setSelection(3, 3);
    user.type("x");
    // The text is the same again, but it was reached by a further change and not by undo, so the
    // mark stays.
    user.press(Key::Backspace);
    EXPECT_EQ(editor.getText(), "ett");
    EXPECT_TRUE(editor.isModified());
}

TEST_F(Dialogs, AClickInAPaletteLeavesTheFocusWhereItIs) {
    VEditLine line({0, 0, 200, 24}, &top);
    VPopupWindow palette({300, 300, 50, 50}, &top, Style::NeverActive);
    user.settle();
    line.takeFocus();
    user.click(palette);
    EXPECT_TRUE(line.hasFocus());
}

// As a prompt closes, the desktop gives the activation back later; a window that takes the focus meanwhile
// must not lose it to the window that ran the prompt.
TEST_F(Dialogs, AWindowThatTakesTheFocusAfterAPromptBecomesActive) {
    VEditLine line({0, 0, 200, 24}, &top);
    dialog.show();
    name.takeFocus();
    user.settle();
    ASSERT_TRUE(name.peer()->outer()->isActiveWindow());
    user.whenDialog([&](VDialog&) { user.type("Nytt\r"); });
    EXPECT_EQ(VInput::ask("", "Namn?", &dialog), "Nytt");
    // Comes directly after the prompt returns, with no settling between, so that the activation
    // the desktop gives back late is still to come and can compete with it.
    line.takeFocus();
    user.settle();
    EXPECT_TRUE(line.peer()->outer()->isActiveWindow());
    EXPECT_TRUE(line.hasFocus());
}

TEST_F(Dialogs, TheTextLimitStopsTheUser) {
    VEditBox box({0, 0, 200, 100}, &top);
    VEditLine line({0, 100, 200, 24}, &top);
    for (VEditBox* field : std::initializer_list<VEditBox*>{&box, &line}) {
        int refusals = 0;
        field->setTextLimit(3);
        field->setNoSpaceCallback([&] { ++refusals; });
        field->takeFocus();
        // The limit is 3, so "abc" goes in and the "d" is refused, which runs the callback once.
        user.type("abcd");
        EXPECT_EQ(field->getText(), "abc");
        EXPECT_EQ(refusals, 1);
    }
}

TEST_F(Dialogs, ATextBoxKeepsItsBackgroundWhenItsTextIsColoured) {
    VTextBox text({0, 0, 200, 20}, &top, 0, "Kurs");
    text.setTextColor(colours::Red);
    // The point lies near the right end of a box 200 wide, well past the short text, so it shows
    // background and not a letter.
    EXPECT_EQ(user.pixel(text, {190, 10}), colours::White);
    text.setBackground(VBrush(colours::Yellow));
    EXPECT_EQ(user.pixel(text, {190, 10}), colours::Yellow);
}

TEST_F(Dialogs, ListsAndTextsShowWhichHasTheFocus) {
    VListBox list({0, 0, 200, 100}, &top);
    VEditBox box({0, 100, 200, 100}, &top, Style::Border);
    for (VControl* field : std::initializer_list<VControl*>{&list, &box}) {
        // The point is on the left edge, halfway down, where the frame is drawn. Its colour has to
        // change with the focus and change back when the focus leaves.
        const Colour resting = user.pixel(*field, {0, 50});
        field->takeFocus();
        EXPECT_NE(user.pixel(*field, {0, 50}), resting) << field->classInfo().name();
        top.takeFocus();
        EXPECT_EQ(user.pixel(*field, {0, 50}), resting) << field->classInfo().name();
    }
}

TEST_F(Dialogs, AListScrollsDownWhenItsLinesDoNotFitAndSidewaysPastItsExtent) {
    const std::vector<std::string> six(6, "En rad");
    struct Case {
        std::vector<std::string> lines;
        int extent;
        bool down, sideways;
    };
    // The list is 60 high and 200 wide: six lines do not fit in it and two do, an extent of 400
    // needs sideways scrolling, and extents of 50 and 0 do not.
    for (const Case& c : {Case{six, 400, true, true}, Case{six, 0, true, false},
                          Case{{"En", "Två"}, 400, false, true}, Case{{"En", "Två"}, 50, false, false}}) {
        VListBox list({0, 0, 200, 60}, &top, Style::Border | Style::VScroll | Style::HScroll);
        list.setItems(c.lines);
        list.setHorizontalExtent(c.extent);
        user.settle();
        const auto* view = ui::widgetOf<QAbstractScrollArea>(list);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.down) << c.lines.size() << " " << c.extent;
        EXPECT_EQ(view->horizontalScrollBar()->isVisible(), c.sideways) << c.lines.size() << " " << c.extent;
        list.setTopIndex(5);
        EXPECT_EQ(list.topIndex() > 0, c.down);
    }
}

// A line as wide as the extent, scrolled to its end, looks as it does in a list with room to spare.
TEST_F(Dialogs, ALineAsWideAsTheExtentIsShownWhole) {
    const std::string line = "Rad 12, kolumn 7: ett fel som inte ryms i listan";
    const VFont font("Courier New", 8);
    const int wide = font.textExtent(line).width;
    int end = 0;
    // `end` carries over between the calls. The first scrolls as far as its extent allows and
    // notes where it stopped; the second, which has more room, scrolls to that same place, so both
    // images show the same part of the line.
    const auto seen = [&](int extent) {
        VListBox list({0, 0, 150, 60}, &top, Style::Border | Style::HScroll);
        list.setFont(font);
        list.setItems(std::span(&line, 1));
        list.setHorizontalExtent(extent);
        user.settle();
        list.setHorizontalScroll(end > 0 ? end : extent);
        end = list.horizontalScroll();
        return ui::widgetOf<QAbstractScrollArea>(list)->viewport()->grab().toImage();
    };
    const QImage exact = seen(wide + font.textExtent("x").width);
    // Makes sure that the first list really scrolled; two lists at their start would look alike
    // whatever happened at the line's end.
    ASSERT_GT(end, 0);
    EXPECT_EQ(exact, seen(wide + 100));
}

TEST_F(Dialogs, ButtonsThatTickShowTheFocusWithoutATabFirst) {
    VCheckBox box({0, 0, 200, 24}, &top, "Rutnät"_1252);
    VRadioButton radio({0, 30, 200, 24}, &top, "Vecka");
    for (VControl* button : std::initializer_list<VControl*>{&box, &radio}) {
        // Reads two bands of three rows each, near the top and bottom edges of a button 24 high,
        // where a focus frame round the button or its text would show.
        const auto row = [&] {
            std::vector<Colour> colours;
            for (int x = 0; x < 120; ++x)
                for (int y : {1, 2, 3, 20, 21, 22})
                    colours.push_back(user.pixel(*button, {x, y}));
            return colours;
        };
        const std::vector<Colour> resting = row();
        button->takeFocus();
        EXPECT_NE(row(), resting) << button->classInfo().name();
        top.takeFocus();
        EXPECT_EQ(row(), resting) << button->classInfo().name();
    }
}

TEST_F(Dialogs, ACheckBoxWithItsTextFirstBeginsItAtTheLeftEndAndTakesAClickThere) {
    VCheckBox box;
    box.create({0, 0, 200, 24}, &top, Style::TextLeft);
    box.setText("Ränta:"_1252);
    user.settle();
    // A point at the top edge between text and box serves as the background colour that the other
    // points are compared with.
    const Colour paper = user.pixel(box, {100, 1});
    const auto inked = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (const int y : {8, 12, 16})
                if (user.pixel(box, {x, y}) != paper)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 30)) << "the text";
    EXPECT_FALSE(inked(70, 170)) << "between the text and the box";
    EXPECT_TRUE(inked(180, 200)) << "the box";
    // The click falls on the text, far from the box at the right end, and must still tick it.
    user.click(box, {10, 12});
    EXPECT_TRUE(box.isChecked());
}

TEST_F(Dialogs, OnlyAnEditLineFromAFrameIsRightAlignedByDefault) {
    VEditLine framed({0, 0, 200, 24}, &top);
    // The caret tells the alignment. Clicking the middle of a field that holds the short text "12"
    // puts the caret at 0 when the text stands to the right of the click, and at 2 when it stands
    // to the left.
    const auto caretAfterClickInTheMiddle = [&](VEditLine& line) {
        line.setText("12");
        user.settle();
        user.click(line);
        return line.selection().start;
    };
    EXPECT_EQ(caretAfterClickInTheMiddle(framed), 0);
    dialog.show();
    EXPECT_EQ(caretAfterClickInTheMiddle(name), 2);
}

TEST_F(Dialogs, ADialogFromAFrameHasTheSameKeys) {
    VDialog plain(VFrame(0, 0, 300, 100), &top);
    const VTextBox prompt({8, 8, 80, 24}, &plain, 0, "Antal");
    VEditLine first({90, 8, 80, 24}, &plain), second({180, 8, 80, 24}, &plain);
    VPushButton ok({90, 50, 80, 24}, &plain, Style::DefaultButton, "OK");
    // A button made from a frame does not end the dialog by itself, so the callback does. Enter in
    // the second field reaches it through the default style.
    ok.setCallback([&] { plain.endModal(); });
    user.whenDialog([&](VDialog&) { user.type("1\t2\r"); });
    EXPECT_TRUE(plain.runModal());
    EXPECT_EQ(first.getText() + second.getText(), "12");
}

// The first window ends at 600 + 345 = 945, which leaves room for 400 more before 1600. The second
// ends at 1595, so the place goes to its left. The last leaves 300 on the left and 200 on the
// right, too little on either side, and is partly covered.
TEST(WindowPlace, BesideAnotherIsOnItsRightElseItsLeftAndOnTheScreen) {
    const VRectangle area{0, 0, 1600, 1000};
    const VSize size{400, 300};
    enum class Side { Right, Left, Over };
    const struct {
        const char* where;
        VRectangle window;
        Side side;
    } cases[] = {
        {"in the middle", VRectangle::fromSize(600, 300, 345, 273), Side::Right},
        {"at the right edge", VRectangle::fromSize(1250, 300, 345, 273), Side::Left},
        {"low down", VRectangle::fromSize(100, 850, 345, 140), Side::Right},
        {"as wide as the screen but for a little", VRectangle::fromSize(300, 100, 1100, 500), Side::Over},
    };
    for (const auto& [where, window, side] : cases) {
        const VRectangle place = placeBeside(window, size, area);
        EXPECT_EQ(place.size(), size) << where;
        EXPECT_EQ(area.unite(place), area) << where;
        // The tops line up unless that would reach below the area. For the window at 850 the place
        // moves up to 1000 - 300 = 700.
        EXPECT_EQ(place.top, std::min(window.top, area.bottom - size.height)) << where;
        switch (side) {
        case Side::Right: EXPECT_GT(place.left, window.right) << where; break;
        case Side::Left: EXPECT_LT(place.right, window.left) << where; break;
        case Side::Over: EXPECT_EQ(place.left, 0) << where; break;  // the roomier side, as far as it goes
        }
    }
}

// Around the height at which the lines stop fitting, the width asked for gives them just the room asked.
TEST_F(Dialogs, AListAsWideAsItAsksForGivesItsLinesTheirRoom) {
    const std::vector<std::string> lines(6, "En rad");
    VListBox list({0, 0, 100, 400}, &top);
    list.setItems(lines);
    user.settle();
    const auto* view = ui::widgetOf<QAbstractScrollArea>(list);
    ASSERT_NE(view, nullptr);
    const int fitting = 6 * list.getCharSize().height;  // below the height that the lines take
    for (int height = fitting; height < fitting + 60; ++height) {
        // The height is set first, because the width that the list asks for depends on whether its
        // lines fit at that height or need a scroll bar beside them.
        list.setSize(100, height);
        list.setSize(list.widthForText(80), height);
        user.settle();
        EXPECT_EQ(view->viewport()->width() - 2 * ui::ListWidget::textMargin, 80)
            << height << (view->verticalScrollBar()->isVisible() ? " with" : " without") << " its scroll bar";
    }
}

}  // namespace
}  // namespace morvalen
