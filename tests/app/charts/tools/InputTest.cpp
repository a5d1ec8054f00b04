/*
 * Drives a price chart and the tool palette with simulated mouse, wheel and key input, then checks
 * the status line, the scales, the stored settings and the pixels on the screen. The accessors of
 * the fixture look up the newest chart at each call, so a test that opens a second chart works on
 * that one from then on. Traces of a tool are found by comparing whole pictures byte for byte, and
 * needless repaints by counting how often the info markers are painted along with the graphs.
 */
#include "ToolTest.h"
#include "app/host/AppContext.h"
#include "database/Qxdll.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using Input = ToolTest;

/// Is painted with the graphs, and counts how often.
struct PaintCounter : InfoMarkers {
    using InfoMarkers::InfoMarkers;
    void reload() override {}
    void paint(VPort& /*port*/) override { ++paints; }
    int paints = 0;
};

// The table of makers is shared by the charts, so the real maker is put back at once; otherwise a
// chart opened later would get counters too. The static_cast holds only because makeInfoMarkers
// has just run with the swapped maker.
PaintCounter& countPaints(Chart& pane) {
    const auto realMaker = std::exchange(drawingMakers().infoMarkers, [](Chart& owner, std::string_view) {
        return std::make_unique<PaintCounter>(owner);
    });
    pane.makeInfoMarkers("");
    drawingMakers().infoMarkers = realMaker;
    return static_cast<PaintCounter&>(*pane.infoMarkers());
}

TEST_F(Input, TheCrossHairAndADraggedLinePaintNoGraphAndLeaveNoTrace) {
    const PaintCounter& counter = countPaints(pane());
    const std::string bare = pictureOf(chart());

    palette.selectTool(ToolId::CrossHair);
    user.pressMouse(chart(), at(100, 100));
    // Moves through bars 90, 80, 70, 60 and 50, so the pointer ends at bar 50 and value 80, the
    // place the status text is checked against.
    for (int bar = 90; bar >= 50; bar -= 10)
        user.moveMouse(chart(), at(bar, static_cast<float>(bar + 30)));
    // The expected value is read back from the pixel row instead of being written as 80, so
    // rounding to a row cannot make the texts differ.
    EXPECT_EQ(status(),
              formatText("%s  Pekare: %7.2f", dateOf(50).formatDate(), values().yToValue(at(50, 80).y)));
    user.releaseMouse(chart(), at(50, 80));
    EXPECT_EQ(status(), "Klar");
    EXPECT_EQ(palette.tool(), ToolId::CrossHair);
    // The cross hair stays on the screen after the button is let go; the comparison after the next
    // tool shows that it is gone by then.
    EXPECT_FALSE(pictureOf(chart()) == bare);

    drawWith(ToolId::Segment, at(140, 110), at(100, 115));
    user.drag(chart(), middleOf(pixelsOf(0)), at(60, 90));
    user.press(Key::Delete);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(pictureOf(chart()) == bare);

    // Nor when the chart is repainted under it, wholly or in part.
    drawWith(ToolId::CrossHair, at(100, 100), at(50, 110));
    chart().repaintAll();
    chart().invalidate(VRectangle(0, 0, 300, 300), true);
    user.drag(chart(), at(20, 100), at(30, 90));
    user.press(Key::Escape);
    // The two repaints above account for both, so dragging the cross hair and removing it with
    // Escape add none.
    EXPECT_EQ(counter.paints, 2);
    EXPECT_TRUE(pictureOf(chart()) == bare);
}

