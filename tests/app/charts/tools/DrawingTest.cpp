/*
 * Plays a user who draws, drags, styles, types and deletes on a chart with mouse, keys and
 * palette, and then checks the drawings' positions, pens, stored blocks and pixels. The scene
 * shared by several tests fixes the order of its drawings, and those tests address them by index:
 * 0 is the line, 1 its parallel, 2 to 4 the rays of the pitchfork and 5 the text. Positions are
 * given as bars back from the newest bar and a price, and are turned into pixels with the chart's
 * current scales. A position must therefore be asked for again after a zoom, a scroll or a drag.
 */
#include "ToolTest.h"
#include "app/charts/graphs/BarGraph.h"
#include "app/host/AppContext.h"
#include "foundation/ui/draw/metafile/MetaFile.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// The right and bottom edges are outside the count, and a pixel counts only when its colour
// matches exactly.
int countPixels(const VBitMap& picture, const VRectangle& area, Colour colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += picture.getPixel({x, y}) == colour;
    }
    return count;
}

class Drawings : public ToolTest {
protected:
    /// A thick red line, its parallel, a pitchfork and a text.
    void drawScene() {
        // Colour and width are chosen before the tool, and the palette keeps them for what is
        // drawn later, so the whole scene becomes red. The tool falls back to selection after each
        // drawing and has to be chosen anew.
        clickPalette(redButton);
        clickPalette(thickButton);
        clickPalette(segmentButton);
        user.drag(chart(), at(140, 110), at(100, 115));
        // The parallel is pulled out of the line itself, so the drag must start on it.
        const VLocation grip = middleOf(pixelsOf(0));
        drawWith(ToolId::Parallel, grip, shifted(grip, 20, 40));
        drawWith(ToolId::Pitchfork, at(60, 100), shifted(at(30, 100), 0, 100));
        // The carriage return ends the typing but leaves the text selected, which later steps rely
        // on when they press Delete or change the font.
        write(at(90, 90), "Köp här\r"_1252);
    }

    // The blocks are named "0", "1" and so on in the pane's order, so that two snapshots can be
    // compared drawing by drawing.
    ParameterBlock storedDrawings() {
        ParameterBlock all;
        for (const auto& drawing : pane().drawings())
            drawing->save(all.addBlock(std::to_string(all.count())));
        return all;
    }

    // The positions come from the open chart, so the picture must show the same view and be
    // checked before that chart is closed or scrolled. Three by three pixels are searched around
    // each middle, which allows a line to lie one pixel off.
    void expectSceneIn(const VBitMap& picture) {
        for (std::size_t line = 0; line < 5; ++line) {
            const auto [x, y] = middleOf(pixelsOf(line));
            EXPECT_GT(countPixels(picture, {x - 1, y - 1, x + 2, y + 2}, colours::Red), 0) << line;
        }
        EXPECT_GT(countPixels(picture, drawing<ChartText>(5).area(), colours::Red), 5);
    }
};

