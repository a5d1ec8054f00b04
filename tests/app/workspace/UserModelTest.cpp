/*
 * Opens model sheets written as a user would write them and checks the result: the chart's panes,
 * legends, signals and table, or the message that explains a refusal. The fixture writes a sheet
 * to the models folder and asks the bag to open it, and the tests then read the chart's spec block
 * or build operators from it. Messages gather in the shared world until they are taken, so the
 * loop over faulty sheets takes them in each round.
 */
#include "app/workspace/UserModel.h"

#include <gmock/gmock.h>

#include "app/charts/axes/XScale.h"
#include "app/charts/window/MultiChart.h"
#include "app/matrices/sheets/ChartTable.h"
#include "app/models/store/ShippedModels.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Four signals, one to a line, so whatever a test appends starts in row 5.
const std::string signals =
    "BUY := CLOSE > 110\nSELL := CLOSE < 90\nSHORT := CLOSE < 85\nCOVER := CLOSE > 95\n";

class UserModel : public testing::Test, protected test::Desk {
protected:
    // The sheet must be written first, since the bag finds it by name in the models folder. The
    // result is null when the sheet is refused.
    DocumentWindow* open(const std::string& name, const std::string& sheet) {
        world.write(context.folders().models + name, sheet);
        return bag.openModel(ModelName{name, "", true});
    }

    test::User user;
};

TEST_F(UserModel, ASheetGivesAPaneToEachOfItsFirstNineGraphs) {
    // Twelve graphs go past the limit: 2 + min(12, 9) gives 11 panes, while a single graph gives
    // 3.
    for (const int graphs : {1, 12}) {
        std::string sheet = "!PARAM HP1, Length in %, 20, 2, 200\n" + signals;
        for (int number = 1; number <= graphs; ++number)
            sheet += formatText("!VECTOR R%d, Mean %d\nR%d := MAV[CLOSE, HP1]\n", number, number, number);
        const auto* chart = dynamic_cast<MultiChart*>(open("model.run", sheet));
        ASSERT_TRUE(chart) << testing::PrintToString(world.takeMessages());
        EXPECT_EQ(std::ssize(chart->panes()), 2 + std::min(graphs, 9));  // with prices and profit test

        const ParameterBlock spec = chart->getSpec();
        EXPECT_EQ(spec.textOr("title"), "Experimental");
        std::string legend;
        // The sheet's single % is doubled in the legend, which keeps it apart from the %p that
        // follows.
        spec.getStringByTag(200, legend);
        EXPECT_THAT(legend, HasSubstr("  Length in %%: %p"));
        spec.getStringByTag(201, legend);
        EXPECT_EQ(legend, "Mean 1");
    }
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(UserModel, ASheetWithSwedishNamesOpensInEitherCodePage) {
    const std::string sheet = signals + "!VECTOR MEDELVÄRDE, Medelvärde\nMEDELVÄRDE := MAV[CLOSE, 10]\n";
    // The same sheet as UTF-8 and as converted by fromUtf8 must give the same 1252 legend. The
    // vector's name has an Ä too, so names in expressions have to survive as well.
    for (const std::string& bytes : {sheet, fromUtf8(sheet)}) {
        const auto* chart = dynamic_cast<MultiChart*>(open("svensk.qxm", bytes));
        ASSERT_TRUE(chart) << testing::PrintToString(world.takeMessages());
        std::string legend;
        chart->getSpec().getStringByTag(201, legend);
        EXPECT_EQ(legend, "Medelvärde"_1252);
    }
}

TEST_F(UserModel, ASignalTakenFromAnotherVectorIsReadAsThatVectorIs) {
    // What the chart made of the signals: the colours of the bars and the account of the profit test.
    const auto signalsOf = [&](const std::string& lines) {
        const std::string sheet = "!VECTOR RMEDEL, Medel\nRMEDEL := MAV[CLOSE, 10]\n" + lines;
        const auto* chart = dynamic_cast<MultiChart*>(open("signal.qxm", sheet));
        EXPECT_THAT(world.takeMessages(), IsEmpty()) << lines;
        // ASSERT cannot be used in a lambda that returns a value, so failures are noted with
        // EXPECT and an empty pair comes back.
        if (!chart)
            return std::pair<IndexVec, FloatVec>();
        // Prices, profit test and the one declared vector make 3 panes. Helpers such as LONG have
        // no !VECTOR line and must not add a pane.
        EXPECT_EQ(std::ssize(chart->panes()), 3) << lines;
        const ParameterBlock spec = chart->getSpec();
        const ParameterBlock* panes = spec.block("multiChartSpec")->block("multiChartPB");
        const auto inputOf = [&](const char* pane, const char* input) {
            return *panes->block(pane)
                        ->block("graphSpec #1")
                        ->block("graphPB")
                        ->block(input)
                        ->block("OprSpec");
        };
        const OperatorRef colours = operators.create(inputOf("chartPB #1", "colVecSpec"));
        // The profit test is found under #11 although the chart has three panes, so the number
        // does not follow from the count of panes.
        const OperatorRef test = operators.create(inputOf("chartPB #11", "vecSpec Last"));
        EXPECT_TRUE(colours && test) << lines;
        return colours && test ? std::pair(*colours->indexOutput("col"), *test->floatOutput("r"))
                               : std::pair<IndexVec, FloatVec>();
    };
    const auto typed = signalsOf(
        "BUY := CLOSE > RMEDEL\nSELL := CLOSE < RMEDEL\nSHORT := CLOSE < RMEDEL\nCOVER := CLOSE > RMEDEL\n");
    // Without this check, charts that failed to open would give empty vectors on both sides and
    // compare as equal.
    ASSERT_GT(typed.first.length(), 0);
    // The same two comparisons, reached by reference. In the second sheet SHORT goes through SELL
    // and UT to CLOSE < RMEDEL, a chain of two names.
    const char* const cases[] = {
        "BUY := CLOSE > RMEDEL\nSELL := CLOSE < RMEDEL\nSHORT := SELL\nCOVER := BUY\n",
        "LONG := CLOSE > RMEDEL\nUT := CLOSE < RMEDEL\nBUY := LONG\nSELL := UT\nSHORT := SELL\nCOVER := "
        "LONG\n",
        "B1 := CLOSE > RMEDEL\nBS := CLOSE < RMEDEL\nBUY := B1\nSELL := BS\nSHORT := BS\nCOVER := B1\n",
    };
    for (const char* lines : cases)
        EXPECT_EQ(signalsOf(lines), typed) << lines;
}

TEST_F(UserModel, TheChartsTableShowsTheGraphsAndTheSignals) {
    const std::string sheet =
        "!VECTOR RMEDEL, Medel\nRMEDEL := MAV[CLOSE, 10]\n!VECTOR R2, Andra\nR2 := CLOSE\n"
        "BUY := CLOSE > RMEDEL\nSELL := CLOSE < RMEDEL\nSHORT := SELL\nCOVER := BUY\n";
    auto* chart = dynamic_cast<MultiChart*>(open("tabell.qxm", sheet));
    ASSERT_TRUE(chart) << testing::PrintToString(world.takeMessages());
    const auto columns = evaluateChartSheet(operators, chart->getSpec(), chart->getXScale()->dates());
    ASSERT_TRUE(columns);
    std::vector<std::pair<std::string, bool>> shown;  // the title, and whether it is a truth
    for (const ChartTableColumn& column : *columns)
        shown.emplace_back(column.title, std::holds_alternative<BoolVec>(column.values));
    // Sista comes first though the sheet declares no such title. The vectors follow in sheet
    // order, then the signals as truths.
    EXPECT_THAT(shown, ElementsAre(std::pair("Sista", false), std::pair("Medel", false),
                                   std::pair("Andra", false), std::pair("BUY", true), std::pair("SELL", true),
                                   std::pair("SHORT", true), std::pair("COVER", true)));
}

TEST_F(UserModel, AFaultySheetIsExplained) {
    // The third and fourth sheets lack BUY as well, yet the one message expected names SHORT or
    // COVER. The last sheet has its signals but declares no vector to draw.
    const struct {
        std::string sheet;
        const char* message;
    } cases[] = {
        {"", "Kunde inte öppna fil - "_1252},
        {signals + "R1 := MAV[CLOSE,\n", " i rad 5"},
        {"SELL := CLOSE < 90\nCOVER := CLOSE > 95\n", "SHORT måste definieras."_1252},
        {"SELL := CLOSE < 90\nSHORT := CLOSE > 95\n", "COVER måste definieras."_1252},
        {signals, "Inga aktiva grafer."},
    };
    for (const auto& [sheet, message] : cases) {
        EXPECT_FALSE(open("faulty.qxm", sheet));
        EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr(message))) << sheet;
    }
}

