/*
 * Works with tables of a model in the running shell, both sheets over a list and the table tied to
 * a chart. The sheets are sorted, summed, copied, exported and reloaded through simulated clicks,
 * keys and menus, with openSheet as the common start. The later tests cover the tie to the chart:
 * the table follows the cross-hair, passes the period on, and closes with its chart unless it was
 * opened as an independent one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/charts/axes/XScale.h"
#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/MultiChart.h"
#include "app/matrices/sheets/ChartTable.h"
#include "app/matrices/view/MatrixSubView.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "platform/CodePage.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class FrameTables : public testing::Test, protected test::Shell {
protected:
    /// "Korsande medelvärden" over the list, as the analyst panel opens it as a table.
    MatrixMdiView* openSheet() {
        // The list is held by the fixture because its address is handed to the window, which
        // outlives this call. The result is null if the window opened is no table.
        list = Portfolio(listPath());
        DocumentWindow* window =
            frame().windowBag().openModel(ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"},
                                          {.mode = OpenMode::OneTable, .list = &list, .asTable = true});
        return dynamic_cast<MatrixMdiView*>(window);
    }

    VLocation headerPoint(MatrixTableView& view, int column) {
        // cellRect counts from the view's corner, the header pane from the right edge of the row
        // headers, so their width is taken off: a centre at 150 with row headers 60 wide becomes
        // 90. The y is the middle of the header.
        const VRectangle box = view.cellRect(0, column);
        return {box.centre().x - view.rowHeaderWidth(), view.columnHeaderHeight() / 2};
    }

    void picture(VWindow& window, const char* name) {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            user.savePicture(window, std::string(folder) + "/" + name);
    }

    Portfolio list;
};

TEST_F(FrameTables, AModelSheetSortsSumsCopiesAndComesBackWithItsWorkspace) {
    start();
    MatrixMdiView* table = openSheet();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->kind(), 4);
    MatrixTableModel& model = *table->model();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_THAT(table->getTitle(), StartsWith("Korsande medelvärden Objektlista: TRE.qxs"_1252));
    // The model's own series, which its function computes, have values too.
    const int shortAverage = model.findColumnByTitle("Kort medelvärde"_1252);
    ASSERT_GE(shortAverage, 0);
    EXPECT_NE(model.getCellText(0, shortAverage), "");

    MatrixTableView& view = *table->view();
    // The first click sorts on the column, the second turns the order round, hence descending
    // below.
    user.click(*view.columnHeaderPane(), headerPoint(view, 0));
    user.click(*view.columnHeaderPane(), headerPoint(view, 0));
    EXPECT_EQ(model.sortColumn(), 0);
    EXPECT_TRUE(model.sortDescending());
    // The corner sorts on the names, the other way at a second double click.
    user.doubleClick(view, {5, 5});
    user.doubleClick(view, {5, 5});
    // Column -1 stands for sorting on the names. GAMMA in the first row and ALFA in the last show
    // that the order is descending.
    EXPECT_EQ(model.sortColumn(), -1);
    EXPECT_THAT(std::vector({model.getRowCode(0), model.getRowCode(2)}), ElementsAre("GAMMA", "ALFA"));

    user.whenContextMenu([&] { user.chooseMenu("Visa/Kolumnsumma"); });
    user.click(*view.cellPane(), {5, 5}, test::Button::Right);
    // Three items and the sum make four rows. The sum stays in row 3 although the names are sorted
    // in descending order.
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.matrix()->getRowName(3), "Summa");
    picture(frame(), "sheet.png");

    table->activate();
    user.press(Key::Ctrl | 'C');
    // A copied table starts with its title line: the corner title, a tab, then the first column's
    // title.
    EXPECT_THAT(clipboard::text(), StartsWith("Objekt\t" + std::string(model.matrix()->getColumnTitle(0))));

    const std::string file = frame().context().folders().workspace + "Tabell.qxw";
    ASSERT_TRUE(frame().windowBag().saveWorkspace(file));
    ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
    std::vector<MatrixMdiView*> tables;
    for (DocumentWindow* window : frame().documents())
        if (auto* restored = dynamic_cast<MatrixMdiView*>(window))
            tables.push_back(restored);
    ASSERT_EQ(tables.size(), 1U);
    MatrixTableModel& again = *tables.front()->model();
    // The name sort and its direction must both return, and the sum row must be last again rather
    // than sorted among the items.
    EXPECT_EQ(again.sortColumn(), -1);
    EXPECT_TRUE(again.sortDescending());
    EXPECT_EQ(again.getRowCode(0), "GAMMA");
    EXPECT_EQ(again.matrix()->getRowName(3), "Summa");
}

// The presentation editor's Test runs a presentation that workspaces leave out, also as a table.
TEST_F(FrameTables, ATableOfAPresentationRunOnlyToBeTriedStaysOutOfTheWorkspace) {
    start();
    const auto presentation =
        XPresentationFile::instance().loadPresentation("Handelsmodeller", "Korsande medelvärden"_1252);
    ASSERT_TRUE(presentation);
    const WindowStorage& tables = frame().windowBag().windowKinds[WindowKind::SignalTable];
    // The same presentation is run both ways. The second pass is the control: it shows that the
    // missing block in the first comes from the keep flag and not from the kind of table.
    for (const bool keep : {false, true}) {
        auto* table = dynamic_cast<MatrixMdiView*>(
            runPresentation(*presentation, {.mode = OpenMode::OneTable}, false, keep));
        ASSERT_NE(table, nullptr) << keep;
        EXPECT_EQ(tables.save(*table).has_value(), keep);
    }
}

TEST_F(FrameTables, CopyTakesTheChosenRowsAndSaveAsTheWholeTableUnlessRowsAreMarked) {
    start();
    // The first field of each line: the corner title, then the row names.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> names;
        std::size_t at = 0;
        // "Objekt\tA\nALFA\t1\n" gives Objekt and ALFA. After a final line break the position
        // equals the size, so no empty name is added; a last line without a break is taken too.
        while (at < text.size()) {
            names.push_back(text.substr(at, text.find('\t', at) - at));
            const std::size_t end = text.find('\n', at);
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return names;
    };
    const auto copy = [&] {
        user.chooseMenu("Redigera/Kopiera");
        return clipboard::text();
    };
    const auto saveAs = [&] {
        // The file name is given before the menu is chosen, because the export asks for it while
        // the menu command runs.
        user.answerFile(world.path("tabell.txt"));
        user.chooseMenu("Arkiv/Exportera till fil.../Tabellmarkering till text");
        return world.read("tabell.txt");
    };
    enum class Choice { CurrentRow, TwoMarked, CurrentSumLine };
    // The counts include the title line. A current row gives 1 + 1 = 2 when copied but 1 + 3 = 4
    // when exported, as the export ignores it; two marked rows give 3 either way. Copying on the
    // sum line takes the whole table with its sum: 1 + 4 = 5.
    const struct {
        const char* how;
        std::function<std::string()> take;
        Choice choice;
        int lines;  // the titles, then the rows written
    } cases[] = {
        {"copy of the current row", copy, Choice::CurrentRow, 2},
        {"copy of two marked rows", copy, Choice::TwoMarked, 3},
        {"copy on a sum line", copy, Choice::CurrentSumLine, 5},
        {"save as with a current row", saveAs, Choice::CurrentRow, 4},
        {"save as of two marked rows", saveAs, Choice::TwoMarked, 3},
    };
    for (const auto& [how, take, choice, count] : cases) {
        // Each case opens its sheet anew, so neither marks nor the sum line of an earlier case
        // count in a later one. Activating it makes the menu commands apply to it.
        MatrixMdiView* table = openSheet();
        ASSERT_NE(table, nullptr);
        table->activate();
        MatrixTableView& view = *table->view();
        // Turns a cell's centre from the view's coordinates into the cell pane's, which begins to
        // the right of the row headers and below the column headers.
        const auto inCells = [&](int row) {
            const VLocation centre = view.cellRect(row, 0).centre();
            return VLocation{centre.x - view.rowHeaderWidth(), centre.y - view.columnHeaderHeight()};
        };
        if (choice == Choice::CurrentSumLine) {
            user.whenContextMenu([&] { user.chooseMenu("Visa/Kolumnsumma"); });
            user.click(*view.cellPane(), {5, 5}, test::Button::Right);
            ASSERT_EQ(table->model()->rowCount(), 4);
        }
        if (choice == Choice::TwoMarked)
            user.drag(*view.cellPane(), inCells(1), inCells(2));
        else
            user.click(*view.cellPane(), inCells(choice == Choice::CurrentRow ? 2 : 3));
        const std::vector<std::string> written = lines(take());
        ASSERT_EQ(std::ssize(written), count) << how;
        // Only the copy of the current row writes two lines, and the second must name row 2, the
        // one clicked, not simply the first row.
        if (count == 2) {
            EXPECT_EQ(written[1], table->model()->matrix()->getRowName(2)) << how;
        }
    }
}

TEST_F(FrameTables, AChartsModelTableOpensOnceAndFollowsTheCrossHair) {
    start();
    auto* chart = dynamic_cast<MultiChart*>(frame().windowBag().openModel(
        ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.item = "ALFA"}));
    ASSERT_NE(chart, nullptr);
    ASSERT_GT(chart->modelTable().getVectorCount(), 0);
    MatrixMdiView* table = chart->modelTable().openTable(nullptr, false, false);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(chart->modelTable().openTable(nullptr, false, false), nullptr);  // tied once
    const TimeVec& axis = chart->getXScale()->dates();
    EXPECT_EQ(table->model()->rowCount(), axis.length());
    EXPECT_THAT(table->getTitle(), StartsWith("Modelltabell: "));
    EXPECT_EQ(table->view()->cornerTitle(), "Tid");
    EXPECT_EQ(table->model()->getRowCode(0), "");  // the newest date first
    // The rows run against the axis: row 0 holds the date at the axis's last index.
    EXPECT_EQ(table->model()->matrix()->getRowName(0), axis.at(axis.lastIndex()).formatDate());
    // More rows than fit must exist, or the next check would prove nothing: any cell would be in
    // view. False there means that row 0 was already visible and nothing had to be scrolled.
    EXPECT_GT(table->model()->rowCount(), table->view()->visibleRowCount());
    EXPECT_FALSE(table->view()->makeCellVisible(0, 0));  // it opens on that date

    // The table is given an x position and not a date, so the date at index 10 is turned into one
    // first.
    const int x = chart->getXScale()->timeToX(axis.at(10));
    chart->followCrossHairInTable(x);
    EXPECT_EQ(table->model()->matrix()->getRowName(table->view()->selectedRow()), axis.at(10).formatDate());

    // The cross-hair takes the table to the date where the button is let go.
    const auto selectedDate = [&] {
        return table->model()->matrix()->getRowName(table->view()->selectedRow());
    };
    const XScale& bars = *chart->getXScale();
    const VRectangle& pane = chart->firstPane()->bounds();
    const int middle = (pane.top + pane.bottom) / 2;
    // The chart comes to the front before the drag, so that the mouse reaches it and not the table
    // opened over it.
    chart->bringToTop();
    chart->chooseTool(ToolId::CrossHair);
    // The drag runs from 20 to 5 bars before the last visible one. The expected date is that of
    // the end point, so a table left at the starting point would fail.
    user.drag(*chart, {bars.positionOf(bars.lastVisible() - 20), middle},
              {bars.positionOf(bars.lastVisible() - 5), middle});
    EXPECT_EQ(selectedDate(), bars.timeAt(bars.lastVisible() - 5).formatDate());
    chart->chooseTool(ToolId::Select);

    ParameterBlock state;
    chart->save(state);
    EXPECT_TRUE(state.block("MSheet"));
    // Taken before the chart closes: the plain pointer may not be used afterwards, while this one
    // tells whether the window still exists.
    const WindowPointer<MatrixMdiView> tied(table);
    VView::closeView(chart);
    user.settle();
    EXPECT_FALSE(tied);  // closed with its chart

    // A table of its own stays when its chart goes, and forgets it.
    auto* own = dynamic_cast<MatrixMdiView*>(frame().windowBag().openModel(
        ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.item = "BETA", .asTable = true}));
    ASSERT_NE(own, nullptr);
    user.settle();
    auto* model = dynamic_cast<MultiChartMTM*>(own->model());
    ASSERT_NE(model, nullptr);
    // Opened directly as a table, the model never had a chart window, so its link holds the item's
    // code alone.
    EXPECT_FALSE(model->link.chart);
    EXPECT_EQ(model->link.itemCode, "BETA");
}

TEST_F(FrameTables, AChartsModelTableGivesThePeriodButtonsToItsChart) {
    start();
    const auto openChart = [&] {
        auto* chart = dynamic_cast<MultiChart*>(frame().windowBag().openModel(
            ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.item = "ALFA"}));
        EXPECT_NE(chart, nullptr);
        return chart;
    };
    // Looks the charts up in the frame at each call. After the change of period the test takes the
    // chart from here instead of relying on the pointer it had before.
    const auto charts = [&] {
        std::vector<MultiChart*> found;
        for (const auto& window : frame().documents())
            if (auto* chart = dynamic_cast<MultiChart*>(window.get()))
                found.push_back(chart);
        return found;
    };
    MultiChart* chart = openChart();
    ASSERT_NE(chart, nullptr);
    MatrixMdiView* table = chart->modelTable().openTable(nullptr, false, false);
    ASSERT_NE(table, nullptr);
    table->activate();
    // The table is the active window, yet it offers a period, because the change is passed on to
    // its chart. The test reads the new period from the chart's specification.
    EXPECT_TRUE(table->hasPeriod());
    frame().setChartPeriod(ChartPeriod::Week, ChartScope::Active);
    user.settle();
    ASSERT_EQ(charts().size(), 1U);
    EXPECT_EQ(chartPeriodOf(charts().front()->getSpec()), ChartPeriod::Week);

    // A table whose chart has closed takes nothing.
    chart = charts().front();
    // With true as the last argument the table is independent: it outlives its chart, where the
    // tied one in the test before closes with it.
    table = chart->modelTable().openTable(nullptr, false, true);
    ASSERT_NE(table, nullptr);
    const WindowPointer<MatrixMdiView> independent(table);
    VView::closeView(chart);
    user.settle();
    ASSERT_TRUE(independent);
    // With its chart gone there is nothing left to pass a period to, so the table no longer offers
    // one.
    EXPECT_FALSE(independent->hasPeriod());
}

}  // namespace
}  // namespace morvalen