TEST_F(Drawings, AreDrawnDraggedAndDeleted) {
    drawScene();
    ASSERT_EQ(pane().drawings().size(), 6U);
    EXPECT_EQ(palette.tool(), ToolId::Select);
    EXPECT_EQ(pixelsOf(0), (Segment{at(140, 110), at(100, 115)}));
    // The parallel is the first line moved by the whole drag of 20 and 40 pixels. The pitchfork
    // was dragged to a point 100 pixels below the price of 100, and its rays pass that bar at 25,
    // 50 and 75 of them.
    EXPECT_EQ(pixelsOf(1), (Segment{shifted(at(140, 110), 20, 40), shifted(at(100, 115), 20, 40)}));
    for (int ray = 0; ray < 3; ++ray)
        EXPECT_EQ(pixelsOf(2 + ray), (Segment{at(60, 100), shifted(at(30, 100), 0, 25 * (ray + 1))}));
    EXPECT_EQ(drawing<ChartText>(5).content(), "Köp här"_1252);
    EXPECT_TRUE(isTrueToItsState());

    // Even by its end, a parallel only moves as a whole.
    for (const auto& [line, grip] : {std::pair{1, pixelsOf(1).to}, {4, middleOf(pixelsOf(4))}}) {
        const Segment before = pixelsOf(line);
        user.drag(chart(), grip, shifted(grip, -15, 12));
        EXPECT_EQ(pixelsOf(line), (Segment{shifted(before.from, -15, 12), shifted(before.to, -15, 12)}));
    }
    // The drag moves the text by 25 pixels to the right, which is five bars of 5 pixels, and 20
    // up. Where inside the text it was gripped makes no difference.
    user.drag(chart(), shifted(at(90, 90), 10, 5), shifted(at(90, 90), 35, -15));
    EXPECT_EQ(drawing<ChartText>(5).area().topLeft(), shifted(at(85, 90), 0, -20));
    EXPECT_TRUE(isTrueToItsState());

    user.press(Key::Delete);
    EXPECT_EQ(pane().countUserTexts(), 0);
    // The first answer leaves the line in place, so the second round can aim at it again. Of the
    // six drawings the parallel and the three rays then remain, since the text went with the
    // Delete key.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        desk.world.answer(answer);
        palette.selectTool(ToolId::Delete);
        user.click(chart(), middleOf(pixelsOf(0)));
        EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Är du säker?"_1252));
    }
    palette.selectTool(ToolId::Delete);
    // Nothing is drawn at this point, so the tool has nothing to ask about.
    user.click(chart(), at(5, 80));
    EXPECT_TRUE(desk.world.takeMessages().empty());
    EXPECT_EQ(pane().countUserTrendLines(), 4);
    EXPECT_TRUE(isTrueToItsState());
}

TEST_F(Drawings, AParallelIsStyledAsThePaletteShowsItsSource) {
    ParameterBlock stored;
    // This line is only a source of a complete block. The copy gets other prices, so that the two
    // lie apart and the grip below hits the copy.
    pane().add<TrendLine>(ChartPoint{dateOf(100), 110}, ChartPoint{dateOf(60), 115})->save(stored);
    stored.setFloat("P1", 100);
    stored.setFloat("P2", 105);
    stored.setInt("Color", 0x808080);
    stored.setInt("Width", 5);
    stored.setInt("Pattern", static_cast<int>(PenStyle::Dash));
    pane().add<TrendLine>(stored);
    const VLocation grip = middleOf(pixelsOf(1));
    drawWith(ToolId::Parallel, grip, shifted(grip, 0, 30));
    // A grey of 0x808080 and a width of 5 are not among the palette's choices and fall back to
    // black and 1, while the dash is one of them and is kept. The source keeps its own pen.
    EXPECT_EQ(drawing<TrendLine>(2).pen(), VPen(1, PenStyle::Dash, colours::Black));
    EXPECT_EQ(drawing<TrendLine>(1).pen(), VPen(5, PenStyle::Dash, 0x808080));
}

TEST_F(Drawings, StayOnTheirDatesAndPricesThroughZoomScrollAndPeriod) {
    drawScene();
    const ParameterBlock drawn = storedDrawings();
    const ChartPoint handle = drawing<TrendLine>(2).effectivePoints().first;
    const ChartPoint anchor = drawing<ChartText>(5).anchor();
    // Reads the scales at each call, so the expected pixel follows every zoom, scroll and change
    // of period.
    const auto pixelOf = [&](ChartPoint point) {
        return VLocation{bars().timeToXInterpolated(point.date), values().valueToY(point.value)};
    };
    const auto expectInPlace = [&] {
        EXPECT_TRUE(storedDrawings().isEqual(drawn));
        EXPECT_EQ(pixelsOf(2).from, pixelOf(handle));
        EXPECT_EQ(drawing<ChartText>(5).area().topLeft(), pixelOf(anchor));
        // The parallel was drawn 20 pixels to the right, which was four bars of 5 pixels. It stays
        // four bars away, so at a bar width of 4 the distance is 16.
        EXPECT_EQ(pixelsOf(1).from.x, pixelsOf(0).from.x + 4 * bars().barWidth());
    };

    // Together these steps make the bars narrower, from 5 pixels to 4, and scroll the newest bar
    // out of view.
    user.press(Key::Down);
    user.turnWheel(chart(), at(50, 100), -7, Key::Ctrl);
    EXPECT_EQ(bars().barWidth(), 4);
    EXPECT_LT(bars().lastVisible(), bars().lastIndex());
    expectInPlace();

    chart().setPeriod(ChartPeriod::Week);
    user.settle();
    ASSERT_EQ(bars().getScaleType(), 1);
    expectInPlace();
    // The text must still be inside the pane, or its position would be compared out of sight.
    EXPECT_GT(drawing<ChartText>(5).area().left, pane().bounds().left);
}