TEST_F(UserModel, NamesAreFoundInFoldersAndInTheModelList) {
    ParameterBlock list;
    list.kind(storedModelKind::modelList);
    list.setName("Methods");
    list.addBlock("First").setText("7", "seven");
    list.addBlock("Second").setText("Name", "stored");
    ASSERT_TRUE(list.saveModel());
    const std::string table = world.write(context.folders().table + "a.qxm", "");

    // Case is ignored in name and category. An empty category searches the whole list, while First
    // hides the Name kept in Second. ID-7 finds the key 7, but a plain 7 finds nothing. A full
    // path comes back as given, and an unknown file name gives an empty string.
    const std::string cases[][3] = {
        {"NAME", "second", "stored"}, {"Name", "", "stored"}, {"Name", "First", ""},        {"7", "", ""},
        {"ID-7", "", "seven"},        {"a.qxm", "", table},   {"/b/c.qxm", "", "/b/c.qxm"}, {"c.qxm", "", ""},
    };
    for (const auto& [name, category, found] : cases)
        EXPECT_EQ(resolveModelName(name, category), found) << name;

    // Written last because it takes precedence over the a.qxm in the table folder, which the cases
    // above expect to find.
    const std::string model = world.write(context.folders().models + "a.qxm", "");
    EXPECT_EQ(resolveModelName("a.qxm", ""), model);
}

}  // namespace
}  // namespace morvalen
