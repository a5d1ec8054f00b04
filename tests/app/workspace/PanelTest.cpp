/*
 * Drives a real OpenModelDlg through simulated mouse, keyboard and dialog input and checks what
 * comes out of it: opened charts, the object list of the frame, deleted files and values in the
 * ini file. Each test starts with a freshly built, visible panel, and usually adds presentations
 * or list files first, chooses a kind and items, and then runs a command. Handlers for dialogs,
 * menus and questions are set up before the action that raises them. The later tests concern state
 * that outlives a panel: its place, the chosen entry, the marks per entry and the settings record,
 * read back through the panel or straight from the ini file.
 */
#include <gmock/gmock.h>

#include "app/dialogs/documents/SetEdit.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/panel/AnalConfDlg.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/panel/PanelState.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using Command = OpenModelDlg::Command;
using Id = AnalConfDlg::Id;
using testing::ElementsAre;
using testing::IsEmpty;

class Panel : public testing::Test, protected test::Desk {
protected:
    // Runs after the members below are constructed, so the panel already exists here.
    Panel() { panel->show(); }

    // Leaves exactly the named items selected, and none for an empty list. The item list is filled
    // after the kind is chosen, because the names are looked up among the items of that kind;
    // earlier marks are cleared before the new ones are set.
    void select(std::string_view entry, std::initializer_list<std::string_view> items) {
        panel->kindList().selectIndex(panel->kindList().findExact(entry));
        panel->fillList();
        panel->itemList().selectAll(false);
        for (const std::string_view item : items)
            panel->itemList().setSelected(panel->itemList().findExact(item), true);
    }
    // ASSERT_TRUE returns from this helper only: after a failed save the panel is not shown again,
    // but the calling test goes on.
    void store(const OMDConf& settings) {
        ASSERT_TRUE(settings.save(context.ini()));
        panel->show();
    }
    // Copies "Kursdiagram" under a new category and name, so all added presentations have the same
    // content and differ only in what they are called. The panel has to be told of the change; the
    // false stands for an addition, while the tests pass true after a removal.
    void addPresentation(std::string_view category, std::string_view name) {
        ASSERT_TRUE(
            library.savePresentation(*library.loadPresentation("Modeller", "Kursdiagram"), category, name));
        panel->presentationChanged(category, false);
    }

    test::User user;
    XPresentationFile& library = XPresentationFile::instance();
    // Held by pointer so that a test can destroy the panel and build another from what is stored.
    // Declared last, it is destroyed before the members above.
    std::unique_ptr<OpenModelDlg> panel = std::make_unique<OpenModelDlg>(&window);
};

TEST_F(Panel, ADoubleClickOpensThePresentationAndRemembersIt) {
    addPresentation("Egna", "Min");
    store({.closePanel = true, .lock = true});
    // Nothing is selected beforehand, so the double click itself has to pick the item.
    select("Egna", {});
    user.doubleClick(panel->itemList(), {12, 8});
    ASSERT_THAT(chartItems(), ElementsAre("ALFA"));
    // Follows from lock in the stored settings, as the hidden panel below follows from closePanel.
    EXPECT_FALSE(charts()[0]->isItemConnected());
    EXPECT_FALSE(panel->isShown());
    // The leading title contains a comma of its own, so the item, presentation and category are
    // the last three fields, not the second to fourth.
    EXPECT_EQ(context.ini().getString("Model", "History1"), "Min: Alfa, serie B,ALFA,Min,Egna");
}