TEST_F(Drawings, SurviveTheChartFileAndAppearInPictures) {
    drawScene();
    const ParameterBlock drawn = storedDrawings();
    ASSERT_TRUE(chart().saveAs(desk.world.path("scene.dgm")));
    ASSERT_TRUE(chart().saveAsPicture(PictureKind::Bitmap, desk.world.path("scene.bmp")));
    ASSERT_TRUE(chart().saveAsPicture(PictureKind::MetaFile, desk.world.path("scene.wmf")));
    user.settle();
    expectSceneIn(playMetaFile(desk.world.read("scene.wmf")));
    // From here on the fixture works with the chart opened from the file, so the comparison below
    // can't be met by drawings left over from the old one.
    VView::closeView(&chart());

    ParameterBlock file;
    ASSERT_TRUE(file.readFile(desk.world.path("scene.dgm")));
    desk.open(*file.block("Main"), {.user = file.block("User")});
    user.settle();
    EXPECT_TRUE(storedDrawings().isEqual(drawn));
    // The text was selected when the bitmap was written, and its marks are not part of the picture.
    EXPECT_TRUE(desk.world.read("scene.bmp").ends_with(pictureOf(chart())));
    EXPECT_EQ(user.pixel(chart(), middleOf(pixelsOf(1))), colours::Red);
}

// The notice is written after everything that the panes hold, and so stays readable through a line drawn over
// it, also while the line is being drawn.
TEST_F(Drawings, TheNoticeStaysOnTopOfALineDrawnThroughIt) {
    const VRectangle area = pane().bounds();
    const int y = area.bottom - 6;
    clickPalette(redButton);
    clickPalette(thickButton);
    clickPalette(segmentButton);
    user.drag(chart(), {area.left + 2, y}, {area.left + 140, y});
    ASSERT_EQ(pane().countUserTrendLines(), 1);
    // The line and a light background both have a high red part, so only the dark strokes of the
    // notice are counted. The three rows are those that the thick pen, 3 pixels wide, covers.
    const auto inkOfTheNotice = [&] {
        int count = 0;
        for (int row = y - 1; row <= y + 1; ++row)
            for (int x = area.left + 10; x < area.left + 100; ++x)
                count += redOf(user.pixel(chart(), {x, row})) < 0x80;
        return count;
    };
    EXPECT_GT(inkOfTheNotice(), 5);
    EXPECT_TRUE(isTrueToItsState());
    EXPECT_GT(inkOfTheNotice(), 5);
}

TEST_F(Drawings, AnEndSnapsToThePriceThatTheHeldKeysName) {
    // The cast to a reference throws if the pane's first graph is of another kind, which ends the
    // test before a price is read.
    const auto& graph = dynamic_cast<const BarGraph&>(*pane().graphs().front());
    const int first = bars().lastIndex() - 120;
    const int second = bars().lastIndex() - 40;
    drawWith(ToolId::Segment, at(120, graph.lastAt(first)), at(80, 100), Key::Alt);
    // The reference stays good through the loop, because a drag changes the line in place.
    const TrendLine& line = drawing<TrendLine>(0);
    EXPECT_EQ(line.effectivePoints().first.value, graph.lowAt(first));

    const std::pair<KeyCode, float> cases[] = {{Key::Ctrl, graph.highAt(second)},
                                               {Key::Alt, graph.lowAt(second)},
                                               {Key::Shift | Key::Ctrl, graph.firstAt(second)},
                                               {Key::Shift | Key::Alt, graph.lastAt(second)},
                                               {Key::Shift, values().yToValue(at(40, 100).y)}};
    for (const auto& [keys, price] : cases) {
        // Each round picks the end up where the round before left it. Shift alone snaps to no
        // price of the bar and takes the one under the pointer.
        user.drag(chart(), pixelsOf(0).to, at(40, 100), keys);
        EXPECT_EQ(line.effectivePoints().second.date, dateOf(40));
        EXPECT_EQ(line.effectivePoints().second.value, price) << keys;
        EXPECT_EQ(line.effectivePoints().first.value, graph.lowAt(first));
    }
}

