// Functions that call each other: the order of compiling, their status, and who keeps whom in memory.
#include "LoggedIn.h"

namespace morvalen::test {
namespace {

// Both helpers return the message id left in the shared error record, so each call overwrites what
// the one before it reported.
class CompileOrder : public LoggedIn {
protected:
    int statusOf(int handle) {
        FXGetFunStatus(handle, &error);
        return id();
    }
    int compile(int handle, const std::string& source) {
        FXCompileFun(handle, source.c_str(), &error, 1);
        return id();
    }
};

// Rounds(4.2) gives 4, so b is 40 and a is 40 + 4 = 44. Only a is compiled explicitly; b and c
// become ready on the way.
TEST_F(CompileOrder, CalleesAreCompiledFirstAndHeldByTheirCallers) {
    store("a", returning("b() + Other.c()"));
    store("b", returning("Other.c() * 10"));
    store("c", returning("Rounds(4.2)"), nullptr, "Other");
    const int a = compiled("a");
    EXPECT_EQ(resultOf(a), 44);

    const int c = get("c", "Other");
    EXPECT_EQ(id(), 0);
    EXPECT_EQ(FXGetUsageOfFun(c, &error), 3) << "its own, one through b and one from a";
    EXPECT_TRUE(FXFun1UsesFun2(a, get("Rounds", "Std"), &error));
    EXPECT_FALSE(FXFun1UsesFun2(c, a, &error));
    EXPECT_FALSE(FXFun1UsesFun2(a, a, &error));
    // While a is compiled against b, deleting b is refused with 510.
    FXDeleteFun("Lib", "b", &error);
    EXPECT_EQ(id(), 510);

    // The new source of a calls nothing, so a lets go of b and c. With b no longer held, its use
    // of c ends too, and only the test's own handle on c is left. That is also why b can now be
    // deleted.
    EXPECT_EQ(compile(a, returning("1")), 0);
    EXPECT_EQ(FXGetUsageOfFun(c, &error), 1);
    FXDeleteFun("Lib", "b", &error);
    EXPECT_EQ(id(), 0);
}

// The name fills FX_ID_LENGTH exactly, the boundary at which a buffer or a comparison one
// character short would miss it.
TEST_F(CompileOrder, ACalleeWithTheLongestNameIsFound) {
    const std::string name(FX_ID_LENGTH, 'n');
    store(name, returning("7"));
    store("a", returning(name + "()"));
    EXPECT_EQ(resultOf(compiled("a")), 7);
}

TEST_F(CompileOrder, TheErrorsAreThoseOfTheFunctionThatFailed) {
    store("a", returning("b()"));
    store("b", "par() : integer;\nbegin\n  x := 1;\n  return 1 + TRUE;\nend;");
    const int a = get("a");
    FXError errors[4];
    ASSERT_EQ(FXCompileFun(a, nullptr, errors, 4), 2);
    EXPECT_EQ(idOf(errors[0]), 304);
    EXPECT_EQ(idOf(errors[1]), 316);
    EXPECT_EQ(idOf(errors[2]), 0);
    EXPECT_STREQ(errors[1]._szFunctionName, "b");
    EXPECT_EQ(errors[1]._iKindOfError, FX_COMPILE_ERROR);
    EXPECT_EQ(errors[1]._iStartLine, 4);
    EXPECT_EQ(errors[1]._iStartColumn, 14);
    EXPECT_EQ(statusOf(a), 508);
    EXPECT_EQ(FXGetParameterListLength(a, &error), -1);
    // With room for no records at all, the failure still shows in the return value.
    EXPECT_EQ(FXCompileFun(a, nullptr, errors, 0), 1);

    // A caller that failed to compile holds none of its callees, so b can be deleted although a
    // names it.
    FXDeleteFun("Lib", "b", &error);
    EXPECT_EQ(id(), 0);
}

// One circle has a single function and the other has two, with leaf as a callee outside the
// circle. The first record must be 311 whether there is room for one error or for five.
TEST_F(CompileOrder, CirclesOfUncompiledFunctionsEndWith311) {
    store("self", returning("self()"));
    store("ping", returning("leaf() + pong()"));
    store("pong", returning("ping() + leaf()"));
    store("leaf", returning("1"));
    FXError errors[5];
    for (const char* name : {"self", "ping"}) {
        for (const int capacity : {1, 5}) {
            EXPECT_GT(FXCompileFun(get(name), nullptr, errors, capacity), 0);
            EXPECT_EQ(idOf(errors[0]), 311);
        }
    }
}

// Here the circle can close because b was compiled before a was changed to call it. The call check
// passes, and a now uses itself through b. Running it recurses without end until error 139 stops
// it.
TEST_F(CompileOrder, ACircleClosedByEditingIsCheckedRunAndReleased) {
    store("a", returning("1"));
    store("b", returning("a()"));
    const int b = compiled("b");
    const int a = get("a");
    // The edit makes b unready, but b is still compiled, which is all that a call needs.
    ASSERT_EQ(compile(a, returning("b()")), 0);
    EXPECT_EQ(statusOf(a), 0);
    EXPECT_TRUE(FXFun1UsesFun2(a, a, &error));
    FXParValue result = valueOf(FX_VARTYPE_INTEGER);
    EXPECT_EQ(execute(a, {&result, 1}), 139);

    // After a's handle is released, one use remains through b. Releasing b must free both, so the
    // two functions may not keep each other in memory.
    FXReleaseFun(a, &error);
    EXPECT_EQ(FXGetUsageOfFun(a, &error), 1);
    FXReleaseFun(b, &error);
    EXPECT_EQ(FXGetUsageOfFun(a, &error), -1);
}

// Saving the text that was just compiled must not make b uncompiled again; otherwise a could not
// run without another compile.
TEST_F(CompileOrder, SavingACalleeAsItWasCompiledLeavesItsCallersReady) {
    store("a", returning("b()"));
    store("b", returning("1"));
    const int a = compiled("a");
    const int b = get("b");
    ASSERT_EQ(compile(b, returning("2")), 0);
    FXSaveFun(b, returning("2").c_str(), &error);
    EXPECT_EQ(resultOf(a), 2);
    EXPECT_EQ(world.read("models/Lib/b.fns"), returning("2"));
}

// The loaded function is also called f, but g goes on calling the stored f, which returns 1, so
// the result is 1 + 1. Confusing the two would close a circle from f through g back to f.
TEST_F(CompileOrder, ALoadedFunctionIsNotTakenForItsNamesakeInUse) {
    store("f", returning("1"));
    store("g", returning("f()"));
    compiled("g");
    world.write("copy.fnh", world.read("models/Lib/f.fnh"));
    world.write("copy.fns", returning("g() + 1"));
    const int loaded = FXLoadFunction("Lib", "f", world.path("copy").c_str(), ".fnh", ".fns");
    ASSERT_EQ(FXCompileFun(loaded, nullptr, &error, 1), 0);
    EXPECT_EQ(resultOf(loaded), 2);
}

TEST_F(CompileOrder, ACallerNeverRunsWithAChangedCallee) {
    store("top", returning("middle()"));
    store("middle", returning("bottom()"));
    store("bottom", returning("1"));
    const int top = compiled("top");
    const int middle = get("middle");
    const int bottom = get("bottom");
    FXParValue result = valueOf(FX_VARTYPE_INTEGER);
    EXPECT_EQ(resultOf(top), 1);

    // Recompiling with the same parameters is enough: top returns the new value without being
    // compiled again.
    EXPECT_EQ(compile(bottom, returning("2")), 0);
    EXPECT_EQ(resultOf(top), 2);

    // Setting new source leaves bottom uncompiled, which is 508 for bottom itself. For top it is
    // 513, and the record names middle, the caller next to the function that is not ready.
    FXSetSourceCodeOfFun(bottom, returning("3").c_str(), &error);
    EXPECT_EQ(statusOf(bottom), 508);
    EXPECT_EQ(execute(top, {&result, 1}), 513);
    EXPECT_STREQ(error._szFunctionName, "middle");
    EXPECT_EQ(FXCompileFun(top, nullptr, &error, 1), 0) << "it compiles what is unready two calls away";
    EXPECT_EQ(resultOf(top), 3);

    // Now bottom takes a parameter that middle's call does not pass. Running middle gives 514, and
    // compiling top fails with 309 inside middle, since its source no longer fits.
    EXPECT_EQ(compile(bottom, "par(v : realvector) : integer; begin return 4; end;"), 0);
    EXPECT_EQ(execute(middle, {&result, 1}), 514);
    EXPECT_EQ(statusOf(top), 513);
    EXPECT_EQ(FXCompileFun(top, nullptr, &error, 1), 1);
    EXPECT_EQ(id(), 309);
    EXPECT_STREQ(error._szFunctionName, "middle");
}

}  // namespace
}  // namespace morvalen::test
