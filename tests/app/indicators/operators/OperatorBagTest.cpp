// Sharing, releasing and aligning operators.
#include <gmock/gmock.h>

#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

// Operator names, setting names and texts are matched without case, so the second build returns
// the first operator. Another number gives an operator of its own.
TEST(OperatorBag, SharesEqualSpecificationsWhateverTheirCase) {
    Indicators engine;
    const ParameterBlock input = engine.series({1, 2});
    const OperatorRef first = engine.build("COMPARE", {input}, {{"Arg2", 1}, {"Note", "a"}});
    EXPECT_EQ(engine.build("compare", {input}, {{"ARG2", 1}, {"Note", "A"}}), first);
    EXPECT_NE(engine.build("COMPARE", {input}, {{"Arg2", 2}, {"Note", "a"}}), first);
    // The input series and the two comparisons; the repeated build added nothing.
    EXPECT_EQ(engine.bag.count(), 3);
}

// Two operators read these texts with case, so the first one built must not decide for the other.
TEST(OperatorBag, SharesNoOperatorBetweenSettingsWhoseCaseTheOperatorTellsApart) {
    const std::vector<float> lows{10, 11, 9, 12, 13, 12, 14, 15, 13, 16, 17, 15, 18, 19, 17, 20};
    // The highs are 1.5 times the lows, so each bar has a range.
    const auto highs = [&] {
        std::vector<float> values = lows;
        for (float& value : values)
            value *= 1.5F;
        return values;
    }();
    // Each row holds two settings that differ only in the case of one text. The second is built
    // first, to tempt the bag into sharing it.
    const struct {
        const char* name;
        Settings wanted;
        Settings builtBefore;
    } cases[] = {
        {"MOM",
         {{"Relative", 1}, {"DT", 2}, {"Arc or Point", "båg"_1252}},
         {{"Relative", 1}, {"DT", 2}, {"Arc or Point", "Båg"_1252}}},
        {"VOL", {{"DT", 3}, {"Typ", "type 2"}}, {{"DT", 3}, {"Typ", "Type 2"}}},
    };
    const auto inputs = [&](Indicators& engine) {
        return std::vector{engine.series(lows), engine.series(highs), engine.series(lows)};
    };
    for (const auto& [name, wanted, builtBefore] : cases) {
        // An engine with nothing built before gives the result that the shared engine has to
        // match.
        Indicators alone;
        const OperatorRef own = alone.build(name, inputs(alone), wanted);
        Indicators shared;
        const std::vector<ParameterBlock> sharedInputs = inputs(shared);
        const OperatorRef first = shared.build(name, sharedInputs, builtBefore);
        const OperatorRef second = shared.build(name, sharedInputs, wanted);
        ASSERT_TRUE(own && first && second) << name;
        // Shows that case does change the result for this operator; if it did not, the next check
        // would prove nothing.
        EXPECT_NE(*first->floatOutput("r"), *own->floatOutput("r")) << name;
        EXPECT_EQ(*second->floatOutput("r"), *own->floatOutput("r")) << name;
    }
}

// Each operator names the settings it reads with case, and those of an input follow the input's operator.
TEST(OperatorBag, ComparesASettingWithCaseOnlyForTheOperatorThatReadsItSo) {
    Indicators engine;
    const ParameterBlock input = engine.series({4, 5, 6});
    const auto comparison = [&](const char* type) {
        return makeInputSpec(spec("COMPARE", {input}, {{"Type", type}, {"Arg2", 5}}), "Output",
                             VectorType::Bool);
    };
    // The outer "Type" has the same name as the setting of the inner comparison, to show that the
    // rule follows the operator and not the key.
    const auto both = [&](const char* type) {
        return engine.build("AND", {comparison(type), comparison("")}, {{"Type", "x"}});
    };
    // Only the inner comparison differs in case, and that must be enough to keep the outer
    // operators apart.
    EXPECT_NE(both("lessthan"), both("LESSTHAN"));
    EXPECT_EQ(engine.build("CONST", {input}, {{"Type", "a"}}),
              engine.build("CONST", {input}, {{"Type", "A"}}));
    // The outer "Type" is one that the conjunction does not read with case.
    EXPECT_EQ(engine.build("AND", {comparison("lessthan"), comparison("")}, {{"Type", "X"}}),
              both("lessthan"));
}

