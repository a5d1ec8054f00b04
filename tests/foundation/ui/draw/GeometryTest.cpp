/*
 * Checks the geometry of rectangles, ellipses and polygons by plain numbers, without drawing.
 */
#include "foundation/ui/draw/Geometry.h"

#include <gtest/gtest.h>

namespace morvalen {
namespace {

TEST(Rectangle, IsSetFromCornersCentreOrSize) {
    using enum VRectangle::Mode;
    // The centre is a pixel: 10 - 5 / 2 is 8 in whole numbers, and 8 + 5 is 13.
    EXPECT_EQ(VRectangle(CentreAndSize, 10, 10, 5, 5), VRectangle(8, 8, 13, 13));
    EXPECT_EQ(VRectangle(CornerAndSize, 10, 10, 5, 5), VRectangle(10, 10, 15, 15));
    EXPECT_EQ(VRectangle(Corners, 1, 2, 3, 4), VRectangle(1, 2, 3, 4));
}

TEST(Rectangle, LeavesOutItsRightAndBottomEdge) {
    const VEllipse shape(0, 0, 10, 10);
    EXPECT_TRUE(shape.contains(0, 0));
    EXPECT_FALSE(shape.contains(10, 5));
    EXPECT_FALSE(shape.contains(5, 10));
    // Shapes that merely touch share nothing.
    EXPECT_EQ(shape.intersect({10, 0, 20, 10}), VRectangle());
    EXPECT_EQ(shape.unite({-5, 3, 4, 20}), VRectangle(-5, 0, 10, 20));
}

TEST(Polygon, IsClosedOnceAndFilledByTheEvenOddRule) {
    VPolygon star({{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}});
    // The first point is repeated at the end, unless the list is closed already.
    EXPECT_EQ(star.points().size(), 6U);
    EXPECT_EQ(VPolygon(star.points()).points().size(), 6U);
    EXPECT_TRUE(star.contains(50, 20));
    // The outline winds twice around the middle, which therefore lies outside.
    EXPECT_FALSE(star.contains(50, 50));
    star.offset(100, 0);
    EXPECT_FALSE(star.contains(50, 20));
    EXPECT_TRUE(star.contains(150, 20));
    EXPECT_FALSE(VPolygon(VPointArray()).contains(0, 0));
}

}  // namespace
}  // namespace morvalen
