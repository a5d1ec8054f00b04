// The chart print dialog with its preview, and the table print dialog.
#include <gmock/gmock.h>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/print/PrintDialog.h"
#include "app/dialogs/print/PrintMatrixDialog.h"
#include "app/dialogs/print/WinPrinter.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = PrintDialog::Id;
using testing::ElementsAre;

// In an area of 200 by 100, landscape (2) leaves a tenth of the width at the sides and a quarter
// of the height above and below. Otherwise the two fractions change places: 50 at the sides and 10
// above and below.
TEST(PagePreview, APageIsWideInLandscapeAndTallOtherwise) {
    const VRectangle landscape = previewPage({200, 100}, 2);
    EXPECT_EQ((std::array{landscape.left, landscape.top, landscape.right, landscape.bottom}),
              (std::array{20, 25, 180, 75}));
    const VRectangle portrait = previewPage({200, 100}, 1);
    EXPECT_EQ((std::array{portrait.left, portrait.top, portrait.right, portrait.bottom}),
              (std::array{50, 10, 150, 90}));
}

TEST(PagePreview, PagesFollowTheChosenChartsAndTheGrid) {
    // A 2 by 2 grid holds four charts, so 7 and 8 take two pages and 9 takes three. With no chart
    // chosen that grid still gives 1, while a grid of one cell gives 0. Without tiling the answer
    // is one page, even for nine charts.
    const struct {
        int selected, columns, rows;
        bool tile;
        int pages;
    } cases[] = {{7, 2, 2, true, 2}, {8, 2, 2, true, 2}, {9, 2, 2, true, 3},
                 {0, 2, 2, true, 1}, {0, 1, 1, true, 0}, {9, 1, 1, false, 1}};
    for (const auto& [selected, columns, rows, tile, pages] : cases)
        EXPECT_EQ(chartPageCount(selected, columns, rows, tile), pages)
            << selected << " on " << columns << "x" << rows;
}

// Three chart windows in a frame, the second of them minimised. The dialog works on the list of
// windows itself: printing reduces it to the chosen ones, and cancelling must leave it as it was.
class ChartPrintDialog : public testing::Test {
protected:
    ChartPrintDialog() {
        frame.show();
        for (const char* title : {"Alfa", "Beta", "Gamma"})
            windows.push_back(new VMdiView(VFrame(0, 0, 200, 150), frame, 0, title));
        windows[1]->show();
        // Beta is shown first and then minimised, so it is left out of the screen layout but still
        // offered for the grid.
        static_cast<VMdiView*>(windows[1])->minimize();
    }

    [[nodiscard]] int run() { return printer.runPrintDialog(windows); }

    test::App app;
    DocumentFrame frame;
    WinPrinter printer{app.context.ini()};
    std::vector<VView*> windows;
    test::User user;
};

TEST_F(ChartPrintDialog, TheScreenLayoutListsNoMinimisedWindowAndTheGridComesBack) {
    // The grid of 3 by 2 is set while tiling is off. The dialog hides these numbers in the screen
    // layout and must bring them back when Tile is ticked.
    printer.setTile(false);
    printer.setColumns(3);
    printer.setRows(2);
    const std::vector<VView*> before = windows;
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Utskrift");
        EXPECT_EQ(user.textOf(dialog, Id::Printer), "PDF");
        EXPECT_THAT(user.itemsOf(dialog, Id::Windows), ElementsAre("Alfa", "Gamma"));
        EXPECT_TRUE(user.itemsOf(dialog, Id::Columns).empty());
        EXPECT_FALSE(user.isEnabled(dialog, Id::Rows));
        EXPECT_EQ(user.textOf(dialog, Id::Pages), "1");
        EXPECT_EQ(user.textOf(dialog, Id::Selected), "2");
        user.savePicture(dialog, app.world.path("screen-layout.png"));

        user.click(dialog, Id::Tile);
        EXPECT_THAT(user.itemsOf(dialog, Id::Windows), ElementsAre("Alfa", "Beta", "Gamma"));
        EXPECT_EQ(user.textOf(dialog, Id::Columns), "3");
        EXPECT_EQ(user.textOf(dialog, Id::Rows), "2");
        user.click(dialog, cancelId);
    });
    // Tile was ticked before Cancel, so an unticked setting afterwards shows that the dialog works
    // on a copy.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(windows, before);
    EXPECT_FALSE(printer.getTile());
    EXPECT_FALSE(printer.isChanged());
}

