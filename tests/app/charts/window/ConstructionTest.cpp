/*
 * Builds chart windows from specifications, saved user states and defaults, and checks their
 * layout, scrolling, storing and updating. The first tests call free functions for the help
 * context, form rows and strip borders; the rest share one fixture under several names. A common
 * path is to let stateOf write a chart into a block, change a value there and hand the block to
 * desk.open as the user's state. Tests of failure use makeChartWindow, which reports a failure
 * number where there is no window.
 */
#include <unistd.h>

#include "ChartWindowTest.h"
#include "app/charts/window/StripLayout.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

TEST(ChartSpec, GivesTheHelpContext) {
    const struct {
        test::Settings settings;
        // The text "305" is not taken as a number and gives 1013, the same as no code, and so does
        // 1. The fraction 305.5 does count and gives 300, while -1 and 342 come through unchanged.
        int context;
    } cases[] = {{{}, 1013},
                 {{{"HelpCode", "305"}}, 1013},
                 {{{"HelpCode", 1}}, 1013},
                 {{{"HelpCode", 305.5}}, 300},
                 {{{"HelpCode", -1}}, -1},
                 {{{"HelpCode", 342}}, 342}};
    for (const auto& [settings, context] : cases)
        EXPECT_EQ(chartHelpContext(test::makeBlock(settings)), context);
}

TEST(ChartSpec, SetsTheFormRowOfANumberAlsoInsideAGroup) {
    ParameterBlock form;
    form.setBlock("1", test::makeBlock({{"FPNum", "7"}, {"Value", "old"}}));
    form.addBlock("2")
        .addBlock("Sub Block")
        .setBlock("1", test::makeBlock({{"FPNum", 7.5}, {"Value", "old"}}));

    // The row "1" holds its number as the text "7" and is passed over. The search goes on into the
    // group, where 7.5 counts as 7.
    EXPECT_TRUE(setFormValueByNumber(form, 7, "new"));
    EXPECT_FALSE(setFormValueByNumber(form, 8, "other"));
    EXPECT_EQ(form.block("1")->textOr("Value"), "old");
    EXPECT_EQ(form.block("2")->block("Sub Block")->block("1")->textOr("Value"), "new");
}

TEST(StripLayout, GivesFixedStripsTheirPixelsAndSharesTheRest) {
    const auto borders = [](std::vector<float> shares, int height) { return stripBorders(shares, height); };
    // A negative share is a fixed height in pixels, and positive ones divide what is left. Here
    // 420 - 20 leaves 400, split 3 to 1 into 300 and 100, so the borders are 0, 20, 320 and 420.
    EXPECT_THAT(borders({-20, 3, 1}, 420), ElementsAre(0, 20, 320, 420));
    // The fixed strips take 70 of 999, so the only share gets 929. A share of 0 makes an empty
    // strip, with both borders at 979.
    EXPECT_THAT(borders({1, -50, 0, -20}, 999), ElementsAre(0, 929, 979, 979, 999));
    // Borders are rounded down from the running sum, 33.3 to 33 and 66.7 to 66, and the last strip
    // takes the odd pixel.
    EXPECT_THAT(borders({1, 1, 1}, 100), ElementsAre(0, 33, 66, 100));
    // A fixed strip is not cut to the height: 50 goes past 30, and the share after it gets nothing
    // instead of a negative height.
    EXPECT_THAT(borders({-50, 1}, 30), ElementsAre(0, 50, 50));
    // NaN counts as no height, and the infinite share takes all 30.
    EXPECT_THAT(borders({NAN, INFINITY}, 30), ElementsAre(0, 0, 30));
}

using Construction = ChartWindowTest;

TEST_F(Construction, StacksThePanesUnderTheAxisAndShowsTheNewestBars) {
    MultiChart& chart = open();
    const XScale& axis = *chart.getXScale();

    EXPECT_EQ(chart.getTitle(), "ALFA : Kurs");
    EXPECT_TRUE(chart.isActive());
    ASSERT_EQ(chart.panes().size(), 2U);
    EXPECT_EQ(chart.panes()[0]->bounds().top, axis.bounds().bottom);
    // The panes share the height 3 to 1. Rounding moves a border by a pixel or so, and the factor
    // 3 enlarges that, hence the tolerance.
    EXPECT_NEAR(chart.panes()[0]->bounds().height(), 3 * chart.panes()[1]->bounds().height(), 3);
    EXPECT_EQ(chart.panes()[1]->bounds().bottom, chart.getSize().height);
    EXPECT_EQ(axis.lastVisible(), 599);

    const YScale& values = chart.firstPane()->graphs()[0]->valueAxis();
    const float close = chart.firstPane()->graphs()[0]->mainSeries().values().at(590);
    EXPECT_EQ(user.pixel(chart, {axis.indexToX(590) - 2, values.valueToY(close)}), colours::Blue);
}

