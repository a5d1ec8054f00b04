// The indicator mechanism, seen through the constants, comparisons, differences and quotients.
#include <gmock/gmock.h>

#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

// Two rules show in the numbers. A leading none stays none, while a later gap takes the last value
// before it, so DIFF with its default of 10 gives 20 - 10 = 10 on both the second and third bars.
// A second input is aligned by date and replaces the parameter: b starts on the third bar, which
// gives 20 - 2 = 18, and the 7 is ignored. Division by zero gives none.
TEST(BasicIndicators, Arithmetic) {
    Indicators engine;
    const ParameterBlock a = engine.series({none, 20, gapFloat, 40, 50});
    const ParameterBlock b = engine.series({2, 0, 5}, Time::date(2024, 1, 3));
    const struct {
        const char* name;
        std::vector<ParameterBlock> inputs;
        Settings settings;
        FloatVec expected;
    } cases[] = {
        {"CONST", {a}, {}, {none, 1, 1, 1, 1}},
        {"CONST", {a}, {{"Param #1", 2.5}}, {none, 2.5, 2.5, 2.5, 2.5}},
        {"DIFF", {a}, {}, {none, 10, 10, 30, 40}},
        {"DIFF", {a, b}, {{"Param #1", 7}}, {none, none, 18, 40, 45}},
        {"DIV", {a, b}, {}, {none, none, 10, none, 10}},
        {"DIV", {a}, {{"Param #1", 0}}, {none, none, none, none, none}},
    };
    for (const auto& [name, inputs, settings, expected] : cases)
        EXPECT_EQ(*engine.build(name, inputs, settings)->floatOutput("R"), expected) << name;
}

TEST(BasicIndicators, Signals) {
    Indicators engine;
    const ParameterBlock a = engine.series({none, 4, 5, 6});
    // Wrapped as a typed input so that AND can take it. Tests of the comparison alone unwrap it
    // again through "OprSpec".
    const auto comparison = [&](const char* type, double threshold) {
        return makeInputSpec(spec("COMPARE", {a}, {{"Type", type}, {"Arg2", threshold}}), "Output",
                             VectorType::Bool);
    };
    const auto output = [&](const ParameterBlock& spec) {
        return *engine.bag.create(spec)->boolOutput("output");
    };

    // Only the exact text LESSTHAN selects less-than; lower case falls back to greater-than, which
    // is strict, so 5 against 5 gives 0 and 6 gives 1.
    EXPECT_THAT(output(*comparison("lessthan", 5).block("OprSpec")), ElementsAre(0, 0, 0, 1));
    // A bar without a value counts as less than the threshold, hence the leading 1.
    EXPECT_THAT(output(*comparison("LESSTHAN", 5.0001).block("OprSpec")), ElementsAre(1, 1, 1, 0));
    // Greater than 4 gives 0, 0, 1, 1 and less than 6 gives 1, 1, 1, 0, so only the bar with 5
    // passes both.
    EXPECT_THAT(output(spec("AND", {comparison("", 4), comparison("LESSTHAN", 6)})), ElementsAre(0, 0, 1, 0));
    // The text "false" gives 0 on each bar, but the number 0 in the next check does not count as
    // false and gives 1.
    EXPECT_THAT(output(spec("BOOLCONST", {a}, {{"BoolVal", "false"}})), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(output(spec("BOOLCONST", {comparison("", 0)}, {{"BoolVal", 0}})), ElementsAre(1, 1, 1, 1));
}

// A comparison reads its "Type" with case, so two that differ only there are two operators.
TEST(BasicIndicators, ComparisonsThatDifferInTheCaseOfTheirTypeAreNotShared) {
    Indicators engine;
    const ParameterBlock a = engine.series({4, 5, 6});
    const auto output = [&](const char* type) {
        return *engine.build("COMPARE", {a}, {{"Type", type}, {"Arg2", 5}})->boolOutput("Output");
    };
    EXPECT_THAT(output("lessthan"), ElementsAre(0, 0, 1));
    EXPECT_THAT(output("LESSTHAN"), ElementsAre(1, 0, 0));
}

// A build fails on too few inputs, on an input of the wrong type in either direction, and on a
// series without bars.
TEST(BasicIndicators, NeedEnoughInputsOfTheRightType) {
    Indicators engine;
    const ParameterBlock numbers = engine.series({1, 2});
    const ParameterBlock flags = engine.signals({1, 0});
    EXPECT_FALSE(engine.build("DIFF", {}));
    EXPECT_FALSE(engine.build("AND", {flags}));
    EXPECT_FALSE(engine.build("AND", {flags, numbers}));
    EXPECT_FALSE(engine.build("CONST", {flags}));
    EXPECT_FALSE(engine.build("CONST", {engine.series({})}));
}

TEST(BasicIndicators, ARecomputeFillsGapsAndRealignsSignals) {
    Indicators engine;
    const ParameterBlock numbers = engine.series({none, 11});
    const ParameterBlock flags = engine.signals({1});
    const OperatorRef difference = engine.build("DIFF", {numbers});
    const OperatorRef both = engine.build("AND", {flags, flags});
    // Fetched before the data grows and read again afterwards, so a recompute has to refill this
    // same vector and not replace it.
    const FloatVec* output = difference->floatOutput("r");
    EXPECT_FALSE(difference->recompute());

    engine.append(numbers, {none, 13});
    engine.append(flags, {0, 1});
    EXPECT_TRUE(difference->recompute());
    EXPECT_TRUE(both->recompute());
    // The leading none stays, the appended none repeats 11 - 10 = 1, and 13 - 10 = 3.
    EXPECT_THAT(*output, ElementsAre(none, 1, 1, 3));
    EXPECT_THAT(*both->boolOutput("Output"), ElementsAre(1, 0, 1));
}

}  // namespace
}  // namespace morvalen::test
