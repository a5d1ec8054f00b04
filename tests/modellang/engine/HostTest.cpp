/*
 * Plays the part of the host: it hands values to programs, answers their requests for data,
 * receives drawings and beeps, and stops runs. The values form an array of FXParValue in the order
 * of the parameters, preceded by the result if there is one. Changes to VAR and out parameters go
 * back through those entries, except for sets, which come back in RunResult. The callbacks and the
 * stop flag sit in context_ and stay there until they are replaced, so the order of steps within a
 * test counts.
 */
#include "foundation/core/Undefined.h"
#include "modellang/engine/Snippets.h"
#include "platform/Numbers.h"

#include <gmock/gmock.h>

#include <thread>

namespace morvalen::test {
namespace {

using namespace modellang;
using testing::ElementsAre;
using Host = Snippets;

TEST_F(Host, SeesChangesToVarParametersOnly) {
    const auto program = shelf_.program(R"(
        par(k : integer; var x : real; a : realvector; var c : realvector; p : instrument; z : set; var kept : set);
        begin
          x := x + k; k := 0; c := 0; c := c + a; a[0] := 9.0;
          p.open := 5; c[2] := p.low[2]; p.close[0] := 9.0;
          addtoset(kept, z[0]); addtoset(kept, p.code); removefromset(z, 0)
        end;)");
    std::vector<float> shared{1, 2, 3};
    std::vector<float> closes{4, 5, 6};
    // The columns not named here are null. Reading one gives undefined values, so c[2] := p.low[2]
    // makes the last element undefined, yet the program may assign to p.open.
    FXInstrument instrument{._szCode = "ABB", ._lpfClose = closes.data()};
    std::string tooLong = "TWELVE CHARS";
    std::string code = "SKF";
    // A null pointer ends the list. The code of twelve characters does not fit and is skipped, so
    // z[0] is SKF.
    char* codes[] = {tooLong.data(), code.data(), nullptr};
    const FXParValue set{._iType = FX_VARTYPE_SET, ._lppszSet = codes};
    // The value a and the VAR parameter c both point to shared. c := 0 followed by c := c + a
    // brings back 1 2 3 only if a was copied first.
    FXParValue values[] = {
        parValue(2), parValue(0.5f), parValue(shared), parValue(shared), parValue(instrument), set, set};

    const RunResult result = program->run(values, context_);
    EXPECT_EQ(values[0]._lInteger, 2);
    EXPECT_EQ(values[1]._fReal, 2.5f);
    EXPECT_THAT(shared, ElementsAre(1, 2, undefinedFloat));
    EXPECT_THAT(closes, ElementsAre(4, 5, 6));
    // Only kept is a VAR set, so it alone comes back, under its index 6 in the values. It starts
    // as SKF and gains z[0], again SKF, and p.code. The removal from z leaves no trace.
    ASSERT_EQ(result.sets.size(), 1u);
    EXPECT_EQ(result.sets[0].parameter, 6);
    EXPECT_THAT(result.sets[0].codes, ElementsAre("SKF", "SKF", "ABB"));
}

TEST_F(Host, ReadsEachColumnUnderEachOfItsNames) {
    // Each column repeats one digit and each name has its own power of ten, so a mix-up shows as a
    // wrong digit: 1 + 20 + 300 + 4000 + 50000 + 600000 = 654321. If last, ask or bid differed
    // from close, high or low, millions would be added. The sum is below 2^24 and thus exact in a
    // float.
    const auto program = shelf_.program(R"(par(p : instrument) : realvector;
        begin
          return p.open + 10 * p.close + 100 * p.high + 1000 * p.low + 10000 * p.vol + 100000 * p.evol
                 + 1000000 * ((p.last - p.close) + (p.ask - p.high) + (p.bid - p.low))
        end;)");
    std::vector<std::vector<float>> columns;
    for (float digit = 1; digit <= 6; ++digit)
        columns.emplace_back(3, digit);
    // The columns follow in the order open, close, high, low, vol, evol. Close is second, which
    // makes it the 2 in the tens.
    FXInstrument instrument{"ABB",
                            columns[0].data(),
                            columns[1].data(),
                            columns[2].data(),
                            columns[3].data(),
                            columns[4].data(),
                            columns[5].data()};
    std::vector<float> result(3);
    FXParValue values[] = {parValue(result), parValue(instrument)};
    ASSERT_TRUE(program->run(values, context_).succeeded());
    EXPECT_THAT(result, testing::Each(654321));
}

TEST_F(Host, FillsEveryKindOfTarget) {
    // Checks the request and then writes to the target according to its type. For v the target is
    // its first element and for v[1] that element, so the 7 lands at index 0 or 1 and the others
    // stay.
    context_.provider = [&](const DataRequest& request) {
        EXPECT_THAT(request.numbers, ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_STREQ(request.texts[4], "e");
        EXPECT_EQ(request.timeUnit, FX_UNIT_DAY);
        EXPECT_EQ(request.minutes, 15);
        if (request.targetType == FX_VARTYPE_SET) {
            // Semicolons separate the codes. Empty ones and the one that is too long are dropped,
            // and the rest join what the set already held.
            std::strcpy(static_cast<char*>(request.target), ";ABB;;TWELVE CHARS;SKF");
        } else if (request.targetType == FX_VARTYPE_INSTRUMENT) {
            auto& instrument = *static_cast<FXInstrument*>(request.target);
            // Leaves no null at the end, so whoever reads the code must stop at the size of the
            // array.
            std::ranges::fill(instrument._szCode, 'Z');
            instrument._lpfLow[1] = 8;
        } else {
            *static_cast<float*>(request.target) = 7;
        }
        return DataReply{};
    };
    const auto get = [&](const char* type, const char* target, const char* result) {
        return outcomeOf(type, formatText(R"(addtoset(codes, "OLD");
            getdata(%s, "a", "b", "c", "d", "e", 1, 2, 3, 4, 5, 6); return %s)",
                                          target, result));
    };
    EXPECT_EQ(get("real", "x", "x"), "7");
    EXPECT_EQ(get("realvector", "v", "v"), "7 2 3");
    EXPECT_EQ(get("realvector", "v[1]", "v"), "1 7 3");
    EXPECT_EQ(get("realvector", "m", "m.low"), "? 8 ?");
    EXPECT_EQ(get("string", "m", "m.code"), "ZZZZZZZZZZZ");
    EXPECT_EQ(get("set", "codes", "codes"), "OLD ABB SKF");
}

TEST_F(Host, HasItsRefusalsReportedAtTheArgumentAtFault) {
    // Left without its closing bracket so that a status variable can follow as the last argument.
    const std::string call = R"(getdata(x, "a", "b", "c", "d", "e", 1, 2, 3, 4, 5, 6)";
    const std::string whole = call + ')';
    // Without a provider the status is 6. It ends the run with message 110 unless the statement
    // has a status variable, which then takes the 6 while the run goes on.
    EXPECT_EQ(outcomeOf("", whole), "110 at " + whole);
    EXPECT_EQ(outcomeOf("integer", call + ", i); return i"), "6");

    // Pairs the status from a provider with the error it causes and the argument that is marked.
    // The status 99 gives the same 109 for the whole statement as 5 does.
    const std::pair<int, std::string> cases[] = {
        {1, "105 at x"},        {2, "106 at \"a\""},    {3, "107 at \"b\""}, {4, "108 at \"c\""},
        {5, "109 at " + whole}, {7, "111 at " + whole}, {8, "112 at \"c\""}, {9, "113 at \"c\""},
        {10, "114 at 2"},       {11, "115 at 3"},       {12, "116 at 4"},    {13, "117 at \"c\""},
        {14, "118 at 1"},       {15, "136 at x"},       {16, "137 at x"},    {99, "109 at " + whole},
    };
    for (const auto& [status, outcome] : cases) {
        context_.provider = [reply = DataReply{status}](const DataRequest&) { return reply; };
        EXPECT_EQ(outcomeOf("", whole), outcome);
        // With a status variable, here an element of a vector, the same refusal is no error and
        // the number reaches the model.
        EXPECT_EQ(outcomeOf("integer", call + ", iv[1]); return iv[1]"), std::to_string(status));
    }
}

TEST_F(Host, GetsDrawingsTiedToItsValueList) {
    const std::string body =
        R"(begin addgraphic(a, "LINE", "up", 0, 1.5, 2, 2.5); addgraphic("text", "", 1, 1.0, 9, 0.0) end;)";
    std::vector<float> line(3);
    FXParValue values[] = {parValue(0), parValue(0), parValue(line)};
    const auto graphics = shelf_.program("par(k : integer; out a : realvector) : integer;" + body)
                              ->run(values, context_)
                              .graphics;
    // The values are the result, k and a, so the line is tied to index 2, while the text has no
    // vector and gets -1. The record puts both positions before both levels, though the statement
    // alternates them.
    EXPECT_THAT(graphics, ElementsAre(testing::FieldsAre(FX_GRAPHIC_LINE, 2, "up", 0, 2, 1.5f, 2.5f),
                                      testing::FieldsAre(FX_GRAPHIC_TEXT, -1, "", 1, 9, 1.0f, 0.0f)));

    const auto withoutResult = shelf_.program("par(k : integer; out a : realvector);" + body);
    // Without a result the values start at k, and a moves to index 1.
    EXPECT_EQ(withoutResult->run(std::span(values).subspan(1), context_).graphics.at(0).parameter, 1);
}

TEST_F(Host, GetsOnlyDrawingsThatCanBeShown) {
    // The axis has three times, so 3 and -1 both lie outside it. Counting from 0 to 1000 asks for
    // 1001 drawings, one more than allowed.
    expectOutcomes({
        {"", R"(addgraphic("Arc", s, i, x, i, x))", R"(134 at "Arc")"},
        {"", R"(addgraphic("Text", s, 3, 1.0, 0, 1.0))", "103 at 3"},
        {"", R"(addgraphic("Line", s, 0, 1.0, -1, 1.0))", "103 at -1"},
        {"", R"(for i := 0 to 1000 do addgraphic("Text", s, 0, 1.0, 0, 1.0) end)",
         R"(135 at addgraphic("Text", s, 0, 1.0, 0, 1.0))"},
    });
    // A run that fails hands over no drawings, not even the 1000 that were within the limit.
    EXPECT_TRUE(latest_.graphics.empty());
    // Nothing has set x, so the last drawing is left out without an error, although its position 7
    // is off the axis and 1000 drawings are already there.
    EXPECT_EQ(outcomeOf("", R"(for i := 1 to 1000 do addgraphic("Text", s, 0, 1.0, 0, 1.0) end;
                               addgraphic("Text", s, 7, 1.0, 0, x))"),
              "done");
    EXPECT_EQ(latest_.graphics.size(), 1000u);

    // Only the function that the host runs draws, not those it calls. Yet the calls that one function makes
    // may add no more drawings together than it may.
    shelf_.add("Draw", R"(par(k : integer); var n : integer;
        begin for n := 1 to k do addgraphic("Text", "", 0, 1.0, 0, 1.0) end end;)");
    shelf_.add("Twice", "par(); begin Draw(600); Draw(400) end;");
    // Each Twice gets 600 + 400 from its own calls, just within the limit, and these do not count
    // for Main, which is charged only for Draw(1). Below, Main itself calls for 600 + 401.
    EXPECT_EQ(outcomeOf("", "Twice(); Twice(); Draw(1)"), "done");
    EXPECT_TRUE(latest_.graphics.empty());
    (void)outcomeOf("", "Draw(600); Draw(401)");
    EXPECT_EQ(latest_.error._iMessageId, 135);
    EXPECT_STREQ(latest_.error._szFunctionName, "Draw");
}

TEST_F(Host, HearsBeeps) {
    // No callback is set yet, and the statement must pass without effect.
    EXPECT_EQ(outcomeOf("", "beep"), "done");
    int beeps = 0;
    context_.beep = [&] { ++beeps; };
    EXPECT_EQ(outcomeOf("", "beep; beep"), "done");
    EXPECT_EQ(beeps, 2);
}

TEST_F(Host, IsStoppedInAnyEndlessLoopByAnotherThread) {
    shelf_.add("Spin", "par(k : integer); begin while k > 0 do end end;");
    // 2^50 calls and no loop: only the test at each call can stop them.
    shelf_.add("Twice0", "par(); begin end;");
    // Built from the bottom up, so that each function finds its callee on the shelf when it is
    // added.
    for (int level = 1; level <= 50; ++level)
        shelf_.add(formatText("Twice%d", level),
                   formatText("par(); begin Twice%d(); Twice%d() end;", level - 1, level - 1));
    std::atomic<bool> stop = false;
    context_.stop = &stop;
    // The FOR loop is endless too, because its body keeps setting the counter back to 0.
    for (const char* statements : {"while TRUE do end", "loop i := i + 1 end", "repeat until FALSE",
                                   "for i := 0 to 9 do i := 0 end", "loop Spin(1) end", "Twice50()"}) {
        stop = false;
        // The thread is joined at the end of each pass. Its stop = true can therefore not arrive
        // late and end the next case, which begins by clearing the flag.
        const std::jthread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stop = true;
        });
        EXPECT_THAT(outcomeOf("", statements), testing::StartsWith("141 at ")) << statements;
        EXPECT_EQ(latest_.error._iKindOfError, FX_RUNTIME_ERROR);
    }
    EXPECT_STREQ(latest_.error._szText, "The run was stopped.");
}