TEST_F(Construction, SkipsPanesThatAreMissingInactiveOrEmpty) {
    const ParameterBlock pane = test::paneSpec({test::lineSpec(test::prices("ALFA"))});
    ParameterBlock spec = test::chartSpec("ALFA", {pane, pane, pane, test::paneSpec({}), pane});
    // Of five panes the first is inactive, the second is missing and the fourth has no graphs. The
    // two that remain keep their numbers 3 and 5 and are not counted anew.
    chartBlockOf(spec)->block("chartPB #1")->setInt("active", 0);
    chartBlockOf(spec)->remove("chartPB #2");

    const MultiChart& chart = desk.open(spec);
    ASSERT_EQ(chart.panes().size(), 2U);
    EXPECT_EQ(chart.panes()[0]->number(), 3);
    EXPECT_EQ(chart.panes()[1]->number(), 5);
}

TEST_F(Construction, LeavesNothingBehindWhenItFails) {
    ParameterBlock noAxis = test::priceChartSpec("ALFA");
    chartBlockOf(noAxis)->remove("xScalePB");
    ParameterBlock noFunction = test::priceChartSpec("ALFA");
    noFunction.setInt("NewModLang", 1);
    const ParameterBlock badGraph =
        test::chartSpec("ALFA", {test::paneSpec({test::lineSpec(test::prices("ALFA", "Unknown"))})});

    // The cases are an empty specification, one without a time axis, one that asks for a function
    // it does not have, one with an unknown price series and one with an unknown item.
    for (const ParameterBlock& spec :
         {ParameterBlock(), noAxis, noFunction, badGraph, test::priceChartSpec("NONE")}) {
        const NewChart made = makeChartWindow(desk, spec, {});
        EXPECT_EQ(made.window, nullptr);
        EXPECT_NE(made.failure, 0);
    }
    // Counted after the loop, so whatever a failed attempt left behind would still be here, be it
    // a window or an operator in the shared bag.
    EXPECT_EQ(windowCount(), 0U);
    EXPECT_EQ(desk.bag.count(), 0);
}

TEST_F(Construction, TakesTheUsersDefaults) {
    ParameterBlock& defaults = desk.context.defaultsBlock();
    // Defaults are set before open(), since the chart takes them in while it is built. TitleObject
    // 0 drops the item from the title, leaving "Kurs" of "ALFA : Kurs".
    defaults.setBlock("Diagram", test::makeBlock({{"TitleObject", 0}, {"BuySign", "+"}, {"Lines", 0}}));
    for (const char* key : {"UnbrokenGraph", "ShowGuards", "ShowSM"})
        defaults.setInt(key, 1);

    const MultiChart& chart = open();
    EXPECT_EQ(chart.getTitle(), "Kurs");
    EXPECT_EQ(chart.signalDisplay().buySign, "+");
    EXPECT_FALSE(chart.signalDisplay().lines);
    EXPECT_TRUE(chart.getXScale()->isUnbroken());
    EXPECT_TRUE(chart.showsGuards());
    EXPECT_TRUE(chart.firstPane()->showsVolumeAtPrice());
}

TEST_F(Construction, StaysOpenWhileChartsArePrinted) {
    MultiChart& chart = open();
    desk.printing = true;
    EXPECT_FALSE(VView::closeView(&chart));
    desk.printing = false;
    EXPECT_TRUE(VView::closeView(&chart));
    // Closing the window must also give up its operators.
    EXPECT_EQ(desk.bag.count(), 0);
}

TEST_F(Construction, LoadsTheSeriesOfAnotherItemOnce) {
    MultiChart& chart = open();
    const int operators = desk.bag.count();

    const HighLow prices = chart.otherItemHighLow("BETA");
    ASSERT_NE(prices.high, nullptr);
    // BETA has 700 bars of its own, but the series is fitted to the chart's 600, so its last index
    // is 599 too. A low above 250 shows that the prices are BETA's, which was made at level 300.
    EXPECT_EQ(prices.high->lastIndex(), 599);
    EXPECT_GT(prices.low->at(599), 250);
    EXPECT_EQ(chart.otherItemVolume("BETA"), chart.otherItemVolume("BETA"));
    EXPECT_EQ(chart.otherItemVolume("NONE"), nullptr);
    // Highs, lows and volume all come from one operator for BETA, and the failed request for NONE
    // leaves none behind.
    EXPECT_EQ(desk.bag.count(), operators + 1);
}

