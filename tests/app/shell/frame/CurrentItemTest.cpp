/*
 * Changes the current item by dialog, key, spinner, list and direct call, and checks what the open
 * documents hear of it. The windows from openChart() and openOther() note what they are told in
 * the shared `log`, as title and item, so the order of the entries is the order of the
 * notifications. A chart's `onChange` runs in the middle of a change, which lets a test try a
 * second change or replace the chart there. The later tests use the same log and the list of
 * documents for commands that act on windows.
 */
#include "ShellTest.h"
#include "app/charts/tools/ChartTools.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/workspace/panel/OpenModelDlg.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using CurrentItem = ShellTest;
using Documents = ShellTest;

TEST_F(CurrentItem, TheFirstChoiceOpensAChartThatFollowsTheKeys) {
    startWithList();
    // The dialog's answer is registered before the key that opens it; the first letters and Enter
    // are enough to pick GAMMA.
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Välj Aktuellt Objekt"_1252);
        user.type("gam\r");
    });
    user.press(Key::Ctrl | 'O');
    ASSERT_EQ(frame().documents().size(), 1U);
    EXPECT_THAT(frame().activeDocument()->getTitle(), HasSubstr("GAMMA"));
    EXPECT_EQ(ini().getString("LastStatus", "CurrentItem"), "GAMMA");

    // With the focus in a tool panel the key must still reach the frame.
    frame().analystPanel().takeFocus();
    user.press(Key::Ctrl | 'N');
    ASSERT_EQ(frame().documents().size(), 1U);
    // Choosing GAMMA in the dialog did not move the position in the list, which is still at ALFA,
    // so the next item is BETA.
    EXPECT_THAT(frame().activeDocument()->getTitle(), HasSubstr("BETA"));
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(CurrentItem, StepsRoundTheListByKeysAndSpinner) {
    startWithList();
    openChart("c");
    // Back from ALFA goes round to the end of the list, GAMMA, and the next step forward comes
    // round to ALFA again.
    user.press(Key::Ctrl | 'P');
    user.press(Key::Ctrl | 'N');
    user.click(frame().speedBar().spinner(), {8, 28});
    // The list has three items. An index beyond it is not an error: the chart is told of BETA once
    // more.
    frame().selectObject(7);
    EXPECT_THAT(log, ElementsAre("c: GAMMA", "c: ALFA", "c: BETA", "c: BETA"));
    EXPECT_THAT(frame().statusLine().message(), HasSubstr("BETA"));
}

TEST_F(CurrentItem, ACancelledChoiceOrASecondChangeDoesNothing) {
    startWithList();
    // This runs while the change to BETA is under way. Until that has finished, another change is
    // refused, the command is disabled and a step has no effect.
    openChart("c").onChange = [&] {
        EXPECT_FALSE(frame().setCurrentItem("GAMMA"));
        EXPECT_FALSE(frame().commands().isEnabled(CommandId::NextItem));
        frame().nextObject();
        return false;
    };
    user.whenDialog([&](VDialog&) { user.press(Key::Escape); });
    EXPECT_FALSE(frame().setCurrentItem({}, true));
    EXPECT_TRUE(frame().setCurrentItem("BETA"));
    EXPECT_THAT(log, ElementsAre("c: BETA"));
    // An item set by its code leaves the list's position where it was.
    EXPECT_EQ(frame().objectList().currentIndex(), 0);
}

TEST_F(CurrentItem, TheStatusLineChoosesAListByItsRealFile) {
    // The chooser shows this file as `Mina aktier`, without the year and in other letters, so the
    // real name cannot be had from the text shown.
    writeList(listPath("MINA AKTIER.2024.QXS"), {"BETA"});
    startWithList();
    openChart("c");
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.itemsOf(dialog, XGetValueDialog::valueId).front(), "Mina aktier");
        user.press(Key::Up);
        user.press(Key::Enter);
    });
    InformLine& line = frame().statusLine();
    // Seven tenths of the width falls in the panel that names the object list.
    user.click(line, {line.getSize().width * 7 / 10, 14}, test::Button::Right);
    EXPECT_EQ(line.objectListText(), "Objektlista: Mina aktier");
    EXPECT_THAT(log, ElementsAre("c: BETA"));
    // The history keeps the full path of the real file, not the name shown.
    EXPECT_EQ(ini().getString("Set", "History1"), listPath("MINA AKTIER.2024.QXS"));
}

