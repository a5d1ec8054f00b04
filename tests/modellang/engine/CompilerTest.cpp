/*
 * Compiles short pieces of source and compares the errors with a list written as text, such as
 * "316 at TRUE; 314 at 08": a message number, then the source it marks. An empty list means that
 * the source compiles. Bare statements are compiled among variables that the fixture declares,
 * while whole functions go through errorsOfFunction or shelf_.compile where the heading matters. A
 * callee must be on shelf_ before the source that calls it is compiled.
 */
#include "modellang/engine/Snippets.h"
#include "modellang/language/Names.h"
#include "platform/CodePage.h"

#include <gmock/gmock.h>

namespace morvalen::test {
namespace {

using namespace modellang;
using testing::HasSubstr;

class Compiler : public Snippets {
protected:
    // Each pair holds statements and the errors expected for them. A mismatch prints the
    // statements and the loop goes on, so one run shows all the rows that differ.
    void expectErrors(std::initializer_list<std::pair<std::string, std::string>> cases) const {
        for (const auto& [statements, errors] : cases)
            EXPECT_EQ(errorsOf(statements), errors) << statements;
    }
};

std::string repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

// Names are in code page 1252, where Å and ö pass as letters and é does not. Reserved words match
// in any case but only as whole names, so Begin2 passes; out is reserved and real is not. The
// longest name has 150 characters.
TEST(Names, AreLettersAndDigitsButNoReservedWords) {
    for (const std::string_view name :
         std::initializer_list<std::string_view>{"x1", "Åtta"_1252, "öl2"_1252, "Begin2", "real"})
        EXPECT_TRUE(XMisc::ValidIdString(name)) << name;
    for (const std::string_view name :
         std::initializer_list<std::string_view>{"", "1x", "x_1", "xé"_1252, "bEgIn", "out"})
        EXPECT_FALSE(XMisc::ValidIdString(name)) << name;
    EXPECT_TRUE(XMisc::ValidIdString(std::string(150, 'a')));
    EXPECT_FALSE(XMisc::ValidIdString(std::string(151, 'a')));
}

// Case is ignored outside ASCII too, so åSA finds Åsa. After an unknown type such as BOOL, the
// uses of a give no further errors. A source that ends too soon is reported at 9999:9999 instead
// of a piece of text, whether it is empty, cut off or ends in an open comment.
TEST_F(Compiler, ChecksTheHeadingAndTheDeclarations) {
    const std::pair<std::string, std::string> cases[] = {
        {"par(); begin end;", ""},
        {"PAR();\r\nVar\r\nBegin ;; End; // the end", ""},
        {std::string("par(Åsa : REAL); begin åSA := 1 end;"_1252), ""},
        {"par(a : timevector) : timevector; begin a := 1 end;", "300 at timevector; 300 at timevector"},
        {"par(a : BOOL); begin a[1].x := a + 1 end;", "301 at BOOL"},
        {"par(a : real); var b, A : integer; begin end;", "303 at A"},
        {"par(" + std::string(151, 'a') + " : real); begin end;", "307 at " + std::string(151, 'a')},
        {"par() : integer; begin return 1.5; return end;", "316 at 1.5; 317 at return"},
        {"par(); begin", "315 at 9999:9999"},
        {"par(); begin end; /* open", "315 at 9999:9999"},
        {"", "315 at 9999:9999"},
        {"par(); begin end; end", "306 at end"},
    };
    for (const auto& [source, errors] : cases)
        EXPECT_EQ(errorsOfFunction(source), errors) << source;
}

TEST_F(Compiler, DescribesTheParametersWithTheResultFirst) {
    const auto function =
        shelf_.compile("par(var a : realvector; b, c : integer) : real; var d : set; begin end;").function;
    std::vector<std::tuple<int, int, std::string>> list;
    for (const FXParameterInfo& entry : function->signature.descriptors())
        list.emplace_back(entry._iType, entry._iKind, entry._szName);
    // The unnamed first entry is the result, with kind 0. VAR gives kind 1 and a value kind 2. The
    // group b, c makes two entries, and the local d makes none.
    EXPECT_EQ(list, (decltype(list){{1, 0, ""}, {4, 1, "a"}, {0, 2, "b"}, {0, 2, "c"}}));
}

// A type error lets compiling go on, so TRUE and 08 are both reported, and so does an integer out
// of range. Spelling and grammar end it. Comparisons do not chain and AND binds tighter than =, so
// b = b AND b = b reads as b = (b AND b) = b and stops at the second =. A string may hold 999
// characters, not 1000.
TEST_F(Compiler, StopsAtTheFirstFaultOfSpellingOrGrammar) {
    expectErrors({
        {"b := i = j = i; x := TRUE", "306 at ="},
        {"b := b = b AND b = b", "306 at ="},
        {"i := j - -1", "306 at -"},
        {"x := TRUE; i := 08", "316 at TRUE; 314 at 08"},
        {"x := 09.5e+1", ""},
        {"x := .5", "306 at ."},
        {"i := j_1", "314 at _"},
        {"s := \"open\n", "314 at \"open"},
        {"i := 1 \"\"", "306 at \"\""},
        {"/* two\nlines */ i := 1 /**/ # 2", "314 at #"},
        {"addgraphic(s, s, i, x, i)", "306 at )"},
        {"i := 2147483646; i := 2147483647; i := 99999999999", "305 at 2147483647; 305 at 99999999999"},
        {"s := \"" + std::string(999, 'a') + '"', ""},
        {"s := \"" + std::string(1000, 'a') + '"', "318 at \"" + std::string(1000, 'a') + '"'},
    });
}

// A part in error causes no second error in what surrounds it, so (1 + TRUE) * 2 is reported once.
// The left operand sets the type: in 1 + TRUE the TRUE does not fit the integer, 316, while in
// TRUE + 1 it cannot be added to at all, 300. Division gives a real even for 4 / 2. Assignment
// widens integer to real and scalar to vector, but not back.
TEST_F(Compiler, GivesOneErrorForEachMistakeOfType) {
    expectErrors({
        {"i := (1 + TRUE) * 2", "316 at TRUE"},
        {"i := TRUE + 1", "300 at TRUE"},
        {"b := s < s; b := t + u; b := t < 1; b := i AND b; b := m = n",
         "300 at s; 300 at t; 316 at 1; 300 at i; 300 at m"},
        {"b := -TRUE; b := NOT 5; b := UNDEF(s)", "300 at TRUE; 321 at 5; 300 at s"},
        {"i := LEN(3); i := LEN(s); i := LEN(codes) + LEN(m.vol)", "325 at 3; 326 at s"},
        {"i := 4 / 2; iv := iv + 1.0; x := v; b := v > 1; v := bv",
         "316 at 4 / 2; 316 at iv + 1.0; 316 at v; 316 at v > 1; 316 at bv"},
        {"x := 1; v := 1; v := iv; iv := iv * i; bv := b; bv := b OR bv; bv := b = bv", ""},
        {"if bv then end; while i do end; repeat until x", "321 at bv; 321 at i; 321 at x"},
        {"for x := 1.0 to y do end; for k := 1 to 2 do end", "321 at x; 321 at 1.0; 321 at y; 304 at k"},
        {"return 1; terminate 5", "302 at 1; 300 at 5"},
    });
}

// Two indexes in a row give a single error, and the place of the 1.5 decides which: v[1.5][i]
// yields 324 for the whole and nothing for the 1.5, while v[i][1.5] yields 321 for the 1.5 alone.
TEST_F(Compiler, ChecksMembersAndElements) {
    expectErrors({
        {"v := m.LAST + m.ask + m.bid + m.Open + m.evol; s := m.code; s := codes[i]", ""},
        {"v := k.close; v := m.foo; v := x.close; v := m.close.open",
         "304 at k; 320 at foo; 323 at x; 323 at m.close.open"},
        {"x := t[i]; x := m.code[1]; x := v[i][j]; x := m.low[i].x",
         "322 at t; 322 at m.code[1]; 324 at v[i][j]; 324 at m.low[i].x"},
        {"b := v[1.5]; b := m.close[x]", "321 at 1.5; 321 at x; 316 at m.close[x]"},
        {"x := v[1.5][i]; x := v[i][1.5]; x := m.close[1.5][i]; x := m.close[i][1.5]",
         "324 at v[1.5][i]; 321 at 1.5; 324 at m.close[1.5][i]; 321 at 1.5"},
    });
}

// GETDATA takes a target, five texts, six numbers and a variable for the status. One argument can
// fail twice: LEN(v) is neither a variable, 313, nor a set, 300. ADDGRAPHIC does not widen an
// integer, so 1 is refused where it wants a real.
TEST_F(Compiler, ChecksTheArgumentsOfTheBuiltInStatements) {
    expectErrors({
        {"addtoset(codes, 3); removefromset(codes, s); addtoset(LEN(v), s)",
         "300 at 3; 300 at s; 313 at LEN(v); 300 at LEN(v)"},
        {"getdata(b, s, s, s, s, 5, s, 2, 3, 4, 5, 6, 7)", "300 at b; 300 at 5; 300 at s; 313 at 7"},
        {"getdata(1, s, s, s, s, s, 1, 2, 3, 4, 5, 6, x)", "313 at 1; 300 at x"},
        {"addgraphic(v, s, s, i, 1, i, x); addgraphic(v + v, s, s, i, x, i, x)",
         "319 at v; 300 at 1; 313 at v + v"},
    });
}

// A prefix searches just the library it names, so neither Std.F nor Own.MAVN is found. The 1 is
// refused for a real parameter, although an assignment would widen it. A VAR argument may be an
// element such as iv[0], but not a computed value such as i + 1.
TEST_F(Compiler, ChecksCalls) {
    shelf_.add("F", "par(a : real; var c : integer) : real; begin end;");
    shelf_.add("P", "par(); begin end;");
    expectErrors({
        {"x := f(x, iv[0]) + Own.F(1.0, i); p()", ""},
        {"x := F(x); x := F(x, i, i); x := F(1, i + 1)",
         "309 at F(x); 308 at F(x, i, i); 316 at 1; 313 at i + 1"},
        {"x := G(1); x := Std.F(x, i); v := Own.MAVN(v, 2)",
         "310 at G(1); 310 at Std.F(x, i); 310 at Own.MAVN(v, 2)"},
        {"x := P(); F(x, i)", "312 at P(); 327 at F(x, i)"},
    });
}

TEST_F(Compiler, NamesWhatIsWrongInTheTextAndTheDetail) {
    shelf_.add("F", "par(a : real; var c : integer) : real; begin end;");
    shelf_.add("P", "par(); begin end;");
    // The detail tells the host in a number what the text says in words: the type wanted or met,
    // the largest integer allowed, or 0 where neither applies. The argument must appear in the
    // text as the source spells it, and 309 puts the library before it, so f becomes Own.f.
    const struct {
        const char* statements;
        int message;
        int detail;
        const char* argument;
    } cases[] = {
        {"i := TRUE + 1", 300, FX_VARTYPE_BOOLEAN, "BOOL"},
        {"i := 1 + TRUE", 316, FX_VARTYPE_INTEGER, "integer"},
        {"b := NOT 5", 321, FX_VARTYPE_BOOLEAN, "BOOL/booleanvector"},
        {"for x := 1 to 2 do end", 321, FX_VARTYPE_INTEGER, "integer"},
        {"i := 2147483647", 305, 2147483646, "2147483646"},
        {"y := k", 304, 0, "k"},
        {"v := m.Foo", 320, 0, "Foo"},
        {"x := t[i]", 322, FX_VARTYPE_TIME, "time"},
        {"x := m.code[1]", 322, FX_VARTYPE_STRING, "string"},
        {"v := x.close", 323, FX_VARTYPE_REAL, "real"},
        {"x := v[i][j]", 324, FX_VARTYPE_REAL, "real"},
        {"i := LEN(s)", 326, FX_VARTYPE_STRING, "string"},
        {"x := f(x)", 309, 0, "Own.f"},
        {"x := std.G(1)", 310, 0, "std.G"},
        {"x := own.p()", 312, 0, "own.p"},
        {"f(x, i)", 327, 0, "f"},
        {"i := 1 2", 306, 0, "'2'"},
        {"i := 1 #", 314, 0, "'#'"},
    };
    for (const auto& [statements, message, detail, argument] : cases) {
        // errors[0] is read below, so an empty list must end the test here.
        const auto errors = recordsOf(statements);
        ASSERT_FALSE(errors.empty()) << statements;
        EXPECT_EQ(errors[0]._iMessageId, message) << statements;
        EXPECT_EQ(errors[0]._iDetail, detail) << statements;
        EXPECT_THAT(errors[0]._szText, HasSubstr(argument)) << statements;
    }
}

TEST_F(Compiler, ReportsAnUncompiledCalleeUnderItsOwnNames) {
    shelf_.addUncompiled("Later");
    // The call of Later does not end the compiling, so the second mistake is found too and
    // recorded under Main.
    const auto errors = shelf_.compile("par(); begin Later(1); terminate 1.5 end;").errors;
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0]._iMessageId, 311);
    EXPECT_STREQ(errors[0]._szFunctionName, "Later");
    EXPECT_STREQ(errors[0]._szLibraryName, "Own");
    EXPECT_STREQ(errors[1]._szFunctionName, "Main");
    EXPECT_EQ(errors[1]._iKindOfError, FX_COMPILE_ERROR);
    EXPECT_EQ(errors[1]._iDetail, FX_VARTYPE_REAL);
    EXPECT_THAT(errors[1]._szText, HasSubstr("real"));
}

TEST_F(Compiler, StopsWhenTheErrorListIsFull) {
    // The undeclared a, b, c and d would make more errors than the two that the list may hold.
    EXPECT_EQ(shelf_.compile("par(); begin a := b; c := d; e := $", "Main", 2).errors.size(), 2u);
}

TEST_F(Compiler, BoundsNestingButNotLength) {
    constexpr int many = 100000;
    // Chained additions nest as NOT and LOOP do, since each takes the sum so far as its left
    // operand. At 100000 levels the compiler must answer with message 328 and not run out of
    // stack. The first three characters are the message number.
    for (const std::string& statements :
         {"i := 1" + repeated(" + 1", many), "b := " + repeated("not ", many) + "b",
          repeated("loop ", many) + repeated(" end", many)})
        EXPECT_EQ(errorsOf(statements).substr(0, 3), "328");
    // A sum of 989 additions is still accepted, and 20000 statements in a row do not nest at all.
    EXPECT_EQ(outcomeOf("integer", "return 1" + repeated(" + 1", 989)), "990");
    EXPECT_EQ(outcomeOf("integer", "i := 0;" + repeated("i := i + 1;", 20000) + "return i"), "20000");
}

}  // namespace
}  // namespace morvalen::test