using Scrolling = ChartWindowTest;

TEST_F(Scrolling, ReachesTheOldestBarAndKeepsItsPlaceThroughAResize) {
    MultiChart& chart = open();
    const XScale& axis = *chart.getXScale();
    VScrollBar& bar = *chart.hScrollBar();
    const std::string newest = pictureOf(chart);

    bar.setPositionNotify(bar.minimum());
    EXPECT_EQ(axis.firstVisible(), 0);
    EXPECT_NE(pictureOf(chart), newest);

    // The position of the scroll bar is the index of the last visible bar, and a resize holds on
    // to that bar.
    bar.setPositionNotify(400);
    chart.setSize(500, 300);
    EXPECT_EQ(axis.lastVisible(), 400);
    EXPECT_EQ(bar.getPosition(), 400);

    chart.getXScale()->setBarWidth(1);
    // At one pixel a bar all 600 fit into 900 pixels. There is nothing to scroll, so the bar is
    // hidden, the view returns to the newest bar and the panes reach down to the window's edge.
    chart.setSize(900, 300);
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(axis.lastVisible(), 599);
    EXPECT_EQ(chart.panes()[1]->bounds().bottom, chart.getSize().height);
}

TEST_F(Scrolling, CentresADateUnderACrossHairThatLeavesNoTrace) {
    MultiChart& chart = open();
    const XScale& axis = *chart.getXScale();

    const int y = chart.scrollToTime(axis.timeAt(300));
    // The middle may be one bar off, as the visible count can be even and the division drops the
    // half.
    EXPECT_NEAR((axis.firstVisible() + axis.lastVisible()) / 2, 300, 1);
    EXPECT_EQ(chart.crossHair(), (VLocation{axis.indexToX(300), y}));
    const std::string marked = pictureOf(chart);
    chart.repaintAll();
    EXPECT_TRUE(pictureOf(chart) == marked);

    // The temporary Pass lives until the end of the whole statement, so it covers the call.
    chart.eraseCrossHair(*MultiChart::Pass(chart));
    const std::string erased = pictureOf(chart);
    chart.repaintAll();
    // Both halves are needed: the first says that erasing leaves no trace, the second that
    // something was erased at all.
    EXPECT_TRUE(pictureOf(chart) == erased && erased != marked);

    // The date lies before the first bar, so there is no place for a cross hair.
    chart.scrollToTime(Time::date(1990, 1, 1));
    EXPECT_FALSE(chart.crossHair());
}

TEST_F(Scrolling, KeepsTheCrossHairInsideTheMarginsAndOffATopAxis) {
    for (const bool top : {true, false}) {
        ParameterBlock state = stateOf(open());
        state.block("XS")->setInt("Top", top);
        MultiChart& chart = desk.open(test::priceChartSpec("ALFA"), {.user = &state});
        const VRectangle axis = chart.getXScale()->bounds();
        const MultiChart::Pass pass(chart);
        // The point lies in the right margin and near the top. Its x is pulled back to the right
        // end of the axis, and with the axis on top its y is moved down to the axis's lower edge.
        chart.drawCrossHair(chart.getSize().width - 2, 3, *pass);
        // A time axis at the bottom leaves the top rows to the pane, where the line follows the pointer.
        EXPECT_EQ(chart.crossHair(), (VLocation{axis.right, top ? axis.bottom : 3})) << top;
        // A point left of the window takes the cross hair away instead of being moved in.
        chart.drawCrossHair(-1, 100, *pass);
        EXPECT_FALSE(chart.crossHair()) << top;
    }
}

using State = ChartWindowTest;

TEST_F(State, ComesBackFromAChartFile) {
    MultiChart& chart = open();
    chart.setRectangle({30, 40, 730, 540});
    chart.showCaption(false);
    chart.titleParts().model = false;
    chart.setSignalDisplay({.show = false, .sellShadow = true, .buySign = "B", .sellSign = "X"});
    chart.getXScale()->setBarWidth(9);
    // The layout is worked out after the new bar width and before scrolling, as the width decides
    // how far back the chart can go. The chart opened from the file likewise has to restore the
    // width first, or it could not reach bar 100.
    chart.layoutForScreen();
    chart.scrollTo(100);  // further back than bars of the specification's own width can be scrolled
    ASSERT_TRUE(chart.saveAs(desk.world.path("a.qxc")));

    ParameterBlock file;
    ASSERT_TRUE(file.readFile(desk.world.path("a.qxc")));
    EXPECT_EQ(file.block("User")->intOr("UpdOpt"), 1);
    // The file holds two blocks: Main is the specification, and User is the state laid over it.
    MultiChart& again = desk.open(*file.block("Main"), {.user = file.block("User")});
    EXPECT_EQ(again.getXScale()->lastVisible(), 100);
    EXPECT_EQ(again.getTitle(), "ALFA");
    EXPECT_EQ(test::outline(stateOf(again)), test::outline(stateOf(chart)));
}

