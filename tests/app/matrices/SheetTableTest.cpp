#include <gmock/gmock.h>

#include "app/indicators/operators/Specification.h"
#include "app/matrices/sheets/SignalTable.h"
#include "support/indicators/Indicators.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

/// Closes above a level, as a sheet vector over the item that the run puts in.
ParameterBlock aboveLevel(double level) {
    ParameterBlock raw = test::spec("RAW", {});
    raw.block("OprPB")->setText("ItemCode", "?", specTag::itemCode);
    ParameterBlock vector;
    vector.setBlock("OprSpec", test::spec("COMPARE", {makeInputSpec(raw, "Close")},
                                          {{"Type", "greaterthan"}, {"Arg2", level}}));
    vector.setInt("VType", 2);
    vector.setText("vecName", "Output");
    vector.setText("vecMatrixName", "Över tre");
    return vector;
}

ParameterBlock sheetOf(const std::vector<ParameterBlock>& vectors) {
    ParameterBlock spec;
    spec.setText("title", "Korsande");
    ParameterBlock& sheet = spec.addBlock("modelSheetSpec");
    sheet.setInt("vectorCount", static_cast<int>(vectors.size()));
    for (std::size_t i = 0; i < vectors.size(); ++i)
        sheet.setBlock("SheetVecSpec#" + std::to_string(i + 1), vectors[i]);
    return spec;
}

/// What an operator is whose inputs are missing.
class NeverReady : public Operator {
public:
    NeverReady() = default;  // an operator starts without input
};

class SheetTable : public testing::Test {
protected:
    SheetTable() {
        engine.addCloses("A", {1, 2, 5}, lastDay);
        engine.addCloses("B", {5, 4, 2}, lastDay);
        engine.addCloses("C", {3, 3, 4}, lastDay);
        list.setItems({"A", "B", "C"});
    }

    std::vector<std::string> column(const SignalMTM& table, int position) {
        std::vector<std::string> texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts.push_back(table.getCellText(row, position));
        return texts;
    }

    static constexpr Time lastDay = Time::date(2024, 3, 1);
    test::Indicators engine;
    Portfolio list;
};

TEST_F(SheetTable, GivesARowOfLastValuesForEachItem) {
    SignalMTM table(engine.bag, list, sheetOf({aboveLevel(3)}));
    ASSERT_TRUE(table.succeeded());
    EXPECT_THAT(table.listColumnTitles(true), ElementsAre("Över tre", "Tid"));
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Falsk", "Sann"));
    EXPECT_THAT(column(table, 1), ElementsAre("240301", "240301", "240301"));
    EXPECT_EQ(table.getRowCode(1), "B");
    EXPECT_EQ(table.windowTitle(), "Korsande");
}

TEST_F(SheetTable, SkipsInactiveVectorsAndFailsWithoutOne) {
    ParameterBlock inactive = aboveLevel(3);
    inactive.setInt("Active", 0);
    ParameterBlock unknown = aboveLevel(3);
    unknown.block("OprSpec")->setText("OprName", "NOSUCH");
    SignalMTM table(engine.bag, list, sheetOf({inactive, unknown, aboveLevel(4)}));
    ASSERT_TRUE(table.succeeded());
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_THAT(column(table, 0), ElementsAre("Falsk", "Falsk", "Falsk"));  // no operator, no truth
    EXPECT_THAT(column(table, 1), ElementsAre("Sann", "Falsk", "Falsk"));

    EXPECT_FALSE(SignalMTM(engine.bag, list, sheetOf({inactive})).succeeded());
    ParameterBlock missing = sheetOf({aboveLevel(3)});
    missing.block("modelSheetSpec")->setInt("vectorCount", 2);
    EXPECT_FALSE(SignalMTM(engine.bag, list, missing).succeeded());
}

TEST_F(SheetTable, EscapeLeavesTheLaterRowsEmptyUntilAFullRerun) {
    engine.frame.breakPressed = false;
    registerOperator("PRESSESC", [this](OperatorBag&, const ParameterBlock& parameters) -> OperatorRef {
        engine.frame.breakPressed = parameters.textOr("ItemCode") == "A";
        return std::make_shared<NeverReady>();
    });
    ParameterBlock escape;
    escape.setBlock("OprSpec", test::spec("PRESSESC", {}));
    escape.block("OprSpec")->block("OprPB")->setText("ItemCode", "?", specTag::itemCode);
    escape.setText("vecName", "Output");
    escape.setText("vecMatrixName", "Esc");
    const ParameterBlock spec = sheetOf({aboveLevel(3), escape});
    SignalMTM table(engine.bag, list, spec);
    ASSERT_TRUE(table.succeeded());
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Falsk", "Falsk"));
    EXPECT_THAT(column(table, 2), ElementsAre("240301", "", ""));
    EXPECT_EQ(table.windowTitle(), "Korsande [-]");

    ASSERT_TRUE(table.rerun(list, sheetOf({aboveLevel(3)})));
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Falsk", "Sann"));
    EXPECT_EQ(table.windowTitle(), "Korsande");
    EXPECT_EQ(markInterrupted("Pris [dag]", false), "Pris [dag]");  // only the mark is taken away
}

}  // namespace
}  // namespace morvalen
