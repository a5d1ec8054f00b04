/*
 * Draws charts with a single graph into bitmaps and checks them by pixel, status text and hit
 * test. The fixture's engine makes the series, `bars` builds a graph block of four known bars, and
 * `chartOf` puts a block in a chart with 12 pixels between the bars. Pixels are read at an offset
 * from pointOf(), usually to the left, where the bar lies. A bitmap is a snapshot, so a test that
 * changes a setting has to draw again before it looks. The colours given by `ColouringOperator`
 * come from a variable shared by the whole file, which must be set before a chart that uses the
 * operator is built.
 */
#include <gmock/gmock.h>

#include "app/charts/graphs/BarGraph.h"
#include "app/charts/graphs/LineGraph.h"
#include "foundation/ui/draw/metafile/MetaFile.h"
#include "platform/CodePage.h"
#include "support/charts/BareChart.h"

namespace morvalen::test {
namespace {

constexpr Colour buyBar = 0x3B9939;
constexpr Colour sellBar = 0x3333CC;

// `right` moves the sample sideways and is mostly negative. At the usual spacing of 12, -6 is the
// middle of the bar, or halfway back to the previous point of a line.
Colour pixel(const VBitMap& picture, VLocation point, int right = 0) {
    return picture.getPixel({point.x + right, point.y});
}

/// The colours that `ColouringOperator` gives on its next recompute.
std::vector<int> givenColours;

/// Gives the same colours under a plain name and under a name of two signals.
class ColouringOperator : public Operator {
public:
    ColouringOperator(OperatorBag& /*bag*/, const ParameterBlock& /*parameters*/) {
        // The outputs exist already, since the member initialisers have run before this body. The
        // class name is spelled out because a virtual call from a constructor does not reach a
        // derived class anyway.
        ColouringOperator::recompute();
        setStatus(ready);
    }

    bool recompute() override {
        const int length = static_cast<int>(givenColours.size());
        const Time first = Indicators::firstDay;
        // Makes at least as many days as there are colours and then cuts the surplus. Four colours
        // give 4 / 5 + 1 = 1 week, and seven give 2.
        axis() = TimeVec(first, first.add(TimeUnit::Weeks, length / 5 + 1), TimeUnit::Days);
        axis().resize(length);
        for (IndexVec* colours : {&plain_, &paired_}) {
            // recompute() runs again after new bars, and without the reset the colours would be
            // added after the old ones.
            colours->reset();
            for (const int colour : givenColours)
                colours->append(colour);
        }
        return true;
    }

private:
    // Both members refer to outputs that are registered with the operator here, and the chart
    // picks one of them by its name.
    IndexVec& plain_ = addOutput<IndexVec>("Plain");
    IndexVec& paired_ = addOutput<IndexVec>("Buy*Sell");
};

class Graphs : public testing::Test {
protected:
    BareChart chartOf(const ParameterBlock& graph) {
        return {engine.bag,
                timeAxisSpec(*graph.block("graphPB")->block("vecSpec Last"), 12),
                {paneSpec({graph})}};
    }

    /// Four bars from 10 to 20, of which the second falls and the last has no open. A buy signal comes on
    /// the third.
    ParameterBlock bars(const char* type, const Settings& style = {}) {
        ParameterBlock graph = graphSpec(type,
                                         {engine.series({18, 12, 18, 14}), engine.series({20, 20, 20, 20}),
                                          engine.series({12, 18, 12, none}), engine.series({10, 10, 10, 10})},
                                         style);
        // The first vector holds the buy signals and the second, empty of signals, the sell
        // signals.
        const auto states = spec("SIGCOL", {engine.signals({0, 0, 1, 0}), engine.signals({0, 0, 0, 0})});
        graph.block("graphPB")->setBlock("colVecSpec", makeInputSpec(states, "col", VectorType::Index));
        return graph;
    }

