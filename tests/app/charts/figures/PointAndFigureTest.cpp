// The point-and-figure window: its columns, picture, keys, dialog and saved state.
#include <gmock/gmock.h>

#include "app/charts/dialogs/PropPScale.h"
#include "app/charts/figures/MultiChartPF.h"
#include "app/charts/tools/ChartTools.h"
#include "app/charts/window/ChartSpec.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

class PointAndFigureTest : public testing::Test {
protected:
    /// Boxes of 1 and a reversal of 3, over one price for each weekday from Friday 2023-12-22 on.
    ParameterBlock specOf(const std::vector<float>& prices, std::string_view type = "PAF") {
        const ParameterBlock series = desk.series(prices, Time::date(2023, 12, 22));
        // One series serves as all three inputs, so each day has a single price and the columns
        // can be worked out by hand.
        const ParameterBlock figure = test::spec("PAF", {series, series, series}, {{"priceStep", 1.0}});
        ParameterBlock graph = test::graphSpec(type, {});
        graph.block("graphPB")->setBlock("VecSpec #1", makeInputSpec(figure, "PaF"));
        ParameterBlock spec = test::chartSpec("ALFA", {test::paneSpec({graph})});
        spec.block("multiChartSpec")->setInt("multiChartPaf", 1);
        // deltaX is the box size in pixels. The pixel sums in colourAt() and in the tests count on
        // 10.
        chartBlockOf(spec)->setInt("deltaX", 10, specTag::deltaX);
        return spec;
    }

    // For specifications that are known to work: the result of createChart() is dereferenced
    // without a check, and the cast throws for another kind of chart. Faulty ones go straight to
    // desk.createChart().
    MultiChartPF& open(ParameterBlock spec, const ChartOptions& options = {}) {
        return dynamic_cast<MultiChartPF&>(*desk.createChart(std::move(spec), options));
    }

    /// 200 columns that climb through more than 200 levels.
    ParameterBlock largeSpec() {
        std::vector<float> prices{100};
        // The prices run 100, 108, 101, 110, 103, 112 and so on, up by 8 or 9 and down by 7. Each
        // move is more than the reversal of 3, so each price after the first starts a column. The
        // highest is 100 + 198 + 8 = 306.
        for (int i = 0; i < 200; ++i)
            prices.push_back(static_cast<float>(100 + i + (i % 2 == 0 ? 8 : 0)));
        return specOf(prices);
    }

    /// The column at the left edge of the graph, which may be cut.
    static int leftmostColumn(MultiChartPF& chart) {
        // Columns are numbered from 1. With column 200 at the right edge and 30 visible, the
        // leftmost is 200 - 30 + 1 = 171.
        return chart.graph().view().lastColumn - chart.graph().visibleColumns() + 1;
    }

    /// Gives the graph that height in the window's client area.
    static void setGraphHeight(MultiChartPF& chart, int height) {
        const VRectangle outer = chart.getBounds();
        // Outer height less client height is what the frame takes. With 400 outside, 370 inside
        // and 110 wanted, the window becomes 400 - 370 + 110 = 140 high.
        chart.setSize(outer.width(), outer.height() - chart.getSize().height + height);
    }

    /// In the middle of a box's upper edge when `edge`, else in its centre.
    Colour colourAt(MultiChartPF& chart, int columnsFromRight, int level, bool edge = false) {
        // Valid for boxes of 10 only. With level 8 at the top, level 4 in the last column but one
        // is read at right - 16 and top + 44.
        const VRectangle& area = chart.graph().bounds();
        return user.pixel(chart,
                          {area.right - 10 * (columnsFromRight + 1) + 4,
                           area.top + 10 * (chart.graph().view().highestLevel - level) + (edge ? 1 : 4)});
    }

    test::ChartDesk desk;
    test::User user;
};

