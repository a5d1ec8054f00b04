/*
 * Runs small programs of the modelling language to check what its calls do: how arguments pass,
 * how long a value stays valid, where errors are reported and when callees are linked. Tests put
 * functions on shelf_, where adding a name again replaces it, then run statements on the fixture's
 * variables, such as v, which starts as 1 2 3. A row of expectOutcomes holds the result type, the
 * statements and the outcome as text, in which ? is an undefined value and "103 at i" a message
 * number with the source it marks. A run overwrites latest_, so its error must be read before the
 * next.
 */
#include "modellang/api/Messages.h"
#include "modellang/engine/Snippets.h"

#include <gmock/gmock.h>

#include <functional>

#include <pthread.h>

namespace morvalen::test {
namespace {

using namespace modellang;
using Calls = Snippets;

// With v as 1 2 3, Bump(v[0], v[2]) turns the 1 into 2 and the 3 into 6. Bump(x, x) passes one
// variable under both names, so 1 becomes 2 and then 4.
TEST_F(Calls, PassVariablesByReferenceAndValuesAsCopies) {
    shelf_.add("Bump", "par(var a, c : real); begin a := a + 1; c := c * 2 end;");
    // The counter is itself a VAR parameter. The loop leaves it one past its end, so the caller
    // sees i as 3 and w as 0 1 2, and w + i gives 3 4 5.
    shelf_.add("Count",
               "par(var k : integer; var a : realvector); begin for k := 0 to 2 do a[k] := k * 1.0 end end;");
    // Changes every one of its value parameters, a[0] and k even through the VAR parameters of a
    // further call. The caller must still find v, m.close, codes and m.code as they were.
    shelf_.add("Spoil", R"(par(a : realvector; p : instrument; z : set; c : string; k : real);
        begin Bump(a[0], k); p.close := 0; p.code := "X"; addtoset(z, "X"); c := "more than a code" end;)");
    shelf_.add("Rename", "par(var c : string; d : string); begin c := d end;");
    expectOutcomes({
        {"realvector", "Bump(v[0], v[2]); return v", "2 2 6"},
        {"real", "x := 1; Bump(x, x); return x", "4"},
        {"", "Bump(v[i], x)", "103 at i"},
        {"realvector", "Count(i, w); return w + i", "3 4 5"},
        {"realvector", "m.close := v; Spoil(v, m, codes, m.code, v[1]); return v + m.close + LEN(codes)",
         "2 4 6"},
        {"string", R"(Rename(m.code, "ABB"); Spoil(v, m, codes, m.code, x); return m.code)", "ABB"},
    });
    (void)outcomeOf("", R"(Rename(m.code, "TWELVE CHARS"))");
    // A VAR string that is bound to m.code keeps the limit of a code, so twelve characters are
    // refused. The copy in Spoil took a longer text.
    EXPECT_TRUE(reports(latest_.error, Message::CodeTooLong));
}

// Values are not copied unless they must be, and these are the cases where they must.
TEST_F(Calls, KeepAValueThatIsChangedThroughAnotherName) {
    // For Mirror(v, v) a must be a copy. Without one, c[0] := a[2] would overwrite the 1 that c[2]
    // := a[0] needs at the end, and the result would be 3 2 3.
    shelf_.add("Mirror",
               "par(a : realvector; var c : realvector); var k : integer; begin for k := 0 to 2 do c[k] := "
               "a[2 - k] end end;");
    shelf_.add("Peek", "par(p : instrument; var c : real) : real; begin c := 0; return p.close[1] end;");
    shelf_.add("Clear", "par(var a : realvector) : realvector; begin a := 0; return 10 end;");
    shelf_.add("Zero", "par(var c : real) : real; begin c := 0; return 10 end;");
    shelf_.add("Next", "par(var a : realvector) : realvector; begin return a + 1 end;");
    shelf_.add("Pop", "par(c : string; var z : set) : string; begin removefromset(z, 0); return c end;");
    // Sets keep duplicates, so this adds 500 elements while c still names codes[0]. The reference
    // must survive the growth of the set, and the last assignment must land in its first element.
    shelf_.add("Grow", R"(par(var c : string; var z : set); var k : integer;
        begin for k := 1 to 500 do addtoset(z, "X") end; c := "Z" end;)");
    // Operands are read from left to right, and one already read keeps its value: v + Clear(v) + v
    // is 1 2 3 plus 10 plus the cleared 0, hence 11 12 13. Likewise codes[0] has been read as "A"
    // before Pop removes it.
    expectOutcomes({
        {"realvector", "Mirror(v, v); return v", "3 2 1"},
        {"real", "m.close := v; return Peek(m, m.close[1])", "2"},
        {"realvector", "return v + Clear(v) + v", "11 12 13"},
        {"realvector", "return Alt(v > 1, v, Clear(v))", "10 2 3"},
        {"realvector", "return v * Zero(v[1])", "10 20 30"},
        {"real", "x := 1; return x + Zero(x) + x", "11"},
        {"realvector", "v := Shift(v, 1); return v", "? 1 2"},
        {"realvector", "v := Next(v); w := Next(v); return w + v", "5 7 9"},
        {"string", R"(addtoset(codes, "A"); addtoset(codes, "B"); return Pop(codes[0], codes))", "A"},
        {"boolean", R"(addtoset(codes, "A"); addtoset(codes, "B"); return codes[0] = Pop("A", codes))", "T"},
        {"string", R"(addtoset(codes, "A"); Grow(codes[0], codes); return codes[0])", "Z"},
    });
}

// A repeated operation is computed again after a call or a VAR parameter has changed what it reads, even
// where that parameter is another name for the same storage.
TEST_F(Calls, LetNoRepeatedOperationOutliveWhatItReads) {
    shelf_.add("Clear", "par(var a : realvector) : realvector; begin a := 0; return 10 end;");
    shelf_.add("Renew", "par(var a : realvector); begin a := a + 1 end;");
    // With a and c both v, d is 2 3 4, then c := 0 clears a too, and the second a + 1 is 1
    // throughout, which gives 3 4 5. Reusing the first a + 1 would give 4 6 8, which is right only
    // for two separate vectors.
    shelf_.add("Alias", R"(par(var a, c : realvector) : realvector; var d : realvector;
        begin d := a + 1; c := 0; return d + (a + 1) end;)");
    shelf_.add("Twice",
               "par(var a, c : realvector) : realvector; begin return (a + 1) + (Clear(c) + (a + 1)) end;");
    // k may name one element of a. For Poke(v, v[1]) d is 2 4 6, v becomes 1 10 3 and a * 2 is
    // then 2 20 6, so the sum is 4 24 12.
    shelf_.add("Poke", R"(par(var a : realvector; var k : real) : realvector; var d : realvector;
        begin d := a * 2; k := 10; return d + a * 2 end;)");
    expectOutcomes({
        {"realvector", "return (v + 1) + Clear(v) + (v + 1)", "13 14 15"},
        {"realvector", "w := v + 1; Renew(v); return w + (v + 1)", "5 7 9"},
        {"realvector", "return Alias(v, w)", "4 6 8"},
        {"realvector", "return Alias(v, v)", "3 4 5"},
        {"realvector", "return Twice(v, w)", "14 16 18"},
        {"realvector", "return Twice(v, v)", "13 14 15"},
        {"realvector", "return Poke(v, x)", "4 8 12"},
        {"realvector", "return Poke(v, v[1])", "4 24 12"},
        {"realvector", "m.close := v; return Poke(m.close, m.close[2]) + m.close", "5 10 36"},
    });
}

TEST_F(Calls, StartAfreshEachTimeAndReturnEveryType) {
    // Sets only element k, so anything left in a from an earlier call would show as a second
    // number. With k = 0 the function ends without RETURN, and its result is undefined rather than
    // that of the call before.
    shelf_.add("Mark",
               "par(k : integer) : realvector; var a : realvector; begin a[k] := 1.0; if k > 0 then return a "
               "end end;");
    shelf_.add(
        "Make",
        R"(par(a : realvector) : instrument; var p : instrument; begin p.vol := a; p.code := "NEW"; return p end;)");
    // The local set must start empty at each call, or the second One() would give A twice.
    shelf_.add("One", R"(par() : set; var z : set; begin addtoset(z, "A"); return z end;)");
    expectOutcomes({
        {"realvector", "w := Mark(1); return Mark(2)", "? ? 1"},
        {"realvector", "w := Mark(1); return Mark(0)", "? ? ?"},
        {"realvector", R"(m := Make(v + 1); if m.code = "NEW" then return m.vol end)", "2 3 4"},
        {"set", "codes := One(); return One()", "A"},
    });
}

// RETURN and EXIT end their own function or loop only; TERMINATE ends the whole run.
TEST_F(Calls, EndNoMoreThanTheyShould) {
    shelf_.add(
        "Third",
        "par() : integer; var k : integer; begin for k := 1 to 5 do if k = 3 then return k end end end;");
    shelf_.add("Leave", "par(); begin exit end;");
    shelf_.add("Stop", R"(par(); begin terminate "Stop" end;)");
    // RETURN leaves Third at k = 3 but not the loop of the caller, which runs to its end and
    // leaves i at 4, hence 10 * 3 + 4.
    EXPECT_EQ(outcomeOf("integer", "for i := 1 to 3 do j := Third() end; return 10 * j + i"), "34");

    // Calls the callee inside a loop of the caller and gives the kind, number and function of the
    // error. The name is copied into a string because the next run overwrites latest_.
    const auto endOf = [&](const std::string& callee) {
        (void)outcomeOf("", "for i := 1 to 3 do " + callee + "() end; b := TRUE");
        return std::tuple(latest_.error._iKindOfError, latest_.error._iMessageId,
                          std::string(latest_.error._szFunctionName));
    };
    // EXIT finds no loop in Leave itself. It does not reach for the loop of the caller but is a
    // runtime error in Leave.
    EXPECT_EQ(endOf("Leave"), std::tuple(FX_RUNTIME_ERROR, 104, std::string("Leave")));
    EXPECT_EQ(endOf("Stop"), std::tuple(FX_TERMINATED, 111, std::string("Stop")));
    EXPECT_STREQ(latest_.error._szText, "Stop");
}

TEST_F(Calls, ReachTheStandardLibraryLast) {
    expectOutcomes({
        {"realvector", "return Sum(v, 2)", "? 3 5"},
        {"time", "return NextDay(TimeOfIndex(TIMEVEC, NOW), 1)", "2024-01-04"},
        {"string", "return RealToStr(v[2])", "   3.00"},
        {"realvector", "i := GetBuySellAge(v = 1, bv, w, v); return w", "0 1 2"},
        {"time", "return TimeOfIndex(TIMEVEC, 9)", "100 at TimeOfIndex(TIMEVEC, 9)"},
        {"realvector", "return 1 + MAVN(v, 0)", "101 at MAVN(v, 0)"},
    });
    // latest_ belongs to the last row. An error in a standard function is reported under Main,
    // which called it, while the text names the standard function.
    EXPECT_STREQ(latest_.error._szFunctionName, "Main");
    EXPECT_THAT(latest_.error._szText, testing::HasSubstr("Std.MAVN"));

    // An own function hides the standard one of the same name, which the prefix Std still reaches.
    // Sum(v, 100) gives 100 in each element, and adding ? 3 5 makes ? 103 105.
    shelf_.add("Sum", "par(a : realvector; k : integer) : realvector; begin return k end;");
    EXPECT_EQ(outcomeOf("realvector", "return Sum(v, 100) + Std.Sum(v, 2)"), "? 103 105");
}

// The outside program's session outlives a run, so a later run with another length can hand it a series that
// does not fit: a status for which no message of the standard library's own exists.
TEST_F(Calls, ReportAStandardFunctionThatFailsWithoutAMessageOfItsOwn) {
    EXPECT_EQ(outcomeOf("integer", R"(return GSDump("Model", 2, "", TIMEVEC))"), "0");
    // The axis now has four times, one more than when the session began. context_ has its own
    // member for the axis, so it must be set again after times_ changes.
    times_ = dailyAxis(4);
    context_.times = times_;
    EXPECT_EQ(outcomeOf("integer", R"(return GSAppend("CLOSE", v))"), R"(138 at GSAppend("CLOSE", v))");
    EXPECT_EQ(latest_.error._iKindOfError, FX_RUNTIME_ERROR);
    EXPECT_THAT(latest_.error._szText, testing::HasSubstr("Std.GSAppend"));
}

TEST_F(Calls, ReportAnErrorWhereItArises) {
    // a[7] lies beyond the three elements. The error belongs to Inner and its library, not to
    // Main, so describe is given the text of Inner to find the place.
    const char* inner = "par(a : realvector) : integer; begin return Rounds(a[7]) end;";
    shelf_.add("Inner", inner);
    (void)outcomeOf("", "x := v[Inner(v)]");
    EXPECT_EQ(describe(latest_.error, inner), "103 at 7");
    EXPECT_STREQ(latest_.error._szFunctionName, "Inner");
    EXPECT_STREQ(latest_.error._szLibraryName, "Own");
}

// A host may run models on threads of its own, with less stack than the main thread has.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t hostThreadStack = 8 << 20;  // the sanitizers take several times the stack
#else
// 2 << 20 bytes are 2 MiB. The limit on calls must be reached before this much is used up.
constexpr std::size_t hostThreadStack = 2 << 20;
#endif

// Runs a job on a thread with a chosen stack size, which std::thread cannot set, and waits for it.
// The thread gets only a pointer to the parameter job, so the join must come before the return
// that ends its life.
void onHostThread(std::function<void()> job) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, hostThreadStack);
    pthread_t thread;
    // pthread_create takes a plain function pointer, so this lambda captures nothing and receives
    // the job as a void pointer.
    const auto run = [](void* job) -> void* {
        (*static_cast<std::function<void()>*>(job))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// The limit comes before the end of the machine's stack, also where a deep function is first prepared.
TEST_F(Calls, MayGoInCirclesButNotWithoutEnd) {
    // Down and Step call each other. This empty Down gives Step a heading to compile against, and
    // the real body replaces it below.
    shelf_.add("Down", "par(k : integer) : integer; begin end;");
    shelf_.add("Step", "par(k : integer) : integer; begin return Down(k - 1) end;");
    shelf_.add("Down",
               "par(k : integer) : integer; begin if k = 0 then return 0 end; return 1 + Step(k) end;");
    // Additions group from the left, so Deep(a) is the innermost operand of 990 nested additions,
    // and each recursive call starts from the deepest point of the expression.
    std::string deepest = "par(a : realvector) : realvector; begin return Deep(a)";
    for (int i = 0; i < 990; ++i)
        deepest += " + a";
    shelf_.add("Deep", "par(a : realvector) : realvector; begin end;");
    shelf_.add("Deep", deepest + " end;");

    onHostThread([&] {
        // Down(400) passes through Step 400 times and must still succeed. Down(-1) moves away from
        // 0, so only the limit can end it.
        EXPECT_EQ(outcomeOf("integer", "return Down(400)"), "400");
        (void)outcomeOf("integer", "return Down(-1)");
        EXPECT_TRUE(reports(latest_.error, Message::CallsTooDeep));
        (void)outcomeOf("", "v := Deep(v)");
        EXPECT_TRUE(reports(latest_.error, Message::CallsTooDeep));
    });
}

TEST_F(Calls, AreLinkedToTheCalleesOfTheMoment) {
    // Links Main again as it stands and gives the message number and function name on failure.
    // Main is not recompiled, so it is the changes to its callees that alter the answer.
    const auto status = [&] {
        FXError error{};
        return shelf_.link("Main", error) ? "ready"
                                          : std::to_string(error._iMessageId) + ' ' + error._szFunctionName;
    };
    shelf_.add("Leaf", "par(a : real); begin end;");
    shelf_.add("Branch", "par(a : real); begin Leaf(a) end;");
    // The program keeps its callees as they are at this moment, whatever happens to the shelf
    // below.
    const auto program = shelf_.program("par(); begin Branch(1.0) end;");
    EXPECT_FALSE(program->reachesOutsideProgram());

    // Only the parameter's name differs in the heading, so Branch still fits this Leaf without
    // being compiled again. The outside call now lies two calls below Main and must still be
    // found.
    shelf_.add("Leaf", "par(renamed : real); var k : integer; begin k := GSMatch() end;");
    FXError error{};
    EXPECT_TRUE(shelf_.link("Main", error)->reachesOutsideProgram());

    // The error names Branch, which calls the absent Leaf, and not Leaf itself.
    shelf_.remove("Leaf");
    EXPECT_EQ(status(), "513 Branch");
    // This Branch no longer needs Leaf, but its parameter is now VAR, which does not match the
    // call compiled into Main.
    shelf_.add("Branch", "par(var a : real); begin end;");
    EXPECT_EQ(status(), "514 Branch");
    shelf_.addUncompiled("Branch");
    EXPECT_EQ(status(), "513 Branch");
    // The first program still runs with the callees it was linked to, though Leaf is gone and
    // Branch has been replaced.
    EXPECT_TRUE(program->run({}, context_).succeeded());
}

}  // namespace
}  // namespace morvalen::test