    Indicators engine;
};

TEST_F(Graphs, LineBreaksOrBridgesItsGaps) {
    BareChart chart = chartOf(lineSpec(engine.series({none, 5, 5, none, 5, 9}), {{"ColNum", "255"}}));
    VBitMap picture = chart.draw();
    // Halfway between bars 0 and 1 there is no line, as bar 0 has no value. Between bars 1 and 2
    // both ends exist.
    EXPECT_EQ(pixel(picture, chart.pointOf(1, 5), -6), colours::White);
    EXPECT_EQ(pixel(picture, chart.pointOf(2, 5), -6), colours::Red);
    // Bar 3 has no value, but its neighbours are both 5. The bridge is level and passes exactly
    // here, in grey instead of the graph's red.
    EXPECT_EQ(pixel(picture, chart.pointOf(3, 5)), colours::Grey);

    chart.timeAxis.setUnbroken(false);
    picture = chart.draw();
    EXPECT_EQ(pixel(picture, chart.pointOf(3, 5)), colours::White);

    const VLocation point = chart.pointOf(2, 5);
    // A hit is allowed up to five pixels from the line.
    EXPECT_EQ(chart.graph().hitTest(point.x, point.y - 5), 1);
    EXPECT_EQ(chart.graph().hitTest(point.x, point.y - 6), 0);
    EXPECT_EQ(chart.graph().statusText(point.x), "2024-01-03  Graf:    5.00");
    // Twelve pixels on is the next bar, where the value is missing. Left of the first bar there is
    // no text at all.
    EXPECT_EQ(chart.graph().statusText(point.x + 12), "2024-01-04  Data saknas");
    EXPECT_EQ(chart.graph().statusText(5), "");
}

TEST_F(Graphs, OnlyTheColoursOfTwoSignalsFollowNewBars) {
    const RegisterOperator<ColouringOperator> registration("COLOURING");
    const ParameterBlock closes = engine.series({5, 5, 5});
    // Set before the charts, because the operator reads the colours when it is created.
    givenColours = {3, 3, 3};
    // A deque does not move its elements when it grows, so the charts stay where they were built.
    std::deque<BareChart> charts;
    for (const char* name : {"Plain", "Buy*Sell"}) {
        ParameterBlock graph = lineSpec(closes);
        graph.block("graphPB")->setBlock("colVecSpec",
                                         makeInputSpec(spec("COLOURING", {}), name, VectorType::Index));
        charts.emplace_back(engine.bag, timeAxisSpec(closes, 12), std::vector{paneSpec({graph})});
    }
    // Prices and colours get one more bar each. The axis then has to be bound again and the pane
    // regenerated before the new bar can be drawn.
    engine.append(closes, {5});
    givenColours.push_back(2);
    const struct {
        // The new colour 2 is red. It is taken up under the name of two signals, while under the
        // plain name the new bar stays in the graph's own blue. The older bars keep colour 3,
        // green, in both charts.
        const char* name;
        Colour newBar;
    } cases[] = {{"Plain", colours::Blue}, {"Buy*Sell", colours::Red}};
    for (std::size_t index = 0; index < charts.size(); ++index) {
        BareChart& chart = charts[index];
        chart.timeAxis.rebind(true, 0);
        chart.pane().regenerate();
        const VBitMap picture = chart.draw();
        EXPECT_EQ(pixel(picture, chart.pointOf(2, 5), -6), colours::Green) << cases[index].name;
        EXPECT_EQ(pixel(picture, chart.pointOf(3, 5), -6), cases[index].newBar) << cases[index].name;
    }
}

TEST_F(Graphs, ChannelWidensTheRange) {
    BareChart chart =
        chartOf(lineSpec(engine.series({200, 200}), {{"ChannelActive", 1}, {"ChannelType", "procent"}}));
    const VBitMap picture = chart.draw();
    // Five per cent of 200 is 10, so the channel lies at 190 and 210. The axis has to reach 210
    // although no price does.
    EXPECT_EQ(chart.valueAxis().settings().max, 210);
    for (const float value : {190.0F, 200.0F, 210.0F})
        EXPECT_EQ(pixel(picture, chart.pointOf(1, value), -6), colours::Black) << value;
    EXPECT_EQ(chart.graph().statusText(chart.timeAxis.rightX()), "2024-01-02  Graf:  200.00 +/-   5.00%");
}

TEST_F(Graphs, BarsHaveBodyTicksAndSignalColours) {
    BareChart chart = chartOf(bars("Stapel"));
    VBitMap picture = chart.draw();
    // The body takes the six pixels from -9 to -4, and -3 is already outside it.
    EXPECT_EQ(pixel(picture, chart.pointOf(0, 15), -9), sellBar);
    EXPECT_EQ(pixel(picture, chart.pointOf(0, 15), -4), sellBar);
    EXPECT_NE(pixel(picture, chart.pointOf(0, 15), -3), sellBar);
    EXPECT_EQ(pixel(picture, chart.pointOf(2, 15), -6), buyBar);
    // The opening at 12 is a tick on the left side and the closing at 18 one on the right. Both
    // are darker than the body.
    EXPECT_EQ(pixel(picture, chart.pointOf(2, 12), -11), rgb(0x0F, 0x42, 0x0F));
    EXPECT_EQ(pixel(picture, chart.pointOf(2, 18), -1), rgb(0x2A, 0x77, 0x28));
    // The right edge of bar 1 is where bar 2 begins, and there the buy signal puts its line.
    EXPECT_EQ(pixel(picture, chart.pointOf(1, 15)), buyBar) << "the line at the signal";
    EXPECT_EQ(chart.graph().statusText(chart.pointOf(0, 15).x),
              "2024-01-01  Högsta:   20.00  Lägsta:   10.00  Första:   12.00  Sista:   18.00  "_1252);

    chart.signals.sellShadow = true;
    picture = chart.draw();
    // Bar 1 comes before the buy signal and gets the grey background. Bar 3 comes after it and
    // does not.
    EXPECT_EQ(pixel(picture, chart.pointOf(1, 15), -11), colours::LightGrey);
    EXPECT_NE(pixel(picture, chart.pointOf(3, 15), -11), colours::LightGrey);

    // Turning the signals off also removes the shadow, although sellShadow is still set, and the
    // bars return to the graph's own colour.
    chart.signals.show = false;
    picture = chart.draw();
    EXPECT_EQ(pixel(picture, chart.pointOf(2, 15), -6), colours::Blue);
    EXPECT_NE(pixel(picture, chart.pointOf(1, 15), -11), colours::LightGrey);
}

TEST_F(Graphs, ShadowOfALaterStateFallsOnTheNeighbouringBody) {
    // At a spacing of four the shadow of the falling second bar reaches the first column of the rising third.
    BareChart chart = chartOf(bars("Stapel"));
    chart.timeAxis.setBarWidth(4);
    const VBitMap picture = chart.draw();
    const Colour shaded = pixel(picture, chart.pointOf(2, 15), -3);
    EXPECT_NE(shaded, buyBar);
    // The shadow is blended with the body and does not replace it, so the colour changes but green
    // still dominates. One pixel further in, the body is untouched.
    EXPECT_GT(greenOf(shaded), redOf(shaded)) << "still the green body, under the grey shadow";
    EXPECT_EQ(pixel(picture, chart.pointOf(2, 15), -2), buyBar);
}

TEST_F(Graphs, ColumnsStandOnZeroInTheirOwnColour) {
    const ParameterBlock values = engine.series({-10, 10});
    // With just a last and a high the bar is a column from zero: down to -10 for the first bar and
    // up to 10 for the second. The other side of zero is neither painted nor hit.
    BareChart chart = chartOf(graphSpec("Stapel", {values, values}, {{"colour", "Röd"_1252}}));
    const VBitMap picture = chart.draw();
    EXPECT_EQ(pixel(picture, chart.pointOf(1, 5), -6), colours::Red);
    EXPECT_EQ(pixel(picture, chart.pointOf(1, -5), -6), colours::White);
    EXPECT_EQ(pixel(picture, chart.pointOf(0, -5), -6), colours::Red);
    EXPECT_EQ(chart.graph().hitTest(chart.pointOf(0, -5).x, chart.pointOf(0, -5).y), 1);
    EXPECT_EQ(chart.graph().hitTest(chart.pointOf(0, 5).x, chart.pointOf(0, 5).y), 0);

    // Without a high and a low the bar runs from the first to the last, still in the graph's own colour.
    const ParameterBlock missing = engine.series({none, none});
    BareChart closes = chartOf(graphSpec(
        "Stapel", {engine.series({20, 20}), missing, engine.series({10, 10})}, {{"colour", "Röd"_1252}}));
    const VBitMap bars = closes.draw();
    EXPECT_EQ(pixel(bars, closes.pointOf(1, 15), -6), colours::Red);
}

TEST_F(Graphs, CandlesAreHollowWhenTheyRise) {
    BareChart chart = chartOf(bars("Candlestick"));
    // Signal colours would hide the black and white that tell the candles apart.
    chart.signals.show = false;
    const VBitMap picture = chart.draw();
    EXPECT_EQ(pixel(picture, chart.pointOf(0, 15), -6), colours::White);
    // Bar 0 rises from 12 to 18: white inside, a black outline, and at 19 the black wick above the
    // body. Bar 1 falls and is filled.
    EXPECT_EQ(pixel(picture, chart.pointOf(0, 15), -11), colours::Black);
    EXPECT_EQ(pixel(picture, chart.pointOf(0, 19), -6), colours::Black);
    EXPECT_EQ(pixel(picture, chart.pointOf(1, 15), -3), colours::Black);
    // Bar 3 has no opening price and takes the close of 18 from bar 2. With its own close at 14 it
    // falls, and 16 is inside the filled body.
    EXPECT_EQ(pixel(picture, chart.pointOf(3, 16), -3), colours::Black) << "opens at the close before";

    // With one pixel for each bar there is no room for a hollow body, and what remains is a black
    // stroke.
    chart.timeAxis.setBarWidth(1);
    const VBitMap narrow = chart.draw();
    EXPECT_EQ(pixel(narrow, chart.pointOf(1, 15)), colours::Black);
}

TEST_F(Graphs, WhiteIsInvisible) {
    for (const char* type : {"Linje", "Stapel", "Candlestick"}) {
        BareChart chart = chartOf(bars(type, {{"colour", "Vit"}}));
        const VBitMap picture = chart.draw();
        const VLocation close = chart.pointOf(0, 18);
        // Almost white is enough here. What matters is that nothing can be seen, and the line
        // below adds that nothing can be hit.
        EXPECT_GT(greenOf(pixel(picture, close, -4)), 0xF0) << type;
        EXPECT_EQ(chart.graph().hitTest(close.x, close.y), 0) << type;
    }
}

TEST_F(Graphs, MetafileNeedsNoEarlierPaintOnTheScreen) {
    BareChart chart = chartOf(bars("Stapel"));
    MetaFile recording("", 400, 300);
    // This is the first drawing of the chart, so the layout and the value scale must be worked out
    // here and not left over from a bitmap. The recording must be closed before its bytes are
    // played.
    chart.draw(recording);
    ASSERT_TRUE(recording.close());
    EXPECT_EQ(pixel(playMetaFile(recording.bytes()), chart.pointOf(2, 15), -6), buyBar);
    EXPECT_EQ(chart.pointOf(2, 20).y, chart.valueAxis().topRow());
}

TEST_F(Graphs, StyleGoesBackIntoThePresentationInTheFormItCameIn) {
    constexpr int colourTag = 2001;
    constexpr int lineTag = 2002;
    // The style may store a colour as a number or as a name. A new colour goes back under the key
    // that was there and in the same form: 16711680 or "Blå" for blue.
    for (const auto& [key, stored] : {std::pair{"ColNum", "16711680"}, std::pair{"colour", "Blå"_1252}}) {
        ParameterBlock graph = lineSpec(engine.series({1, 2}));
        graph.block("graphPB")->setText(key, "", colourTag);
        graph.block("graphPB")->setText("LineType", "7", lineTag);
        ParameterBlock pane = paneSpec({graph});
        // The legend's colour has the same tag as the graph's, and its box turns blue together
        // with the graph.
        addLegend(pane, "0", "Medel").setText("colour", "0", colourTag);
        BareChart chart(engine.bag, timeAxisSpec(engine.series({1, 2})), {pane});
        // The chart works on its own copy of the specification, so changes are looked for there
        // and not in `graph`.
        const ParameterBlock& own = *chart.pane().spec().block("graphSpec #1")->block("graphPB");

        chart.graph().setColour(4);
        EXPECT_EQ(own.textOr(key), stored);
        const VBitMap picture = chart.draw();
        const int boxRow = chart.pane().bounds().top + 6;
        EXPECT_EQ(picture.getPixel({9, boxRow}), colours::Blue);
        EXPECT_EQ(chart.pane().legends().hitTest(9, boxRow), chart.graph().colourTag());
        chart.graph().setColour(DrawObject::otherColour);
        EXPECT_EQ(own.textOr(key), stored);

        chart.graph().setPattern(2);
        // Pattern and width share the one number in LineType. Pattern 2 makes it 4, and width 2
        // then replaces that with 2.
        EXPECT_EQ(own.textOr("LineType"), "4");
        chart.graph().setWidth(2);
        EXPECT_EQ(own.textOr("LineType"), "2");
        chart.graph().load(makeBlock({{"Pattern", 0}, {"Width", 1}}));
        EXPECT_EQ(chart.graph().widthIndex(), 2);
    }
}

}  // namespace
}  // namespace morvalen::test