// Both builds return one DIFF, so the bag holds three operators: the series, the CONST and the
// DIFF. Nothing goes while the second reference is left. When it is released, freeing the DIFF
// frees its input and then the input of that.
TEST(OperatorBag, PurgingFreesAnUnusedOperatorAndItsInputs) {
    Indicators engine;
    const ParameterBlock inner = makeInputSpec(spec("CONST", {engine.series({1, 2})}), "r");
    OperatorRef first = engine.build("DIFF", {inner});
    OperatorRef second = engine.build("DIFF", {inner});
    // A weak reference, since a strong one would itself keep the input in the bag.
    const std::weak_ptr<Operator> input = engine.bag.create(*inner.block("OprSpec"));

    engine.bag.releaseOperator(first);
    EXPECT_EQ(engine.bag.count(), 3);
    engine.bag.releaseOperator(second);
    EXPECT_EQ(engine.bag.count(), 0);
    EXPECT_TRUE(input.expired());
}

// A purge with true drops even operators in use from the bag. The next build then makes a new one,
// while the old one keeps working for its holder and dies with the last reference.
TEST(OperatorBag, ADetachedOperatorLivesAsLongAsItsUser) {
    Indicators engine;
    const ParameterBlock input = engine.series({1, 2});
    OperatorRef old = engine.build("CONST", {input});
    const std::weak_ptr<Operator> watched = old;
    engine.bag.purge(true);

    EXPECT_NE(engine.build("CONST", {input}), old);
    EXPECT_FALSE(old->recompute());
    old.reset();
    EXPECT_TRUE(watched.expired());
}

TEST(OperatorBag, TellsWhyItBuiltNothing) {
    using enum OperatorBag::Result;
    Indicators engine;
    ParameterBlock nameless = engine.series({1});
    nameless.remove("VecName");
    ParameterBlock wrongOutput = engine.series({1});
    wrongOutput.setText("VecName", "Other");
    // A name has to be text, and "raw" is unknown in lower case although matching against
    // operators already in the bag ignores case. The last three rows have a proper operator name
    // but an input that cannot be read: no output name, an output that does not exist, and an item
    // without prices.
    const std::pair<ParameterBlock, OperatorBag::Result> cases[] = {
        {makeBlock({{"OprName", 1}}), NoName},    {makeBlock({{"OprName", "RAW"}}), NoParameters},
        {spec("raw", {}), UnknownName},           {spec("CONST", {nameless}), NotBuilt},
        {spec("CONST", {wrongOutput}), NotBuilt}, {spec("CONST", {prices("NONE")}), NotBuilt},
    };
    for (const auto& [faulty, result] : cases) {
        OperatorRef out;
        EXPECT_EQ(engine.bag.create(faulty, out), result);
        EXPECT_FALSE(out);
    }
    // Inputs may have been built before a failure was found; no failed build may leave anything
    // behind that keeps them alive.
    engine.bag.purge();
    EXPECT_EQ(engine.bag.count(), 0);
}