TEST_F(Drawings, ALineStopsAtTheLastBarAndAClickDrawsNone) {
    drawWith(ToolId::Segment, at(50, 110), at(10, 112));
    const Segment before = pixelsOf(0);
    user.pressMouse(chart(), middleOf(before));
    user.moveMouse(chart(), shifted(middleOf(before), 100, 10));
    // The end lies ten bars, or 50 pixels, before the last bar. A pull of 100 would go past it,
    // and the sideways part is then dropped as a whole and not cut to 50, while the 10 pixels
    // downwards still count. Moves are measured from where the button went down, so the next one,
    // of exactly 50, is taken in full.
    EXPECT_EQ(pixelsOf(0).to, shifted(before.to, 0, 10));
    user.moveMouse(chart(), shifted(middleOf(before), 50, 10));
    user.releaseMouse(chart(), shifted(middleOf(before), 50, 10));
    EXPECT_EQ(pixelsOf(0).to, shifted(before.to, 50, 10));

    // These tools need a drag from one point to another; a click gives them no direction and adds
    // nothing.
    for (const ToolId tool : {ToolId::WholeLine, ToolId::Pitchfork}) {
        palette.selectTool(tool);
        user.click(chart(), at(100, 90));
    }
    EXPECT_EQ(pane().drawings().size(), 1U);
}

TEST_F(Drawings, OpenLinesReachTheEdgesAndCanBePickedThere) {
    const struct {
        ToolId tool;
        bool backward;
        bool forward;
    } cases[] = {{ToolId::Segment, false, false},
                 {ToolId::BackwardRay, true, false},
                 {ToolId::ForwardRay, false, true},
                 {ToolId::WholeLine, true, true}};
    for (const auto& [tool, backward, forward] : cases) {
        drawWith(tool, at(100, 105), at(60, 105));
        const TrendLine& line = drawing<TrendLine>(0);
        const int y = at(0, 105).y;
        // The points lie a pixel inside the pane's edges, far from both ends, so only an open end
        // can be hit there. A line is hit up to 3 pixels away and missed at 4.
        EXPECT_EQ(line.hitTest(pane().bounds().left + 1, y + 3) != 0, backward);
        EXPECT_EQ(line.hitTest(pane().bounds().right - 1, y - 3) != 0, forward);
        EXPECT_EQ(line.hitTest(at(80, 105).x, y + 4), 0);
        EXPECT_EQ(line.hitTest(at(100, 105).x + 3, y + 3), TrendLine::FirstEnd);
        // The line just drawn is selected, so this removes it and the next tool's line gets index
        // 0 again.
        user.press(Key::Delete);
    }
}

TEST(Segment, IsCutToTheArea) {
    const VRectangle area{0, 0, 200, 200};
    // The first line follows x + y = 110, and with both ends open meets the left edge at (0, 110)
    // and the top at (110, 0). The second rises by 20 over 100 columns and so enters at (0, 20).
    // An end opened away from the area doesn't bring a line into it, and two equal points give no
    // direction to extend.
    const struct {
        Segment line;
        OpenEnds open;
        std::optional<Segment> cut;
    } cases[] = {
        {{{10, 100}, {20, 90}}, {true, true}, Segment{{0, 110}, {110, 0}}},
        {{{-50, 10}, {50, 30}}, {}, Segment{{0, 20}, {50, 30}}},
        {{{-50, 10}, {-5, 30}}, {}, std::nullopt},
        {{{-50, 10}, {-5, 10}}, {true, false}, std::nullopt},
        {{{40, 60}, {40, 50}}, {false, true}, Segment{{40, 60}, {40, 0}}},
        {{{40, 60}, {40, 60}}, {true, true}, std::nullopt},
    };
    for (const auto& [line, open, cut] : cases)
        EXPECT_EQ(clipLine(line, open, area), cut) << line.from.x << ' ' << line.to.x;
}

