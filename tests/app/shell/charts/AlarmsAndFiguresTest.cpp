// Alarms and point and figure, as the user reaches them in the main window.
#include <gmock/gmock.h>

#include "app/charts/alarms/GuardLevelDlg.h"
#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/figures/MultiChartPF.h"
#include "app/charts/tools/ChartTools.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/draw/VPort.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

// The item list is filled for the selected kind, so the kind has to be chosen and fillList called
// before the model is looked up. Callers reach the opened window afterwards through
// activeDocument().
void openFromPanel(KelmarView& frame, std::string_view model) {
    OpenModelDlg& panel = frame.analystPanel();
    panel.kindList().selectIndex(panel.kindList().findExact("Modeller"));
    panel.fillList();
    // Clears whatever the list has selected, so that Activate acts on this one model.
    panel.itemList().selectAll(false);
    panel.itemList().selectIndex(panel.itemList().findExact(model));
    panel.command(OpenModelDlg::Command::Activate);
}

TEST(ShellAlarms, TheToolMakesOneOfALineAndADoubleClickEditsIt) {
    test::Shell shell;
    KelmarView& frame = shell.start();
    frame.setCurrentItem("ALFA");
    openFromPanel(frame, "Kursdiagram");
    auto& chart = dynamic_cast<MultiChart&>(*frame.activeDocument());
    const Chart& pane = *chart.firstPane();
    // The segment runs flat through this point, so the same spot hits the line again for the alarm
    // click and for the double click. With right = 800 and top = 20 the point is (740, 80) and the
    // drag goes from x = 700 to x = 780.
    const VLocation middle{pane.bounds().right - 60, pane.bounds().top + 60};
    frame.chartTools().selectTool(ToolId::Segment);
    shell.user.drag(chart, {middle.x - 40, middle.y}, {middle.x + 40, middle.y});

    frame.chartTools().selectTool(ToolId::Alarm);
    // The answer has to be in place before the click that opens the dialog.
    shell.user.whenDialog([&](VDialog& dialog) { shell.user.click(dialog, okId); });
    shell.user.click(chart, middle);
    EXPECT_EQ(frame.alarms().guard().count(), 1);
    // With Select back in force, the double click below edits the level instead of applying the
    // alarm tool once more.
    EXPECT_EQ(frame.chartTools().tool(), ToolId::Select);
    // The line now belongs to the alarm and no longer counts as the user's own, which is why
    // deleting the level further down must leave no drawing at all.
    EXPECT_FALSE(pane.hasUserDrawings());
    // The alarm table opened with the new level, over the chart.
    ASSERT_NE(frame.alarms().table(), nullptr);
    frame.alarms().closeTable();

    shell.user.whenDialog([&](VDialog& dialog) { shell.user.click(dialog, GuardLevelDlg::Id::Delete); });
    shell.user.doubleClick(chart, middle);
    EXPECT_EQ(frame.alarms().guard().count(), 0);
    EXPECT_THAT(pane.drawings(), testing::IsEmpty());
}

/// How many pixels of the window have that colour.
int countColour(VWindow& window, Colour colour) {
    // Counts in a copy of what the window shows at the moment of the call, so a comparison across
    // a change takes one call before it and one after.
    const VSize size = window.getSize();
    VBitMap copy(size.width, size.height);
    VPort port;
    port.attach(copy);
    port.blit(window, 0, 0);
    port.close();
    int count = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            count += copy.getPixel({x, y}) == colour;
    }
    return count;
}

TEST(ShellAlarms, ANewLevelShowsInTheChartsOfItsItemBroadAndYellowUnlessUnticked) {
    test::Shell shell;
    KelmarView& frame = shell.start();
    frame.setCurrentItem("ALFA");
    openFromPanel(frame, "Kursdiagram");
    auto& chart = dynamic_cast<MultiChart&>(*frame.activeDocument());
    shell.user.whenDialog([&](VDialog& dialog) {
        shell.user.enter(dialog, GuardLevelDlg::Id::Start,
                         Time::today().add(TimeUnit::Months, -3).formatDate());
        shell.user.click(dialog, okId);
    });
    shell.user.chooseMenu("Arkiv/Ny/Bevakningslinje...");
    ASSERT_EQ(frame.alarms().guard().count(), 1);
    EXPECT_TRUE(chart.showsGuards());
    const int yellow = countColour(chart, colours::Yellow);
    // No cyan now and no yellow after the switch of style mean that each count comes from the
    // level alone.
    EXPECT_EQ(countColour(chart, colours::Cyan), 0);

    frame.context().settings().analysis.glStyle = false;
    chart.refreshGuards();
    EXPECT_EQ(countColour(chart, colours::Yellow), 0);
    const int cyan = countColour(chart, colours::Cyan);
    EXPECT_GT(cyan, 100);
    // Three rows of yellow, of which the dotted black line on top covers half of one, against one of cyan
    // that it covers half of.
    EXPECT_GT(yellow, 4 * cyan);
}