TEST_F(Input, AClickOnEmptyAreaReloadsOnlyWhatHasChanged) {
    const PaintCounter& counter = countPaints(pane());
    const Operator& prices = *pane().graphs().front()->mainOperator();
    const int rounds = prices.refreshStamp();
    // The chart does not use GAMMA, so this change to the database must neither refresh the price
    // operator nor repaint.
    desk.addWave("GAMMA", 10);
    user.click(chart(), at(5, 80));
    EXPECT_EQ(prices.refreshStamp(), rounds);
    EXPECT_EQ(counter.paints, 0);

    const Time monday = Time::date(2024, 6, 17);
    desk.world.setTime({2024, 6, 17, 18, 0, 0});
    desk.addCloses("ALFA", {111}, monday);
    user.click(chart(), at(5, 80));
    // The new day adds a bar, and the view has to follow it as well as load it.
    EXPECT_EQ(bars().timeAt(bars().lastVisible()), monday);
    EXPECT_EQ(pane().graphs().front()->mainSeries().values().at(bars().lastIndex()), 111);
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(Input, AChartBuiltAfterAnImportSharesNoOldPrices) {
    // Looks the pane and its graphs up at each call, because a rebuild may replace them and open()
    // changes which chart is meant.
    const auto newestClose = [&] {
        return pane().graphs().front()->mainSeries().values().at(bars().lastIndex());
    };
    // While no prices have changed, a rebuild must find the same operator again, hence the
    // comparison of addresses.
    const Operator* shared = pane().graphs().front()->mainOperator();
    ASSERT_TRUE(chart().rebuild(RebuildKind::Refresh));
    EXPECT_EQ(pane().graphs().front()->mainOperator(), shared);

    desk.addCloses("ALFA", {111});
    ASSERT_TRUE(chart().rebuild(RebuildKind::Refresh));
    EXPECT_EQ(newestClose(), 111);

    // A second chart must not take from the first its own notice of the change.
    MultiChart& first = chart();
    desk.addCloses("ALFA", {112});
    // From here on chart() and newestClose() mean the new chart, which is why the first was bound
    // to a name before.
    open();
    EXPECT_EQ(newestClose(), 112);
    EXPECT_TRUE(first.takeInChanges());
}

TEST_F(Input, KeysAndTheWheelScrollAndZoom) {
    const VScrollBar& bar = *chart().hScrollBar();
    const int newest = bar.maximum();
    const int page = bar.pageStep();
    // The order matters, since each position builds on the key before it: a page back from the
    // newest, one bar further, one bar forward again, then the oldest end, a page forward, and the
    // newest. End leads to the oldest bars and Home to the newest.
    const std::pair<KeyCode, int> moves[] = {
        {Key::PageUp, newest - page}, {Key::Left, newest - page - 1},    {Key::Pad6, newest - page},
        {Key::End, bar.minimum()},    {Key::Pad3, bar.minimum() + page}, {Key::Home, newest},
    };
    for (const auto& [key, position] : moves) {
        user.press(key);
        // The scroll range may reach past the last bar, while lastVisible stops at lastIndex.
        EXPECT_EQ(bars().lastVisible(), std::min(position, bars().lastIndex())) << key;
    }
    user.press(Key::End);
    user.turnWheel(chart(), {300, 200}, 2, Key::Ctrl);
    EXPECT_EQ(bar.getPosition(), bar.minimum() + 2);

    user.turnWheel(chart(), {300, 200}, 1);
    user.turnWheel(chart(), {300, 200}, 1, Key::Shift);
    EXPECT_EQ(bars().barWidth(), 6);
    // The width runs from 1 to 20. At one step a press, 21 presses pass the limit from any width
    // in that range, so the surplus ones show that it holds.
    for (const auto& [key, limit] : {std::pair<KeyCode, int>{Key::PadMinus, 1}, {Key::Up, 20}}) {
        for (int i = 0; i < 21; ++i)
            user.press(key);
        // Starts at 0, which is neither limit, so a width that was never written to the
        // specification fails the check.
        int stored = 0;
        chart().getSpec().getIntByTag(specTag::deltaX, stored);
        EXPECT_EQ(bars().barWidth(), limit);
        EXPECT_EQ(stored, limit);
    }
}

TEST_F(Input, F5LoadsAfreshAndAFailureLeavesTheChartWhole) {
    desk.addCloses("ALFA", {111});
    user.press(Key::F5);
    EXPECT_EQ(pane().graphs().front()->mainSeries().values().at(bars().lastIndex()), 111);

    const std::string before = pictureOf(chart());
    ASSERT_TRUE(KessaDBDelObject(appContext().session(), "ALFA"));
    user.press(Key::F5);
    // Forces a paint from the chart's state; without it the old pixels could hide a chart that the
    // failed load had half taken apart.
    chart().repaintAll();
    EXPECT_TRUE(pictureOf(chart()) == before);
    desk.world.takeMessages();
}

TEST_F(Input, TheBorderBetweenPanesCanBeDragged) {
    const VRectangle upper = pane().bounds();
    const std::size_t told = desk.frame.statusTexts.size();
    user.pressMouse(chart(), {200, upper.bottom - 1});
    EXPECT_EQ(desk.frame.statusTexts.size(), told);
    // While the border is dragged the status line tells what lies under the pointer.
    user.moveMouse(chart(), {200, upper.top + 2});
    ASSERT_GT(desk.frame.statusTexts.size(), told);
    EXPECT_EQ(status(), pane().pointerText(200, upper.top + 2));
    // Letting go this near the top would leave the upper pane almost no height, and the panes keep
    // their old bounds.
    user.releaseMouse(chart(), {200, upper.top + 2});
    EXPECT_EQ(pane().bounds(), upper);
    user.drag(chart(), {200, upper.bottom}, {200, 250});
    EXPECT_NEAR(pane().bounds().bottom, 250, 2);
    EXPECT_EQ(pane().heightShare() + chart().panes().back()->heightShare(), 400);
}

TEST_F(Input, TheMarginMovesTheWindowAndTogglesItsCaption) {
    const VLocation margin{chart().getSize().width - 5, 100};
    user.doubleClick(chart(), margin);
    EXPECT_FALSE(chart().hasCaption());
    user.press(Key::PadDivide);
    EXPECT_TRUE(chart().hasCaption());
    user.pressMouse(chart(), margin);
    user.moveMouse(chart(), shifted(margin, -30, 20));
    // Points are relative to the window, which has followed the pointer, so the pointer is over
    // the same margin point again. The fixture put the window at (100, 10), and the move by (-30,
    // 20) gives (70, 30).
    user.releaseMouse(chart(), margin);
    EXPECT_EQ(chart().getBounds().topLeft(), (VLocation{70, 30}));
}

TEST_F(Input, ThePaletteKeepsOneButtonOfAGroupAndRemembersItsPlace) {
    clickPalette(segmentButton);
    clickPalette(segmentButton);
    EXPECT_EQ(palette.tool(), ToolId::Segment);
    EXPECT_THAT(desk.frame.statusTexts, testing::IsSupersetOf({"Rita trendlinje", "Klar"}));
    clickPalette(thickButton);
    EXPECT_EQ(palette.lineWidth(), 2);
    clickPalette(dotButton);
    // Choosing the dotted line also takes back the width 2 set by the button before it.
    EXPECT_EQ(std::pair(palette.linePattern(), palette.lineWidth()), std::pair(2, 0));
    palette.setLineStyle(4, 0);
    EXPECT_EQ(palette.linePattern(), ChartTools::noPattern);

    user.pressMouse(palette, {10, 10});
    user.moveMouse(palette, {40, 30});
    user.releaseMouse(palette, {10, 10});
    // The palette began at y 80 and was dragged down by 20.
    EXPECT_EQ(appContext().ini().getInt("Chart tools", "y"), 100);
    user.doubleClick(palette, {10, 10});
    EXPECT_TRUE(palette.isShown());
    user.doubleClick(palette, {70, 10});
    EXPECT_FALSE(palette.isShown());

    appContext().ini().setInt("Chart tools", "x", 30000);
    // Each coordinate is judged by itself: x 30000 is replaced by 80 while y 100 is kept. It is
    // not pulled in to an edge, for the last case accepts x 500.
    EXPECT_EQ(ChartTools(desk.window, {}).getBounds().topLeft(), (VLocation{80, 100}));
    appContext().ini().setInt("Chart tools", "x", -500);
    appContext().ini().setInt("Chart tools", "y", -ChartTools::size.height);
    // A y of minus the palette's height would put it just above the window; negative places become
    // 0.
    EXPECT_EQ(ChartTools(desk.window, {}).getBounds().topLeft(), (VLocation{0, 0}));
    appContext().ini().setInt("Chart tools", "x", 500);
    appContext().ini().setInt("Chart tools", "y", 300);
    EXPECT_EQ(ChartTools(desk.window, {}).getBounds().topLeft(), (VLocation{500, 300}));
}

}  // namespace
}  // namespace morvalen
