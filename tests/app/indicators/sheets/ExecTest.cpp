// Running the code of model sheets.
#include <gmock/gmock.h>

#include "app/indicators/sheets/Code.h"
#include "app/indicators/sheets/Model.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Exec : public testing::Test {
protected:
    Exec() { engine.addCloses("A", {10, 12, 14, 10, 20, 30}); }

    // Returns a copy of the specification under the first vector, so a test can alter it before
    // the engine builds from it. The sheet has to yield a vector, since the first node is read
    // unchecked.
    static ParameterBlock compile(const std::string& text, const char* item = "A") {
        ParameterBlock vectors;
        ParameterBlock form;
        Model model(text);
        EXPECT_EQ(model.compile(vectors, form), Model::Result::Compiled) << model.error().message;
        vectors.setTextByTag(specTag::itemCode, item);
        return *vectors.nodeAt(0)->asBlock()->block("OprSpec");
    }

    std::string failureOf(const ParameterBlock& spec) {
        // Cleared first, so that the text returned belongs to this attempt and not to an earlier
        // one.
        engine.context.chartErrorText.clear();
        return engine.bag.create(spec) ? "built" : engine.context.chartErrorText;
    }

    Indicators engine;
};

TEST_F(Exec, ComputesEveryVectorOfTheSheet) {
    engine.addCloses("B", {1, 2});
    // The second line for X reads the X of the first. B has closes for the last two periods only,
    // so X is undefined up to period 4, where 20 + 1 gives 21.
    ParameterBlock spec = compile(
        "!PARAM IP2, Other, B\n!VECTOR M, Mean\n!VECTOR D\n!VECTOR X\n"
        "M := MAV[CLOSE, HP1]\nBUY := CLOSE > M\nD := DATE[]\nX := HIGH - LOW\nX := X * FP1 + REL");
    // Tag 11 holds HP1, so the mean covers two periods: (10 + 12) / 2 = 11 in period 1. Period 0
    // has no mean, which makes BUY 0 there.
    spec.setIntByTag(11, 2);
    const OperatorRef sheet = engine.bag.create(spec);
    ASSERT_TRUE(sheet) << engine.context.chartErrorText;
    // The output goes by its declared name, whatever the case, and not by the sheet's own name M.
    EXPECT_THAT(*sheet->floatOutput("mean"), ElementsAre(none, 11, 13, 12, 15, 25));
    EXPECT_THAT(*sheet->boolOutput("BUY"), ElementsAre(0, 1, 1, 0, 1, 1));
    EXPECT_THAT(*sheet->floatOutput("X"), ElementsAre(none, none, none, none, 21, 22));
    EXPECT_EQ(sheet->floatOutput("D")->at(5), 240614);
    EXPECT_FALSE(sheet->floatOutput("BUY"));
    EXPECT_FALSE(sheet->floatOutput("M"));
}

TEST_F(Exec, CodeThatDiffersOnlyInCaseIsNotShared) {
    // The set merges equal references, so a bag that ignored the case of the stored code could end
    // with fewer than 40.
    std::set<OperatorRef> operators;
    for (int length = 1; length <= 40; ++length)
        operators.insert(engine.bag.create(compile(formatText("!VECTOR M\nM := MAV[CLOSE, %d]", length))));
    EXPECT_EQ(operators.size(), 40U);
}

TEST_F(Exec, DamagedCodeIsRefused) {
    // The s suffix keeps the bytes after an embedded zero; a plain literal turned into a
    // std::string ends at the first one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "EXEC: Illegal or missing code"},
        {"\0\0\0\4\1"s, "EXEC: Illegal or missing code"},
        {"\2MAVN"s, "EXEC: Illegal or missing code"},
        {"\1\1\6"s, "EXEC: Illegal or missing code"},
        {"\1\0\2"s, "EXEC: No data for this item"},
        {"\10\0"s, "EXEC: Stack Empty"},
        {"\1\1\2\2MAVN\0R\0"s, "EXEC: Stack Empty"},
        {"\11\11\2MAVN\0R\0"s, "EXEC: Type error"},
        {"\2NONE\0R\0"s, "Unknown function NONE"},
        {"\13\377\377\0"s, "Unknown function 65535"},
        {"\11\4\2\0\0\0\13\4\0\1"s, "EXEC: Internal error"},
        {"\11\4\2\0\0\0\13\4\0\0\10\0"s, "built"},
        {"\11\4\377\377\377\377\2MAVN\0R\0"s, "Error in MAVN: 6"},
        {"\3\377"s, "EXEC: Internal error"},
        {"\6\310"s, "EXEC: Parameter error"},
    };
    ParameterBlock spec = compile("BUY := CLOSE");
    for (const auto& [code, text] : cases) {
        spec.block("OprPB")->setBlock("Code", sheets::encodeCode(code));
        EXPECT_EQ(failureOf(spec), text) << testing::PrintToString(code);
    }
    // These lines bypass encodeCode and go straight into the stored text, so it is the decoding
    // that has to refuse them.
    for (const char* line : {"E@D", "o@@@@@@@@", "E@D@?D@HA", ""}) {
        spec.block("OprPB")->addBlock("Code").setText("VSl#0", line);
        EXPECT_EQ(failureOf(spec), "EXEC: Illegal or missing code") << line;
    }
}

TEST_F(Exec, MissingData) {
    EXPECT_EQ(failureOf(compile("BUY := CLOSE", "C")), "Hittade ingen data för C."_1252);
    EXPECT_EQ(failureOf(compile("BUY := FUND[IP1, 1, 2]")), "EXEC: No data for this item");
    // FUND reports its failure twice, in the chart's error text and as a message.
    EXPECT_THAT(engine.world.takeMessages(), ElementsAre("Not available!"));

    ParameterBlock spec = compile("BUY := CLOSE");
    spec.block("OprPB")->remove("PVals");
    EXPECT_EQ(failureOf(spec), "EXEC: Parameter error");
}

TEST_F(Exec, ASpecificationWithoutDatesTakesTheWholeHistory) {
    ParameterBlock spec = compile("!VECTOR C\nC := CLOSE");
    // Without the two dates nothing limits the range, and all six closes come out.
    spec.block("OprPB")->remove("StartDate");
    spec.block("OprPB")->remove("StopDate");
    const OperatorRef sheet = engine.bag.create(spec);
    ASSERT_TRUE(sheet) << engine.context.chartErrorText;
    EXPECT_THAT(*sheet->floatOutput("C"), ElementsAre(10, 12, 14, 10, 20, 30));
}

}  // namespace
}  // namespace morvalen::test
