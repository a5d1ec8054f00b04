/*
 * Charts are built in memory from parameter blocks, and the tests then look at the pane through
 * its graphs, axes, drawings and legends or through single pixels of the drawn picture. The
 * fixture owns one indicator engine, whose operator bag is shared by the charts of a test, so data
 * appended there can reach a chart that is already open. It also swaps the process-wide makers of
 * drawings for ones that return plain filled rectangles. Several tests save a pane to a block and
 * load it into a second chart built from the same specification.
 */
#include <gmock/gmock.h>

#include "app/charts/graphs/LineGraph.h"
#include "app/charts/panes/LegendText.h"
#include "app/charts/panes/PaneTexts.h"
#include "foundation/ui/draw/metafile/MetaFile.h"
#include "platform/CodePage.h"
#include "support/charts/BareChart.h"

namespace morvalen::test {
namespace {

// Fills its whole bounds with one colour, so a single pixel tells whether the drawing was painted.
// With a block it loads itself from it, and a failed load marks the drawing as failed; without a
// block it cannot fail.
class FakeLine : public Drawing {
public:
    explicit FakeLine(Chart& pane, const ParameterBlock* block = nullptr) : Drawing(pane, Kind::TrendLine) {
        setFailed(block && !DrawObject::load(*block));
    }
    void paint(VPort& port) override { port.fill(bounds(), colours::Cyan); }
};

/// Paints far beyond both sides of its pane.
class WideLine : public Drawing {
public:
    explicit WideLine(Chart& pane) : Drawing(pane, Kind::TrendLine) {}
    void paint(VPort& port) override {
        // The overshoot of 300 pixels is meant for a picture 600 wide, where it covers the
        // outermost columns on both sides of the pane.
        port.fill({bounds().left - 300, bounds().top, bounds().right + 300, bounds().bottom}, colours::Cyan);
    }
};

/// Draws one text for its variable, and for itself a text and a line that ends outside the dates.
class AnnotatingOperator : public Operator {
public:
    AnnotatingOperator(OperatorBag& /*bag*/, const ParameterBlock& /*parameters*/) {
        axis() = {Indicators::firstDay};
        addOutput<FloatVec>("r") = {1};
        setStatus(ready);
    }
    // An empty name yields both records, and any other name only the first, the text.
    std::span<const modellang::Graphic> variableRecord(std::string_view name) const override {
        return std::span(records_).first(name.empty() ? 2 : 1);
    }

private:
    std::vector<modellang::Graphic> records_{{.text = "Topp"},
                                             {.kind = FX_GRAPHIC_LINE, .text = "", .x2 = 99}};
};

// Members are initialised in the order they are declared: the series needs the engine and the line
// specification needs the series. The real makers are copied before the constructor body replaces
// them, and the destructor puts them back so that later tests don't meet the fakes.
class Pane : public testing::Test {
protected:
    Pane() {
        // The block is passed on, so a trend line restored from damaged settings can fail. The
        // maker of generated drawings below ignores its record and never fails.
        drawingMakers().trendLine = [](Chart& pane, YScale&, const ParameterBlock& block) {
            return std::make_unique<FakeLine>(pane, &block);
        };
        drawingMakers().generated = [](Chart& pane, YScale&, const modellang::Graphic&) {
            return std::make_unique<FakeLine>(pane);
        };
    }
    ~Pane() override { drawingMakers() = realMakers; }

    BareChart chartOf(const std::vector<ParameterBlock>& panes) {
        return {engine.bag, timeAxisSpec(closes), panes};
    }