TEST_F(State, OfABestModelLeavesOutThePanesButNotTheAxis) {
    ParameterBlock best;
    open().save(best, true);
    EXPECT_EQ(best.intOr("BestModel"), 1);
    EXPECT_FALSE(best.contains("Chart1"));
    EXPECT_TRUE(best.block("XS"));
}

TEST_F(State, LendsTheFirstPanesLegendsToAPaneThatHasNoneOfItsOwn) {
    ParameterBlock state = stateOf(open());
    state.block("Chart1")->block("Legends")->setInt("FontSize", 14);
    state.remove("Chart2");
    // The name is there but holds a number instead of a block, so the second pane finds no
    // settings of its own and takes the legends of the first.
    state.setInt("Chart2", 5);
    EXPECT_EQ(stateOf(desk.open(test::priceChartSpec("ALFA"), {.user = &state}))
                  .block("Chart2")
                  ->block("Legends")
                  ->intOr("FontSize"),
              14);
}

TEST_F(State, FollowsTheCurrentItemOnlyWithLock1) {
    desk.frame.setCurrentItem("BETA");
    for (const int lock : {0, 1}) {
        const ParameterBlock state = test::makeBlock({{"LOCK", lock}});
        const MultiChart& chart = desk.open(test::priceChartSpec("ALFA"), {.user = &state});
        // LOCK 1 means that the chart follows the current item, so it opens with BETA and also
        // writes that into its specification. With 0 it stays with ALFA, although the frame's
        // current item is another.
        EXPECT_EQ(chart.mainItemCode(), lock ? "BETA" : "ALFA");
        EXPECT_EQ(chart.getSpec().textOr("mainItem"), chart.mainItemCode());
        EXPECT_EQ(chart.isItemConnected(), lock == 1);
    }
}

TEST_F(State, StoresAChartWithDrawingsLocked) {
    MultiChart& chart = open();
    scribbleIn(chart);
    ASSERT_TRUE(chart.saveAs(desk.world.path("a.qxc")));

    ParameterBlock file;
    ASSERT_TRUE(file.readFile(chart.getFileName()));
    // The fallback is 1, so a missing entry fails as well. Only the stored state is locked; the
    // open chart stays connected.
    EXPECT_EQ(file.block("User")->intOr("LOCK", 1), 0);
    EXPECT_TRUE(chart.isItemConnected());

    // The folder does not exist. The failed save gives one message and must leave the name of the
    // earlier file in place.
    EXPECT_FALSE(chart.saveAs(desk.world.path("missing/b.qxc")));
    EXPECT_EQ(desk.world.takeMessages().size(), 1U);
    EXPECT_EQ(chart.getFileName(), desk.world.path("a.qxc"));
}

TEST_F(State, FollowsALinkFromAFileOnlyToTheClipboardOrABitmapInTheUsersFolders) {
    const std::string pictures = desk.world.path("pics/");
    files::createFolders(pictures);
    desk.context.ini().setString("LastStatus", "PicPath", pictures);
    const std::string victim = desk.world.write("outside/victim.BMP", "precious");
    // Makes a folder inside the picture folder that really leads outside it, so comparing the
    // beginning of the path is not enough to tell where a file lies.
    ASSERT_EQ(symlink(desk.world.path("outside").c_str(), (pictures + "out").c_str()), 0);
    // Joined as a std::string, so the zero byte stays inside; a function that reads C strings
    // would see a name ending in "a".
    const std::string zeroByte = pictures + "a" + '\0' + ".bmp";
    const struct {
        std::string link;
        bool kept;
    } cases[] = {
        {pictures + "chart.BMP", true},
        {desk.context.folders().data + "chart.bmp", true},
        {"CLIPBOARD", true},
        {victim, false},
        {pictures + "../outside/victim.BMP", false},
        {pictures + "out/victim.bmp", false},
        {pictures + "notes.txt", false},
        {zeroByte, false},
    };
    for (const auto& [link, kept] : cases) {
        const ParameterBlock state = test::makeBlock({{"Link", link}});
        MultiChart& chart = desk.open(test::priceChartSpec("ALFA"), {.user = &state});
        // Painting is what writes the picture to the link, so a link that was wrongly kept would
        // do its damage here.
        chart.repaintAll();
        EXPECT_EQ(chart.pictureName(), kept ? link : "") << link;
        EXPECT_EQ(desk.world.takeMessages().size(), kept ? 0U : 1U) << link;
    }
    EXPECT_EQ(desk.world.read(victim), "precious");
    // One case spells the name in small letters. Where case matters in file names, writing through
    // it would leave the victim whole and add a second file, which only the listing shows.
    EXPECT_THAT(files::list(desk.world.path("outside")), ElementsAre("victim.BMP"));
    EXPECT_TRUE(files::isFile(pictures + "chart.BMP"));
}