TEST_F(Host, IsPolledWhileItRunsSoThatTheWindowThreadCanStopIt) {
    std::atomic<bool> stop = false;
    int polls = 0;
    context_.stop = &stop;
    // Stores false until the third call and then true. The count must stay at 3 afterwards, as the
    // run ends without polling again.
    context_.poll = [&] { stop = ++polls == 3; };
    EXPECT_EQ(outcomeOf("", "loop end"), "141 at loop end");
    EXPECT_EQ(polls, 3);

    polls = 0;
    stop = false;
    shelf_.add("Same", "par(k : integer) : integer; begin return k end;");
    // A hundred passes with one call each are over before the first poll is due.
    EXPECT_EQ(outcomeOf("integer", "for i := 1 to 100 do j := Same(i) end; return j"), "100");
    EXPECT_EQ(polls, 0);
}

TEST_F(Host, RunsOneProgramOnEightThreads) {
    shelf_.add("Cross", crossoverModel);
    const auto program = shelf_.program(R"(
        par(main : instrument; out buy, sell : booleanvector);
        begin main.open := main.close; Cross(main, 2, 3, buy, sell) end;)");
    std::vector<float> closes{10, 9, 8, 7, 9, 12, 14, 11, 8, 6};
    // Both columns point to the same closes, which all the threads share. The parameter main is a
    // value, so main.open := main.close must write to a copy that belongs to the run, or the
    // threads would race.
    FXInstrument instrument{._lpfOpen = closes.data(), ._lpfClose = closes.data()};
    const std::vector<std::uint32_t> times = dailyAxis(10);
    const RunContext context{.times = times};

    // Declared after everything the threads refer to, so that they are joined before any of it is
    // destroyed.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&] {
            // Runs the program directly with buffers of its own, since outcomeOf would write to
            // the one latest_ of the fixture.
            for (int pass = 0; pass < 200; ++pass) {
                std::vector<std::uint8_t> buy(10);
                std::vector<std::uint8_t> sell(10);
                FXParValue values[] = {parValue(instrument), parValue(buy), parValue(sell)};
                // ASSERT returns from the lambda only, so a failure ends this thread while the
                // others go on.
                ASSERT_TRUE(program->run(values, context).succeeded());
                // The places fit means over 2 and 3 closes. These are 8 and 8 at index 4, then
                // 10.5 and 9.33 at index 5, where buy is set. At index 8 they are 9.5 and 11, and
                // sell is set.
                ASSERT_THAT(buy, ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0, 0));
                ASSERT_THAT(sell, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
            }
        });
    }
}

}  // namespace
}  // namespace morvalen::test