TEST_F(ChartPrintDialog, PrintingAppliesTheLayoutAndKeepsTheChosenWindows) {
    user.whenDialog([&](VDialog& dialog) {
        // Three charts on two columns and one row take two pages. Ctrl and a click then removes
        // Beta, and the remaining two fit on one.
        user.choose(dialog, Id::Columns, "2");
        EXPECT_EQ(user.textOf(dialog, Id::Pages), "2");
        user.choose(dialog, Id::Windows, "Beta", Key::Ctrl);
        EXPECT_EQ(user.textOf(dialog, Id::Pages), "1");
        user.enter(dialog, Id::Comment, "Veckans diagram");
        user.savePicture(dialog, app.world.path("grid.png"));
        user.click(dialog, Id::Print);
    });
    EXPECT_EQ(run(), 1);
    // The list is compared with its own elements, so this line checks that two are left; the title
    // on the next line shows that Gamma has moved up to index 1.
    EXPECT_THAT(windows, ElementsAre(windows[0], windows[1]));
    EXPECT_EQ(windows[1]->getTitle(), "Gamma");
    EXPECT_EQ(printer.getColumns(), 2);
    EXPECT_EQ(printer.getHeaderText(), "Veckans diagram");
    EXPECT_EQ(app.context.ini().getString("MatrixPrintSettings", "DiaCols"), "2");
    EXPECT_EQ(app.context.ini().getString("Windows", "Device"), "PDF,PDF,,");
    // The settings were already written to the file by Print, so nothing is left to save.
    EXPECT_FALSE(printer.isChanged());
}

TEST_F(ChartPrintDialog, WithNoChartChosenThereIsNothingToPrint) {
    user.whenDialog([&](VDialog& dialog) {
        // All three start out selected, and a click with Ctrl takes them away one by one. The grid
        // is the default of one cell, for which no chart means 0 pages.
        for (const char* title : {"Alfa", "Beta", "Gamma"})
            user.choose(dialog, Id::Windows, title, Key::Ctrl);
        EXPECT_EQ(user.textOf(dialog, Id::Selected), "0");
        EXPECT_FALSE(user.isEnabled(dialog, Id::Print));
        EXPECT_EQ(user.textOf(dialog, Id::Pages), "0");
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ChartPrintDialog, TheTableDialogGivesItsSettingsOnlyOnPrint) {
    using Field = PrintMatrixDialog::FontField;
    // The same control is used in both rounds: the first is cancelled and must leave size 8 and no
    // stored key, the second prints.
    const ControlId headerSize = PrintMatrixDialog::fontControl(TableFont::ColumnHeaders, Field::Size);
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, PrintMatrixDialog::Id::Comment), "Kurser");
        user.enter(dialog, headerSize, "99");
        user.click(dialog, PrintMatrixDialog::fontControl(TableFont::ColumnHeaders, Field::Usage));
        user.savePicture(dialog, app.world.path("table.png"));
        user.click(dialog, cancelId);
    });
    EXPECT_EQ(printer.showPrintMatrixDialog("Kurser"), 0);
    EXPECT_EQ(printer.tableSettings().fonts[0].size, 8);
    EXPECT_EQ(app.context.ini().getString("MatrixPrintSettings", "ColNameFontSize"), "");

    user.whenDialog([&](VDialog& dialog) {
        // 99 is above the largest size, so 72 is both applied and stored.
        user.enter(dialog, headerSize, "99");
        user.click(dialog, PrintMatrixDialog::fontControl(TableFont::ColumnHeaders, Field::Usage));
        user.click(dialog, PrintMatrixDialog::Id::Print);
    });
    EXPECT_NE(printer.showPrintMatrixDialog("Kurser"), 0);
    EXPECT_EQ(printer.tableSettings().fonts[0].size, 72);
    EXPECT_EQ(printer.tableSettings().fontFor(TableFont::ColumnHeaders).size, 72);
    EXPECT_EQ(app.context.ini().getString("MatrixPrintSettings", "ColNameFontSize"), "72");
}

}  // namespace
}  // namespace morvalen