TEST_F(State, IsNotDamagedByANewStyleForNodesWithoutTags) {
    const ParameterBlock closes = test::priceSeries("ALFA").front();
    const ParameterBlock line = test::lineSpec(closes, {{"ColNum", "255"}, {"LineType", "0"}});
    MultiChart& chart = desk.open(test::chartSpec("ALFA", {test::paneSpec({line})}));
    const auto before = test::outline(chart.getSpec());
    // The nodes of this line have no tags by which the new colour and width could find their
    // place, so the specification must come out just as it was.
    chart.firstPane()->graphs()[0]->setColour(4);
    chart.firstPane()->graphs()[0]->setWidth(1);
    EXPECT_EQ(test::outline(chart.getSpec()), before);
}

TEST_F(State, TakesInNewPricesAlsoAfterAChartThatSharesItsIndicators) {
    const std::array charts{&open(), &open()};
    for (int round = 0; MultiChart * chart : charts) {
        // Counts up before use: the first round adds 601 bars at level 1000 and the second 602 at
        // 2000. Each round asks one chart only, so the second chart takes in its first change
        // after the other has already dealt with an import.
        const auto level = static_cast<float>(1000 * ++round);
        desk.addWave("ALFA", 600 + round, level);
        ASSERT_TRUE(chart->takeInChanges());
        const FloatVec& average = chart->panes()[1]->graphs()[0]->mainSeries().values();
        // A single old price left in the shared average would pull it away from the new level by
        // far more than the wave's own swing.
        EXPECT_NEAR(average.at(chart->getXScale()->lastIndex()), level, 30);
    }
}

TEST(SampleMarket, AChartLeavesOutTheClosedDaysOfTheMarket) {
    test::ChartDesk desk({.sampleMarket = true});
    const XScale& axis = *desk.open(test::priceChartSpec("TROLL")).getXScale();
    const int lastApril = axis.timeToIndex(Time::date(2024, 4, 30));
    ASSERT_GE(lastApril, 0);
    // 1 May has no bar, so the two dates are neighbours on the axis.
    EXPECT_EQ(axis.timeAt(lastApril + 1), Time::date(2024, 5, 2));
}

class Intraday : public ChartWindowTest {
protected:
    Intraday() : ChartWindowTest({.defaults = test::Defaults::All, .feed = true}) {
        // Runs after the base class has set up the desk and its feed, and before a test opens a
        // chart, so the chart starts with these ticks.
        test::addTicks("ALFA", Time::dateTime(2024, 6, 14, 9, 0), 50);
    }
};

TEST_F(Intraday, GrowsWithTheFeedAndClosesWithItsItem) {
    MultiChart& chart = desk.open(desk.presentationSpec("Intradaydiagram", "ALFA"));
    const int last = chart.getXScale()->lastIndex();
    chart.toggleShowGuards();
    // Intraday charts remember this switch under a key of their own. The fallback 1 makes the
    // check fail if nothing was stored.
    EXPECT_EQ(desk.context.defaultsBlock().intOr("ShowGuardsIDB", 1), 0);

    test::addTick("ALFA", {Time::dateTime(2024, 6, 14, 11, 0), 123});
    desk.context.feed().kickNotifier();
    ASSERT_FALSE(desk.frame.posted.empty());
    // The feed only posts to the frame, and the test delivers the message itself. The parts are
    // copied, so they can be sent again below.
    const auto [window, message, first, second] = desk.frame.posted.back();
    VNotifier::send(window, message, first, second);
    ASSERT_GT(chart.getXScale()->lastVisible(), last);
    EXPECT_EQ(chart.firstPane()->graphs()[0]->mainSeries().values().at(chart.getXScale()->lastIndex()), 123);

    // The same message with 1 as its first value reports that the item is gone. The window closes
    // on it, so the reference to the chart must not be used after this.
    VNotifier::send(window, message, 1);
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Objektet raderat från registret"_1252));
    EXPECT_EQ(windowCount(), 0U);
}

}  // namespace
}  // namespace morvalen
