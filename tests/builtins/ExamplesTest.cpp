// Small cases worked out by hand: which elements a function writes, and where it leaves the start.

#include <climits>
#include <cmath>
#include <random>

#include "Calling.h"
#include "builtins/Functions.h"
#include "builtins/MovingWindow.h"

namespace morvalen::builtins::test {
namespace {

using S = Series;
// Survives the conversion to float as an infinity, so it tests how a running sum recovers.
constexpr double inf = HUGE_VAL;
constexpr double notANumber = NAN;

// K marks elements that were not written and U those written as undefined, so the two tell apart
// functions that move the start from functions that fill the beginning.
TEST(Examples, Averages) {
    // MAVN averages the defined elements of a window and gives U only if there are none. The Sum
    // of 0.1 and 0 must be 0.1 after 1e20 has left, which a naive running sum would lose. WSum
    // weighs by place: 1 * 1 + 2 * 2 = 5, then 2 * 1 + 4 * 3 = 14. MAVX begins with the mean of 1,
    // 2 and 3, which is 2, and moves half way to 6, giving 4. VMAVN cuts a period of 2.9 to 2.
    expectExamples({
        {"MAVN", {S{1, U, U, 5}, 2}, {K, 1, U, 5}, 1},
        {"MAVN", {S{1, inf, 3, 5, 7}, 2}, {K, inf, inf, 4, 6}, 1},  // an infinity leaves with its window
        {"Sum", {S{1e20, 0.1, 0, 0}, 2}, {K, 1e20f, 0.1, 0}, 1},
        {"WSum", {S{1, 2, U, 4}, 3}, {K, K, 5, 14}, 2},
        {"MAVW", {S{3, 6, U, U}, 2}, {U, 5, 6, U}},
        {"MAVX", {S{1, 2, 3, 6, U, 8}, 3}, {U, U, U, 4, 4, 6}},
        {"MAVX", {S{U, U, 3, 5}, 1}, {U, U, 3, 5}},
        {"MAVC", {S{1, 2, 3, 4, 5, 6}, 4}, {U, U, 2.5, 3.5, 4.5, U}},
        {"VMAVN", {S{2, 4, 6, 8, 10, 12}, S{2, 2.9, 3, U, notANumber, 1e30}}, {U, 3, 4, U, U, U}},
        {"SumNotUndefN", {S{1, U, 2, 3}, 2}, {K, K, 3, 5}},
        {"SumNotUndefN", {S{1, 2}, 0}, {K, K}},
        {"Osc", {S{1, 2, 6}, 1, 3}, {K, K, 3}, 2},
        {"Coppock", {S{1, 2, 3, 6}, 1, 1, 2}, {K, K, 2, 2.5}, 2},
    });
}

// A period of 4 just exceeds the three elements, and INT_MAX would overflow in careless index
// sums. The first group moves the start to the last element and writes U there; the second fills
// everything with U. In the later window there are six elements, but those before the start still
// do not count towards the period.
TEST(Examples, WindowsTooShortForThePeriod) {
    const S x{1, 2, 3};
    for (const int period : {4, INT_MAX}) {
        for (const char* name : {"MAVN", "Sum", "WSum", "RSI1", "MomAbs", "Max", "MinD", "StDev"})
            expectExamples({{name, {x, period}, {K, K, U}, 2}});
        for (const char* name : {"MAVW", "MAVX", "MAVC", "RelChng", "Shift"})
            expectExamples({{name, {x, period}, {U, U, U}}});
        expectExamples({
            {"RegC", {x, period}, {U, U, U}, 2},
            {"Beta", {x, x, period}, {U, U, U}, 2},
            {"Coppock", {x, period, period, period}, {K, K, U}, 2},
            {"RelChngSym", {x, period}, {K, K, K}},
            {"Top", {x, period}, {K, K, U}, 2},
            {"BetaPlus", {x, x, period}, {K, K, K}},
        });
    }
}

// Period 2 starts at 1. Period 3 starts two elements further, at 3, with (2 + 3 + 4) / 3 = 3.
// Period 4 would start at 6, past the end, so only the last element becomes U. The result is the
// period after the last one, here 5.
TEST(Examples, EachAverageOfANetStartsWhereTheOneBeforeDid) {
    const S x{1, 2, 3, 4, 5, 6};
    const Outcome net = call("FISHNET", {x, 2, 4, 1});
    EXPECT_EQ(net.out, S{5});
    EXPECT_EQ(net.vars[0], (S{K, 1.5, 2.5, 3.5, 4.5, 5.5}));
    EXPECT_EQ(net.vars[1], (S{K, K, K, 3, 4, 5}));
    EXPECT_EQ(net.vars[2], (S{K, K, K, K, K, U}));
    EXPECT_EQ(net.vars[3], S(6, K));
    EXPECT_EQ(call("FISHNET", {x, 5, 4, 1}).out, S{5});
    // The last number is the final index to fill: with 3, only elements 2 and 3 are written. With
    // 1, it lies before the start and nothing is.
    EXPECT_EQ(call("FISHNET2", {x, 2, 2, 1, 3}, 1).vars[0], (S{K, K, 2.5, 3.5, K, K}));
    EXPECT_EQ(call("FISHNET2", {x, 2, 2, 1, 1}, 3).vars[0], S(6, K));

    // A vector that the caller leaves out still holds its place in the chain.
    std::vector<float> values(x.begin(), x.end());
    // Built by hand because call always supplies every VAR vector. The null stands for the first
    // average, and the second must still start at 3.
    std::vector<float> second(x.size(), K);
    int from = 2, to = 3, step = 1, next = 0, start = 0, end = 5;
    void* args[MODF_MAX_PARAMETERS] = {values.data(), &from, &to, &step, nullptr, second.data()};
    void* result = &next;
    ASSERT_EQ(ExecuteFunction("FISHNET", start, end, args, 12, &result, 1), 0);
    EXPECT_EQ(second, (std::vector<float>{K, K, K, 3, 4, 5}));
}

// RSI1 and RSI2 weigh rises against falls: from 1 to 4 to 3 there is a rise of 3 and a fall of 1,
// so 100 * (3 - 1) / (3 + 1) = 50. MomRel counts the current element in its period, so 2 looks one
// back, while RelChng with 1 does the same; a base of zero gives U in both. GrowthAnn raises 110 /
// 100 to the power 2, which gives 21 percent.
TEST(Examples, Oscillators) {
    expectExamples({
        {"RSI1", {S{1, 2, 3, 2, 1, 1, 1, U, U}, 2}, {K, K, 100, 0, -100, -100, 0, 0, U}, 2},
        {"RSI2", {S{1, 4, 3}, 2}, {K, K, 50}, 2},
        {"RSI3", {S{1, 2, 5, 4, 6, 9}, 2}, {K, K, 100, 3, 2, 2}, 2},
        {"VRSI1", {S{1, 4, 3, 5}, S{2, 2, 2, 1}}, {U, U, 50, U}},
        {"MomAbs", {S{1, 2, 4, 8}, 3}, {K, K, 3, 6}, 2},
        {"MomRel", {S{0, 2, 3, U}, 2}, {K, U, 50, U}, 1},
        {"RelChng", {S{100, U, 100, 110, 0, 1}, 1}, {U, U, U, 10, -100, U}},
        {"RelChngSym", {S{1, 1, 2, 2, 6, U, 4, 4}, 2}, {U, U, 25, U, 80, U, K, K}},
        {"GrowthAnn", {S{100, 110, U, 100, -1}, 2, 1}, {U, 21, U, U, U}},
        {"GrowthSM", {S{1, 3, 3, U, 2, 2, 3}, 2, 1}, {U, U, 50, U, U, U, 50}},
        {"Rel", {S{1, 2, 6, U}, S{0, 1, 2, 2}}, {U, 1, 1.5, U}},
        {"RelV", {S{0, 2, U, 5}}, {U, 1, U, 2.5}},
        {"Norm", {S{U, 10, 1, 1, 1}, S{1, 2, 3, U, 9}, 1}, {U, 10, 15, 15, 15}},
        {"Norm", {S{1, 1}, S{2, U}, 0}, {2, U}},
    });
}

// The variants ending in D give the distance back to the extreme. Equal values count from the
// latest, and a window with nothing defined gives U as its extreme but 0 as its distance. Top
// needs a neighbour on each side, so it starts at 2; its number picks the latest peak or the one
// before it. Smooth follows 90, exactly 10 percent below 100, but not 95.
TEST(Examples, Extremes) {
    expectExamples({
        {"Max", {S{3, U, 5, 5, 2}, 3}, {K, K, 5, 5, 5}, 2},
        {"MaxD", {S{3, U, 5, 5, 2}, 3}, {K, K, 0, 0, 1}, 2},
        {"Min", {S{3, U, U, 5}, 2}, {K, 3, U, 5}, 1},
        {"MinD", {S{3, U, U, 5}, 2}, {K, 1, 0, 0}, 1},
        {"Top", {S{1, 3, 2, 4, 1}, 1}, {K, K, 3, 3, 4}, 2},
        {"Top", {S{1, 3, 2, 4, 1}, 2}, {K, K, U, U, 3}, 2},
        {"TopD", {S{1, 3, 3, U, 2, 1}, 1}, {K, K, U, U, 2, 3}, 2},
        {"Bot", {S{3, 1, 2, 0}, 1}, {K, K, 1, 1}, 2},
        {"BotD", {S{3, 1, 2, 0}, 1}, {K, K, 1, 2}, 2},
        {"Smooth", {S{U, 100, U, 90, 95, U, 100}, 10}, {U, 100, 100, 90, 90, 90, 100}},
        {"Smooth", {S{100, U, 105}, 10}, {100, 100, K}},
    });
}

// The window begins at 1, yet element 0 becomes U rather than keeping K. The signal at 2 starts a
// new search, so 9 and 5 no longer count, and the start moves there. At element 5 the highest
// value since then is 4, two elements back.
TEST(Examples, ExtremesAfterASignalBlankTheWholeVector) {
    const S x{9, 5, 2, 4, 3, 1};
    const S signals{1, 0, 1, 0, 0, 0};
    const Outcome highest = call("BMax", {x, signals}, 1);
    EXPECT_EQ(highest.out, (S{U, 5, 2, 4, 4, 4}));
    EXPECT_EQ(highest.start, 2);
    EXPECT_EQ(call("BMaxD", {x, signals}, 1).out, (S{U, 0, 0, 0, 1, 2}));
    EXPECT_EQ(call("BMin", {x, signals}, 1).out, (S{U, U, 2, 2, 2, 1}));
    EXPECT_EQ(call("BMinD", {x, signals}, 1).out, (S{U, 0, 0, 1, 2, 0}));
}

// y is 2 * x + 1, so slopes are 2, the intercept is 1 and Predict gives 21 for 10. The last window
// has only two equal values of x, so no slope exists. HistVol sees the changes log 2 and 0, whose
// deviation is log(2) / sqrt(2), and scales it by the root of 2. BetaPlus takes only elements
// where its first vector rises, (5, 10) and (3, 4), for a slope of 3; the 99s would spoil it if
// they were used.
TEST(Examples, Statistics) {
    const S x{1, 2, 4, U, 4};
    const S y{3, 5, 9, 1, 9};
    expectExamples({
        {"StDev", {S{1234567.1, 1234567.1, 1234567.1, U, U}, 3}, {K, K, 0, 0, U}, 2},
        {"HistVol", {S{1, 2, 2, 0, 2}, 2, 2}, {K, K, std::log(2), U, U}, 2},
        {"Beta", {x, y, 3}, {U, U, 2, 2, U}, 2},
        {"RegC", {S{0, 3, 6, 9}, 3}, {U, U, 3, 3}, 2},
        {"Correl", {x, y, 3}, {K, K, 1, 1, U}, 2},
        {"Regr", {x, y, 3}, {U, U, 9, U, U}},
        {"Predict", {10, y, x, 3}, {U, U, 21, 21, U}},
        {"RKV", {y, x, 3}, {U, U, 1, 1, U}},
        {"StdErrXY", {y, x, 3}, {U, U, 0, U, U}},
        {"BetaPlus", {S{1, 5, 2, 3, 1}, S{0, 10, 99, 4, 99}, 2}, {K, K, K, 3, 3}, 3},
        {"BetaMinus", {S{5, 1, 4, 3}, S{0, 10, 99, 4}, 2}, {K, K, K, -3}, 3},
    });
    // The intercept and slope are written only where the result is defined, and elsewhere the VAR
    // vectors keep K.
    const Outcome line = call("Regr", {x, y, 3});
    EXPECT_TRUE(agrees(line.vars[0], {K, K, 1, 1, K}));
    EXPECT_TRUE(agrees(line.vars[1], {K, K, 2, 2, K}));
}

TEST(Examples, FilteredSignalsFollowThePositionElementByElement) {
    // The position as a state machine over every element, against the functions, which skip from flag to
    // flag; lengths across the eight-element steps, flags sparse and dense.
    const auto byElement = [](const S& open, const S& close, bool opening) {
        S out;
        bool inPosition = false;
        bool hasTraded = false;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (opening) {
                // Before the first trade, an element with both flags opens nothing; after it, such
                // an element does open.
                const bool opens = !inPosition && open[i] != 0 && (hasTraded || close[i] == 0);
                out.push_back(opens);
                inPosition = opens || (inPosition && close[i] == 0);
                hasTraded = hasTraded || opens;
            } else {
                // The close is judged by the position before this element. An open flag takes
                // effect from the next element on, even if a close flag stands beside it.
                out.push_back(inPosition && close[i] != 0);
                inPosition = inPosition ? close[i] == 0 : open[i] != 0;
            }
        }
        return out;
    };
    // The fixed seed gives the same flags in every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (const unsigned oneIn : {1U, 2U, 9U, 40U}) {
        for (int length = 1; length <= 70; ++length) {
            S open, close;
            for (int i = 0; i < length; ++i) {
                // Open flags may be 1 or 2, since any value but zero counts as set.
                open.push_back(random() % oneIn == 0 ? 1 + random() % 2 : 0);
                close.push_back(random() % oneIn == 0 ? 1 : 0);
            }
            EXPECT_EQ(call("FilterBuy", {open, close}).out, byElement(open, close, true)) << length;
            EXPECT_EQ(call("FilterSell", {open, close}).out, byElement(open, close, false)) << length;
        }
    }
}

