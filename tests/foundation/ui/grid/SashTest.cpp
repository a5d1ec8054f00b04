/*
 * Checks how a VSash moves by mouse and by keyboard, where it stops, and how it is drawn. The
 * fixture hangs a pane between the top of the window and the sash, so the pane's height tells
 * whether neighbours follow. Some tests call the sash's handlers directly, others go through
 * test::User, where the focus decides who gets a key. The parent window logs the keys passed up to
 * it, which shows what the sash keeps to itself.
 */
#include "foundation/ui/controls/VSash.h"

#include <gtest/gtest.h>

#include "foundation/ui/window/VAppView.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

/// Takes Page Up for a use of its own, and notes every key that reaches it.
class Parent : public VAppView {
public:
    using VAppView::VAppView;

    bool keyDown(KeyCode key, char character) override {
        keys.push_back(key);
        return plainKey(key) == Key::PageUp || VAppView::keyDown(key, character);
    }

    std::vector<KeyCode> keys;
};

class Sash : public testing::Test {
protected:
    // Leaves the sash at 100 with the window laid out, shown and settled, which is where the sums
    // in the tests begin.
    Sash() {
        window.attach(pane, Edge::Top, AttachTo::Parent);
        window.attach(pane, Edge::Bottom, AttachTo::OppositeEdge, 0, &sash);
        window.layoutChildren();
        window.show();
        user.settle();
    }

    // Presses 1 below the sash's top, so the new top is the old one plus the last height minus 1.
    // Heights count from where the sash lay at the press: {20, 41} gives 100 + 41 - 1 = 140, and
    // the 20 on the way adds nothing.
    int topAfterDragging(std::initializer_list<int> mouseHeights) {
        sash.leftButtonDown(10, 1);
        for (const int y : mouseHeights)
            sash.mouseMove(10, y, true);
        sash.leftButtonUp(10, std::data(mouseHeights)[mouseHeights.size() - 1]);
        return sash.getBounds().top;
    }

    void press(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys)
            sash.keyDown(key, 0);
    }

    test::User user;
    Parent window{VFrame(50, 50, 200, 300)};
    VView pane{VFrame::whole(), &window};
    VSash sash{{0, 100, 200, 3}, &window};
};

TEST_F(Sash, TakesItsPanesAlongAndStopsAtItsLimits) {
    const int bottom = window.getClientRect().bottom;
    EXPECT_EQ(topAfterDragging({20, 41}), 140);
    EXPECT_EQ(pane.getSize().height, 140);
    EXPECT_EQ(topAfterDragging({-500}), 1);
    EXPECT_EQ(topAfterDragging({900, 151}), 151);
    // With a thickness of 3, this leaves one free pixel below the sash, as the limit of 1 does
    // above it.
    EXPECT_EQ(topAfterDragging({900}), bottom - 4);

    const VSash above({0, 50, 200, 3}, &window);
    const VSash crossing({80, 200, 3, 50}, &window, VSash::Orientation::Vertical);
    // The sash above covers 50 to 52, and one pixel stays free after it. The vertical one lies in
    // the way too but stops nothing.
    EXPECT_EQ(topAfterDragging({-500}), 54);
    sash.setLocked(true);
    EXPECT_EQ(topAfterDragging({30}), 54);
}

TEST_F(Sash, AKeyThatNoneTakesStartsADragThatTheArrowsMove) {
    press({Key::Down});
    EXPECT_TRUE(sash.isDragging());
    EXPECT_EQ(window.keys, std::vector<KeyCode>{Key::Down});
    // The two Down keys together move the sash by 6; Left and Page Up change nothing during the
    // drag, and Enter keeps the result.
    press({Key::Shift | Key::Down, Key::Down, Key::Left, Key::PageUp, Key::Enter});
    EXPECT_FALSE(sash.isDragging());
    EXPECT_EQ(sash.getBounds().top, 106);

    press({Key::PageUp});
    EXPECT_FALSE(sash.isDragging());
    // 'X' starts another drag, which Escape ends with the sash back at 106. The log holds just
    // Down, Page Up and 'X', because keys pressed during a drag don't go to the parent.
    press({'X', Key::Ctrl | Key::Up, Key::Escape});
    EXPECT_FALSE(sash.isDragging());
    EXPECT_EQ(sash.getBounds().top, 106);
    EXPECT_EQ(window.keys.size(), 3U);
}

TEST_F(Sash, AMouseDragLeavesTheFocusWhereItWas) {
    pane.takeFocus();
    user.drag(sash, {10, 1}, {10, 41});
    EXPECT_EQ(sash.getBounds().top, 140);
    EXPECT_TRUE(pane.hasFocus());
    // The pane still has the focus, so this key goes there and can't start a drag on the sash.
    user.press(Key::Down);
    EXPECT_FALSE(sash.isDragging());
    EXPECT_EQ(sash.getBounds().top, 140);
}

TEST_F(Sash, IsDrawnAsABevelOnItsFace) {
    VSash wide({0, 200, 200, 6}, &window);
    VSash tall({150, 0, 6, 90}, &window, VSash::Orientation::Vertical);
    tall.setLook(VSash::Look::Etched);
    constexpr Colour white = 0xFFFFFF, shadow = 0x7F7F7F, face = 0xC0C0C0;
    const std::vector<Colour> raised{face, white, white, shadow, shadow, face};
    const std::vector<Colour> etched{face, shadow, shadow, white, white, face};
    // Steps through the thickness of each sash, which is y for the wide one and x for the tall
    // one; the 20 is just some point along its length.
    for (int across = 0; across < 6; ++across) {
        EXPECT_EQ(user.pixel(wide, {20, across}), raised[across]) << across;
        EXPECT_EQ(user.pixel(tall, {across, 20}), etched[across]) << across;
    }
}

}  // namespace
}  // namespace morvalen