TEST_F(Drawings, ALineTellsItsYearlyGrowthWhicheverWayItWasDrawn) {
    const ChartPoint early{Time::date(2022, 6, 1), 200};
    const ChartPoint late{Time::date(2023, 6, 1), 220};
    EXPECT_EQ(pane().add<TrendLine>(early, late)->statusText(0),
              "(2022-06-01, 200.00)(2023-06-01, 220.00) Årlig tillväxt: +19.92 (  +9.96%)"_1252);
    // Growth is counted from the earlier date to the later, so the reversed line also grows by
    // about 20 on 200, or 10 percent. Two equal dates give 0 instead of a division by no time.
    EXPECT_NEAR(pane().add<TrendLine>(late, early)->yearlyGrowth(TrendLine::Growth::Percent), 10, 0.1);
    EXPECT_EQ(pane().add<TrendLine>(early, early)->yearlyGrowth(TrendLine::Growth::Absolute), 0);
    EXPECT_EQ(pane().add<TrendLine>(early, ChartPoint{}), nullptr);
}

TEST_F(Drawings, OneWithAMissingKeyIsLeftOutAndWildNumbersDoNoHarm) {
    drawScene();
    // The snapshot is taken once, before the loop, so the drawings added by its rounds are not
    // visited themselves.
    for (const auto& stored : storedDrawings()) {
        const bool isText = stored.asBlock()->contains("Text");
        const auto load = [&](const ParameterBlock& block) -> Drawing* {
            if (isText)
                return pane().add<ChartText>(block);
            return pane().add<TrendLine>(block);
        };
        for (const auto& key : *stored.asBlock()) {
            // A fresh copy for each key, so that one key at a time is missing and then comes back
            // with a number near the lowest that a float holds.
            ParameterBlock damaged = *stored.asBlock();
            damaged.remove(key.name);
            EXPECT_EQ(load(damaged) != nullptr, key.name == "DYEnd") << key.name;
            damaged.setFloat(key.name, -3e38F);
            load(damaged);
        }
    }
    // Nothing is compared here: the drawings with wild numbers are still in the pane, and painting
    // and dragging among them must simply come through.
    chart().repaintAll();
    user.drag(chart(), middleOf(pixelsOf(1)), at(70, 100));
}

TEST_F(Drawings, ATextIsEditedInPlace) {
    // The backspace meets an empty text and removes nothing. The caret then goes left of the "l",
    // where the x is typed and erased, and the second step to the right finds it already at the
    // end.
    write(at(90, 90), "\bSäl"_1252);
    user.press(Key::Left);
    user.type("x\b");
    user.press(Key::Right);
    user.press(Key::Right);
    user.press(Key::Down);
    user.type("j");
    // While a text is being typed the Down key belongs to it and doesn't make the bars narrower.
    EXPECT_EQ(bars().barWidth(), 5);

    // A click ends one text and starts the next, which is dropped when it stays empty.
    user.click(chart(), at(40, 110));
    user.press(Key::Escape);
    ASSERT_EQ(pane().countUserTexts(), 1);
    const ChartText& text = drawing<ChartText>(0);
    EXPECT_EQ(text.content(), "Sälj"_1252);

    user.doubleClick(chart(), {text.area().right - 1, text.area().top + 5});
    EXPECT_EQ(palette.tool(), ToolId::Text);
    user.type("!\r");
    EXPECT_EQ(text.content(), "Sälj!"_1252);
    EXPECT_TRUE(isTrueToItsState());
}