TEST_F(Panel, ZHeldAtADoubleClickEditsThePresentationForThisChartOnly) {
    addPresentation("Egna", "Min");
    select("Egna", {});
    // The first pass confirms the editor and the second cancels it. Cancelling still opens a
    // chart, with the presentation unedited, so the count goes 1, 2 and forward reads 7, then 0.
    for (const bool ok : {true, false}) {
        user.whenDialog([&](VDialog& editor) {
            EXPECT_EQ(user.textOf(editor, okId), "OK");
            EXPECT_EQ(user.textOf(editor, cancelId), "Avbryt");
            user.enter(editor, XPresEditDialog::Id::Forward, "7");
            user.click(editor, ok ? okId : cancelId);
        });
        user.holdKey('Z');
        user.doubleClick(panel->itemList(), {12, 8});
        user.holdKey('Z', false);
        ASSERT_EQ(charts().size(), ok ? 1U : 2U);
        // Starts at a value neither pass expects, so a tag that is not found cannot pass for 0.
        int forward = -1;
        charts().back()->getSpec().getIntByTag(specTag::forward, forward);
        EXPECT_EQ(forward, ok ? 7 : 0);
    }
    // The 7 went into the chart's own specification; the presentation in the library keeps its 0.
    EXPECT_EQ(library.loadPresentation("Egna", "Min")->period.forward, 0);
    // Without Z the chart opens at once.
    user.doubleClick(panel->itemList(), {12, 8});
    EXPECT_EQ(charts().size(), 3U);
}

TEST_F(Panel, AClickTakesOneItemCtrlAddsAndADoubleClickOpensTheOne) {
    addPresentation("Egna", "Ett");
    addPresentation("Egna", "Tva");
    store({.closePanel = false});
    select("Egna", {});
    VMultiListBox& list = panel->itemList();
    // The width doubles as the x coordinate of the clicks. With a character height of 16 a row is
    // 20 high, and the two points lie at y 10 and 30, in the middle of the first and second rows.
    const VSize row{12, list.getCharSize().height + 4};
    const VLocation first{row.width, row.height / 2}, second{row.width, row.height * 3 / 2};
    user.click(list, first);
    user.click(list, second);
    EXPECT_THAT(list.selectedIndexes(), ElementsAre(1));
    user.click(list, first, test::Button::Left, Key::Ctrl);
    EXPECT_THAT(list.selectedIndexes(), ElementsAre(0, 1));
    // Both rows are selected at this point. The double click reduces the selection to the row it
    // hits, which is why one chart opens and not two.
    user.doubleClick(list, second);
    EXPECT_THAT(list.selectedIndexes(), ElementsAre(1));
    EXPECT_EQ(charts().size(), 1U);
}

// Alt hides the panel for one command, and it is always held with the mnemonic of "&Aktivera", however
// quickly the keys are struck.
TEST_F(Panel, AltHeldWithTheMnemonicHidesThePanelForThatCommand) {
    addPresentation("Egna", "Min");
    store({.closePanel = false});
    select("Egna", {});
    user.click(panel->itemList(), {12, 8});
    // The key is held down as well as given as a modifier of the key press below, and let go only
    // after the command has run.
    user.holdKey(Key::AltKey);
    user.press(Key::Alt | 'A');
    user.holdKey(Key::AltKey, false);
    EXPECT_EQ(charts().size(), 1U);
    // The stored settings keep the panel open, so Alt alone accounts for its being hidden.
    EXPECT_FALSE(panel->isShown());

    panel->show();
    user.click(panel->itemList(), {12, 8});
    // The same command without Alt leaves the panel on view, so the earlier Alt has no lasting
    // effect.
    user.clickButton(*panel, "Aktivera");
    EXPECT_EQ(charts().size(), 2U);
    EXPECT_TRUE(panel->isShown());
}

TEST_F(Panel, EditingTheCurrentObjectListReachesTheFrame) {
    frame.openObjectList(addList("mina.qxs", {"ALFA", "BETA"}));
    // The list file "mina.qxs" is shown as "Mina", without its extension and with a capital.
    select("Objektlistor", {"Mina"});
    user.whenDialog([&](VDialog& editor) {
        // A double click on an item in the target list takes it out, which leaves ALFA alone.
        user.doubleClickItem(editor, SetEdit::Id::Target, "BETA");
        user.click(editor, okId);
    });
    panel->command(Command::Edit);
    EXPECT_THAT(frame.objectList().items(), ElementsAre("ALFA"));
}