TEST_F(PointAndFigureTest, DrawsColumnsWithTheirSignalsAndDates) {
    MultiChartPF& chart = open(specOf({100, 102, 105, 101, 105, 102, 107, 108, 99, 98}));
    std::vector<std::tuple<int, int, bool>> columns;
    for (const PafColumn& column : chart.graph().figure().columns)
        columns.emplace_back(column.bottom, column.top, column.signal);
    using Column = std::tuple<int, int, bool>;
    // Levels count from the first price, 100. The climb to 105 fills 1 to 5, and the fall to 101
    // is four boxes and starts a column one box lower, 1 to 4. The rise to 108 passes the earlier
    // top at 5 and the fall to 98 passes the earlier bottom at 1, which makes those two columns
    // signals.
    EXPECT_THAT(columns, ElementsAre(Column{1, 5, false}, Column{1, 4, false}, Column{2, 5, false},
                                     Column{2, 4, false}, Column{3, 8, true}, Column{-2, 7, true}));

    // A falling column has hollow boxes, coloured at the edge and white in the centre. A rising
    // one is coloured in the centre.
    EXPECT_EQ(colourAt(chart, 0, 0, true), colours::Red);
    EXPECT_EQ(colourAt(chart, 0, 0), colours::White);
    EXPECT_EQ(colourAt(chart, 1, 4), colours::Green);
    // The seventh price, 107, falls on Monday 1 January 2024, so the box that it reaches marks the
    // new year in black.
    EXPECT_EQ(colourAt(chart, 1, 7), colours::Black);  // the new year
    EXPECT_EQ(colourAt(chart, 3, 5), colours::Blue);

    // The first bar with a level has already climbed two boxes.
    EXPECT_EQ(chart.graph().levelLabel(8), "108.00   ");
    // The figure covers levels -2 to 8, eleven rows of ten pixels. The rest of the height is
    // divided equally above and below.
    EXPECT_EQ(chart.graph().bounds().top, (chart.getSize().height - 110) / 2);
    EXPECT_TRUE(chart.hScrollBar()->isHidden() && chart.vScrollBar()->isHidden());

    // Opening the chart may have left texts of its own.
    desk.frame.statusTexts.clear();
    // One pixel from the right is column 6, and 20 is the first pixel of column 5. Six columns
    // take 60 pixels, so 61 is just outside the figure and clears the text.
    for (const int fromRight : {1, 20, 61})
        user.moveMouse(chart, {chart.graph().bounds().right - fromRight, 50});
    EXPECT_THAT(desk.frame.statusTexts, ElementsAre("Kolumn 6: 2024-01-03 till 2024-01-04",
                                                    "Kolumn 5: 2024-01-01 till 2024-01-02", ""));
}

TEST_F(PointAndFigureTest, AFaultySpecificationGivesNoWindow) {
    const std::vector<float> prices{100, 102, 105, 101};
    ParameterBlock noPane = specOf(prices);
    chartBlockOf(noPane)->remove("ChartPB #1");
    ParameterBlock noHeight = specOf(prices);
    chartBlockOf(noHeight)->block("ChartPB #1")->setText("height", "100");
    // The last two have a graph type that is not a point-and-figure one, and a single price, which
    // gives no move to make a column of.
    for (const ParameterBlock& spec : {noPane, noHeight, specOf(prices, "line"), specOf({100})})
        EXPECT_EQ(desk.createChart(spec, {}), nullptr);
    EXPECT_TRUE(desk.window.client().views().empty());

    ParameterBlock noBox = specOf(prices);
    // A box size of 0 is not a fault that stops the window; it is raised to 1.
    chartBlockOf(noBox)->setInt("deltaX", 0);
    const auto graphBlockOf = [](ParameterBlock& spec) {
        return chartBlockOf(spec)->block("ChartPB #1")->block("GraphSpec #1")->block("graphPB");
    };
    graphBlockOf(noBox)->setText("colour", "");
    MultiChartPF& chart = open(noBox);
    EXPECT_EQ(chart.graph().settings().boxSize, 1);
    // Kept in a variable because the helper takes a modifiable block and returns a pointer into
    // it.
    ParameterBlock stored = chart.getSpec();
    EXPECT_EQ(graphBlockOf(stored)->textOr("colour"), "Black");
}

TEST_F(PointAndFigureTest, EachWindowScrollsByItselfToEveryEdge) {
    // Opened first, so that the keys go to `chart`. This one must keep its view throughout.
    MultiChartPF& other = open(largeSpec());
    MultiChartPF& chart = open(largeSpec());
    const PafGraph& graph = chart.graph();
    const PafView newest = graph.newestView();
    const auto after = [&](KeyCode key) {
        user.press(key);
        return graph.view();
    };
    EXPECT_EQ(graph.view(), newest);
    EXPECT_EQ(after(Key::Left).lastColumn, newest.lastColumn - 1);
    // A page is one column less than what is visible. With 30 visible columns and column 199 last,
    // it goes to 170, which was the leftmost and stays in sight.
    EXPECT_EQ(after(Key::PageDown).lastColumn, newest.lastColumn - graph.visibleColumns());
    EXPECT_EQ(after(Key::Pad2).highestLevel, newest.highestLevel - 1);
    EXPECT_EQ(other.graph().view(), newest);

    const PafView scrolled = graph.view();
    // Narrowing the window cuts columns at the left. The last column and the highest level hold
    // their places.
    chart.setSize(chart.getBounds().width() - 95, chart.getBounds().height());
    EXPECT_EQ(graph.view(), scrolled);

    // End goes to the oldest columns, so that column 1 is at the left edge. Home, further down,
    // goes back to the newest.
    EXPECT_EQ(after(Key::End).lastColumn, graph.visibleColumns());
    chart.vScrollBar()->setPositionNotify(chart.vScrollBar()->maximum());
    // With the bar at its maximum the bottom row is the figure's lowest level, and no empty rows
    // follow it.
    EXPECT_EQ(graph.view().highestLevel - graph.visibleRows() + 1, graph.figure().lowestLevel);
    EXPECT_EQ(after(Key::Home).lastColumn, newest.lastColumn);

    // Twelve steps from 10 would give 22, but the size stops at 20.
    for (int presses = 0; presses < 12; ++presses)
        user.press(Key::PadPlus);
    EXPECT_EQ(graph.settings().boxSize, 20);
    user.press(Key::PadMultiply);
    EXPECT_FALSE(chart.hasCaption());
}

