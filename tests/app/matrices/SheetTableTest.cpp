/*
 * Runs model sheets over three short price series and reads the resulting tables back as text. The
 * fixture holds the indicator engine and the item list, and the helper functions build the nested
 * parameter blocks that describe a sheet. A typical test alters such a block, makes a table from
 * engine, list and block, and then checks titles, cells or row codes. The signal tables have one
 * row per item and take the last value of each vector. The chart tests near the end work along a
 * time axis instead, with one row per date or one column per vector.
 */
#include <gmock/gmock.h>

#include "app/host/lists/Portfolio.h"
#include "app/host/settings/ProgramIni.h"
#include "app/indicators/operators/Specification.h"
#include "app/matrices/sheets/ChartTable.h"
#include "app/matrices/sheets/SignalTable.h"
#include "app/models/store/OptStore.h"
#include "foundation/ui/grid/TableHeader.h"
#include "support/indicators/Indicators.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

/// The prices of the item that the run puts in.
ParameterBlock itemPrices() {
    ParameterBlock raw = test::spec("RAW", {});
    // The "?" is a placeholder under a tag. The run swaps in the code of the item whose row it
    // fills, so one block serves the whole list.
    raw.block("OprPB")->setText("ItemCode", "?", specTag::itemCode);
    return raw;
}

/// Closes above a level, as a sheet vector.
ParameterBlock aboveLevel(double level) {
    ParameterBlock vector;
    // The comparison is strict. With level 3 the last closes 5, 2 and 4 give true, false and true;
    // with level 4 the close of 4 gives false.
    vector.setBlock("OprSpec", test::spec("COMPARE", {makeInputSpec(itemPrices(), "Close")},
                                          {{"Type", "greaterthan"}, {"Arg2", level}}));
    vector.setInt("VType", 2);
    vector.setText("vecName", "Output");
    vector.setText("vecMatrixName", "Över tre");
    return vector;
}

// Wraps the vectors as numbered blocks, counted from 1, beside a count that has to agree with
// them. A count of 2 with a single block makes the table fail, as a test below checks.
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
        // The three series end on the same day with 5, 2 and 4. Those last values decide the
        // expected cells below, and the shared day explains the repeated 240301.
        engine.addCloses("A", {1, 2, 5}, lastDay);
        engine.addCloses("B", {5, 4, 2}, lastDay);
        engine.addCloses("C", {3, 3, 4}, lastDay);
        list.setItems({"A", "B", "C"});
    }

    // Reads one column from top to bottom, so the texts come in the order of the item list.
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
    // The vector gives the first column under its own name, and the table adds the date of the
    // value after it.
    EXPECT_THAT(table.listColumnTitles(true), ElementsAre("Över tre", "Tid"));
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Falsk", "Sann"));
    EXPECT_THAT(column(table, 1), ElementsAre("240301", "240301", "240301"));
    EXPECT_EQ(table.getRowCode(1), "B");
    EXPECT_EQ(table.windowTitle(), "Korsande");
}

TEST_F(SheetTable, ATruthComparesAsOneOrZeroWhenRowsAreDeletedOrWritten) {
    // Builds a fresh table on each call, since deleting changes it, and returns the codes of the
    // rows that are left, run together.
    const auto remaining = [&](int mode, float value) {
        SignalMTM table(engine.bag, list, sheetOf({aboveLevel(3)}));  // A Sann, B Falsk, C Sann
        table.deleteRows({nullptr, mode, 0, value});
        std::string codes;
        for (int row = 0; row < table.rowCount(); ++row)
            codes += table.getRowCode(row);
        return codes;
    };
    // The rows compare as A 1, B 0, C 1. Equal to 1 thus deletes A and C and leaves "B", while
    // Less than 1 deletes only B. Undefined deletes nothing, because Falsk is a value too, and a
    // number that is neither 0 nor 1 matches no row.
    const struct {
        int mode;
        float value;
        const char* left;
    } cases[] = {
        {RowCriterion::Equal, 1, "B"},       {RowCriterion::Equal, 0, "AC"},
        {RowCriterion::Different, 1, "AC"},  {RowCriterion::Greater, 0, "B"},
        {RowCriterion::Less, 1, "AC"},       {RowCriterion::Undefined, 0, "ABC"},
        {RowCriterion::Equal, 12476, "ABC"},
    };
    for (const auto& [mode, value, left] : cases)
        EXPECT_EQ(remaining(mode, value), left) << mode << " " << value;

    SignalMTM table(engine.bag, list, sheetOf({aboveLevel(3)}));
    // Here the same kind of criterion picks the rows to write instead of those to delete, so Equal
    // to 1 yields A and C.
    EXPECT_EQ(table.buildTableText("Objekt", {nullptr, RowCriterion::Equal, 0, 1}),
              "Objekt\tÖver tre\tTid\r\nA\tSann\t240301\r\nC\tSann\t240301\r\n");
}