TEST_F(Panel, EveryShippedPresentationOpens) {
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            if (name == "Intradaydiagram")
                continue;
            select(category, {name});
            panel->command(Command::Activate);
            EXPECT_EQ(charts().size(), 1u) << name;
            EXPECT_THAT(world.takeMessages(), IsEmpty()) << name;
            // Brings the number of charts back to zero, so that each presentation can be checked
            // for opening exactly one.
            window.closeAllWindows(false);
        }
    }
}

TEST_F(Panel, ManyWindowsAreAskedAboutFirst) {
    store({});
    select("Modeller", {"Kursdiagram"});
    frame.objectList().clear();
    panel->command(Command::ActivateOnList);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Det finns inga objekt i objektlistan"));

    // Eleven equal items count as eleven charts: the warning goes by the length of the list, not
    // by the number of different items.
    frame.objectList().setItems(std::vector<std::string>(11, "BETA"));
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_THAT(user.textOf(dialog, Id::Warning), testing::StartsWith("Varning: 11 diagram"));
        user.click(dialog, cancelId);
    });
    panel->command(Command::ActivateOnList);
    EXPECT_THAT(charts(), IsEmpty());

    // The frame's list still has its 11 items, so the dialog comes up again. Another list is
    // chosen in it this time, by a name without extension, and the charts follow the order of that
    // file.
    addList("two.qxs", {"BETA", "ALFA"});
    user.whenDialog([&](VDialog& dialog) {
        user.click(dialog, Id::UserSet);
        user.enter(dialog, Id::UserSetName, "two");
        user.click(dialog, okId);
    });
    panel->command(Command::ActivateOnList);
    EXPECT_THAT(chartItems(), ElementsAre("BETA", "ALFA"));
    EXPECT_TRUE(panel->isShown());

    panel->command(Command::Activate);  // the current item is the choice again
    EXPECT_THAT(chartItems(), ElementsAre("BETA", "ALFA", "ALFA"));
}

// Neither the right button nor a click under the last kind chooses another kind, or leaves none chosen.
TEST_F(Panel, AClickThatHitsNoKindOrIsRightKeepsTheChosenKind) {
    select("Diagram", {});
    VListBox& kinds = panel->kindList();
    const int chosen = kinds.selectedIndex();
    // The number of items is compared as well as the index, to notice a list that was refilled
    // although the choice looks unchanged.
    const int rows = panel->itemList().count();
    const int row = kinds.getCharSize().height + 4;
    // Half a row past the last kind: with rows of 20 and 8 kinds this is 170.
    const int below = row * kinds.count() + row / 2;
    // The point has to lie inside the list, or the clicks would not test its empty area.
    ASSERT_LT(below, kinds.getClientRect().height());
    const struct {
        test::Button button;
        int y;
    } clicks[] = {
        {test::Button::Right, row / 2},  // on the first category
        {test::Button::Right, below},
        {test::Button::Left, below},
    };
    for (const auto& [button, y] : clicks) {
        SCOPED_TRACE(testing::Message() << (button == test::Button::Left ? "left" : "right") << " at " << y);
        user.click(kinds, {12, y}, button);
        EXPECT_EQ(kinds.selectedIndex(), chosen);
        EXPECT_EQ(panel->itemList().count(), rows);
    }
}