TEST_F(PointAndFigureTest, ABoxSizeKeepsTheLeftmostColumn) {
    MultiChartPF& chart = open(largeSpec());
    // Scrolling away from the newest column leaves columns to the right. Without them, smaller
    // boxes would have nothing to fill the extra width with and the left edge could not stay put.
    for (int presses = 0; presses < 30; ++presses)
        user.press(Key::Left);
    const int leftmost = leftmostColumn(chart);
    const int top = chart.graph().view().highestLevel;
    // The sizes are 11, 12, 11, 10 and 9. The number of visible columns changes with them, so the
    // last column has to move for the leftmost to stay.
    for (const KeyCode key : {Key::PadPlus, Key::PadPlus, Key::PadMinus, Key::PadMinus, Key::PadMinus}) {
        user.press(key);
        EXPECT_EQ(leftmostColumn(chart), leftmost) << chart.graph().settings().boxSize;
        EXPECT_EQ(chart.hScrollBar()->getPosition(), leftmost);
        EXPECT_EQ(chart.graph().view().highestLevel, top);
    }

    // Eleven columns of ten pixels fit, and boxes of twenty do not: the new bar starts at the oldest columns.
    MultiChartPF& small = open(specOf({100, 102, 105, 101, 105, 102, 107, 108, 99, 98}));
    small.setSize(small.getBounds().width() - small.getSize().width + 150, small.getBounds().height());
    ASSERT_TRUE(small.hScrollBar()->isHidden());
    while (small.graph().settings().boxSize < PafSettings::largestBox)
        user.press(Key::PadPlus);
    ASSERT_FALSE(small.hScrollBar()->isHidden());
    EXPECT_EQ(leftmostColumn(small), 1);
    EXPECT_EQ(small.hScrollBar()->getPosition(), 1);
}

TEST_F(PointAndFigureTest, ARowThatIsPartlyShownCounts) {
    // Eleven levels of ten pixels.
    MultiChartPF& chart = open(specOf({100, 102, 105, 101, 105, 102, 107, 108, 99, 98}));
    const struct {
        int height;
        bool allLevels;
    } cases[] = {{110, true}, {101, true}, {100, false}};
    for (const auto& [height, allLevels] : cases) {
        setGraphHeight(chart, height);
        EXPECT_EQ(chart.vScrollBar()->isHidden(), allLevels) << height;
        EXPECT_EQ(chart.graph().visibleRows(), allLevels ? 11 : 10) << height;
        EXPECT_EQ(user.pixel(chart, {5, 0}) == colours::DarkGrey, allLevels) << "framed at " << height;
    }
}

