/*
 * Draws on small bitmaps through a port and compares the result pixel by pixel, mostly as text
 * with one letter to a pixel. Most tests hand a drawing function to one helper, which makes the
 * bitmap, attaches a port, runs the function and returns the picture. Others hold bitmap and port
 * themselves, because they are about nesting, lifetime or drawing twice. Text depends on the
 * font's shapes, so it is checked by its extents and the bounds of its ink, with some tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Pictures.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/draw/VShade.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using test::inkBounds;
using test::sketchOf;
using Drawing = std::function<void(VPort&)>;

// The port lives within the if statement, so it is closed before the bitmap is returned. If it
// cannot be attached the bitmap stays blank.
VBitMap drawn(VSize size, const Drawing& drawing) {
    VBitMap bitmap(size.width, size.height);
    if (VPort port; port.attach(bitmap))
        drawing(port);
    return bitmap;
}

// Since the end point is left out, joined lines draw their common pixel once, which matters in
// modes where drawing twice cancels out. A line and its reverse therefore cover different pixels,
// and a line from a point to itself draws nothing.
TEST(Port, LinesLeaveOutTheirLastPixelInEveryDirection) {
    const struct {
        VLocation from, to;
        const char* sketch;
    } cases[] = {
        {{0, 1}, {3, 1}, ".... ###. .... ...."}, {{3, 1}, {0, 1}, ".... .### .... ...."},
        {{1, 0}, {1, 3}, ".#.. .#.. .#.. ...."}, {{1, 3}, {1, 0}, ".... .#.. .#.. .#.."},
        {{0, 0}, {3, 3}, "#... .#.. ..#. ...."}, {{3, 3}, {0, 0}, ".... .#.. ..#. ...#"},
        {{3, 0}, {0, 3}, "...# ..#. .#.. ...."}, {{0, 3}, {3, 0}, ".... ..#. .#.. #..."},
        {{0, 0}, {3, 1}, "##.. ..#. .... ...."}, {{1, 3}, {0, 0}, ".... #... .#.. .#.."},
        {{0, 1}, {3, 0}, "..#. ##.. .... ...."}, {{1, 0}, {0, 3}, ".#.. .#.. #... ...."},
        {{1, 1}, {2, 2}, ".... .#.. .... ...."}, {{1, 1}, {1, 1}, ".... .... .... ...."},
    };
    for (const auto& line : cases) {
        const auto draw = [&](VPort& port) { port.line(line.from.x, line.from.y, line.to.x, line.to.y); };
        EXPECT_EQ(sketchOf(drawn({4, 4}, draw)), line.sketch);
    }
}

// Red is the brush's foreground, blue its background and black the default pen, so each letter
// tells which tool was used: fillRegion takes the foreground, paintSolid and clear the background.
// The rectangle with swapped corners is put in order first and fills 2, 1 to 4, 3. The line from
// INT_MIN to INT_MAX is longer than an int can hold, so its length must not be computed in int.
TEST(Port, DrawsShapesToThePixel) {
    const VRectangle box(0, 0, 4, 3);
    const struct {
        Drawing drawing;
        const char* sketch;
    } cases[] = {
        {[&](VPort& port) { port.frameRegion(box); }, "####. #..#. ####. ....."},
        {[&](VPort& port) { port.fillRegion(box); }, "rrrr. rrrr. rrrr. ....."},
        {[&](VPort& port) { port.fillRegion(box, true); }, "####. #rr#. ####. ....."},
        {[&](VPort& port) { port.paintSolid(box); }, "bbbb. bbbb. bbbb. ....."},
        {[&](VPort& port) { port.invert(box); }, "####. ####. ####. ....."},
        {[&](VPort& port) { port.fillRegion(VRectangle(4, 3, 2, 1)); }, "..... ..rr. ..rr. ....."},
        {[&](VPort& port) {
             port.fillRegion(VPolygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
         },
         "..... .rr.. .rr.. ....."},
        {[&](VPort& port) { port.line(INT_MIN, 2, INT_MAX, 2); }, "..... ..... ##### ....."},
        {[&](VPort& port) {
             port.setClip({1, 1, 3, 9});
             port.clear();
         },
         "..... .bb.. .bb.. .bb.."},
    };
    for (const auto& shape : cases) {
        const auto draw = [&](VPort& port) {
            port.useBrush({BrushStyle::Foreground, colours::Red, colours::Blue});
            shape.drawing(port);
        };
        EXPECT_EQ(sketchOf(drawn({5, 4}, draw)), shape.sketch);
    }
}

// A dot is three pixels on and three off, but the pieces are two pixels long. If the pattern began
// again at each lineTo, the line would come out solid.
TEST(Port, DashesRunOnFromPieceToPiece) {
    const auto draw = [](VPort& port) {
        port.usePen({0, PenStyle::Dot, colours::Black});
        port.moveTo(0, 0);
        for (int x = 2; x <= 12; x += 2)
            port.lineTo(x, 0);
    };
    EXPECT_EQ(sketchOf(drawn({12, 1}, draw)), "###...###...");
}

// Not-xor is its own inverse: a black pen turns a channel of 0x20 into 0xDF and the second time
// back into 0x20. The gradient gives the pixels different values to bring back.
TEST(Port, WhatIsDrawnTwiceWithNotXorIsGone) {
    VBitMap stamp = drawn({20, 20}, [](VPort& port) { port.textOut("Ab", 0, 0); });
    VBitMap bitmap = drawn(
        {60, 60}, [](VPort& port) { port.fillGradient(port.area(), Argb(0xFF2040F0), Argb(0xFFF0A010)); });
    const std::string before = bitmap.toDIB();
    const Drawing drawings[] = {
        [](VPort& port) { port.line(3, 50, 57, 7); },
        [](VPort& port) { port.line(3, 30, 57, 30); },
        [](VPort& port) { port.frameRegion(VRectangle(5, 5, 40, 40)); },
        [](VPort& port) { port.frameRegion(VEllipse(5, 5, 40, 40)); },
        [&](VPort& port) { port.blit(stamp, 10, 10); },
    };
    VPort port;
    ASSERT_TRUE(port.attach(bitmap));
    port.setDrawMode(DrawMode::NotXor);
    // Smoothed edges would mix pen and background, which a second drawing cannot undo, so this
    // mode must give exact results even with smoothing on.
    port.setSmooth(true);
    for (const VPen pen : {VPen(colours::Red), VPen(3, PenStyle::Solid, 0), VPen(1, PenStyle::Dot, 0)}) {
        port.usePen(pen);
        for (const Drawing& drawing : drawings) {
            drawing(port);
            // Without this check, a drawing that leaves no mark would pass as well.
            EXPECT_NE(bitmap.toDIB(), before);
            drawing(port);
            EXPECT_EQ(bitmap.toDIB(), before);
        }
    }
}

TEST(Port, CopiesPixelsByTheDrawingMode) {
    constexpr Colour source = 0x00F0CC;
    constexpr Colour there = 0x0F0AAA;
    // A copy reads the mode differently from a line: Invert gives the plain source, and AndNot the
    // complement of source and destination, here 0xFFFF77. NotXor gives 0xF00599. The mask takes
    // off the upper byte that ~ sets, as a colour has 24 bits.
    const struct {
        DrawMode mode;
        Colour result;
    } cases[] = {
        {DrawMode::AndNot, ~(source & there) & 0xFFFFFF},
        {DrawMode::NotCopy, ~source & 0xFFFFFF},
        {DrawMode::Invert, source},
        {DrawMode::Xor, source ^ there},
        {DrawMode::And, source & there},
        {DrawMode::NotXor, ~(source ^ there) & 0xFFFFFF},
        {DrawMode::OrNot, (~source | there) & 0xFFFFFF},
        {DrawMode::Copy, source},
        {DrawMode::Or, source | there},
    };
    VBitMap from(1, 1);
    from.setPixel({0, 0}, source);
    for (const auto& [mode, result] : cases) {
        VBitMap to(2, 1);
        to.setPixel({0, 0}, there);
        to.setPixel({1, 0}, there);
        if (VPort port; port.attach(to)) {
            port.setDrawMode(mode);
            port.blit(from, 0, 0);
            port.line(1, 0, 2, 0);  // a line afterwards combines by the mode of lines again
        }
        EXPECT_EQ(to.getPixel({0, 0}), result) << static_cast<int>(mode);
        if (mode == DrawMode::AndNot) {
            // For a line AndNot is destination and not source. Black is 0, so the pixel must stay
            // as it was, where the rule for copies would have made it white.
            EXPECT_EQ(to.getPixel({1, 0}), there) << "black pen, destination and not source";
        }
    }
}

// The inner port starts with a black pen and no clip, whatever the outer one has set, and draws
// over the full width. When it closes, the red pen and the clip of two pixels are in force again.
TEST(Port, NestedPortsKeepTheirOwnSettings) {
    VBitMap bitmap(4, 3);
    VPort outer;
    outer.attach(bitmap);
    outer.usePen(VPen(colours::Red));
    outer.setClip({0, 0, 2, 3});
    outer.line(0, 0, 4, 0);
    if (VPort inner; inner.attach(bitmap))
        inner.line(0, 1, 4, 1);
    outer.line(0, 2, 4, 2);
    EXPECT_EQ(sketchOf(bitmap), "rr.. #### rr..");
}

TEST(Port, IsHarmlessWhenClosedOrOutlivingItsDisplay) {
    auto bitmap = std::make_unique<VBitMap>(4, 1);
    // Made with a display but not opened yet, so drawing has no effect and measuring gives zero.
    VPort port(*bitmap);
    port.line(0, 0, 4, 0);
    EXPECT_EQ(port.textOut("x", 0, 0), 0);
    EXPECT_EQ(port.textExtent("x"), VSize());
    EXPECT_EQ(sketchOf(*bitmap), "....");

    ASSERT_TRUE(port.open());
    // The display goes while the port is still open. Drawing after that, and the port's own end,
    // must not touch the freed bitmap.
    bitmap.reset();
    port.clear();
}

TEST(Port, APictureTheSizeOfOneThatWentStartsBlank) {
    // Large enough that its memory is kept for the next picture of its size.
    constexpr VSize size{400, 300};
    // The last pixel is looked at, so clearing a part of the memory is not enough.
    const VLocation corner{size.width - 1, size.height - 1};
    const auto painted = [&](Colour colour) {
        auto bitmap = std::make_unique<VBitMap>(size.width, size.height);
        if (VPort port; port.attach(*bitmap))
            port.fill(port.area(), colour);
        return bitmap;
    };
    auto first = painted(colours::Black);
    auto second = painted(colours::Red);
    // One picture goes while another of its size is in use. The fresh one must start white, and
    // the red one must not lose its pixels to it.
    first.reset();
    const VBitMap fresh(size.width, size.height);
    EXPECT_EQ(fresh.getPixel(corner), colours::White);
    EXPECT_EQ(second->getPixel(corner), colours::Red);
}

// Three logical units over six pixels make a factor of 2, so x from 1 to 3 becomes 2 + 2 = 4 to 2
// + 6 = 8. The font keeps its size in pixels, so measured in logical units the text is half as
// wide as before.
TEST(Port, ScalingMovesCoordinatesButKeepsPensAndFonts) {
    const auto draw = [](VPort& port) {
        const VSize plain = port.textExtent("Morvalen");
        port.setLogicalSize(3, 1);
        port.setViewport(2, 1, 6, 2);
        port.setScaling(true);
        port.fillRegion(VRectangle(1, 0, 3, 1), true);
        EXPECT_NEAR(port.textExtent("Morvalen").width, plain.width / 2, 1);
    };
    EXPECT_EQ(sketchOf(drawn({9, 4}, draw)), "......... ....####. ....####. .........");
}

// Number 16 stands for white if a colour is the sole argument, but the pen with width and style
// takes it as the colour value 16. A grey style brings its own background colour, and a brush of
// unknown style draws in its background colour.
TEST(Tools, ColourSixteenIsWhiteAndGreyStylesSetTheirColours) {
    EXPECT_EQ(VBrush(16).ink(), colours::White);
    EXPECT_EQ(VPen(16).ink(), colours::White);
    EXPECT_EQ(VPen(2, PenStyle::Solid, 16).ink(), 16U);
    VBrush brush(colours::Red);
    brush.setStyle(BrushStyle::LightGrey);
    EXPECT_EQ(brush.backColour(), 0xC0C0C0U);
    EXPECT_EQ(VBrush(BrushStyle{77}, colours::Red, colours::Blue).ink(), colours::Blue);
}

TEST(Port, FillsBlendHatchAndKey) {
    const VBitMap blended = drawn({1, 1}, [](VPort& port) { port.fill(port.area(), Argb(0x80FF0000)); });
    // Half-covering red over white: red stays at 255, and the other channels keep 127 of 255, as
    // 0x80 is 128.
    EXPECT_EQ(blended.getPixel({0, 0}), rgb(255, 127, 127));

    const std::string hatched = sketchOf(drawn({1, 16}, [](VPort& port) {
        port.useBrush({BrushStyle::Horizontal, colours::Red, colours::Blue});
        port.fillRegion(port.area());
    }));
    // Horizontal hatching has one line in every eight rows, so sixteen rows hold two.
    EXPECT_EQ(std::ranges::count(hatched, 'r'), 2);
    EXPECT_EQ(std::ranges::count(hatched, 'b'), 14);

    VBitMap sprite(3, 1);
    sprite.setPixel({1, 0}, colours::Magenta);
    sprite.setPixel({2, 0}, colours::Red);
    const auto copy = [&](VPort& port) {
        port.fill(port.area(), colours::Black);
        // The sprite is white, magenta and red. The key colour is left out, so the black below
        // shows between white and red.
        port.blitKeyed(sprite, 1, 0, colours::Magenta);
        // The source rectangle reaches beyond the sprite. Just the one pixel that exists is
        // copied, and the last pixel of the target stays black.
        port.blit(sprite, {2, 0, 9, 1}, 5, 0);
    };
    EXPECT_EQ(sketchOf(drawn({7, 1}, copy)), "#.#r#r#");
}

TEST(PortText, IsPlacedAndClippedInItsBox) {
    const VRectangle box(10, 10, 90, 50);
    // The bitmap is much wider than the box, so that ink outside the box is caught too. Letters
    // have a little space at their sides, hence the tolerance below.
    const auto inkOf = [&](std::string_view text, TextFormat format) {
        return inkBounds(drawn({200, 70}, [&](VPort& port) { port.drawText(text, box, format); }));
    };
    EXPECT_NEAR(inkOf("H", TextFormat::Left).left, box.left, 2);
    EXPECT_NEAR(inkOf("H", TextFormat::Right).right, box.right, 2);
    const VLocation middle = inkOf("H", TextFormat::Centre | TextFormat::VCentre).centre();
    EXPECT_NEAR(middle.x, 50, 1);
    EXPECT_NEAR(middle.y, 30, 2);

    const std::string wide(14, 'H');
    EXPECT_LE(inkOf(wide, TextFormat::Left).right, box.right);
    EXPECT_GT(inkOf(wide, TextFormat::NoClip).right, box.right);
    // The ellipsis shortens the text to the box, so here it stays inside even though clipping is
    // off.
    EXPECT_LE(inkOf(wide, TextFormat::NoClip | TextFormat::Ellipsis).right, box.right);
}

TEST(PortText, BreaksAtLineEndsAndBetweenWords) {
    // The bitmap serves merely to have an open port to measure with.
    drawn({1, 1}, [](VPort& port) {
        const VSize word = port.textExtent("Köp här"_1252);
        const auto lines = [&](std::string_view text, TextFormat format) {
            // The width is exactly that of "Köp här", and the height divided by that of one line
            // gives the number of lines.
            return port.measureText(text, format, word.width).height / word.height;
        };
        // A carriage return with its line feed is one break, and the empty line between two breaks
        // counts.
        EXPECT_EQ(lines("a\r\n\r\nb", TextFormat::WordBreak), 3);
        EXPECT_EQ(lines("a\nb", TextFormat::SingleLine), 1);
        // The blank at which a line is broken must not count towards its width, or "Köp här" would
        // no longer fit.
        EXPECT_EQ(lines("Köp här Köp här Köp"_1252, TextFormat::WordBreak), 3);
        // A word wider than the line is not split. It takes a line of its own and sticks out.
        EXPECT_EQ(lines("Oavbrytbartlångtord x"_1252, TextFormat::WordBreak), 2);
    });
}

TEST(Font, StoredNamesAreKeptAndDrawnWithTheNearestFace) {
    const VFont fixed("Courier New", 10);
    // The name stays as given even if another face does the drawing, so that it can be stored
    // again unchanged.
    EXPECT_EQ(fixed.faceName(), "Courier New");
    EXPECT_EQ(fixed.textExtent("iiii"), fixed.textExtent("WWWW"));
    EXPECT_EQ(VFont("Helv", 8).textExtent("Volym"), VFont("Liberation Sans", 8).textExtent("Volym"));
    // Longer names are cut to 31 characters.
    EXPECT_EQ(VFont(std::string(40, 'x'), 8).faceName().size(), 31U);
}

TEST(Shade, BevelsBoxesAndLines) {
    const VShade shade{
        .highlight = colours::Red, .shadow = colours::Blue, .face = colours::White, .bevelWidth = 1};
    const auto box = [&](VShade::Box type, bool edge) {
        return sketchOf(drawn({5, 5}, [&](VPort& port) { shade.drawBox(type, port.area(), edge, port); }));
    };
    // Light falls from the upper left, and the shadow takes both corners where the colours meet.
    // Sunken swaps the sides, so there the highlight takes them.
    EXPECT_EQ(box(VShade::Box::Raised, false), "rrrrb r...b r...b r...b bbbbb");
    // The edge is a black frame of one pixel, and the bevel moves inside it.
    EXPECT_EQ(box(VShade::Box::Sunken, true), "##### #bbr# #b.r# #rrr# #####");
    // Pressed has shadow on four sides, and its frame leaves out the corner pixels.
    EXPECT_EQ(box(VShade::Box::Pressed, true), ".###. #bbb# #b.b# #bbb# .###.");
    const auto line = [&](VPort& port) { shade.drawLine(VShade::Line::EtchedHorizontal, 0, 1, 2, port); };
    EXPECT_EQ(sketchOf(drawn({3, 3}, line)), "bb. rr. ...");
}

TEST(Icon, IsDrawnAfreshAtEverySizeAndCanBeGreyed) {
    // The shapes lie on a grid of 2 by 2, and with() adds the blue box to the red one.
    const VIcon icon = VIcon(2, {art::path("M0,0 h1 v1 H0 z").fill(colours::Red)})
                           .with({art::box(1, 1, 1, 1).fill(colours::Blue)});
    const auto at = [&](VSize size, IconLook look) {
        return drawn(size, [&](VPort& port) { port.drawIcon(icon, port.area(), look); });
    };
    EXPECT_EQ(sketchOf(at({2, 2}, IconLook::Normal)), "r. .b");
    // The icon keeps its proportions: the height of 4 allows a factor of 2, and the 4 columns are
    // centred in 6 with one free on each side. The edges stay sharp because the shapes are drawn
    // anew and no finished picture is stretched.
    EXPECT_EQ(sketchOf(at({6, 4}, IconLook::Normal)), ".rr... .rr... ...bb. ...bb.");
    const Colour grey = at({2, 2}, IconLook::Greyed).getPixel({0, 0});
    // Three equal channels make a grey.
    EXPECT_EQ(grey, rgb(redOf(grey), redOf(grey), redOf(grey)));
    EXPECT_NE(grey, colours::White);
}

}  // namespace
}  // namespace morvalen