TEST_F(Panel, WorksOnTheFileThatIsShownAndNoOther) {
    const std::string plain = addList("old.qxs", {"ALFA"});
    const std::string copy = addList("old.qxs.copy.qxs", {"BETA"});
    select("Objektlistor", {});
    // Both files are shown under the same text, so only the row can tell which one is meant.
    ASSERT_EQ(panel->itemList().itemText(0), panel->itemList().itemText(1));
    panel->itemList().setSelected(1, true);
    panel->command(Command::Activate);
    EXPECT_THAT(frame.objectList().items(), ElementsAre("BETA"));
    // The history holds the full path, which tells the two files apart where the shown name does
    // not.
    EXPECT_EQ(context.ini().getString("Set", "History1"), copy);

    panel->show();
    panel->itemList().setCaretIndex(1);
    // The answer has to be ready before the menu command asks for confirmation.
    world.answer(Answer::Yes);
    user.whenContextMenu([&] { user.chooseMenu("Ta bort"); });
    // The click lands on the first row while the caret stands on the second. The copy, which is in
    // the second row, is the file that goes, so the point clicked does not decide what is deleted.
    user.click(panel->itemList(), {12, 8}, test::Button::Right);
    EXPECT_FALSE(files::exists(copy));
    EXPECT_TRUE(files::exists(plain));
    // The list starts over, as an emptied list does.
    EXPECT_EQ(panel->itemList().selectedCount(), 0);
    EXPECT_EQ(panel->itemList().caretIndex(), 0);
    EXPECT_EQ(context.ini().find("Model", "ObjektlistorCaret"), "0");
}

TEST_F(Panel, ACategoryGoesOnlyWithItsLastPresentation) {
    addPresentation("Egna", "Ett");
    addPresentation("Egna", "Tva");
    select("Egna", {});
    // After the last removal the index is the same but the entry is gone, so the choice passes to
    // whatever moved into its place.
    const int place = panel->kindList().selectedIndex();
    for (const char* name : {"Ett", "Tva"}) {
        EXPECT_EQ(panel->kindList().selectedText(), "Egna");
        ASSERT_TRUE(library.remove("Egna", name));
        panel->presentationChanged("Egna", true);
    }
    EXPECT_EQ(panel->kindList().findExact("Egna"), -1);
    EXPECT_EQ(panel->kindList().selectedIndex(), place);
}

// The entry that the panel was left on is the one it shows again, though a category came or went meanwhile.
TEST_F(Panel, ACategoryThatComesOrGoesWhileItIsHiddenMovesNoOtherEntryIn) {
    select("Autopiloter", {});
    panel->show(false);
    // "Aaa" comes before "Autopiloter" in the alphabet, so an entry remembered by position alone
    // could end up pointing at its neighbour.
    addPresentation("Aaa", "Ett");
    panel->show();
    EXPECT_EQ(panel->kindList().selectedText(), "Autopiloter");
    panel->show(false);
    ASSERT_TRUE(library.remove("Aaa", "Ett"));
    panel->presentationChanged("Aaa", true);
    panel->show();
    EXPECT_EQ(panel->kindList().selectedText(), "Autopiloter");
}

TEST_F(Panel, KeepsItsPlaceAndSelectionWhateverACategoryIsCalled) {
    // "Frame" is also the key under which the panel stores its rectangle. Marks written under the
    // bare category name would overwrite the place, and the other way round.
    addPresentation("Frame", "Ett");
    addPresentation("Frame", "Tva");
    select("Frame", {"Tva"});
    const VRectangle bounds(VLocation{40, 50}, VSize{420, 300});
    panel->setRectangle(bounds);
    // The old panel has to be gone before the new one is built. Assigning directly would construct
    // the new one first, before the old one's destructor had run.
    panel.reset();
    panel = std::make_unique<OpenModelDlg>(&window);
    EXPECT_EQ(panel->getBounds(), bounds);
    EXPECT_EQ(panel->itemList().selectedText(), "Tva");

    // Spaces are dropped, and characters with a meaning in an ini file become a percent sign and
    // their hexadecimal code: '[' is 5B, ']' is 5D and '=' is 3D.
    EXPECT_EQ(panelEntryKey("Mina modeller"), "Minamodeller");
    EXPECT_EQ(panelEntryKey("[a]=b"), "%5Ba%5D%3Db");
    // Without its space this would be "History1", a key already in use, so the last character is
    // encoded: '1' is 31.
    EXPECT_EQ(panelEntryKey("History 1"), "History%31");
    // Would otherwise be the key for the caret of the entry "Diagram"; 't' is 74.
    EXPECT_EQ(panelEntryKey("DiagramCaret"), "DiagramCare%74");
}