TEST(ShellAlarms, OneThatWasCrossedBetweenTwoRunsIsToldOfAtTheStart) {
    test::Shell shell;
    shell.start().setCurrentItem("ALFA");
    shell.user.whenDialog([&](VDialog& dialog) {
        shell.user.enter(dialog, GuardLevelDlg::Id::ValueStart, "5000");
        shell.user.enter(dialog, GuardLevelDlg::Id::Comment, "Sälj!"_1252);
        shell.user.click(dialog, okId);
    });
    shell.user.chooseMenu("Arkiv/Ny/Bevakningslinje...");
    // The program has to be down while the price is added, so that the crossing is found by the
    // next start and not by a running guard.
    shell.stop();

    // The record holds 5001, just above the 5000 entered as the level.
    const QXRec day{Time::date(2024, 6, 17), 5001, 100, 100, 1, 0, 100};
    ASSERT_TRUE(KessaDBAddRec(shell.world.session(), "ALFA", &day));
    // Both expectations start the program: the first start tells of the crossing with the level's
    // comment, the second must not repeat it.
    EXPECT_EQ(shell.start().statusLine().message(), "Sälj!"_1252);
    EXPECT_NE(shell.start().statusLine().message(), "Sälj!"_1252);
    EXPECT_TRUE(shell.frame().alarms().guard().levelAt(0)->hasFired());
}

TEST(ShellFigures, PointAndFigureOpensFromThePanelAndFollowsTheItem) {
    test::Shell shell;
    std::vector<float> swings;  // a column each way every ten days
    // The close falls from 130 on day 0 to 100 on day 10 and is back at 130 on day 20, so each leg
    // spans 30.
    for (int day = 0; day < 600; ++day)
        swings.push_back(100.0F + 3.0F * static_cast<float>(std::abs(day % 20 - 10)));
    shell.world.importCloses("DELTA", swings);
    KelmarView& frame = shell.start();
    frame.setCurrentItem("ALFA");
    openFromPanel(frame, "Point And Figure");

    frame.setCurrentItem("BETA");
    auto* chart = dynamic_cast<MultiChartPF*>(frame.activeDocument());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->mainItemCode(), "BETA");
    // One pixel inside the right edge, over the last column, whose end date must be the one in the
    // pattern.
    shell.user.moveMouse(*chart, {chart->graph().bounds().right - 1, 50});
    EXPECT_THAT(frame.statusLine().message(), testing::MatchesRegex("Kolumn [0-9]+: .* till 2024-06-14"));

    // Larger boxes keep the column at the left edge where it was.
    frame.setCurrentItem("DELTA");
    // A change of item can put a new window in the old one's place, so the pointer is fetched
    // again.
    chart = dynamic_cast<MultiChartPF*>(frame.activeDocument());
    ASSERT_TRUE(chart);
    // Without a scroll bar all columns would fit, and the check of the left edge would prove
    // nothing.
    ASSERT_FALSE(chart->hScrollBar()->isHidden()) << chart->graph().columnCount();
    const auto leftmost = [&] {
        shell.user.moveMouse(*chart, {chart->graph().bounds().left, 50});
        return frame.statusLine().message();
    };
    for (int presses = 0; presses < 5; ++presses)
        shell.user.press(Key::Pad4);
    // Kept as a string of its own, because the second reading writes the status line anew.
    const std::string before = leftmost();
    EXPECT_THAT(before, testing::StartsWith("Kolumn"));
    shell.user.press(Key::PadPlus);
    EXPECT_EQ(chart->graph().settings().boxSize, 11);
    EXPECT_EQ(leftmost(), before);

    // The handlers are nested in the order things open: the key brings up the menu, and the menu
    // command brings up the form.
    shell.user.whenContextMenu([&] {
        shell.user.whenDialog([&](VDialog& form) { shell.user.clickButton(form, "OK"); });
        shell.user.chooseMenu("Modellinställningar..."_1252);
    });
    shell.user.press(Key::Insert);
    EXPECT_TRUE(dynamic_cast<MultiChartPF*>(frame.activeDocument()));
}

}  // namespace
}  // namespace morvalen
