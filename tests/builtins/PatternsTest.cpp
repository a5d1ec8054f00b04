// Trend strength, the parabolic stop and the point-and-figure level.

#include <cmath>
#include <numeric>

#include "Calling.h"

namespace morvalen::builtins::test {
namespace {

using S = Series;

TEST(Trend, MeasuresASteadyMoveOnItsOwnSide) {
    // From the middle of the last three bars, a price that moves by 1 a bar gets 3 away within three more.
    S rising(15);
    std::iota(rising.begin(), rising.end(), 100);
    // The same prices reversed, so PTrend and NTrend must trade their values and Trend its sign.
    const S falling(rising.rbegin(), rising.rend());
    const struct {
        const char* name;
        const S& prices;
        double value;
    } cases[] = {{"Trend", rising, 1},   {"PTrend", rising, 5},  {"NTrend", rising, 0},
                 {"Trend", falling, -1}, {"PTrend", falling, 0}, {"NTrend", falling, 5}};
    for (const auto& [name, prices, value] : cases) {
        const Outcome outcome = call(name, {prices, prices, 3, 3, 1, 3}, 1);
        S expected(15, U);
        expected[13] = expected[14] = value;
        EXPECT_TRUE(agrees(outcome.out, expected)) << name;
        EXPECT_EQ(outcome.start, 13);
    }
    // With 3 in place of 1, none of the fifteen bars is left to hold a value: the result is U
    // throughout and start is the last index, 14.
    const Outcome tooShort = call("Trend", {rising, rising, 3, 3, 1, 3}, 3);
    EXPECT_EQ(tooShort.out, S(15, U));
    EXPECT_EQ(tooShort.start, 14);
}

TEST(Parabolic, AcceleratesAndTurns) {
    const S low{10, 12, 14, 16, 11, 9, 19};
    const S high{11, 20, 15, 17, 12, 10, 21};
    // In the first case the stop climbs from 10 toward the high of 20: 10 + 0.1 * 10 = 11, then 11
    // + 0.2 * 9 = 12.8 and 12.8 + 0.2 * 7.2 = 14.24, the factor being held at 0.2. In the second,
    // 16.7 is 11 + 0.3 * 19, where 0.3 includes the step of the missing bar.
    expectExamples({
        {"TParab", {low, high, 0.1, 0.2}, {K, 10, 11, 12.8, 14.24, 18.9, 9}, 1},
        // The stop would enter the previous bar, and a missing bar still adds to the acceleration.
        {"TParab", {S{10, 11, U, 18, 25}, S{11, 30, U, 19, 26}, 0.1, 1}, {K, 10, U, 11, 16.7}, 1},
        {"TParab", {S{U, 1, U}, S{U, 2, 2}, 0.1, 0.2}, {K, U, U}, 1},
        {"TParab", {S{1}, S{2}, 0.1, 0.2}, {U}},
        {"Parab3", {S{U, U}, S{U, U}, 0.1, 0.1, 0.2}, {K, K}, 1},
    });
    // The two vectors split the stop by side: the first holds it while it lies above falling
    // prices, the second while it lies below rising ones, and the other is U.
    const Outcome split = call("Parab3", {low, high, 0.1, 0.1, 0.2});
    EXPECT_TRUE(agrees(split.vars[0], {U, U, U, U, U, 18.9, 16.92}));
    EXPECT_TRUE(agrees(split.vars[1], {U, 10, 11, 12.8, 14.24, U, U}));
}

TEST(PointAndFigure, FollowsTheColumns) {
    const auto fixed = [](S high, S low, int extensionFirst = 0) {
        return std::vector<Argument>{high, low, S(high.size(), 50.2), 0, 0, 1, 3, extensionFirst};
    };
    const auto closes = [](S close, int percent, int traditional, double box) {
        return std::vector<Argument>{close, close, close, percent, traditional, box, 1, 0};
    };
    // In the first case a box is 1 and a turn needs three. From 52 a low of 49.5 falls short of 49
    // and changes nothing, 49 turns the column, and 47.5 fills the box at 48. When one bar could
    // both turn and extend, the last argument decides: 49 or 53. Percent boxes multiply, so 10
    // gives 100, 110, 121, and 100 doubles, which puts 0.4 at 100 / 256.
    expectExamples({
        {"XPaF", fixed({50, 52.5, 52, 50, 49}, {49, 51, 49.5, 49, 47.5}), {50, 52, 52, 49, 48}, 1},
        {"XPaF", fixed({50, 53}, {49, 49}), {50, 49}, 1},
        {"XPaF", fixed({50, 53}, {49, 49}, 1), {50, 53}, 1},
        {"XPaF", fixed({50, U, HUGE_VAL, 1e30, 51}, {49, U, 40, 50, 50}), {50, 50, 50, 50, 51}, 1},
        {"XPaF", closes({50, 53, 35.5}, 0, 1, 1), {50, 52, 36}, 1},
        {"XPaF", closes({U, 101, 125, 105}, 1, 0, 10), {U, 100, 121, 110}, 1},
        {"XPaF", closes({0.4, 0.8}, 1, 0, 100), {0.390625, 0.78125}, 1},
    });
}

}  // namespace
}  // namespace morvalen::builtins::test