TEST_F(Panel, ShowingTakesTheEntryStoredWhileHidden) {
    const int folders = panel->kindList().findExact("Objektlistor");
    const struct {
        int stored;
        // An index equal to the count is one past the end and falls back to the first entry,
        // whereas -1 is kept and means that none is chosen.
        int chosen;
    } cases[] = {{folders, folders}, {panel->kindList().count(), 0}, {-1, -1}};
    for (const auto& [stored, chosen] : cases) {
        // Hiding comes before the write, since hiding stores the panel's own state and could
        // replace the value under test.
        panel->show(false);
        ASSERT_TRUE(context.ini().setInt("Model", "ModelSet", stored));
        panel->show();
        EXPECT_EQ(panel->kindList().selectedIndex(), chosen) << stored;
    }
    // A panel on view keeps what the user chose in it.
    panel->kindList().selectIndex(folders);
    // The ini file still holds -1 from the last case, so a panel that read it again here would
    // lose the choice.
    panel->show();
    EXPECT_EQ(panel->kindList().selectedIndex(), folders);
}

// A workspace places the hidden panel and then shows it. The stored rectangle is not taken again on showing:
// a placement that only moves the panel would be undone by it.
TEST_F(Panel, ShowingKeepsThePlaceGivenWhileHidden) {
    panel->show(false);
    const VRectangle given(VLocation{60, 70}, panel->getSize());
    panel->setRectangle(given);
    // Written after setRectangle, which stores the new place at once and would overwrite this
    // value.
    ASSERT_TRUE(context.ini().setString("Model", "Frame", "200,210,400,300"));
    panel->show();
    EXPECT_EQ(panel->getBounds(), given);
}

TEST_F(Panel, OpensWideEnoughForTheFirstTwoButtons) {
    std::vector<const VPushButton*> shown;
    // The cast gives null for children that are not push buttons, and hidden buttons are passed
    // over. The last one found has to be the rightmost, since the client width is measured from
    // its right edge plus a margin of 12.
    for (VWindow* child : panel->children())
        if (const auto* button = dynamic_cast<VPushButton*>(child); button && button->isShown())
            shown.push_back(button);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(panel->getClientRect().width(), shown.back()->getBounds().right + 12);
}

// Only a panel that has never been placed is narrowed to its first two buttons.
TEST_F(Panel, AStoredPlaceThatCannotBeReadLeavesThePanelAsBuilt) {
    const int narrowed = panel->getSize().width;
    // One value without numbers, one with three numbers instead of four, and one with a width of
    // zero.
    for (const char* stored : {"abc,def", "10,20,300", "10,20,0,200"}) {
        ASSERT_TRUE(context.ini().setString("Model", "Frame", stored));
        // The new panel reads the string before the old one is destroyed, and the next pass writes
        // its own string again.
        panel = std::make_unique<OpenModelDlg>(&window);
        EXPECT_GT(panel->getSize().width, narrowed) << stored;
    }
}

// The kind list is as wide as its longest name; a scroll bar, once there are too many to show, comes on top.
TEST_F(Panel, EveryKindShowsItsWholeNameAlsoWhenTheListScrolls) {
    for (const char* category : {"Volym", "Egna", "Handelsmodeller och mer", "Ytterligare"})
        addPresentation(category, "Ett");
    VListBox& kinds = panel->kindList();
    // The low height forces the list to scroll once the four categories are added; the tall one is
    // meant to show all entries.
    for (const int height : {900, 160}) {
        panel->setSize(panel->getSize().width, height);
        // Lets the resize take effect before anything is measured.
        user.settle();
        for (int index = 0; index < kinds.count(); ++index) {
            const std::string name = kinds.itemText(index);
            EXPECT_GE(kinds.getSize().width, kinds.widthForText(VFont().textExtent(name).width))
                << name << " at " << height;
        }
    }
}

