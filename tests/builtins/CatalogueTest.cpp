// The catalogue and the dispatcher.

#include <climits>
#include <thread>

#include "Calling.h"
#include "builtins/Functions.h"

/// The line of the first check that fails in a caller written in C, or 0.
extern "C" int firstFailureOfCCaller();

namespace morvalen::builtins::test {
namespace {

// A failure shows the line in the C source whose check did not hold.
TEST(Catalogue, ServesACallerWrittenInC) {
    EXPECT_EQ(firstFailureOfCCaller(), 0);
}

// Writes a header as one line, such as "4 MAVN(RV, I) RV". Only the first result type is shown.
std::string describe(const FunctionHeader& header) {
    // Codes count from 1, and a VAR code is the plain code plus PT_VAR, so the remainder brings
    // both to the same name: 4 gives RV and 4 + PT_VAR gives var RV.
    const auto typeName = [](int code) {
        const char* names[] = {"I", "R", "BV", "RV", "IV", "T", "TV", "S"};
        return std::string(code > PT_VAR ? "var " : "") + names[(code - 1) % PT_VAR];
    };
    std::string text = std::to_string(header.id) + " " + header.name + "(";
    for (int i = 0; i < header.numPars; ++i)
        text += (i > 0 ? ", " : "") + typeName(header.parTypes[i]);
    return text + ") " + typeName(header.retTypes[0]);
}

// Headers follow from the bodies' signatures, while users' stored models depend on their staying the same.
TEST(Catalogue, KeepsItsIdsAndSignatures) {
    // The raw string below opens with a line break, so the listing does too.
    std::string listing = "\n";
    FunctionHeader header{};
    // Stops at the first id without a function, so a gap in the ids would cut the listing short
    // and fail the comparison.
    for (int id = 0; GetFunction(id, header) == id; ++id) {
        listing += describe(header) + "\n";
        // A name and its id must lead to the very same entry, which also rules out two functions
        // sharing a name.
        EXPECT_EQ(findFunction(header.name), findFunction(id));
        // The prefix and the effect must go together in both directions: a bridge function without
        // GS fails as much as a GS function without the effect.
        EXPECT_EQ(findFunction(id)->effect == Effect::Bridge, std::string(header.name).starts_with("GS"));
    }
    // The position of a line is the id, so a function inserted in the middle would shift all the
    // ids after it.
    EXPECT_EQ(listing, R"(
0 XOR(BV, BV) BV
1 Shift(RV, I) RV
2 Indices(I) RV
3 Rel(RV, RV) RV
4 MAVN(RV, I) RV
5 MAVW(RV, I) RV
6 MAVX(RV, I) RV
7 RSI1(RV, I) RV
8 RSI2(RV, I) RV
9 RSI3(RV, I) RV
10 Const(R) RV
11 BS(RV, RV, R, R, I) RV
12 Delta(RV, RV, R, R, I) RV
13 Gamma(RV, RV, R, R, I) RV
14 Theta(RV, RV, R, R, I) RV
15 Eta(RV, RV, R, R, I) RV
16 Epsilon(RV, RV, R, R, I) RV
17 IStDev(RV, RV, RV, R, R, I) RV
18 HistVol(RV, I, I) RV
19 Alt(BV, RV, RV) RV
20 Log(RV) RV
21 Exp(RV) RV
22 Abs(RV) RV
23 Sqrt(RV) RV
24 One(BV) RV
25 Coppock(RV, I, I, I) RV
26 Max(RV, I) RV
27 MaxD(RV, I) RV
28 Min(RV, I) RV
29 MinD(RV, I) RV
30 Top(RV, I) RV
31 TopD(RV, I) RV
32 Bot(RV, I) RV
33 BotD(RV, I) RV
34 RegC(RV, I) RV
35 Accum(BV, RV, RV) RV
36 StDev(RV, I) RV
37 Step(BV, RV) RV
38 Norm(RV, RV, I) RV
39 Sum(RV, I) RV
40 Smooth(RV, R) RV
41 Osc(RV, I, I) RV
42 Fill(RV) RV
43 MomAbs(RV, I) RV
44 MomRel(RV, I) RV
45 RelV(RV) RV
46 StopLoss(BV, BV, RV, R, R) BV
47 Yield(BV, BV, RV, I) RV
48 FilterBuy(BV, BV) BV
49 FilterSell(BV, BV) BV
50 Round(RV) RV
51 VRSI1(RV, RV) RV
52 VShift(RV, RV) RV
53 Beta(RV, RV, I) RV
54 VMAVN(RV, RV) RV
55 Correl(RV, RV, I) RV
56 Sqrtn(RV, I) RV
57 BetaMinus(RV, RV, I) RV
58 BetaPlus(RV, RV, I) RV
59 TParab(RV, RV, R, R) RV
60 DaysLeft(IV, R, I, I) RV
61 MAVC(RV, I) RV
62 GrowthAnn(RV, I, I) RV
63 GrowthSM(RV, I, I) RV
64 RelChng(RV, I) RV
65 RelChngSym(RV, I) RV
66 Predict(R, RV, RV, I) RV
67 Regr(RV, RV, I, var RV, var RV) RV
68 RKV(RV, RV, I) RV
69 StdErrXY(RV, RV, I) RV
70 BMax(RV, BV) RV
71 BMaxD(RV, BV) RV
72 BMin(RV, BV) RV
73 BMinD(RV, BV) RV
74 XPaF(RV, RV, RV, I, I, R, I, I) RV
75 Trend(RV, RV, I, I, R, I) RV
76 PTrend(RV, RV, I, I, R, I) RV
77 NTrend(RV, RV, I, I, R, I) RV
78 Time(S) T
79 TimeOfIndex(TV, I) T
80 IndexOfTime(TV, T) I
81 NextDay(T, I) T
82 NextHour(T, I) T
83 NextMinute(T, I) T
84 NextMonth(T, I) T
85 NextQuarter(T, I) T
86 NextSecond(T, I) T
87 NextWeek(T, I) T
88 NextYear(T, I) T
89 DistanceInDays(T, T) I
90 TimeUnit(TV) I
91 GSAppend(S, RV) I
92 GSDump(S, I, S, TV) I
93 GSFetch(S) RV
94 GSMatch() I
95 Truncate(RV) IV
96 TimeToInteger(T, I) I
97 TimeVToIntV(TV, I) IV
98 Rounds(R) I
99 GetBuySellAge(BV, BV, var RV, var RV) I
100 DiffFromSignal(BV, RV) RV
101 Split3(RV, RV, var RV, var RV, var RV) I
102 Sign(RV) RV
103 Patch(RV, R) RV
104 GetFirstValid(RV, I) I
105 WSum(RV, I) RV
106 EQ(RV, RV) BV
107 GE(RV, RV) BV
108 GT(RV, RV) BV
109 LE(RV, RV) BV
110 LT(RV, RV) BV
111 NEQ(RV, RV) BV
112 AND(BV, BV) BV
113 OR(BV, BV) BV
114 ADD(RV, RV) RV
115 DIV(RV, RV) RV
116 MUL(RV, RV) RV
117 SUB(RV, RV) RV
118 SetValue(RV, R, I, I) RV
119 SetIntValue(IV, I, I, I) IV
120 Parab3(RV, RV, R, R, R, var RV, var RV) RV
121 StringCompare(S, S) I
122 Reverse(RV) RV
123 FISHNET(RV, I, I, I, var RV, var RV, var RV, var RV, var RV, var RV, var RV, var RV) I
124 VMAVW(RV, RV) RV
125 FISHNET2(RV, I, I, I, I, var RV, var RV, var RV, var RV, var RV, var RV, var RV) I
126 FilterShort(BV, BV) BV
127 FilterCover(BV, BV) BV
128 Output(S, S, I) I
129 SumNotUndefN(RV, I) RV
130 RealToStr(R) S
)");
}

// The first call here takes Abs. The other thread then runs its enumeration to the end, and this
// thread must still go on with Accum; a position shared between threads would be used up by then.
TEST(Catalogue, EachThreadEnumeratesOnItsOwn) {
    FunctionHeader header{};
    MODFNextFunction(&header, 1);
    std::thread([] {
        FunctionHeader other{};
        // Needs no restart, as a new thread begins at the first function.
        while (MODFNextFunction(&other, 0) >= 0) {
        }
    }).join();
    MODFNextFunction(&header, 0);
    EXPECT_STREQ(header.name, "Accum");
}

// Both pointers are null, so a dispatcher that used the arguments or the result before its checks
// would crash here.
TEST(Dispatcher, RefusesMalformedCallsWithoutTouchingAnything) {
    // Each case breaks one rule. 131 is one past the last id, and function 4 takes two arguments
    // and gives one result, so one argument or two results are wrong. A window is bad if it ends
    // before it starts or starts below zero.
    const struct {
        int id, start, end, numArgs, numResults;
        Status status;
    } cases[] = {
        {131, 0, 0, 2, 1, Status::UnknownFunction},  {-1, 0, 0, 2, 1, Status::UnknownFunction},
        {4, 0, 0, 1, 1, Status::WrongArgumentCount}, {4, 0, 0, 2, 2, Status::WrongResultCount},
        {4, 5, 4, 2, 1, Status::BadWindow},          {4, -1, 4, 2, 1, Status::BadWindow},
    };
    for (auto [id, start, end, numArgs, numResults, status] : cases)
        EXPECT_EQ(Status{ExecuteFunction(id, start, end, nullptr, numArgs, nullptr, numResults, nullptr)},
                  status);
    // The lookup by name refuses an unknown function in the same way, without reaching the
    // pointers.
    int start = 0;
    EXPECT_EQ(Status{ExecuteFunction("UMINUS", start, start, nullptr, 1, nullptr, 1)},
              Status::UnknownFunction);
}

// The look-back is worked out from the parameters alone. With a period of 10, Max needs the 9
// elements before the current one, while RSI2 works on changes and needs 10.
TEST(Dispatcher, ReportsLookBacks) {
    int periods[] = {10, 5, 3};
    // The vector stays null because no look-back may read it. The three periods fill the places
    // after it, so Beta, whose period is its third parameter, gets 5 and reports 4.
    void* args[MODF_MAX_PARAMETERS] = {nullptr, &periods[0], &periods[1], &periods[2]};
    const auto usageOf = [&](const char* name) {
        // Starts at a value that no case expects, so a usage left unset cannot pass.
        int usage = -1;
        EXPECT_EQ(MODFGetUsageByName(name, args, findFunction(name)->header.numPars, &usage), 0);
        return usage;
    };
    // Osc reports the longer of its periods less one, and Coppock's 16 agrees with 10 + 5 + 3 - 2.
    // TopD gives 2 whatever its period. VShift has no fixed look-back, since its shifts come from
    // a vector, and reports undefined.
    const std::pair<const char*, int> cases[] = {
        {"Max", 9},
        {"Beta", 4},
        {"RSI2", 10},
        {"TopD", 2},
        {"Parab3", 1},
        {"Eta", 49},
        {"Osc", 9},
        {"MAVN", 0},
        {"FISHNET", 0},
        {"Coppock", 16},
        {"VShift", undefinedInt},
    };
    for (const auto& [name, usage] : cases)
        EXPECT_EQ(usageOf(name), usage) << name;
    // A plain sum of the periods would overflow here; the look-back must stop at the largest int
    // instead.
    periods[0] = INT_MAX;
    EXPECT_EQ(usageOf("Coppock"), INT_MAX);
}

// The result is full of K before the call and must still be so after it, which shows that the
// check comes before the first write.
TEST(Dispatcher, ParametersOutOfRangeAreRefusedBeforeAnythingIsWritten) {
    const Series x{1, 2, 3, 4};
    // Some values lie right beside accepted ones: RSI1 takes a period of 2 but not 1, and
    // GrowthAnn takes 2 with 1 but not 2 with 2.
    std::vector<std::pair<std::string, std::vector<Argument>>> cases = {
        {"RSI1", {x, 1}},
        {"Osc", {x, 0, 2}},
        {"Coppock", {x, 2, 0, 2}},
        {"GrowthAnn", {x, 2, 2}},
        {"GrowthSM", {x, 2, 0}},
        {"Smooth", {x, 101}},
        {"HistVol", {x, 1, 250}},
        {"HistVol", {x, 2, 0}},
        {"Predict", {1, x, x, 0}},
        {"BS", {x, x, 100, -0.01, 1}},
        {"IStDev", {x, x, x, 0, 0.05, 1}},
        {"Trend", {x, x, 2, 3, 1, 3}},
        {"PTrend", {x, x, 3, 3, 1, 100}},
        {"NTrend", {x, x, 3, 3, 0.01, 3}},
        {"TParab", {x, x, 0.02, 1.5}},
        {"Parab3", {x, x, 0.3, 0.02, 0.2}},
        {"XPaF", {x, x, x, 0, 0, 0.001, 3, 0}},
        {"XPaF", {x, x, x, 0, 0, 1, 21, 0}},
    };
    // A period of zero is an error for these. SumNotUndefN is left out on purpose: it accepts zero
    // and writes nothing.
    for (const char* name : {"MAVN", "MAVW", "MAVX", "MAVC", "Sum", "WSum", "MomAbs", "MomRel", "RelChng",
                             "RelChngSym", "Max", "MaxD", "MinD", "Top", "StDev", "RegC", "Sqrtn"})
        cases.push_back({name, {x, 0}});
    // These take two vectors before the period.
    for (const char* name : {"Beta", "BetaPlus", "Correl", "Regr", "RKV", "StdErrXY"})
        cases.push_back({name, {x, x, 0}});
    for (const auto& [name, arguments] : cases) {
        const Outcome outcome = call(name, arguments);
        EXPECT_EQ(outcome.status, Status::BadParameter) << name;
        EXPECT_EQ(outcome.out, Series(4, K)) << name;
    }
}

}  // namespace
}  // namespace morvalen::builtins::test
