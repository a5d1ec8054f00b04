// Where charts lie on the pages, and printing the open charts.
#include <gmock/gmock.h>

#include "app/charts/axes/XScale.h"
#include "app/dialogs/print/PrintDialog.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/workspace/ChartPrinting.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

// Left, top, width and height in one array, so that a failed comparison prints all four numbers.
std::array<int, 4> corners(const VRectangle& box) {
    return {box.left, box.top, box.width(), box.height()};
}

TEST(ChartPages, AreLaidOutFromThePageAndTheLetterHeight) {
    // The margins are 4 percent of the page: 96 of 2400 and 136 of 3400. The usable width is 2400
    // - 2 * 96 = 2208. The usable height is 3400 - 2 * 136 = 3128 less 150, five letter heights of
    // 30.
    const ChartPage page = chartPage({2400, 3400}, 30, true);
    EXPECT_EQ(page.sideMargin, 96);
    EXPECT_EQ(page.topMargin, 136);
    EXPECT_EQ(page.usableWidth, 2208);
    EXPECT_EQ(page.usableHeight, 2978);
    EXPECT_EQ(page.footerTop, 3189);
    EXPECT_EQ(corners(page.header()), (std::array{96, 60, 2208, 60}));

    // Two columns share the width less a gap of 15: (2208 - 15) / 2 = 1096, rounded down. Two rows
    // share the height and give up a line each: 2978 / 2 - 30 = 1459.
    const ChartGrid grid = chartGrid(page, 2, 2);
    EXPECT_EQ(grid.cellWidth, 1096);
    EXPECT_EQ(grid.cellHeight, 1459);
    // Cells are counted from 0 along the rows, so with two columns cell 2 begins the second row
    // and cell 1 ends the first.
    EXPECT_EQ(corners(grid.cell(page, 2)), (std::array{96, 1700, 1096, 1459}));
    EXPECT_EQ(corners(grid.cell(page, 1)), (std::array{96 + 1096 + 15, 196, 1096, 1459}));
    EXPECT_EQ(chartGrid(page, 3, 1).cellHeight, 2948);  // one row gives up a line

    const ChartPage bare = chartPage({2400, 3400}, 30, false);
    EXPECT_EQ(bare.sideMargin, 0);
    EXPECT_EQ(bare.header().top, 60);

    // A chart at the corner of the frame's client
    EXPECT_EQ(screenPlace(page, {1000, 800}, VRectangle::fromSize(0, 0, 500, 400)).topLeft(),
              (VLocation{96, 181}));
}

TEST(ChartPages, BarsAreWidenedToShowTheScreensIntervalOrThreefold) {
    // Without the screen's interval a bar of 6 becomes three times as wide, 18. With it, the
    // factor is the ratio of the widths, 1096 / 548 = 2, which gives 12.
    EXPECT_EQ(static_cast<int>(6 * barFactor(false, 1096, 548)), 18);
    EXPECT_EQ(static_cast<int>(6 * barFactor(true, 1096, 548)), 12);
}

class PrintingCharts : public testing::Test, protected test::Desk {
protected:
    PrintingCharts() {
        // The source outlives the fixture and refers to its printer, so the destructor must take
        // it back.
        setPrinterSource([this]() -> WinPrinter& { return printer; });
        bag.services.scriptRunning = [this] { return scripted; };
    }
    ~PrintingCharts() override { setPrinterSource({}); }

    WinPrinter printer{context.ini()};
    // While a script runs, printing starts without the dialog. The lambda reads this at each call,
    // so a test can change it after construction.
    bool scripted = true;
    test::User user;
};

TEST_F(PrintingCharts, AGridTakesAsManyPagesAsItNeedsAndTheBarsComeBack) {
    for (int chart = 0; chart < 5; ++chart)
        ASSERT_TRUE(bag.openModel());
    const int width = charts()[0]->getXScale()->barWidth();
    printer.setColumns(2);
    printer.setRows(2);
    printer.setHeaderText("Veckans diagram");
    bag.printCharts();
    // Five charts at four to a page need two pages. The argument is the number of the print job,
    // counted from 1.
    EXPECT_EQ(world.printedPages(1), 2);
    // Bars are widened for the paper only and must have their screen width again afterwards.
    EXPECT_EQ(charts()[0]->getXScale()->barWidth(), width);
    EXPECT_FALSE(bag.isPrintingCharts());

    printer.setTile(false);
    bag.printCharts();
    EXPECT_EQ(world.printedPages(2), 1);
}

TEST_F(PrintingCharts, TheDialogChoosesAndACancelPrintsNothing) {
    scripted = false;
    ASSERT_TRUE(bag.openModel());
    ASSERT_TRUE(bag.openModel(ModelName{}, {.item = "BETA"}));
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, cancelId); });
    bag.printCharts();
    // The cancelled dialog started no job, so the print below is still job 1.
    EXPECT_EQ(world.printedPages(1), 0);

    user.whenDialog([&](VDialog& dialog) {
        user.click(dialog, PrintDialog::Id::Tile);
        user.choose(dialog, PrintDialog::Id::Columns, "1");
        user.choose(dialog, PrintDialog::Id::Rows, "1");
        user.click(dialog, PrintDialog::Id::Print);
    });
    bag.printCharts();
    EXPECT_EQ(world.printedPages(1), 2);
}

}  // namespace
}  // namespace morvalen