// StopLoss fires at 104 because that is below 110 * 0.95 = 104.5, and the position ends there, so
// 50 fires nothing. Yield gives 10 percent * 250 / 4 elements = 625 at the first close, holds it
// while out of position, and ends with 30 percent * 250 / 6 = 1250. Accum adds 20 to 1, and then
// nothing for an undefined element.
TEST(Examples, Signals) {
    expectExamples({
        {"FilterBuy", {S{1, 1, 1, 0, 1}, S{1, 0, 0, 1, 1}}, {0, 1, 0, 0, 1}},
        {"FilterSell", {S{1, 0, 0, 1, 0}, S{1, 1, 1, 0, 1}}, {0, 1, 0, 0, 1}},
        {"StopLoss",
         {S{1, 0, 0, 0, 0, 0}, S(6, 0), S{1, 100, 110, U, 104, 50}, 0.1, 0.05},
         {0, 0, 0, 0, 1, 0}},
        {"StopLoss", {S{1, 0, 1, 0}, S{0, 1, 0, 0}, S{100, 100, 50, 50}, 0.1, 0.05}, {0, 1, 0, 0}},
        {"Yield",
         {S{1, 0, 0, 0, 0, 1, 0}, S{0, 0, 0, 1, 0, 0, 0}, S{100, U, 103, 110, 1, 50, 60}, 250},
         {0, 0, 250, 625, 625, 625, 1250}},
        {"DiffFromSignal", {S{0, 1, 0, 0, 1, 0}, S{1, 100, U, 110, U, 5}}, {K, U, U, 10, U, U}},
        {"Alt", {S{2, 0}, S{U, 2}, S{3, 4}}, {U, 4}},
        {"Step", {S{0, 0, 1, 0}, S{1, 2, 3, 4}}, {1, 1, 3, 3}},
        {"Accum", {S{1, 0, 1}, S{1, 2, U}, S{10, 20, 30}}, {1, 21, 21}},
        {"One", {S{0, 2}}, {0, 1}},
    });
    // A second buy at 3 does not restart the age, and at 5, where both flags are set, the buy
    // wins.
    const Outcome ages = call("GetBuySellAge", {S{0, 1, 0, 2, 0, 1}, S{0, 0, 0, 0, 1, 1}});
    EXPECT_EQ(ages.vars[0], (S{U, 0, 1, 2, U, 0}));
    EXPECT_EQ(ages.vars[1], (S{U, U, U, U, 0, U}));
}