TEST_F(SheetTable, SkipsInactiveVectorsAndFailsWithoutOne) {
    ParameterBlock inactive = aboveLevel(3);
    inactive.setInt("Active", 0);
    ParameterBlock unknown = aboveLevel(3);
    unknown.block("OprSpec")->setText("OprName", "NOSUCH");
    SignalMTM table(engine.bag, list, sheetOf({inactive, unknown, aboveLevel(4)}));
    ASSERT_TRUE(table.succeeded());
    // The inactive vector gives no column, but the one with the unknown operator keeps its place:
    // two vectors and the date make three.
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_THAT(column(table, 0), ElementsAre("Falsk", "Falsk", "Falsk"));  // no operator, no truth
    EXPECT_THAT(column(table, 1), ElementsAre("Sann", "Falsk", "Falsk"));

    // A sheet whose only vector is inactive has nothing to show and does not succeed.
    EXPECT_FALSE(SignalMTM(engine.bag, list, sheetOf({inactive})).succeeded());
    ParameterBlock missing = sheetOf({aboveLevel(3)});
    missing.block("modelSheetSpec")->setInt("vectorCount", 2);
    EXPECT_FALSE(SignalMTM(engine.bag, list, missing).succeeded());
}

TEST_F(SheetTable, EscapeLeavesTheLaterRowsEmptyUntilAFullRerun) {
    engine.frame.breakPressed = false;
    // The operator acts as a user who presses Escape while the row of A is being made: building it
    // for A raises the flag. It returns an operator without input, so its own column has nothing
    // to show.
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
    // A was finished before the break took effect. C closes at 4 and would be Sann, but its row
    // was not reached and keeps Falsk and an empty date.
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Falsk", "Falsk"));
    EXPECT_THAT(column(table, 2), ElementsAre("240301", "", ""));
    EXPECT_EQ(table.windowTitle(), "Korsande [-]");

    // The test does not lower the flag itself, yet the rerun gets as far as C and the mark
    // disappears from the title.
    ASSERT_TRUE(table.rerun(list, sheetOf({aboveLevel(3)})));
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Falsk", "Sann"));
    EXPECT_EQ(table.windowTitle(), "Korsande");
    EXPECT_EQ(markInterrupted("Pris [dag]", false), "Pris [dag]");  // only the mark is taken away
}

TEST_F(SheetTable, AVectorWithoutVTypeIsReadAsTheSheetOrItsOperatorSays) {
    using Texts = std::vector<std::string>;
    // Returns an empty list when the table does not succeed. That differs from four empty texts,
    // so a failed table cannot pass for a column without values.
    const auto shown = [&](const char* vectorType) {
        ParameterBlock vector = aboveLevel(3);
        vector.remove("VType");
        if (vectorType)
            vector.setText("VecType", vectorType);
        SignalMTM table(engine.bag, list, sheetOf({vector}));
        return table.succeeded() ? column(table, 0) : Texts();
    };
    list.setItems({"NODATA", "A", "B", "C"});  // the first gives no operator to tell the type
    const Texts truths{"Falsk", "Sann", "Falsk", "Sann"};
    EXPECT_EQ(shown("bool"), truths);
    EXPECT_EQ(shown(nullptr), truths);  // as a model sheet writes a vector of unknown type
    // Read as numbers the truths give no text, but the four rows are still there.
    EXPECT_EQ(shown("float"), Texts(4, ""));
}

TEST_F(SheetTable, LeavesOutItemsWithoutAValueAndSavesTheOthersAsTheChosenObjects) {
    ParameterBlock closes;
    closes.setBlock("OprSpec", itemPrices());
    closes.setText("vecName", "Close");
    closes.setText("vecMatrixName", "Kurs");
    ParameterBlock spec = sheetOf({closes, aboveLevel(3)});
    // Drops the row of an item that has no value, here NODATA.
    spec.block("modelSheetSpec")->setInt("RemUnDef", 1);
    // Saves the codes of the rows that remain as the selected list, in their order in the table.
    spec.block("modelSheetSpec")->setInt("CreateSet", 1);
    list.setItems({"A", "NODATA", "B", "C"});
    SignalMTM table(engine.bag, list, spec);
    ASSERT_TRUE(table.succeeded());
    EXPECT_THAT(column(table, 0), ElementsAre("5", "2", "4"));
    EXPECT_THAT(Portfolio(getSelectedListPath(engine.context.folders())).items(), ElementsAre("A", "B", "C"));
}

