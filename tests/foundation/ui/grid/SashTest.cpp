#include "foundation/ui/controls/VSash.h"

#include <gtest/gtest.h>

#include "foundation/ui/window/VView.h"

namespace morvalen {
namespace {

class Sash : public testing::Test {
protected:
    Sash() {
        window.attach(pane, Edge::Top, AttachTo::Parent);
        window.attach(pane, Edge::Bottom, AttachTo::OppositeEdge, 0, &sash);
        window.layoutChildren();
    }

    int topAfterDragging(std::initializer_list<int> mouseHeights) {
        sash.leftButtonDown(10, 1);
        for (const int y : mouseHeights)
            sash.mouseMove(10, y, true);
        sash.leftButtonUp(10, std::data(mouseHeights)[mouseHeights.size() - 1]);
        return sash.getBounds().top;
    }

    VView window{{0, 0, 200, 300}, nullptr};
    VWindow pane{VFrame::whole(), &window};
    VSash sash{{0, 100, 200, 3}, &window};
};

TEST_F(Sash, TakesItsPanesAlongAndStopsAtItsLimits) {
    EXPECT_EQ(topAfterDragging({20, 41}), 140);
    EXPECT_EQ(pane.getSize().height, 140);
    EXPECT_EQ(topAfterDragging({-500}), 1);
    EXPECT_EQ(topAfterDragging({900, 151}), 151);
    EXPECT_EQ(topAfterDragging({900}), 296);

    const VSash above({0, 50, 200, 3}, &window);
    const VSash crossing({80, 200, 3, 50}, &window, VSash::Orientation::Vertical);
    EXPECT_EQ(topAfterDragging({-500}), 54);
    sash.setLocked(true);
    EXPECT_EQ(topAfterDragging({30}), 54);
}

TEST_F(Sash, FollowsTheArrowKeysUntilEnterOrEscape) {
    for (const KeyCode key :
         std::initializer_list<KeyCode>{Key::Down, Key::Shift | Key::Down, Key::Left, Key::Enter})
        sash.keyDown(key, 0);
    EXPECT_EQ(sash.getBounds().top, 106);
    sash.keyDown(Key::Up, 0);
    sash.keyDown(Key::Escape, 0);
    EXPECT_FALSE(sash.isDragging());
    EXPECT_EQ(sash.getBounds().top, 106);
}

}  // namespace
}  // namespace morvalen
