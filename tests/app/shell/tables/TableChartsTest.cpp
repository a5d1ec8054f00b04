/*
 * Covers the ties between tables and charts in the running shell: a chart opened for a table's
 * item, a table that a workspace brings back, and the help of a chart's model table. The first
 * test searches the chart's specification for the linked item's code, the second compares a table
 * before and after a reload, and the third follows F1 from the table to the help window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/charts/window/MultiChart.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/TableHost.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/workspace/PresBag.h"
#include "platform/CodePage.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using enum Feedback;
using enum FunctionTextKind;

class TableCharts : public testing::Test, protected test::Shell {
protected:
    // Null when the active window is not a chart, which the tests assert against before using it.
    MultiChart* activeChart() const { return dynamic_cast<MultiChart*>(frame().activeChild()); }

    /// Whether a text anywhere in the chart's specification is `value`.
    static bool stores(MultiChart& chart, std::string_view value) { return holds(chart.getSpec(), value); }
    static bool holds(const ParameterBlock& block, std::string_view value) {
        // Searches nested blocks to any depth and stops at the first match. A node without text
        // gives an empty optional, which never equals the value, so such nodes need no test of
        // their own.
        return std::ranges::any_of(block, [&](const ParameterBlock::Node& node) {
            const ParameterBlock* inner = node.asBlock();
            return node.asText() == value || (inner && holds(*inner, value));
        });
    }
};

TEST_F(TableCharts, AnItemsChartTakesTheLinkedItemAsItsFurtherInstrument) {
    start();
    ASSERT_NE(tableHost(), nullptr);
    tableHost()->openChartForItem("BETA", "GAMMA", false, false);
    user.settle();
    MultiChart* chart = activeChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(chart->getTitle().find("Kursdiagram"), std::string::npos);
    EXPECT_FALSE(stores(*chart, "GAMMA"));  // it has no further instrument

    // A price chart that compares its object with another one.
    ASSERT_TRUE(createFunctionLibrary("Lib", Silent));
    ASSERT_TRUE(createModelFunction("Lib", "Jämför"_1252, false, Silent));
    ASSERT_TRUE(saveFunctionText(
        FunctionUse("Lib", "Jämför"_1252).handle(),
        "par(main, other : instrument) : realvector; begin return main.close - other.close; end;", Source,
        Silent));
    const auto comparing = createDefaultPresentation("Jämför"_1252, "Lib", Silent);
    ASSERT_TRUE(comparing);
    ASSERT_TRUE(XPresentationFile::instance().savePresentation(*comparing, "Modeller", "Kursdiagram"));
    tableHost()->openChartForItem("ALFA", "GAMMA", false, false);
    user.settle();
    chart = activeChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(stores(*chart, "GAMMA"));
}

TEST_F(TableCharts, AChartsOwnTableComesBackWithItsWorkspaceSortedByItsColumn) {
    start();
    auto* own = dynamic_cast<MatrixMdiView*>(frame().windowBag().openModel(
        ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.item = "BETA", .asTable = true}));
    ASSERT_NE(own, nullptr);
    user.settle();
    ASSERT_EQ(own->kind(), ChartModelTable);
    own->model()->sortByColumn(0, true);
    // Row count, first name and title are taken by value, since the load below does away with the
    // table they come from.
    const int rows = own->model()->rowCount();
    const std::string first(own->model()->matrix()->getRowName(0));
    const std::string title = own->getTitle();

    const std::string file = frame().context().folders().workspace + "Modelltabell.qxw";
    ASSERT_TRUE(frame().windowBag().saveWorkspace(file));
    // Nothing is closed beforehand, so the single table found afterwards shows that loading
    // replaced the open window instead of adding a second one.
    ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
    std::vector<MatrixMdiView*> tables;
    for (DocumentWindow* window : frame().documents())
        if (auto* restored = dynamic_cast<MatrixMdiView*>(window))
            tables.push_back(restored);
    ASSERT_EQ(tables.size(), 1U);
    MatrixMdiView& again = *tables.front();
    EXPECT_EQ(again.kind(), ChartModelTable);
    EXPECT_EQ(again.getTitle(), title);
    EXPECT_EQ(again.model()->rowCount(), rows);
    EXPECT_EQ(again.model()->sortColumn(), 0);
    EXPECT_EQ(again.model()->matrix()->getRowName(0), first);
    // The reload must also pass without any message to the user.
    EXPECT_TRUE(world.takeMessages().empty());
}

TEST_F(TableCharts, F1InAChartsModelTableShowsTheHelpOfItsModel) {
    start();
    auto* chart = dynamic_cast<MultiChart*>(frame().windowBag().openModel(
        ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.item = "ALFA"}));
    ASSERT_NE(chart, nullptr);
    MatrixMdiView* table = chart->modelTable().openTable(nullptr, false, false);
    ASSERT_NE(table, nullptr);
    user.settle();
    EXPECT_EQ(table->helpContext(), chart->helpContext());
    // The key goes to the window with the focus, so the table has to take it first; otherwise the
    // test would not show that the table itself answers F1.
    table->takeFocus();
    user.press(Key::F1);
    user.settle();
    // The help opens as a tool dialog, not as a document, so it is looked for there.
    const auto viewers = frame().toolDialogs();
    ASSERT_EQ(viewers.size(), 1U);
    EXPECT_EQ(viewers.front()->getTitle(), "Hjälp - Korsande medelvärden"_1252);
}

}  // namespace
}  // namespace morvalen
