// Running through the C interface, and bound functions on many threads.
#include <limits>
#include <thread>

#include "LoggedIn.h"
#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"
#include "modellang/api/BoundFunction.h"
#include "modellang/api/StandardResults.h"

// Declared by hand with C linkage, so the signature has to be kept in step with the definition in
// the C source by whoever changes either.
extern "C" int runCrossingFromC(const char* root, const uint32_t* times, uint8_t* buy, uint8_t* sell,
                                FXError* error);

namespace morvalen::test {
namespace {

using modellang::BoundFunction;
using testing::ElementsAre;

// Each build stores its source under the same name, f, so a later build in one test replaces the
// function of an earlier one.
class Execute : public LoggedIn {
protected:
    int build(const std::string& source) {
        store("f", source);
        return compiled("f");
    }
};

// The list ends with a null pointer and carries no count, so the set must point at a list, even
// for no codes.
std::vector<std::string> codesOf(const FXParValue& set) {
    std::vector<std::string> codes;
    for (char** code = set._lppszSet; *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

// The C program logs in by itself, so the fixture's login is ended first. Both arrays start as
// ones, so the expected zeros prove that every bar was written.
TEST_F(Execute, ACProgramGetsTheSignalsOfACrossing) {
    FXLogout();
    std::vector<std::uint8_t> buy(10, 1);
    std::vector<std::uint8_t> sell(10, 1);
    ASSERT_EQ(runCrossingFromC("models", days(10).data(), buy.data(), sell.data(), &error), 0)
        << error._szText;
    EXPECT_THAT(buy, ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_THAT(sell, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
}

// A function with a result has it at index 0, which moves the declared parameters up by one: n is
// 1 and v is 2. The values for a run follow the same order. An out parameter is listed as
// FX_PAR_VAR.
TEST_F(Execute, TheParameterListBeginsWithTheResult) {
    const int handle = build("par(n : integer; out v : realvector) : real; begin end;");
    ASSERT_EQ(FXGetParameterListLength(handle, &error), 3);
    FXParameterInfo list[3];
    ASSERT_TRUE(FXGetParameterList(handle, list, &error));
    EXPECT_THAT((std::array{list[0]._iKind, list[1]._iKind, list[2]._iKind}),
                ElementsAre(FX_PAR_RESULT, FX_PAR_INPUT, FX_PAR_VAR));
    EXPECT_EQ(list[2]._iType, FX_VARTYPE_REALVECTOR);
    EXPECT_STREQ(list[2]._szName, "v");
}

// The first run passes no value for the result and fails with 515, only to fill the record. The
// second must leave no trace of that failure.
TEST_F(Execute, ARunThatEndsNormallyClearsTheWholeRecord) {
    const int handle = build(returning("1"));
    FXParValue result = valueOf(FX_VARTYPE_INTEGER);
    ASSERT_EQ(execute(handle, std::span(&result, 0)), 515);
    ASSERT_EQ(execute(handle, std::span(&result, 1)), 0);
    EXPECT_EQ(error._iMessageId, 0);
    EXPECT_STREQ(error._szText, "");
    EXPECT_STREQ(error._szFunctionName, "");
}

// Values go in the order result, vector, distance. Shifting 1 2 3 by one bar leaves nothing known
// for the first bar, so that element is not compared.
TEST_F(Execute, AStandardFunctionRunsByItsHandle) {
    float prices[] = {1, 2, 3};
    float shifted[3] = {};
    FXParValue values[] = {valueOf(FX_VARTYPE_REALVECTOR, shifted), valueOf(FX_VARTYPE_REALVECTOR, prices),
                           valueOf(FX_VARTYPE_INTEGER)};
    values[2]._lInteger = 1;
    ASSERT_EQ(execute(get("Shift", "Std"), values), 0) << error._szText;
    EXPECT_THAT(shifted, ElementsAre(testing::_, 1, 2));
}

TEST_F(Execute, BeepReachesTheMessageSink) {
    struct Listener : MessageSink {
        Answer show(const UserMessage&) override { return Answer::Ok; }
        void alert() override { ++alerts; }
        int alerts = 0;
    } listener;
    // The listener lives on this function's stack, so the earlier sink has to be put back before
    // returning. The run in between is checked with EXPECT, because a failed ASSERT would leave at
    // once and skip that step.
    MessageSink* const previous = setMessageSink(&listener);
    EXPECT_EQ(execute(build("par(); begin beep; beep end;"), {}), 0);
    setMessageSink(previous);
    EXPECT_EQ(listener.alerts, 2);
}

TEST_F(Execute, RefusesABadTimeVector) {
    const int handle = build(doNothing);
    // These are copies, since the loop below overwrites times.
    const std::uint32_t early = times.front();
    const std::uint32_t late = times.back();
    // The axes are an empty one, one that runs backwards, ones with a zero at either end, and one
    // whose first entry does not match the kind of the second.
    const std::vector<std::uint32_t> axes[] = {
        {}, {late, early}, {0, late}, {early, 0}, {Time::date(2020, 1, 1, 3).word(), late}};
    for (const auto& axis : axes) {
        times = axis;
        EXPECT_EQ(execute(handle, {}), 530);
    }
    // A valid axis of one bar, but with -1 as the current bar; the next call has a valid bar and
    // nowhere to put the graphics.
    FXExecuteFun(handle, nullptr, 0, &early, 1, -1, 0, &graphics, &graphicCount, &error);
    EXPECT_EQ(id(), 530);
    FXExecuteFun(handle, nullptr, 0, &early, 1, 0, 0, nullptr, &graphicCount, &error);
    EXPECT_EQ(id(), 530);
    // The member times still holds a refused axis, so getting 503 and not 530 shows that the
    // handle is looked at first.
    EXPECT_EQ(execute(handle + 1, {}), 503);
}

TEST_F(Execute, RefusesValuesThatDoNotFit) {
    const int handle = build("par(v : realvector; s : string; var i : instrument); begin end;");
    float column[3] = {};
    char text[] = "text";
    // The first FX_MIN_VAR_STRING_LENGTH characters contain no terminator, which is as far as a
    // string value may reach.
    std::string endless(FX_MIN_VAR_STRING_LENGTH, 'x');
    FXInstrument whole{"CODE", column, column, column, column, column, column};
    // One missing column is enough to refuse an instrument that is passed as var.
    FXInstrument partial = whole;
    partial._lpfEvol = nullptr;
    std::vector good{valueOf(FX_VARTYPE_REALVECTOR, column), valueOf(FX_VARTYPE_STRING, text),
                     valueOf(FX_VARTYPE_INSTRUMENT, &whole)};
    EXPECT_EQ(execute(handle, good), 0);

    // Each case replaces one entry of a list that is otherwise accepted: a wrong type, a null
    // vector, a string without an end, an incomplete instrument and a null instrument.
    const std::pair<int, FXParValue> cases[] = {
        {0, valueOf(FX_VARTYPE_INTEGERVECTOR, column)},
        {0, valueOf(FX_VARTYPE_REALVECTOR)},
        {1, valueOf(FX_VARTYPE_STRING, endless.data())},
        {2, valueOf(FX_VARTYPE_INSTRUMENT, &partial)},
        {2, valueOf(FX_VARTYPE_INSTRUMENT)},
    };
    for (const auto& [index, bad] : cases) {
        std::vector values = good;
        values[index] = bad;
        // The record gives the index of the bad entry, counted from 0, and as detail the type that
        // was wanted there.
        EXPECT_EQ(execute(handle, values), 517);
        EXPECT_EQ(error._iParameterIndex, index);
        EXPECT_EQ(error._iDetail, good[index]._iType);
    }
    // The text is that of the last case, and it counts parameters from 0 as well: the third one is
    // called 2.
    EXPECT_STREQ(error._szText,
                 "Parameter 2 of the function Lib.f must be a valid value of the type instrument.");

    // One value too few is 515 and one too many is 516.
    EXPECT_EQ(execute(handle, std::span(good).first(2)), 515);
    good.push_back(good[0]);
    EXPECT_EQ(execute(handle, good), 516);
}

// The run replaces the list pointer in the value, so the second run receives the library's own
// list from the first as its input. That list must be read before the earlier results are dropped.
TEST_F(Execute, HandsOverSetsAndGraphicsAlsoWithoutACleanUpBetween) {
    const int handle = build(R"(par(var codes : set; out v : realvector);
        begin
          ADDTOSET(codes, "NEW");
          ADDGRAPHIC(v, "Line", "short", 0, 1.5, 2, 2.5);
          ADDGRAPHIC("Text", "a text too long to lie inside a string object", 1, 0.0, 1, 0.0);
        end;)");
    char first[] = "OLD";
    char* codes[] = {first, nullptr};
    float curve[3] = {};
    FXParValue values[] = {valueOf(FX_VARTYPE_SET, codes), valueOf(FX_VARTYPE_REALVECTOR, curve)};
    ASSERT_EQ(execute(handle, values), 0);
    // Starting from OLD NEW, this run adds another NEW. Graphics do not pile up in the same way:
    // two are left, not four.
    ASSERT_EQ(execute(handle, values), 0);

    EXPECT_THAT(codesOf(values[0]), ElementsAre("OLD", "NEW", "NEW"));
    ASSERT_EQ(graphicCount, 2);
    // The script gives points as x, y, x, y, while the record holds both x before both y. The 1 is
    // the index of v in the value list.
    EXPECT_THAT(graphics[0],
                testing::FieldsAre(FX_GRAPHIC_LINE, 1, testing::StrEq("short"), 0, 2, 1.5f, 2.5f));
    // A graphic that is tied to no vector has -1 as its parameter.
    EXPECT_EQ(graphics[1]._iParameter, -1);
    // The codes and texts belong to the library, so they are compared before the clean-up below.
    EXPECT_THAT(graphics[1]._lpszText, testing::StartsWith("a text too long"));
    FXCleanUpAfterExecuteFun();
}

TEST_F(Execute, GetDataReachesTheCallbackOfTheLogin) {
    // Static, because only a lambda without captures converts to the plain function pointer of the
    // callback, and such a lambda can still reach a static variable.
    static std::string request;
    // Logs in once more to register the callback. It records its arguments in request and then
    // answers with 77 through the target pointer.
    login("models", 0,
          [](void* target, int32_t type, const char* a, const char* b, const char* c, const char* d,
             const char* e, int32_t n1, int32_t n2, int32_t n3, int32_t n4, int32_t n5, int32_t n6,
             const uint32_t*, int32_t length, int32_t unit, int32_t minutes, int32_t* status, int32_t*) {
              request = std::string(a) + b + c + d + e;
              for (const int number : {n1, n2, n3, n4, n5, n6, type, length, unit, minutes})
                  request += " " + std::to_string(number);
              *static_cast<int32_t*>(target) = 77;
              *status = FX_DATA_OK;
          });
    const int handle = build(R"(par() : integer; var n : integer;
        begin GETDATA(n, "a", "b", "c", "d", "e", 1, 2, 3, 4, 5, 6); return n; end;)");
    EXPECT_EQ(resultOf(handle), 77);
    // The five texts are joined first and the six numbers of the script follow. The remaining four
    // are type, length, unit and minutes, in the order in which the callback lists them.
    EXPECT_EQ(request, "abcde 1 2 3 4 5 6 0 3 2 15");
}

// The place is the index expression and not the statement: LEN(v) starts at column 14 of the third
// line.
TEST_F(Execute, ARunTimeErrorCarriesItsPlace) {
    const int handle = build("par();\nvar v : realvector; x : real;\nbegin x := v[LEN(v)]; end;");
    EXPECT_EQ(execute(handle, {}), 103);
    EXPECT_EQ(error._iKindOfError, FX_RUNTIME_ERROR);
    EXPECT_EQ(error._iStartLine, 3);
    EXPECT_EQ(error._iStartColumn, 14);
}

// f is stored but not compiled at first, so binding fails with 508 and does not compile it on
// demand. Once compiled, f counts as reaching the outside program, although the GSMatch call is in
// its callee.
TEST_F(Execute, BindingNeverCompilesAndKnowsOfTheOutsideProgram) {
    store("outside", returning("GSMatch()"));
    store("f", returning("outside()"));
    EXPECT_FALSE(BoundFunction::bind(get("f"), error));
    EXPECT_EQ(id(), 508);
    EXPECT_TRUE(BoundFunction::bind(compiled("f"), error).value().reachesOutsideProgram());
    EXPECT_FALSE(BoundFunction::bind(build(doNothing), error).value().reachesOutsideProgram());
}

// The model covers a called function, a standard function, requested data, a set and a graphic, so
// state shared between runs in any of them could show as a difference.
TEST_F(Execute, ABoundFunctionGivesTheSameBitsOnEightThreads) {
    store("smooth", R"(par(v : realvector; share : real) : realvector; var i : integer;
        begin
          for i := 1 to LEN(v) - 1 do v[i] := share * v[i] + (1 - share) * v[i - 1]; end;
          return v;
        end;)");
    const int handle = build(R"(par(price : realvector; out spread : realvector; out codes : set);
        var n : integer;
        begin
          GETDATA(n, "", "", "", "", "", 0, 0, 0, 0, 0, 0);
          spread := smooth(price, 0.25) - MAVN(price, n);
          ADDTOSET(codes, "DONE");
          ADDGRAPHIC(spread, "Text", "last", NOW, spread[NOW], NOW, 0.0);
        end;)");
    const BoundFunction function = BoundFunction::bind(handle, error).value();
    // From here on the bound function works without a login.
    FXLogout();

    times = days(500);
    std::vector<float> prices;
    // The remainder is taken before the addition, so prices stay between 100 and 122 and repeat
    // every 23 bars.
    for (int i = 0; i < 500; ++i)
        prices.push_back(static_cast<float>(100 + i * 37 % 23));
    // Each call has its own output vector and its own provider, which hands the period to the
    // model as n. Only the axis, the prices and the function are shared, and no run may change
    // them.
    const auto spreadFor = [&](int period) {
        std::vector<float> spread(prices.size());
        FXParValue values[] = {valueOf(FX_VARTYPE_REALVECTOR, prices.data()),
                               valueOf(FX_VARTYPE_REALVECTOR, spread.data()), valueOf(FX_VARTYPE_SET)};
        const auto provider = [period](const modellang::DataRequest& request) {
            *static_cast<std::int32_t*>(request.target) = period;
            return modellang::DataReply{};
        };
        const modellang::RunResult result = function.run(values, {times, 499, 0, provider, {}});
        EXPECT_TRUE(result.succeeded()) << result.error._szText;
        // The 2 is the index of codes in the value list, after price and spread.
        EXPECT_THAT(result.sets, ElementsAre(testing::FieldsAre(2, ElementsAre("DONE"))));
        EXPECT_THAT(result.graphics, ElementsAre(testing::Field(&modellang::Graphic::y1, spread.back())));
        return spread;
    };

    // The reference results are computed on one thread before any other starts.
    std::vector<std::vector<float>> expected;
    for (int period = 1; period <= 40; ++period)
        expected.push_back(spreadFor(period));
    // Declared after everything the threads refer to, so it is destroyed first, and destroying a
    // jthread waits for it to finish.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&, thread] {
            for (int run = 0; run < 200; ++run) {
                // Each thread starts five periods further on, so the threads tend to work on
                // different periods at one time. Over 200 runs each thread goes through all 40
                // periods five times.
                const int index = (run + 5 * thread) % 40;
                EXPECT_EQ(spreadFor(index + 1), expected[index]);
            }
        });
    }
}

TEST_F(Execute, RealsCompareElementByElementAlsoBeyondAFewBars) {
    // Long enough for the comparisons' blocks of sixteen and a tail; undefined values in every block, on
    // either side, beside infinities, a value that is not a number and equal pairs.
    const int handle = build(R"(par(a, b : realvector; x : real;
                                    out lt, le, gt, ge, eq, ne, below, atLeast : booleanvector);
        begin
          lt := a < b; le := a <= b; gt := a > b; ge := a >= b; eq := a = b; ne := a <> b;
          below := x < b; atLeast := a >= x;
        end;)");
    // Two blocks of sixteen leave a tail of five bars.
    constexpr int bars = 37;
    times = days(bars);
    const float infinity = std::numeric_limits<float>::infinity();
    const float special[] = {undefinedFloat, infinity, -infinity, std::numeric_limits<float>::quiet_NaN(), 2};
    std::vector<float> a, b;
    for (int i = 0; i < bars; ++i) {
        // The special bars are 3, 10, 17, 24 and 31, where i % 5 is 3, 0, 2, 4 and 1, so each
        // special value occurs exactly once in a.
        a.push_back(i % 7 == 3 ? special[i % 5] : static_cast<float>(i % 4));
        // Undefined values fall on bars 6, 21 and 36, the last of them in the tail. At bar 31 both
        // sides are plus infinity, which gives an equal pair.
        b.push_back(i % 5 == 1 ? special[i % 3] : static_cast<float>(i % 3));
    }
    const float x = 1;
    // The 7 is neither true nor false, so an element that was never written cannot match.
    std::vector<std::vector<std::uint8_t>> outputs(8, std::vector<std::uint8_t>(bars, 7));
    std::vector values{valueOf(FX_VARTYPE_REALVECTOR, a.data()), valueOf(FX_VARTYPE_REALVECTOR, b.data()),
                       valueOf(FX_VARTYPE_REAL)};
    values[2]._fReal = x;
    // The outputs are appended in the order of the out parameters, and the expected array further
    // down has to keep that order too.
    for (auto& output : outputs)
        values.push_back(valueOf(FX_VARTYPE_BOOLEANVECTOR, output.data()));
    ASSERT_EQ(execute(handle, values), 0) << error._szText;

    // The reference rule for one element: both sides must be defined before the relation counts,
    // so even <> is false beside an undefined value.
    const auto holds = [](float left, float right, auto relation) -> std::uint8_t {
        return isDefined(left) && isDefined(right) && relation(left, right);
    };
    for (int i = 0; i < bars; ++i) {
        const std::array<std::uint8_t, 8> expected{
            holds(a[i], b[i], std::less<>{}),     holds(a[i], b[i], std::less_equal<>{}),
            holds(a[i], b[i], std::greater<>{}),  holds(a[i], b[i], std::greater_equal<>{}),
            holds(a[i], b[i], std::equal_to<>{}), holds(a[i], b[i], std::not_equal_to<>{}),
            holds(x, b[i], std::less<>{}),        holds(a[i], x, std::greater_equal<>{})};
        for (std::size_t kind = 0; kind < expected.size(); ++kind)
            EXPECT_EQ(outputs[kind][i], expected[kind]) << "output " << kind << ", bar " << i;
    }
}

TEST_F(Execute, AStandardFunctionsVectorOverTheHostsInputsIsKeptForTheRunsThatShareThem) {
    // Only the first average is over an input as the host passed it: the second is over a vector computed in
    // the run, the third over a copy of the input that a called function has changed.
    store("touched", R"(par(v : realvector; n : integer) : realvector;
        begin
          v[0] := 7.0;
          return MAVN(v, n);
        end;)");
    const int handle = build(R"(par(price : realvector; n : integer; out kept, derived, written : realvector);
        begin
          kept := MAVN(price, n);
          derived := MAVN(price * 2.0, n);
          written := touched(price, n);
        end;)");
    const BoundFunction function = BoundFunction::bind(handle, error).value();
    FXLogout();

    constexpr int bars = 300;
    times = days(bars);
    std::vector<float> prices;
    for (int i = 0; i < bars; ++i)
        prices.push_back(static_cast<float>(100 + i * 37 % 23) / 3);
    // A copy to compare with at the end, because the runs get a pointer to the prices themselves.
    const std::vector<float> given = prices;
    // Runs the model once and returns kept, derived and written in that order. A null reuse makes
    // the run compute everything, which gives the reference.
    const auto outputs = [&](int n, modellang::StandardResults* reuse) {
        std::vector<float> kept(bars), derived(bars), written(bars);
        FXParValue values[] = {valueOf(FX_VARTYPE_REALVECTOR, prices.data()), valueOf(FX_VARTYPE_INTEGER),
                               valueOf(FX_VARTYPE_REALVECTOR, kept.data()),
                               valueOf(FX_VARTYPE_REALVECTOR, derived.data()),
                               valueOf(FX_VARTYPE_REALVECTOR, written.data())};
        values[1]._lInteger = n;
        modellang::RunContext context{times, bars - 1};
        context.reuse = reuse;
        EXPECT_TRUE(function.run(values, context).succeeded()) << error._szText;
        return std::vector{kept, derived, written};
    };

    std::vector<std::vector<std::vector<float>>> expected;
    for (int n = 1; n <= 20; ++n)
        expected.push_back(outputs(n, nullptr));
    // Index 4 is n = 5. If the average over the changed copy equalled the one over the input,
    // wrongly handing out the kept vector would go unnoticed below.
    ASSERT_NE(expected[4][2], expected[4][0]) << "the run's own change shows";

    modellang::StandardResults reuse;
    // The second round asks for the same twenty averages. The amount kept must not grow, which
    // also shows that derived and written are not stored.
    for (int round = 0; round < 2; ++round) {  // kept, then found
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&, thread] {
                // Thread 0 takes 1, 5, 9, 13 and 17, thread 1 takes 2, 6 and so on, so each n is
                // asked for once in a round.
                for (int n = 1 + thread; n <= 20; n += 4)
                    EXPECT_EQ(outputs(n, &reuse), expected[static_cast<std::size_t>(n - 1)]) << n;
            });
        }
        // Clearing joins the threads, so the amount kept is read only after all of them have
        // finished.
        threads.clear();
        EXPECT_EQ(reuse.keptBytes(), 20 * bars * sizeof(float)) << "one vector for each n, round " << round;
    }
    EXPECT_EQ(prices, given) << "the host's input is only read";

    // The limit leaves room for a single vector of 300 reals. The other averages are computed
    // without being kept, and the results must be the same.
    modellang::StandardResults small(bars * sizeof(float));
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(outputs(n, &small), expected[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(small.keptBytes(), bars * sizeof(float)) << "it stops keeping at its limit";
}

}  // namespace
}  // namespace morvalen::test