TEST_F(Drawings, TheLinesOfATextAreCentredOnTheWidest) {
    ChartText& text = *pane().add<ChartText>(ChartPoint{dateOf(100), 110}, "i\r\nWWWWWWWWWW");
    text.setColour(1);
    chart().repaintAll();
    const VRectangle box = text.area();
    // Lists each column with ink once, leaving it at the first coloured pixel. The limits also let
    // through strokes that are blended with the background.
    const auto inkedColumns = [&](int top, int bottom) {
        std::vector<int> columns;
        for (int x = box.left; x < box.right; ++x) {
            for (int y = top; y < bottom; ++y) {
                const Colour colour = user.pixel(chart(), {x, y});
                if (redOf(colour) > 0xC0 && greenOf(colour) < 0x60) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    };
    const std::vector<int> upper = inkedColumns(box.top, box.top + box.height() / 2);
    ASSERT_FALSE(upper.empty());
    EXPECT_NEAR((upper.front() + upper.back()) / 2.0, (box.left + box.right) / 2.0, 3);
    // The lower line must be much wider than the upper, or an uncentred text could pass as well.
    EXPECT_GT(inkedColumns(box.top + box.height() / 2, box.bottom).size(), upper.size() * 5);
}

TEST_F(Drawings, TheCaretIsFourPixelsHigherThanTheFontsSize) {
    write(at(90, 90), "Sälj"_1252);
    const ChartText& text = drawing<ChartText>(0);
    user.press(Key::Left);
    const int height = text.font().getPointSize() + 4;
    EXPECT_EQ(chart().caret(),
              VRectangle::fromSize(text.area().left + text.caretX(), text.area().top, 1, height));
    // Were the two heights equal, the check of the caret couldn't tell them apart.
    EXPECT_NE(text.area().height(), height) << "the case shows nothing";
    user.press(Key::Enter);
    EXPECT_FALSE(chart().caret());
}

TEST_F(Drawings, TheWheelReachesATextBeingTypedAsItsKeys) {
    write(at(90, 90), "Säl"_1252);
    const int position = chart().hScrollBar()->getPosition();
    const VLocation over = at(60, 100);
    user.turnWheel(chart(), over, 1);
    user.turnWheel(chart(), over, -2, Key::Ctrl);
    // After the turns above, the caret stands between "ä" and "l". The next turn takes it past the
    // "l", where the j goes.
    user.type("x");
    user.turnWheel(chart(), over, 1, Key::Ctrl);
    user.type("j\r");
    EXPECT_EQ(drawing<ChartText>(0).content(), "Säxlj"_1252);
    EXPECT_EQ(bars().barWidth(), 5);
    EXPECT_EQ(chart().hScrollBar()->getPosition(), position);
}

TEST_F(Drawings, TheContextMenuEndsAText) {
    write(at(90, 90), "");
    // The choice has to be in place before the click, since the click opens the menu. The text is
    // still empty when the menu ends it, and so it is dropped.
    user.whenContextMenu([&] { user.chooseMenu("Visa/Obruten linjegraf"); });
    user.click(chart(), at(40, 110), test::Button::Right);
    EXPECT_FALSE(pane().hasUserDrawings());
}

TEST_F(Drawings, ATextGetsNoLongerThanAFileCanHold) {
    auto* text = pane().add<ChartText>(ChartPoint{dateOf(5), 100}, std::string(ChartText::longest - 1, 'a'));
    // A new text has its caret at the start. The b fills the last free place and the c is refused,
    // as otherwise the text would begin with "bca".
    text->insertAtCaret('b');
    text->insertAtCaret('c');
    EXPECT_TRUE(text->content().starts_with("ba"));
    EXPECT_TRUE(storedDrawings().writeBinary());
}

TEST_F(Drawings, TheFontEntryChangesTheSelectedTextOrElseTheDefault) {
    const auto chooseFont = [&](const VFont& font) {
        user.answerFont(font);
        user.whenContextMenu([&] { user.chooseMenu("Typsnitt..."); });
        user.click(chart(), at(20, 100), test::Button::Right);
    };
    // Nothing is selected yet, so this sets the default, which the next text takes. By the second
    // choice that text is selected and alone changes, leaving the default size at 14.
    chooseFont(VFont("Arial", 14, true));
    write(at(90, 90), "A\r");
    EXPECT_EQ(drawing<ChartText>(0).styledFont(), VFont("Arial", 14, true));
    chooseFont(VFont("Courier New", 9));
    EXPECT_EQ(drawing<ChartText>(0).styledFont(), VFont("Courier New", 9));
    EXPECT_EQ(appContext().defaultsBlock().block("TXT")->intOr("Size"), 14);
}

TEST_F(Drawings, HiddenOnesCannotBeDeletedAndComeBackAtTheNextClick) {
    const std::string bare = pictureOf(chart());
    drawScene();
    palette.selectTool(ToolId::Hide);
    user.click(chart(), at(5, 80));
    // The text of the scene is still selected when everything is hidden, so the key would have
    // removed it had it been in view.
    user.press(Key::Delete);
    EXPECT_TRUE(pictureOf(chart()) == bare);
    user.click(chart(), at(5, 80));
    EXPECT_EQ(pane().drawings().size(), 6U);
    EXPECT_EQ(user.pixel(chart(), middleOf(pixelsOf(0))), colours::Red);
}

TEST_F(Drawings, ThePaletteShowsAndChangesTheStyleOfTheSelection) {
    auto* line = pane().add<TrendLine>(ChartPoint{dateOf(100), 110}, ChartPoint{dateOf(60), 115});
    const VPen unlisted{2, PenStyle::Dash, colours::Cyan};
    // The setters take numbers of choices and not pen values: width 1 is a pen of 2 pixels and
    // pattern 1 a dash. Cyan has no button, and selecting the line must show that without changing
    // its pen.
    line->setColour(6);
    line->setWidth(1);
    line->setPattern(1);
    user.click(chart(), middleOf(pixelsOf(0)));
    EXPECT_EQ(palette.colour(), DrawObject::otherColour);
    EXPECT_EQ(palette.linePattern(), 1);
    EXPECT_EQ(line->pen(), unlisted);

    clickPalette(redButton);
    clickPalette(dotButton);
    // The dotted pattern brings the width down from 2 to 1.
    EXPECT_EQ(line->pen(), VPen(1, PenStyle::Dot, colours::Red));
    // Without a selection the palette goes back to its own choices, and this must not reach the
    // line that was just let go.
    user.press(Key::Escape);
    EXPECT_EQ(pane().selection(), nullptr);
    EXPECT_EQ(palette.colour(), 0);
    EXPECT_EQ(palette.linePattern(), 0);
    EXPECT_EQ(line->colour(), colours::Red);

    Chart& lower = *chart().panes().back();
    const int bar = bars().lastIndex() - 30;
    const Graph& average = *lower.graphs().front();
    user.click(chart(),
               {bars().positionOf(bar), average.valueAxis().valueToY(average.mainSeries().values().at(bar))});
    ASSERT_EQ(lower.selection(), &average);
    clickPalette(thickButton);
    EXPECT_EQ(average.pen().width(), 3);
    // A click in another pane leaves the selection here, which only Escape takes away.
    user.click(chart(), at(5, 80));
    EXPECT_EQ(lower.selection(), &average);
    EXPECT_EQ(chart().currentPane(), &pane());
    EXPECT_TRUE(isTrueToItsState());
    user.click(chart(), middleOf(pixelsOf(0)));
    user.click(chart(), {lower.bounds().left + 5, lower.bounds().bottom - 5});
    // The click on an empty part of the lower pane doesn't take the selection from the line above.
    EXPECT_EQ(pane().selection(), line);
    EXPECT_EQ(lower.selection(), nullptr);
    user.press(Key::Escape);
    EXPECT_EQ(pane().selection(), nullptr);
    EXPECT_TRUE(isTrueToItsState());
}

TEST_F(Drawings, TheAlarmToolAndADoubleClickHandTheLineToTheAlarms) {
    // Notes the lines handed over, without owning them, so that their order and number can be
    // checked.
    struct Alarms final : ChartAlarms {
        bool showLevelsInChart(MultiChart&) override { return false; }
        void editLevelOfLine(MultiChart&, TrendLine& line) override { lines.push_back(&line); }
        std::vector<TrendLine*> lines;
    } alarms;
    drawWith(ToolId::Segment, at(140, 110), at(100, 115));
    setChartAlarms(&alarms);
    palette.selectTool(ToolId::Alarm);
    user.click(chart(), middleOf(pixelsOf(0)));
    user.doubleClick(chart(), middleOf(pixelsOf(0)));
    // The alarms are a local object, so the chart must let go of them before the test ends.
    setChartAlarms(nullptr);
    EXPECT_THAT(alarms.lines, ElementsAre(&drawing<TrendLine>(0), &drawing<TrendLine>(0)));
}

}  // namespace
}  // namespace morvalen