// Comparisons with an undefined side are false, NEQ included. Exp treats 100 as 30, halves round
// upwards, so -2.5 becomes -2, and Truncate gives U for what an int cannot hold. Shift must also
// bear INT_MIN, which has no positive counterpart. VShift cuts 1.9 to 1 and -0.5 to 0 but gives U
// for -1.
TEST(Examples, ElementWise) {
    const S a{1, 2, 3, U, U};
    const S b{2, 2, 0, 1, U};
    const S p{0, 2, 0, 1};
    const S q{0, 0, 4, 2};
    expectExamples({
        {"Log", {S{0, 1, U}}, {U, 0, U}},
        {"Exp", {S{100, 0, U}}, {std::exp(30.0f), 1, U}},
        {"Abs", {S{-2, U}}, {2, U}},
        {"Sqrt", {S{-1, 4, U}}, {U, 2, U}},
        {"Sqrtn", {S{-8, 8, U}, 3}, {U, 2, U}},
        {"Round", {S{2.5, -2.5, U}}, {3, -2, U}},
        {"Truncate", {S{-2.7, U, notANumber, 3e9, -inf}}, {-2, U, U, U, U}},
        {"Sign", {S{-3, 0, 3, U}}, {-1, 0, 1, U}},
        {"EQ", {a, b}, {0, 1, 0, 0, 0}},
        {"NEQ", {a, b}, {1, 0, 1, 0, 0}},
        {"GT", {a, b}, {0, 0, 1, 0, 0}},
        {"GE", {a, b}, {0, 1, 1, 0, 0}},
        {"LT", {a, b}, {1, 0, 0, 0, 0}},
        {"LE", {a, b}, {1, 1, 0, 0, 0}},
        {"ADD", {a, b}, {3, 4, 3, U, U}},
        {"SUB", {a, b}, {-1, 0, 3, U, U}},
        {"MUL", {a, b}, {2, 4, 0, U, U}},
        {"DIV", {a, b}, {0.5, 1, U, U, U}},
        {"AND", {p, q}, {0, 0, 0, 1}},
        {"OR", {p, q}, {0, 1, 1, 1}},
        {"XOR", {p, q}, {0, 1, 1, 0}},
        {"Patch", {a, 9}, {1, 2, 3, 9, 9}},
        {"Fill", {S{U, 1, U}}, {U, 1, 1}},
        {"Reverse", {S{1, 2, U}}, {U, 2, 1}},
        {"Shift", {S{1, 2, 3}, 2}, {U, U, 1}},
        {"Shift", {S{1, 2, 3}, -1}, {2, 3, U}},
        {"Shift", {S{1, 2, 3}, INT_MIN}, {U, U, U}},
        {"VShift", {S{1, 2, 3, 4, 5, 6}, S{1, 1.9, U, -1, notANumber, -0.5}}, {U, 1, U, U, U, 6}},
    });
    for (const auto& [value, rounded] : {std::pair{2.5, 3.0}, {-2.5, -2}, {U, U}, {1e10, U}, {notANumber, U}})
        EXPECT_EQ(call("Rounds", {value}).out, S{rounded}) << value;
    // The sign of the first vector chooses which of the three vectors receives the second's
    // element; an undefined sign chooses none.
    EXPECT_EQ(call("Split3", {S{-1, 0, 1, U}, S{5, 6, 7, 8}}).vars,
              (std::vector<S>{{5, U, U, U}, {U, 6, U, U}, {U, U, 7, U}}));
}