TEST_F(Documents, ChartsHearLastAndAMaximisedOneIsSucceededInFront) {
    startWithList();
    NotingWindow& first = openChart("first");
    NotingWindow& second = openChart("second");
    openOther("table");
    first.activate();
    first.maximize();
    // Each chart opens its successor and closes itself while being told, so the set of documents
    // changes during the notification.
    for (NotingWindow* chart : {&first, &second}) {
        chart->onChange = [this, chart] {
            openChart("new " + chart->getTitle());
            VView::closeView(chart);
            return true;
        };
    }
    frame().setCurrentItem("BETA");
    // The table was opened last but hears first. The new charts are not told of the change they
    // were born in.
    EXPECT_THAT(log, ElementsAre("table: BETA", "first: BETA", "second: BETA"));
    ASSERT_TRUE(getZoomedActiveView());
    // The successor of the maximised chart is in front, although `new second` was opened after it.
    EXPECT_EQ(getZoomedActiveView()->getTitle(), "new first");
}

TEST_F(Documents, PeriodAndStyleGoToTheActiveChartOrWithCtrlToAll) {
    start().restore();
    frame().setSize(1500, 600);
    openChart("a");
    openChart("b");
    user.click(*frame().speedBar().button(CommandId::CandleStyle));
    user.chooseMenu("Analysera/Månadsdata"_1252);
    // With a window in front that is no chart, the plain click on the day button reaches no chart,
    // while the click with Ctrl reaches both.
    openOther("editor");
    user.click(*frame().speedBar().button(CommandId::DayData));
    user.click(*frame().speedBar().button(CommandId::WeekData), {16, 16}, test::Button::Left, Key::Ctrl);
    EXPECT_THAT(log, ElementsAre("b: style 3", "b: period 2", "a: period 1", "b: period 1"));
}

TEST_F(Documents, TheNextWindowIsTheOneBehindTheActive) {
    start();
    for (const char* title : {"back", "middle", "front"})
        openOther(title);
    frame().commands().run(CommandId::NextWindow);
    EXPECT_EQ(frame().activeDocument()->getTitle(), "middle");
    frame().commands().run(CommandId::PreviousWindow);
    EXPECT_EQ(frame().activeDocument()->getTitle(), "front");
}

TEST_F(Documents, TheToolBarAsksBeforeClosingAllAndTheWindowMenuDoesNot) {
    // A handler of its own lets the save button be enabled while a document is open, so its state
    // after closing all tells something.
    start().commands().handle(CommandId::SaveDocument, [] {});
    const VButton& save = *frame().speedBar().button(CommandId::SaveDocument);
    openChart("a");
    openOther("b");
    world.answer(Answer::No);
    frame().commands().run(CommandId::CloseAllWindows);
    EXPECT_EQ(frame().documents().size(), 2U);
    world.answer(Answer::Yes);
    frame().commands().run(CommandId::CloseAllWindows);
    EXPECT_THAT(frame().documents(), IsEmpty());

    openChart("c");
    openOther("d");
    // The frame's own tool windows are not documents: they stay as the user left them.
    frame().chartTools().show();
    frame().analystPanel().show();
    // Drops the question asked earlier, so the check after the menu speaks only for the menu.
    world.takeMessages();
    user.chooseMenu("Fönster/Stäng alla"_1252);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
    EXPECT_THAT(frame().documents(), IsEmpty());
    EXPECT_FALSE(save.isEnabled());
    EXPECT_TRUE(frame().chartTools().isShown());
    EXPECT_TRUE(frame().analystPanel().isShown());
}

}  // namespace
}  // namespace morvalen
