/*
 * Runs short pieces of the modelling language and compares what they return, or the error that
 * ends them, with expected text. A row gives a result type, the statements and the outcome;
 * expectOutcomes puts the statements into a function, compiles, links and runs it, and turns the
 * result into text. Rows share no variables, since a new program is built for each. The fixture's
 * latest_ keeps only the last run, so the checks that follow a table depend on which row stands
 * last in it.
 */
#include "modellang/engine/Snippets.h"

#include <gmock/gmock.h>

namespace morvalen::test {
namespace {

using Interpreter = Snippets;

// The result storage is filled with other values beforehand, so the rows without statements show
// that the run itself writes the undefined value. The last row adds up 100 * 2 for NOW, 15
// minutes, 1000 * 3 bars and 0 codes, which makes 3215.
TEST_F(Interpreter, StartsEveryVariableAndResultUndefined) {
    expectOutcomes({
        {"integer", "", "?"},
        {"real", "return x", "?"},
        {"boolean", "", "F"},
        {"time", "return t", "#UNDEFTIME"},
        {"string", "", ""},
        {"integervector", "return iv", "? ? ?"},
        {"realvector", "", "? ? ?"},
        {"realvector", "return m.evol", "? ? ?"},
        {"booleanvector", "return bv", "F F F"},
        {"boolean", "i := 0; return UNDEF(j) and UNDEF(x) and UNDEF(t) and not UNDEF(i)", "T"},
        {"integer", "return 100 * NOW + MINUTES + 1000 * LEN(v) + LEN(codes)", "3215"},
    });
}

// A leading zero makes a literal octal: 010 is 8, so the first row is -6 + 8 - 4 - 1 = -3.
// Integers wrap at 32 bits, and 2147483646 + 2 lands exactly on the undefined integer, while + 3
// goes one past it to -2147483647. An undefined operand wins even over a factor of 0, and division
// by zero gives undefined instead of an error. An integer compared with a real is first rounded to
// a real, so 16777217 equals 16777216.0.
TEST_F(Interpreter, ComputesWithNumbers) {
    expectOutcomes({
        {"integer", "return -2 * 3 + 010 - 4 - 1", "-3"},
        {"real", "return 7 / 2", "3.5"},
        {"real", "return 7 / (-0.0)", "?"},
        {"real", "return 1.5e1 * 2 - 2.5E-1", "29.75"},
        {"real", "return i", "?"},
        {"real", "return -x", "?"},
        {"integer", "return 0 * i", "?"},
        {"integer", "return 2147483646 + 2", "?"},
        {"integer", "return 2147483646 + 3", "-2147483647"},
        {"integer", "return 65536 * 65537", "65536"},
        {"boolean", "return 16777217 = 16777216.0", "T"},
        {"boolean", "return 1.0e999 > 3.0e38", "T"},
        {"realvector", "w := v; w[1] := x; return 12 / w - v * 2", "10 ? -2"},
        {"realvector", "iv[0] := 4; iv[1] := 0; return 2 / iv", "0.5 ? ?"},
        {"integervector", "iv := 5; iv[2] := i; return -iv * iv + 1", "-24 -24 ?"},
        {"realvector", "iv[0] := 4; return iv", "4 ? ?"},
        {"realvector", "v := 7; return -v", "-7 -7 -7"},
        {"realvector", "return v + i", "? ? ?"},
    });
}

// A comparison with an undefined side is false whichever operator is used, so <> is not the
// negation of =. An empty string counts as undefined here, and strings compare without regard to
// case. A time without an hour equals any hour tried on the same day. The last row shows that
// "and" evaluates its right side even after FALSE.
TEST_F(Interpreter, FindsNothingEqualOrUnequalToAnUndefinedValue) {
    expectOutcomes({
        {"boolean", "return (i = 1.0) or (i <> 1.0) or (x < 1) or (x <= 1) or (1 > i) or (j >= i)", "F"},
        {"booleanvector", "v[0] := x; return v <> 2", "F F T"},
        {"booleanvector", "iv := 2; return (iv <= v) and not (3 = v)", "F T F"},
        {"booleanvector", "return (v < 2) or b or (v > 2)", "T F T"},
        {"booleanvector", "return (v >= 2) = FALSE", "T F F"},
        {"boolean", R"(return (s = s) or (s <> "a") or ("a" <> "A"))", "F"},
        {"boolean", R"(s := "Abb"; return (s = "aBB") and (s <> "ab"))", "T"},
        {"boolean", R"(u := Time("2024-01-05"); return (t = t) or (t <> u) or (t < u))", "F"},
        {"boolean", R"(return Time("2024-01-05") = Time("2024-01-05 09.30"))", "T"},
        {"boolean", R"(return Time("2024-01-05 09.00") < Time("2024-01-05 09.30"))", "T"},
        {"boolean", "return FALSE and (v[3] > 0)", "103 at 3"},
    });
}

// An operation that a block computes more than once alike is computed once, for as long as nothing that it
// reads has changed.
TEST_F(Interpreter, ComputesARepeatedOperationAgainWhenWhatItReadsHasChanged) {
    // The rows change an operand between two equal expressions in different ways: as a whole, by
    // one element, as a scalar, and inside a loop. In the third row w is 2 3 4 and v becomes 1 5
    // 3, so the sum is 4 9 8; reusing the old v + 1 would give 4 6 8.
    expectOutcomes({
        {"realvector", "w := v + 1; bv := v + 1 > 2; return Alt(bv, w + (v + 1), v)", "1 6 8"},
        {"realvector", "w := v + 1; v := 5; return w + (v + 1)", "8 9 10"},
        {"realvector", "w := v + 1; v[1] := 5; return w + (v + 1)", "4 9 8"},
        {"realvector", "w := v * x; x := 2; return w + v * x", "? ? ?"},
        {"realvector", "x := 1; w := v * x; x := 2; return w + v * x", "3 6 9"},
        {"realvector", "w := -v; for i := 0 to 1 do v[i] := 0 end; return w - (-v)", "-1 -2 0"},
        // Each pass through a loop computes it anew.
        {"realvector", "for i := 1 to 2 do w := v * 2; v := v * 2 + 1 end; return w + v", "13 21 29"},
        {"booleanvector", "bv := not (v > 1); v := 0; return bv or not (v > 1)", "T T T"},
    });
}

// An undefined index reads as an undefined value, but an index outside the vector is error 103.
// Arithmetic on an undefined index stays undefined, so i - 2147483646 does not wrap round into
// some valid index. When the element is part of a larger operation, the error covers the whole
// operation, as in 2 * v[i]. In v[i] + w[j] the undefined j decides, although i is out of range.
TEST_F(Interpreter, GuardsEveryIndex) {
    expectOutcomes({
        {"real", "i := 1; return v[i - 1] + 10 * v[i + 1] + 100 * v[2 * i - i]", "231"},
        {"real", "return v[LEN(v)]", "103 at LEN(v)"},
        {"real", "i := 0; return m.close[i - 1]", "103 at i - 1"},
        {"real", "return v[i]", "?"},
        {"real", "return v[i - 1]", "?"},
        {"real", "return v[i - 2147483646]", "?"},
        {"boolean", "bv := TRUE; return bv[i + 1]", "F"},
        {"string", "return codes[i]", ""},
        {"string", "return codes[0]", "103 at 0"},
        {"real", "i := 3; return 2 * v[i]", "103 at 2 * v[i]"},
        {"real", "i := 3; j := 0; return v[j] - w[i]", "103 at v[j] - w[i]"},
        {"real", "i := 3; return v[i] + w[j]", "?"},
        // Only a real stored through a plain variable passes over an undefined index, unevaluated.
        {"realvector", "v[i] := w[9]; return v", "1 2 3"},
        {"", "i := 3; v[i] := 1.5", "103 at v[i] := 1.5"},
        {"", "v[i] := 1", "103 at i"},
        {"", "m.close[i] := 1.5", "103 at i"},
        {"", "iv[i + 1] := iv[9]", "103 at i + 1"},
    });
    // This looks at the last row, where i + 1 with an undefined i is reported as the undefined
    // integer and not as one more than it.
    EXPECT_THAT(latest_.error._szText, testing::HasSubstr("-2147483648"));
    EXPECT_EQ(latest_.error._iKindOfError, FX_RUNTIME_ERROR);
}

// After a for loop the variable is one past the end: j is 6 and i is 4, hence 64. A loop with no
// pass still assigns its start, unless that start is undefined. Changes to i in the body count: in
// the fourth row the passes begin at 1, 4 and 7, so j drops from 9 to 6. A loop up to the largest
// integer must end without wrapping.
TEST_F(Interpreter, FollowsTheFlowOfControl) {
    expectOutcomes({
        {"integer", "j := 0; for i := 1 to 3 do j := j + i end; return 10 * j + i", "64"},
        {"integer", "for i := 3 to 1 do return 0 end; return i", "3"},
        {"integer", "i := 7; for i := j to 5 do return 0 end; return i", "7"},
        {"integer", "j := 9; for i := 1 to j do j := j - 1; i := i + 2 end; return j", "6"},
        {"integer", "j := 0; for i := 2147483646 to 2147483646 + 1 do j := j + 1 end; return j", "2"},
        {"integer", "for i := 1 to 9 do loop exit end; if i = 4 then exit end end; return i", "4"},
        {"integer", "i := 0; while i < 5 do i := i + 2 end; while b do i := 0 end; return i", "6"},
        {"integer", "i := 0; repeat i := i + 1 until TRUE; repeat i := i + 2 until i > 4; return i", "5"},
        {"integer", "while TRUE do loop if b then return 1 else return 2 end end end; return 3", "2"},
        {"", "return; i := iv[9]", "done"},
        {"", "if TRUE then exit end", "104 at 9999:9999"},
        {"", R"(s := "No %s data"; terminate s)", "111 at s"},
    });
    // The message given to terminate is kept character for character; treating it as a format
    // would replace the %s.
    EXPECT_EQ(latest_.error._iKindOfError, FX_TERMINATED);
    EXPECT_STREQ(latest_.error._szText, "No %s data");
}

// A code holds at most 11 characters, and a twelfth is error 102, whereas a string variable is not
// bound by that limit. Assigning an instrument or a set copies it. In the long row codes becomes B
// while others becomes A C, and then takes B as its third code. Removing at the undefined i
// changes nothing.
TEST_F(Interpreter, KeepsStringsInstrumentsAndSetsApart) {
    expectOutcomes({
        {"string", R"(m.code := "ELEVENCHARS"; n := m; m.code := ""; return n.code)", "ELEVENCHARS"},
        {"", R"(m.code := "TWELVE CHARS")", R"(102 at "TWELVE CHARS")"},
        {"string", R"(s := m.code; s := "longer than any code"; return s)", "longer than any code"},
        {"realvector", "m.ask := v; n := m; m.high[0] := 9; return n.high", "1 2 3"},
        {"set", R"(addtoset(codes, "A"); addtoset(codes, "B"); addtoset(codes, codes[0]); return codes)",
         "A B A"},
        {"set", R"(addtoset(codes, "A"); addtoset(codes, "B"); others := codes; codes := codes;
                   removefromset(codes, i); removefromset(codes, 0); others[1] := "C";
                   addtoset(others, codes[0]); return others)",
         "A C B"},
        {"", R"(addtoset(codes, "TWELVE CHARS"))", R"(102 at "TWELVE CHARS")"},
        {"", R"(addtoset(codes, "A"); s := "TWELVE CHARS"; codes[0] := s)", "102 at s"},
        {"", "removefromset(codes, 0)", "103 at 0"},
    });
}

}  // namespace
}  // namespace morvalen::test