    DrawingMakers realMakers = drawingMakers();
    Indicators engine;
    ParameterBlock closes = engine.series({1, 2, 3});
    ParameterBlock line = lineSpec(closes);
};

TEST_F(Pane, KeepsTheAxesThatAreUsedOnOppositeSides) {
    // Two graphs on the same side share one axis.
    EXPECT_EQ(chartOf({paneSpec({line, line})}).pane().valueAxes().size(), 1U);

    // This default has to be in place before the chart is built. Only the left axis may pick it
    // up, which is why the right one is expected to have no grid.
    engine.context.defaultsBlock().ensureBlock("YScale").setInt("GridLeft", 1);
    ParameterBlock left = line;
    left.setText("strConnectYScale", "vänster"_1252);
    BareChart chart = chartOf({paneSpec({line, left})});
    EXPECT_EQ(chart.graph(0).valueAxis().side(), AxisSide::Right);
    EXPECT_FALSE(chart.graph(0).valueAxis().settings().grid);
    EXPECT_EQ(chart.graph(1).valueAxis().side(), AxisSide::Left);
    EXPECT_TRUE(chart.graph(1).valueAxis().settings().grid);
}

TEST_F(Pane, ThePointerTellsTheValueOnTheLastAxisFirstAndThenOnTheFirst) {
    ParameterBlock left = lineSpec(engine.series({100, 200, 300}));
    left.setText("strConnectYScale", "Vänster"_1252);
    BareChart chart = chartOf({paneSpec({line, left})});
    chart.draw();
    // Bar 1 at value 2 is the middle of the first series (1 to 3), and the same height is about
    // 200 on the axis of the second (100 to 300). A pixel rarely hits a value exactly, so the
    // pattern accepts 198.00 to 201.99 wait
    const VLocation middle = chart.pointOf(1, 2);
    EXPECT_THAT(
        chart.pane().pointerText(middle.x, middle.y),
        testing::MatchesRegex(R"(....-..-..  Pekare:  (19[89]|20[01])\.[0-9]{2}  ,    [12]\.[0-9]{2})"));
}

TEST_F(Pane, SkipsSomeGraphsAndFailsOnOthers) {
    ParameterBlock inactive = line;
    inactive.setInt("active", 0);
    ParameterBlock borrowing = line;
    borrowing.remove("graphPB");
    // An inactive graph and a "Paj" are passed over with status 0. A graph without its own
    // "graphPB" is built when another graph precedes it, but fails when it stands alone. The
    // remaining cases fail as well, such as an input that names an output its operator lacks.
    const struct {
        std::vector<ParameterBlock> graphs;
        std::size_t built;
        int status;
    } cases[] = {
        {{inactive, graphSpec("Paj", {closes})}, 0, 0},
        {{line, borrowing}, 2, 0},
        {{borrowing}, 0, Chart::graphFailed},
        {{lineSpec(closes, {}, 3)}, 0, Chart::graphFailed},
        {{lineSpec(makeInputSpec(*closes.block("OprSpec"), "Missing"))}, 0, Chart::graphFailed},
        {{graphSpec("Stapel", {closes})}, 0, Chart::graphFailed},
    };
    for (const auto& [graphs, built, status] : cases) {
        BareChart chart = chartOf({paneSpec(graphs)});
        EXPECT_EQ(chart.pane().graphs().size(), built);
        EXPECT_EQ(chart.pane().status(), status);
        // Drawing must also work for a pane that is empty or has failed.
        chart.draw();
    }
    // Each chart is destroyed at the end of its turn of the loop, so no operator may still be held
    // here, not even by the charts whose graphs failed.
    EXPECT_EQ(engine.bag.count(), 0) << "closed charts give their operators back";
}

TEST_F(Pane, UserBlockKeepsOnlyWhatTheUserMade) {
    BareChart chart = chartOf({paneSpec({line})});
    Chart& pane = chart.pane();
    using enum Drawing::Origin;
    // Of these four drawings only the two made by the user are to be saved, which gives TL1 and
    // TL2 but no TL3.
    for (const auto origin : {Generated, User, Alarm, User})
        pane.addDrawing(std::make_unique<FakeLine>(pane), origin);
    chart.graph().setWidth(1);
    chart.valueAxis().setSettings({.min = -5, .max = 5, .step = 1, .flags = 0});
    pane.legends().settings().colouredText = true;

    ParameterBlock saved;
    // The omission lasts for one save: the first call leaves the drawings out, and the second,
    // into the same block, writes them.
    pane.omitDrawingsOnce();
    pane.save(saved);
    EXPECT_FALSE(saved.contains("TL1"));
    pane.save(saved);
    EXPECT_FALSE(saved.contains("TL3"));
    EXPECT_EQ(saved.block("Legends")->intOr("LE_FAERGAD_TEXT"), 8);

    // Without its width the first line fails to load, while TL2 stays intact, so one user line
    // remains out of two.
    saved.block("TL1")->remove("Width");
    BareChart restored = chartOf({paneSpec({line})});
    restored.pane().load(saved);
    EXPECT_EQ(restored.pane().countUserTrendLines(), 1) << "a damaged line is dropped";
    EXPECT_EQ(restored.graph().widthIndex(), 1);
    EXPECT_EQ(restored.valueAxis().settings().min, -5);
    EXPECT_EQ(restored.pane().legends().settings(), pane.legends().settings());

    EXPECT_EQ(restored.draw().getPixel({100, 100}), colours::Cyan);
    // Hiding leaves the drawing in the pane but takes it out of the next picture, so the same
    // pixel turns from cyan to white.
    restored.pane().toggleHidden();
    EXPECT_EQ(restored.draw().getPixel({100, 100}), colours::White);
}

// On the screen a drawing reaches over the label strips beside its pane, and on a page it ends at the pane.
TEST_F(Pane, DrawingsReachOverTheLabelsOnTheScreenOnly) {
    // One graph on each side gives the pane a label strip both to its left and to its right.
    ParameterBlock left = line;
    left.setText("strConnectYScale", "Vänster"_1252);
    BareChart chart = chartOf({paneSpec({line, left})});
    chart.pane().addDrawing(std::make_unique<WideLine>(chart.pane()));
    for (const bool printing : {false, true}) {
        chart.printing = printing;
        const VBitMap picture = chart.draw(600, 300);
        const VRectangle& pane = chart.pane().bounds();
        const int row = pane.top + pane.height() / 2;
        // The right bound is exclusive: pane.right is the first column of the strip and pane.right
        // - 1 the last one inside the pane. Each comparison expects cyan in the strips on the
        // screen and something else when printing, while the last check expects cyan inside the
        // pane both times.
        EXPECT_EQ(picture.getPixel({pane.left - 1, row}) == colours::Cyan, !printing);
        EXPECT_EQ(picture.getPixel({0, row}) == colours::Cyan, !printing);
        EXPECT_EQ(picture.getPixel({pane.right, row}) == colours::Cyan, !printing);
        EXPECT_EQ(picture.getPixel({599, row}) == colours::Cyan, !printing);
        EXPECT_EQ(picture.getPixel({pane.right - 1, row}), colours::Cyan);
    }
}

TEST_F(Pane, RegeneratingTakesInNewDataAndRemakesAllGeneratedDrawings) {
    // The operator must be registered before the chart is built, because the second pane's
    // specification asks for it by this name.
    const RegisterOperator<AnnotatingOperator> registration("ANNOTATING");
    BareChart chart =
        chartOf({paneSpec({line}), paneSpec({lineSpec(makeInputSpec(spec("ANNOTATING", {}), "r"))})});
    EXPECT_EQ(chart.pane(1).drawings().size(), 1U);
    chart.pane().generateFromGraphs(std::array{&chart.pane(0), &chart.pane(1)});
    ASSERT_EQ(chart.pane().drawings().size(), 1U);
    // Regenerating replaces the selected drawing, so the selection has to be cleared with it and
    // not left pointing at a destroyed object.
    chart.pane().select(chart.pane().drawings()[0].get());

    // The series held 1, 2 and 3, so the new value belongs to bar 3.
    engine.append(closes, {7});
    chart.pane().regenerate();
    EXPECT_EQ(dynamic_cast<LineGraph&>(chart.graph()).valueAt(3), 7);
    EXPECT_EQ(chart.pane().drawings().size(), 1U);
    EXPECT_EQ(chart.pane().selection(), nullptr);
    EXPECT_FALSE(chart.pane().hasUserDrawings());

    // This chart opens when the series has four values, and the 8 is appended afterwards as bar 4.
    // It must see the new value although its operator was already in use by the first chart.
    BareChart latecomer = chartOf({paneSpec({line})});
    engine.append(closes, {8});
    latecomer.pane().regenerate();
    EXPECT_EQ(dynamic_cast<LineGraph&>(latecomer.graph()).valueAt(4), 8) << "its operator was shared";
}

TEST_F(Pane, VolumeAtPriceNeedsAnItemAndSurvivesSaving) {
    // Three of the six closes are 110 and only one is 120, so the row just below 110 is where the
    // longest bar is looked for.
    engine.addCloses("ALFA", {100, 110, 120, 110, 110, 100});
    const auto series = priceSeries("ALFA");
    const ParameterBlock volume = prices("ALFA", "vol");
    const std::vector panes{paneSpec({graphSpec("Candlestick", series)}),
                            paneSpec({graphSpec("Stapel", {volume, volume})}), paneSpec({line})};
    BareChart chart(engine.bag, timeAxisSpec(series[0]), panes, "ALFA");
    EXPECT_TRUE(chart.pane(0).volumeAtPriceAvailable());
    EXPECT_NE(chart.pane(1).mainVolume(), nullptr);
    EXPECT_FALSE(chart.pane(1).volumeAtPriceAvailable());
    // The request is ignored, not stored, in a pane that can't show volume at price.
    chart.pane(2).setVolumeAtPrice(true);
    EXPECT_FALSE(chart.pane(2).showsVolumeAtPrice());

    chart.pane().setVolumeAtPrice(true, colours::Yellow);
    ParameterBlock saved;
    chart.pane().save(saved);
    BareChart restored(engine.bag, timeAxisSpec(series[0]), panes, "ALFA");
    restored.pane().load(saved);
    const VBitMap picture = restored.draw(400, 900);
    const int row = restored.pointOf(0, 109.5).y;
    EXPECT_EQ(picture.getPixel({20, row}), colours::Yellow);
    EXPECT_EQ(picture.getPixel({20, restored.pointOf(0, 119.5).y}), colours::White);
    // Each bar has a white edge, and the longest one reaches the label strip.
    const int right = restored.pane().bounds().right;
    EXPECT_EQ(picture.getPixel({right - 2, row}), colours::Yellow);
    EXPECT_EQ(picture.getPixel({right - 1, row}), colours::White);
}

TEST_F(Pane, LegendTemplates) {
    engine.addInstrument("ALFA", "ALFA BOLAGET");
    const ParameterBlock parameters = makeBlock({{"a", "ALFA"},
                                                 {"b", "NONE"},
                                                 {"n", 5},
                                                 {"x", 2.5},
                                                 {"t", Indicators::firstDay},
                                                 {"s", "C:\\Sets\\Bank.qxs"}});
    // No value means that the pattern is faulty, which differs from an empty pattern that expands
    // to empty text. A doubled percent sign gives one, so "%x,float%%%" becomes "2.5%". An item
    // without a known name keeps its code, as "NONE" does. A lone percent sign, a missing name or
    // type, a type that doesn't suit the value and an unknown parameter are all faults.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"%a,ITEMCODE% %b,itemcode% (%n,int%)", "ALFA BOLAGET NONE (5)"},
        {"%x,float%%% %n,yesno% %t,time% %s,set%", "2.5% Ja 2024-01-01 Bank.qxs"},
        {"", ""},
        {"50%", std::nullopt},
        {"%,int%", std::nullopt},
        {"%n%", std::nullopt},
        {"%n,string%", std::nullopt},
        {"%missing,int%", std::nullopt},
    };
    for (const auto& [pattern, expanded] : cases)
        EXPECT_EQ(expandLegendText(pattern, parameters, engine.context), expanded) << pattern;
}

TEST_F(Pane, LegendsEndAtTheFirstFaultAndTellThePeriod) {
    ParameterBlock pane = paneSpec({line});
    pane.setInt("Interval", 5, specTag::intervalLength);
    addLegend(pane, "255", "Kurs\\nnu").setText("Time Interval", "INTRADAY");
    // An inactive legend is skipped without ending the list, unlike the broken pattern further
    // down, which also keeps the valid legend after it from being read. That leaves two.
    addLegend(pane, "255", "Av").setInt("active", 0);
    addLegend(pane, "NOBOX", "volym");
    addLegend(pane, "255", "%broken");
    addLegend(pane, "255", "Never");

    CLegendList legends(pane, engine.context);
    ASSERT_EQ(legends.count(), 2);
    // The backslash and n in the pattern become a space, and the period is added from the pane's
    // interval of 5.
    EXPECT_EQ(legends.textAt(0), "Kurs nu (Tidsintervall: 5 Minuter)");
    EXPECT_EQ(legends.textAt(1), "volym/Portföljvärde"_1252);
    // Loading settings changes the text of legends that already exist; they aren't built again.
    legends.loadSettings(makeBlock({{"LE_VISA_TIME_INTERVAL", 0}}));
    EXPECT_EQ(legends.textAt(0), "Kurs nu");
}

TEST_F(Pane, NoticeGivesWayToTheLegends) {
    ParameterBlock pane = paneSpec({line});
    addLegend(pane, "0", "Kurs");
    BareChart chart = chartOf({pane});
    // With the same legend in the pane, the notice has room at a height of 100 but not at 40,
    // where drawNotice returns false.
    for (const auto& [height, fits] : {std::pair{100, true}, std::pair{40, false}}) {
        VBitMap picture = chart.draw(400, height);
        VPort port;
        port.attach(picture);
        EXPECT_EQ(chart.pane().drawNotice(port), fits) << height;
    }
}

TEST_F(Pane, TheNoticeStartsOnePixelRightOfThePanesEdge) {
    // The leftmost column that drawing changed.
    const auto firstInk = [](const VBitMap& before, const VBitMap& after) {
        const VSize size = after.getSize();
        for (int x = 0; x < size.width; ++x)
            for (int y = 0; y < size.height; ++y)
                if (before.getPixel({x, y}) != after.getPixel({x, y}))
                    return x;
        return -1;
    };
    BareChart chart = chartOf({paneSpec({line})});
    const VBitMap bare = chart.draw(400, 100);
    VBitMap noticed = chart.draw(400, 100);
    {
        VPort port;
        port.attach(noticed);
        ASSERT_TRUE(chart.pane().drawNotice(port));
    }
    const VRectangle pane = chart.pane().bounds();
    // The same text is drawn alone at the expected place, one pixel inside the pane. Comparing the
    // first changed columns allows for the blank space a font may leave before its first letter.
    // Only the horizontal position is compared, so the height at which the text stands here
    // doesn't matter.
    const VBitMap blank(400, 100);
    VBitMap alone(400, 100);
    {
        VPort port;
        port.attach(alone);
        port.useFont(VFont("Times New Roman", 6));
        port.setOpaque(false);
        port.drawText(text(Text::ChartNotice), VRectangle(pane.left + 1, 0, pane.right - 1, 50),
                      TextFormat::SingleLine);
    }
    EXPECT_EQ(firstInk(bare, noticed), firstInk(blank, alone));
}

TEST_F(Pane, APictureForOtherProgramsHasNoNotice) {
    BareChart chart = chartOf({paneSpec({line})});
    const VBitMap screen = chart.draw(400, 100);
    MetaFile recording({}, 400, 100);
    chart.draw(recording);
    // The recording has to be closed before its bytes are played back into a bitmap.
    ASSERT_TRUE(recording.close());
    const VBitMap played = playMetaFile(recording.bytes());
    const VRectangle pane = chart.pane().bounds();
    const auto darkIn = [&](const VBitMap& picture) {
        int count = 0;
        // Only the bottom 12 rows and the first 150 columns of the pane are searched. A pixel
        // counts as dark when its three channels add up to less than 300 of 765, so a grey of 99
        // per channel counts and one of 100 doesn't.
        for (int y = pane.bottom - 12; y < pane.bottom; ++y)
            for (int x = pane.left; x < pane.left + 150; ++x) {
                const Colour pixel = picture.getPixel({x, y});
                count += redOf(pixel) + greenOf(pixel) + blueOf(pixel) < 300;
            }
        return count;
    };
    EXPECT_GT(darkIn(screen), 20);
    EXPECT_EQ(darkIn(played), 0);
}

}  // namespace
}  // namespace morvalen::test