TEST_F(PointAndFigureTest, TheScaleHasRoomForSevenDigits) {
    // The bitmap is not drawn on. It only gives the port something to attach to, so that text can
    // be measured.
    VBitMap gauge(1, 1);
    VPort port;
    ASSERT_TRUE(port.attach(gauge));
    const auto widthOf = [&](std::string_view text) { return port.textExtent(text).width; };
    // Within one month, so that no marker draws black boxes. Both have labels longer than seven digits, but
    // only the second has more than seven characters besides the trailing blanks.
    for (const float price : {1000.0F, 100000.0F}) {
        MultiChartPF& chart = open(specOf({price, price + 2, price + 5, price + 1, price + 6}));
        // The measurements must use the chart's own font to be comparable with labelWidth().
        port.useFont(chart.graph().font());
        const std::string widest = chart.graph().levelLabel(chart.graph().figure().highestLevel);
        // The width up to the first blank, as with "1006.00" and "100006.00". The blanks after it
        // must not widen the scale, although the assertion below shows that they make both labels
        // wider than seven digits.
        const int digits = widthOf(widest.substr(0, widest.find(' ')));
        ASSERT_GT(widthOf(widest), widthOf("0000000")) << price;
        EXPECT_EQ(chart.graph().labelWidth(), std::max(widthOf("0000000"), digits + 2)) << price;
        const VRectangle& area = chart.graph().bounds();
        EXPECT_EQ(area.width(), chart.getSize().width - chart.graph().labelWidth()) << price;

        // The prices stay off the boxes, where nothing is as dark as text.
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.right - 10; x < area.right; ++x) {
                const Colour shown = user.pixel(chart, {x, y});
                // An assertion and not an expectation, so that the first dark pixel ends the test
                // instead of adding a failure for each one.
                ASSERT_GT(std::max({redOf(shown), greenOf(shown), blueOf(shown)}), 0x60) << x << ", " << y;
            }
        }
    }
}

TEST_F(PointAndFigureTest, TheBoxSizeToolOfThePaletteZoomsWithAClick) {
    ChartTools palette(desk.window, {0, 80});
    palette.show();
    MultiChartPF& chart = open(largeSpec());
    user.click(palette, {20, 284});
    // The click above goes by position in the palette, so this makes sure that it hit the right
    // tool before the rest relies on it.
    ASSERT_EQ(palette.tool(), ToolId::BoxSize);
    EXPECT_THAT(desk.frame.statusTexts,
                testing::Contains("Större rutor i punkt- och figurdiagram, mindre med Skift"_1252));

    const VLocation column{chart.graph().bounds().right - 5, 50};
    // A click adds one and Shift takes one away. At 20 and at 1 the size stays where it is.
    const struct {
        int boxSize;
        KeyCode modifiers;
        int after;
    } cases[] = {{10, 0, 11}, {11, Key::Shift, 10}, {20, 0, 20}, {1, Key::Shift, 1}};
    for (const auto& [boxSize, modifiers, after] : cases) {
        // Each case sets its own size and does not depend on the one before.
        chart.setBoxSize(boxSize);
        user.click(chart, column, test::Button::Left, modifiers);
        EXPECT_EQ(chart.graph().settings().boxSize, after) << boxSize << " " << modifiers;
    }

    user.press(Key::Escape);
    EXPECT_EQ(palette.tool(), ToolId::Select);
    // With the Select tool back, a click no longer changes the size, which is still 1 from the
    // last case.
    user.click(chart, column);
    EXPECT_EQ(chart.graph().settings().boxSize, 1);
}

TEST_F(PointAndFigureTest, TheAxisSettingsAreSaved) {
    using Id = PropPScale::Id;
    MultiChartPF& chart = open(largeSpec());
    user.whenContextMenu([&] {
        user.whenDialog([&](VDialog& dialog) {
            user.enter(dialog, Id::BoxSize, "6");
            user.enter(dialog, Id::Decimals, "0");
            // Levels replaces the prices on the scale with level numbers, so the decimals no
            // longer matter and their field closes. The 0 just typed is still saved.
            user.click(dialog, Id::Levels);
            EXPECT_FALSE(user.isEnabled(dialog, Id::Decimals));
            user.click(dialog, Id::Grid);
            user.answerFont(VFont("Courier New", 11));
            user.click(dialog, Id::Font);
            user.click(dialog, okId);
        });
        user.chooseMenu("Y-axel höger..."_1252);
    });
    user.press(Key::Insert);

    ParameterBlock state;
    chart.save(state);
    // The specification asks for boxes of 10 and prices on the scale. The saved state takes
    // precedence, and level 7 is labelled 7 instead of 107.
    MultiChartPF& restored = open(largeSpec(), {.user = &state});
    EXPECT_EQ(restored.graph().levelLabel(7), "7    ");
    EXPECT_EQ(restored.graph().font().faceName(), "Courier New");
    EXPECT_EQ(restored.graph().settings().decimals, 0);
    EXPECT_EQ(user.pixel(restored, {1, 6}), colours::LightGrey);

    // Without DX in the state the box size comes from the specification: 10 from a new one, and 6
    // from the one that the changed chart gives back.
    state.remove("DX");
    state.remove("Legends");
    EXPECT_EQ(open(largeSpec(), {.user = &state}).graph().settings().boxSize, 10);
    EXPECT_EQ(open(chart.getSpec(), {.user = &state}).graph().settings().boxSize, 6);
}

}  // namespace
}  // namespace morvalen