TEST_F(SheetTable, TakesStoredParametersOfAnyPreferredTypeUnlessOnlyTheFirstMayServe) {
    // This tag ties the level in the vector to the stored parameter: the same number stands on
    // "Arg2" and in the "Pars" block.
    constexpr int levelTag = 5000;
    const OptStore store = programOptStore();
    const StdParameter standard[1]{};
    // The model has to be entered under its name first, because the next line dereferences the
    // number looked up by that name.
    ASSERT_TRUE(optSetStdParams(store, "Nivå", standard));
    const int model = *optModelNumber(store, "Nivå");
    const OptValue low[] = {{1}};
    // A gets a stored level of 1 under type 2 and B the same level under type 0, while C gets
    // none.
    for (const auto& [code, type] : {std::pair("A", 2), std::pair("B", 0)})
        ASSERT_TRUE(storeOptimalParameters(store, {code, model, 0, type}, lastDay, lastDay, low, 1));

    // Level 6 lies above all three last closes, so a Sann can only come from the stored level 1. A
    // (5) and B (2) pass it; C keeps level 6 and gives Falsk.
    ParameterBlock vector = aboveLevel(6);
    vector.block("OprSpec")->block("OprPB")->setFloat("Arg2", 6, levelTag);
    ParameterBlock spec = sheetOf({vector});
    ParameterBlock& opt = spec.addBlock("Opt");
    opt.setInt("Count", 1);
    opt.setText("Name", "Nivå");
    opt.addBlock("Pars").setFloat("Level", levelTag);

    SignalMTM table(engine.bag, list, spec);
    ASSERT_TRUE(table.succeeded() && table.usesOptimised());
    EXPECT_THAT(column(table, 0), ElementsAre("Sann", "Sann", "Falsk"));
    // The last column names the type whose parameters were used, and is empty where the sheet's
    // own level stood.
    EXPECT_THAT(column(table, 2), ElementsAre("DUV Long", "Egna", ""));

    // Now only the first preferred type may serve. B's parameters are of another type, so B falls
    // back to level 6 and its type column is empty.
    engine.context.economicSettings().failOnNoData = true;
    SignalMTM exact(engine.bag, list, spec);
    EXPECT_THAT(column(exact, 0), ElementsAre("Sann", "Falsk", "Falsk"));
    EXPECT_THAT(column(exact, 1), ElementsAre("240301", "240301", "240301"));
    EXPECT_THAT(column(exact, 2), ElementsAre("DUV Long", "", ""));
}

TEST_F(SheetTable, AChartTableShowsTheLastPartOfItsVectors) {
    FloatVec numbers;
    BoolVec flags;
    LongVec integers;
    // There are 300 values but only 250 dates below, so the table shows the last 250: row 0 holds
    // value number 50 and row 249 number 299. Even numbers are true, which makes row 0 Sann and
    // row 1 Falsk. The last integer is undefined and shows as empty.
    for (int i = 0; i < 300; ++i) {
        numbers.append(static_cast<float>(i));
        flags.append(i % 2 == 0 ? 1 : 0);
        integers.append(i == 299 ? undefinedLong : i);
    }
    std::vector<std::string> dates;
    for (int i = 0; i < 250; ++i)
        dates.push_back(Time::date(2020, 1, 1).add(TimeUnit::Days, i).formatDate());
    MultiChartMTM table(dates, {{"Tal", numbers}, {"Köp", flags}, {"Antal", integers}});
    ASSERT_EQ(table.rowCount(), 250);
    EXPECT_EQ(table.getCellText(0, 0), "50");
    EXPECT_EQ(table.getCellText(249, 0), "299");
    EXPECT_EQ(table.getCellText(0, 1), "Sann");
    EXPECT_EQ(table.getCellText(1, 1), "Falsk");
    EXPECT_EQ(table.getCellText(248, 2), "298");
    EXPECT_EQ(table.getCellText(249, 2), "");
    // The dates run day by day from 1 January, so 3 January is row 2, and the row gives the same
    // date back.
    EXPECT_EQ(table.findRowByTime(Time::date(2020, 1, 3)), 2);
    EXPECT_EQ(table.getRowTime(2), Time::date(2020, 1, 3));

    // A column of truths is narrow, but its title stays clear of the sort arrow.
    EXPECT_LT(table.columnWidth(1), table.columnWidth(0));
    EXPECT_GE(table.columnWidth(1), table.cellFont().textExtent("Köp").width + tableheader::ArrowRoom + 3);
}

TEST_F(SheetTable, AChartSheetTakesTheActiveVectorsThatCanBeMade) {
    const ParameterBlock closes = engine.series({1, 2, 3, 4});
    const OperatorRef axisSource = engine.bag.create(*closes.block("OprSpec"));
    ASSERT_TRUE(axisSource);
    ParameterBlock inactive = aboveLevel(0);
    // The key is written in lower case here and with a capital in the signal table test; either
    // spelling switches the vector off.
    inactive.setInt("active", 0);
    ParameterBlock unknown = aboveLevel(0);
    unknown.block("OprSpec")->setText("OprName", "NOSUCH");
    ParameterBlock values;
    values.setBlock("OprSpec", *closes.block("OprSpec"));
    values.setText("vecName", "Values");
    values.setText("vecMatrixName", "Kurs");
    const auto columns =
        evaluateChartSheet(engine.bag, sheetOf({inactive, unknown, values}), axisSource->timeAxis());
    ASSERT_TRUE(columns);
    // A vector with an unknown operator gets no column here, whereas a signal table keeps one
    // filled with Falsk.
    ASSERT_EQ(columns->size(), 1U);
    EXPECT_EQ(columns->front().title, "Kurs");
    // A block without a model sheet gives no columns at all, which is told apart from an empty
    // set.
    EXPECT_FALSE(evaluateChartSheet(engine.bag, ParameterBlock(), axisSource->timeAxis()));
}

}  // namespace
}  // namespace morvalen