// Without a vector the window is given in full, here 1 to 2, and Indices adds each index to 10.
// SetValue cuts its range to the window, so -5 to 2 sets elements 1 and 2, and a reversed range
// only copies. GetFirstValid is not bound by the start: from -7 it finds element 0 though the
// window begins at 2.
TEST(Examples, IndicesAreThoseOfTheWholeVector) {
    const S x{1, U, 3, 4};
    EXPECT_EQ(call("Indices", {10}, 1, 2).out, (S{K, 11, 12}));
    EXPECT_EQ(call("Const", {5}, 1, 2).out, (S{K, 5, 5}));
    EXPECT_EQ(call("SetValue", {x, 9, -5, 2}, 1).out, (S{K, 9, 9, 4}));
    EXPECT_EQ(call("SetValue", {x, 9, 3, 1}).out, x);
    EXPECT_EQ(call("SetIntValue", {x, 9, 3, INT_MAX}).out, (S{1, U, 3, 9}));
    EXPECT_EQ(call("GetFirstValid", {x, -7}, 2).out, S{0});
    EXPECT_EQ(call("GetFirstValid", {x, 1}).out, S{2});
    EXPECT_EQ(call("GetFirstValid", {x, 4}).out, S{-1});
}

// The input is also the output. Element 2 becomes 5, but element 3 must still see the old 2 there
// and give 2. The first two elements have no full window and stay as they are.
TEST(Examples, SharedKernelsWorkInPlace) {
    std::vector<float> values{5, 1, 2, 1, 0, 3, 0};
    windowMax(values, 3, values);
    EXPECT_EQ(values, (std::vector<float>{5, 1, 5, 2, 2, 3, 3}));
}

}  // namespace
}  // namespace morvalen::builtins::test