TEST_F(Panel, TheSeparatorKeepsItsMarksUnderItsOwnText) {
    const std::string separator(panelSeparator);
    ASSERT_EQ(separator, std::string(51, '-'));
    // The separator is fifth from the end, with four folder entries below it: among 12 entries it
    // has index 7. An entry added at the end would shift this.
    panel->kindList().selectIndex(panel->kindList().count() - 5);  // the line above the folders
    panel->fillList();
    EXPECT_FALSE(panel->canRun(Command::Activate));
    // Hiding writes two keys for the entry, its marks and its caret. The marks are empty because
    // nothing is selected.
    panel->show(false);
    EXPECT_EQ(context.ini().find("Model", separator), "");
    EXPECT_EQ(context.ini().find("Model", separator + "Caret"), "0");

    // What older files kept under the empty key is read while the separator's own key is missing.
    ASSERT_TRUE(context.ini().removeKey("Model", separator));
    std::string stored = *files::read(context.ini().path());
    // The 7 is the length of "[Model]", so the line with the empty key becomes the first in that
    // section.
    stored.insert(stored.find("[Model]") + 7, "\r\n=1,2");
    ASSERT_TRUE(files::save(context.ini().path(), stored));
    EXPECT_THAT(readPanelSelection(context.ini(), separator).indexes, ElementsAre(1, 2));
    // Once the separator has a key of its own, that key wins and the marks 1 and 2 are no longer
    // read.
    ASSERT_TRUE(context.ini().setString("Model", separator, "3"));
    EXPECT_THAT(readPanelSelection(context.ini(), separator).indexes, ElementsAre(3));
}

TEST_F(Panel, OnlyTheFirstCharactersOfAStoredValueAreRead) {
    std::string marks = "7,";
    for (int index = 100; index < 200; ++index)
        marks += std::to_string(index) + ",";
    ASSERT_TRUE(context.ini().setString("Model", "Egna", marks));
    // 199 characters: "7,", forty-nine numbers with their commas, and "1" of the fiftieth.
    const std::vector<int> indexes = readPanelSelection(context.ini(), "Egna").indexes;
    // One index from "7,", forty-nine whole numbers and the cut one make 51. Index 49 is the last
    // whole number, 100 + 48, and the final 1 is what remains of 149.
    ASSERT_EQ(indexes.size(), 51U);
    EXPECT_EQ(indexes[49], 148);
    EXPECT_EQ(indexes.back(), 1);

    // The 9 stands after 43 other characters, beyond the part that is read, and so leaves the four
    // numbers as they are.
    ASSERT_TRUE(context.ini().setString("Model", "Frame", "10,20,300,200" + std::string(30, ' ') + "9"));
    EXPECT_EQ(readPanelState(context.ini()).bounds, VRectangle(VLocation{10, 20}, VSize{300, 200}));

    ASSERT_TRUE(context.ini().setString("Analyst Settings", "UserSet", std::string(600, 'a')));
    OMDConf settings;
    settings.load(context.ini());
    EXPECT_EQ(settings.userSet.size(), 499U);
}

TEST_F(Panel, ACategoryCalledAsAFolderEntryIsThatEntry) {
    // Differs from the folder entry "Objektlistor" only in case. The entry lists the files of the
    // folder and not the presentation "Ett", and activating it opens an object list.
    addPresentation("objektlistor", "Ett");
    addList("mina.qxs", {"ALFA"});
    select("objektlistor", {"Mina"});
    EXPECT_EQ(panel->itemList().itemText(0), "Mina");
    panel->command(Command::Activate);
    EXPECT_THAT(frame.objectList().items(), ElementsAre("ALFA"));
}