TEST(OperatorBag, ReadsInputsUntilOneIsMissing) {
    Indicators engine;
    const ParameterBlock values = engine.series({1, 0, 1});
    const auto typed = [&](const char* output, const char* type) {
        ParameterBlock input = values;
        input.setText("VecName", output);
        input.setText("VecType", type);
        return input;
    };
    // As a model sheet writes a vector whose type it does not know.
    const auto untyped = [&](const char* output) {
        ParameterBlock input = typed(output, "");
        input.remove("VecType");
        return input;
    };
    // The type is a number here instead of a text, which is refused, unlike a type that is absent.
    ParameterBlock numberType = typed("Signals", "");
    numberType.setInt("VecType", 1);
    // Only the parameter block is wanted; no operator named X is built.
    const auto inputs = [](const std::vector<ParameterBlock>& blocks) {
        return *spec("X", blocks).block("OprPB");
    };
    // Keys count from 1, so the second of three inputs goes. Reading stops at the gap: one input
    // is returned and the third is not reached.
    ParameterBlock gap = inputs({values, values, values});
    gap.remove(inputKey(2));
    ParameterBlock noOperator = values;
    noOperator.remove("OprSpec");
    using Types = std::vector<std::size_t>;  // of the inputs read, by the alternatives of `AnyVector`
    // No types means that the reading as a whole is refused, even though the first input is good.
    // Otherwise 0 stands for a float vector and 1 for a bool vector. An absent type is found from
    // the output's name, without case.
    const struct {
        ParameterBlock parameters;
        std::optional<Types> types;
    } cases[] = {
        {gap, Types{0}},
        {inputs({typed("Signals", "BOOL"), typed("Values", "Lines")}), Types{1, 0}},
        {inputs({values, typed("Values", "INT")}), std::nullopt},  // an index output, which it lacks
        {inputs({values, noOperator}), std::nullopt},
        {inputs({untyped("Signals"), untyped("values")}), Types{1, 0}},
        {inputs({values, untyped("Other")}), std::nullopt},
        {inputs({values, typed("Signals", "")}), std::nullopt},  // a type that is named, but not known
        {inputs({values, numberType}), std::nullopt},
    };
    for (const auto& [parameters, types] : cases) {
        const auto read = parseInputs(engine.bag, parameters, 3);
        ASSERT_EQ(read.has_value(), types.has_value()) << parameters.count();
        if (!read)
            continue;
        Types found;
        for (const VectorEntry& entry : *read)
            found.push_back(entry.vector.index());
        EXPECT_EQ(found, *types);
    }
}

// The six values fall on the weekdays from 1 to 8 January. Bars match by calendar day, so both
// times on 5 January get 5. A day without a bar gives none and index -1, whether it lies before,
// between or after the bars; nothing is carried forward.
TEST(Operator, AlignsOntoAnotherAxis) {
    Indicators engine;
    const OperatorRef week = engine.bag.create(*engine.series({1, 2, 3, 4, 5, 6}).block("OprSpec"));
    const TimeVec target{Time::date(2023, 12, 29),
                         Time::date(2024, 1, 2),
                         Time::dateTime(2024, 1, 5, 10, 0),
                         Time::dateTime(2024, 1, 5, 11, 0),
                         Time::date(2024, 1, 6),
                         Time::date(2024, 1, 8),
                         Time::date(2024, 1, 9)};
    FloatVec aligned;
    ASSERT_TRUE(week->alignFloatOutput("values", target, aligned));
    EXPECT_THAT(aligned, ElementsAre(none, 2, 5, 5, none, 6, none));
    EXPECT_THAT(week->buildIndexMap(target), ElementsAre(-1, 1, 4, 4, -1, 5, -1));
    // Signals is a bool output, so it cannot be aligned as floats.
    EXPECT_FALSE(week->alignFloatOutput("Signals", target, aligned));
}

// Two users refresh one operator in three rounds. Each passes an int of its own, which lets the
// operator tell a new round from the other user's call in the same round: six refreshes, three
// recomputes.
TEST(Operator, IsRecomputedOnceInARoundOfRefreshes) {
    struct Counting : Operator {
        bool recompute() override { return ++recomputes > 0; }
        int recomputes = 0;
    } shared;
    int first = 0;
    int second = 0;
    for (int round = 0; round < 3; ++round) {
        shared.refresh(first);
        shared.refresh(second);
    }
    EXPECT_EQ(shared.recomputes, 3);
}

TEST(Specification, PeriodAndForwardKeys) {
    // A tertial is four months and the interval loses its decimals, so 2.7 becomes 2 and the step
    // 4 * 2 = 8 months. A period name that is not known falls back to days.
    const BarPeriod period = readPeriodSpec(makeBlock({{"DateType", "TERTIAL"}, {"Interval", 2.7}}));
    EXPECT_EQ(period.periodStep().unit, TimeUnit::Months);
    EXPECT_EQ(period.periodStep().count, 8);
    EXPECT_EQ(readPeriodSpec(makeBlock({{"DateType", "Vecka"}})).dateType, DateType::Day);

    // A count works without the switch, but a switch set to 0 turns it off.
    EXPECT_EQ(readForwardSpec(makeBlock({{"Forward", 5}})).count, 5);
    EXPECT_EQ(readForwardSpec(makeBlock({{"Forward", 5}, {"ForwardOn", 0}})).count, 0);
    EXPECT_TRUE(readForwardSpec(makeBlock({{"ForwardOn", 1}})).on);
}

}  // namespace
}  // namespace morvalen::test