TEST_F(Panel, TheSettingsKeepOnlyTheLowestBitOfAStoredSwitch) {
    const IniFile& ini = context.ini();
    // 3 is binary 11 and gives true, 2 is binary 10 and gives false. An empty value gives true,
    // the same as a missing section does.
    for (const auto& [stored, closes] : {std::pair{"3", true}, {"2", false}, {"", true}}) {
        ASSERT_TRUE(ini.setString("Analyst Settings", "Close", stored));
        OMDConf settings;
        settings.load(ini);
        EXPECT_EQ(settings.closePanel, closes) << stored;
    }
}

TEST_F(Panel, TheSettingsRecordComesBackByteForByte) {
    const IniFile& ini = context.ini();
    // Starts from no section at all, so the order of keys checked at the end comes from the record
    // alone.
    ASSERT_TRUE(ini.removeSection("Analyst Settings"));
    const OMDConf cases[] = {
        {},
        {.form = OMDConf::Form::Table,
         .target = OMDConf::Target::CurrentList,
         .closePanel = true,
         .lock = true},
        {.form = OMDConf::Form::CollectionTable,
         .target = OMDConf::Target::UserSet,
         .userSet = "Våra.qxs"_1252,
         .maximize = true,
         .formFirst = true},
    };
    for (const OMDConf& settings : cases) {
        ASSERT_TRUE(settings.save(ini));
        const std::optional<std::string> written = files::read(ini.path());
        ASSERT_TRUE(written);
        // Loading and saving must leave the file as it was. The second pass starts from what the
        // first one wrote, so a change that builds up over several saves is noticed too.
        for (int pass = 0; pass < 2; ++pass) {
            OMDConf loaded;
            loaded.load(ini);
            EXPECT_EQ(loaded, settings) << settings.userSet;
            ASSERT_TRUE(loaded.save(ini));
            EXPECT_EQ(files::read(ini.path()), written) << "pass " << pass;
        }
    }
    // The keys stand in the order in which the record writes them.
    std::string order;
    for (const auto& [key, value] : ini.document()->entries("Analyst Settings"))
        order += key + " ";
    EXPECT_EQ(order, "Array Chart Close Config Lock Max Set UserSet UseUserSet ");
}

TEST_F(Panel, ANewSizeIsStoredAtOnce) {
    const VRectangle bounds(VLocation{40, 50}, VSize{420, 300});
    panel->setRectangle(bounds);
    EXPECT_EQ(readPanelState(context.ini()).bounds, bounds);  // with no saving at exit
}

TEST_F(Panel, TheSettingsDialogRefusesWhatCannotRun) {
    store({});
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_FALSE(user.isShown(dialog, Id::Warning));
        EXPECT_FALSE(user.isEnabled(dialog, Id::CollectionTable));
        user.click(dialog, Id::UserSet);
        user.enter(dialog, Id::UserSetName, "mina");
        // No list called "mina" has been added in this test, so the dialog cannot be confirmed
        // with that name.
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        // Has to come before the next click: the collection table is not available for the target
        // the dialog opens with. Once the table is chosen, the current item is barred in turn.
        user.click(dialog, Id::CurrentList);
        user.click(dialog, Id::CollectionTable);
        EXPECT_FALSE(user.isEnabled(dialog, Id::CurrentItem));
        user.click(dialog, Id::Maximize);
        // Saving writes the settings at once, and the cancel that follows does not take them back.
        user.click(dialog, Id::Save);
        user.click(dialog, cancelId);
    });
    user.clickButton(*panel, "Inställningar"_1252);

    OMDConf stored;
    stored.load(context.ini());
    // The typed name is kept although the target is now the current list.
    EXPECT_EQ(stored, (OMDConf{.form = OMDConf::Form::CollectionTable,
                               .target = OMDConf::Target::CurrentList,
                               .userSet = "mina",
                               .maximize = true}));
    // With no section to read, loading resets the record used above to its defaults, with
    // closePanel on.
    context.ini().removeSection("Analyst Settings");
    stored.load(context.ini());
    EXPECT_EQ(stored, OMDConf{.closePanel = true});
}

}  // namespace
}  // namespace morvalen
