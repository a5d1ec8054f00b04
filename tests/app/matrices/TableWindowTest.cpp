/*
 * Drives a real table window through simulated mouse, keys, menus and dialogs, and checks what
 * reaches the view, the model and the saved blocks. The fixture registers a table kind, opens a
 * window of that kind in a frame and fills it with ten quotes. Mouse points must be given in the
 * coordinates of the pane that receives them, which the point helpers work out from the view's
 * cell rectangles. Menu and dialog answers are prepared before the action that opens them. The
 * chart test builds its own frame and windows and lets a recording host stand in for the program.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "QuoteTable.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/print/PrintMatrixDialog.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/matrices/lists/ListTables.h"
#include "app/matrices/options/OptionTables.h"
#include "app/matrices/quotes/QuoteTables.h"
#include "app/matrices/view/MatrixSubView.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/TableHost.h"
#include "database/session/QXDatabase.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int testKind = 2;

// Prices fall from 100 to 91 while counts rise from 0 to 9, so the two columns sort in opposite
// orders. The counts add up to 45, which the sum row test relies on.
std::vector<Quote> manyQuotes() {
    std::vector<Quote> quotes;
    const char* codes[] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
    for (int i = 0; i < 10; ++i)
        quotes.push_back({codes[i], static_cast<float>(100 - i), today, i});
    return quotes;
}

class TableWindow : public testing::Test {
protected:
    TableWindow() {
        // The kind has to be known before the window is made, because the window is given only its
        // number. The corner title set here also heads the copied text.
        registerTableKind({.number = testKind,
                           .cornerTitle = "Objekt",
                           .specialLines = SumRow | SumColumn,
                           .objectListItems = true});
        frame.setSize(900, 700);
        frame.show();
        window = new MatrixMdiView(frame, testKind, std::make_shared<QuoteTable>(manyQuotes()), "Kurser");
        window->setSize(600, 400);
        window->activate();
        // Adds to the flags the window already has, for the menu test, which expects the entries
        // for unlocking and saving.
        window->setFlags(window->flags() | MatrixMdiView::LockItem | MatrixMdiView::SaveItem);
        user.settle();
    }

    // Fetches the view anew on each call. Deleting rows and rebuilding replace it, so a reference
    // kept from before such a step must not be used after it.
    MatrixTableView& view() { return *window->view(); }
    MatrixTableModel& model() { return *window->model(); }

    /// The middle of a cell, in the cell pane.
    VLocation cellPoint(int row, int column) {
        // The rectangle is measured in the whole view, headers included. The pane starts below and
        // to the right of them, so their sizes are taken off.
        const VRectangle box = view().cellRect(row, column);
        return {box.centre().x - view().rowHeaderWidth(), box.centre().y - view().columnHeaderHeight()};
    }
    VLocation headerPoint(int column) {
        // The cells of row 0 give the horizontal place. The header pane begins at the top of the
        // view, so the height needs no shift.
        const VRectangle box = view().cellRect(0, column);
        return {box.centre().x - view().rowHeaderWidth(), view().columnHeaderHeight() / 2};
    }

    std::vector<int> marked() {
        std::vector<int> rows;
        for (int row = 0; row < model().rowCount(); ++row)
            if (view().isRowMarked(row))
                rows.push_back(row);
        return rows;
    }

    test::App app;
    test::User user;
    DocumentFrame frame;
    // Follows the window without keeping it open: it turns empty when the window closes, which the
    // printing test checks.
    WindowPointer<MatrixMdiView> window;
};

TEST_F(TableWindow, ADragMarksTheRowsItPassesAndCopyTakesThem) {
    VWindow& cells = *view().cellPane();
    user.pressMouse(cells, cellPoint(2, 0));
    user.moveMouse(cells, cellPoint(6, 0), Key::LeftButton);
    EXPECT_THAT(marked(), ElementsAre(2, 3, 4, 5, 6));
    // Going back from row 6 to row 4 unmarks rows 5 and 6. The marks span from the pressed row to
    // the pointer and do not merely grow.
    user.moveMouse(cells, cellPoint(4, 0), Key::LeftButton);
    user.releaseMouse(cells, cellPoint(4, 0));
    EXPECT_THAT(marked(), ElementsAre(2, 3, 4));

    user.press(Key::Ctrl | 'C');
    window->edit(EditCommand::Copy);
    const std::string copied = clipboard::text();
    EXPECT_THAT(copied, testing::StartsWith("Objekt\tSista kurs\tDatum\tAntal\tNamn\r\nA2\t98\t"));
    EXPECT_THAT(copied, testing::EndsWith("A4\t96\t" + today.formatDate() + "\t4\tA4 AB\r\n"));

    // A click marks nothing.
    user.click(cells, cellPoint(7, 1));
    EXPECT_THAT(marked(), ElementsAre());
    EXPECT_EQ(view().selectedRow(), 7);
    window->edit(EditCommand::Copy);  // no marks: the current row
    EXPECT_THAT(clipboard::text(), testing::EndsWith("\r\nA7\t93\t" + today.formatDate() + "\t7\tA7 AB\r\n"));
    // Two line ends, one for the heading and one for the single row.
    EXPECT_EQ(std::ranges::count(clipboard::text(), '\n'), 2);
}

TEST_F(TableWindow, AllMarkedOrInvertedRowsGiveEachCodeOnce) {
    user.click(*view().cellPane(), cellPoint(3, 0));
    view().markAllRows();
    EXPECT_THAT(view().collectMarkedCodes(),
                ElementsAre("A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"));
    view().invertMarks();  // none marked: the current row alone
    EXPECT_THAT(view().collectMarkedCodes(), ElementsAre("A3"));
    // With no marks left, inverting marks all ten rows again.
    view().invertMarks();
    EXPECT_EQ(view().collectMarkedCodes().size(), 10U);
}

TEST_F(TableWindow, TheCornersTitleKeepsItsPlaceWhenTheArrowOfTheNameSortComes) {
    // The title is white on the header's face; the arrow stands to its right.
    const auto titleStart = [&] {
        // Walks along the middle of the corner from the left and returns the first white pixel, or
        // -1 if there is none.
        for (int x = 0; x < view().rowHeaderWidth(); ++x)
            if (user.pixel(view(), {x, view().columnHeaderHeight() / 2}) == colours::White)
                return x;
        return -1;
    };
    // Sorts by a price column first, so that the corner is drawn without the arrow for comparison.
    model().sortByColumn(0, false);
    view().invalidate();
    const int unsorted = titleStart();
    // Without this check a title that is not found in either drawing would pass, since -1 equals
    // -1.
    ASSERT_GE(unsorted, 0);
    view().sortByColumnClick(nameColumn);
    view().invalidate();
    EXPECT_EQ(titleStart(), unsorted);
}

TEST_F(TableWindow, HeaderClicksSortAndADraggedHeaderMovesItsColumn) {
    user.click(*view().cellPane(), cellPoint(1, 0));
    VWindow& headers = *view().columnHeaderPane();
    // Three clicks on one header give ascending, descending and ascending again.
    for (const bool descending : {false, true, false}) {
        user.click(headers, headerPoint(2));
        EXPECT_EQ(model().sortColumn(), 2);
        EXPECT_EQ(model().sortDescending(), descending);
    }
    EXPECT_EQ(view().selectedColumn(), 2);  // the current cell went along
    EXPECT_EQ(model().getRowCode(0), "A0");
    // The count column lands in front and the sort key goes with it, from position 2 to 0.
    user.drag(headers, headerPoint(2), headerPoint(0));
    EXPECT_THAT(model().listColumnTitles(true), ElementsAre("Antal", "Sista kurs", "Datum", "Namn"));
    EXPECT_EQ(model().sortColumn(), 0);
}

TEST_F(TableWindow, ADraggedHeaderShowsAnOutlineAsWideAsItsColumn) {
    VWindow& headers = *view().columnHeaderPane();
    const int height = headers.getSize().height;
    // The dragged column is number 2 but the pointer stops over column 1. The outline is centred
    // on the pointer, so its sides stand half of column 2's width from it.
    const int halfWidth = view().cellRect(0, 2).width() / 2;
    const int x = headerPoint(1).x;
    // Counts the white pixels from top to bottom at one x. A count equal to the pane's height
    // means an unbroken vertical line.
    const auto whiteDown = [&](int column) {
        int count = 0;
        for (int y = 0; y < height; ++y)
            count += user.pixel(headers, {column, y}) == colours::White ? 1 : 0;
        return count;
    };
    // Neither place may be white all the way down before the drag, or the later check would prove
    // nothing about the outline.
    ASSERT_LT(whiteDown(x - halfWidth), height);
    ASSERT_LT(whiteDown(x + halfWidth), height);

    user.pressMouse(headers, headerPoint(2));
    // The button is still down here, and the outline is there only between the press and the
    // release.
    user.moveMouse(headers, {x, height / 2});
    EXPECT_EQ(whiteDown(x - halfWidth), height);
    EXPECT_EQ(whiteDown(x + halfWidth), height);
    EXPECT_EQ(user.pixel(headers, {x, 0}), colours::White);  // the top edge
    EXPECT_EQ(user.pixel(headers, {x, height - 1}), colours::White);
    user.releaseMouse(headers, {x, height / 2});
    EXPECT_LT(whiteDown(x - halfWidth), height);  // gone with the drop
}

TEST_F(TableWindow, ADoubleClickBesideTheLastColumnTogglesTheCaption) {
    VWindow& cells = *view().cellPane();
    const int last = model().columnCount() - 1;
    // A point 20 pixels right of the last column, at the height of row 2. The check below makes
    // sure that it still lies within the pane.
    const VLocation beside{view().cellRect(0, last).right - view().rowHeaderWidth() + 20, cellPoint(2, 0).y};
    ASSERT_LT(beside.x, cells.getSize().width);
    ASSERT_TRUE(window->hasCaption());
    user.doubleClick(cells, beside);
    EXPECT_FALSE(window->hasCaption());
    user.doubleClick(cells, beside);
    EXPECT_TRUE(window->hasCaption());
    user.doubleClick(cells, cellPoint(2, 0));  // a cell is no empty stretch
    EXPECT_TRUE(window->hasCaption());
}

TEST_F(TableWindow, KeysMoveDeleteAndOpenTheEditorOnEditableNumbers) {
    VWindow& cells = *view().cellPane();
    user.click(cells, cellPoint(1, 0));
    user.press(Key::PageUp);  // less than a page from the top
    EXPECT_EQ(view().selectedRow(), 1);
    user.press(Key::End);
    EXPECT_EQ(view().selectedRow(), 9);
    // Row 9 is current and last. After the deletion nine rows are left, and the current row moves
    // up to 8.
    user.press(Key::Delete);
    EXPECT_EQ(model().rowCount(), 9);
    EXPECT_EQ(view().selectedRow(), 8);
    VWindow& rebuilt = *view().cellPane();  // deleting made a new view

    user.type("5");
    EXPECT_EQ(view().cellEditor(), nullptr);  // the column is not editable
    // With this kind the price column accepts typing, so a digit now opens the editor.
    model().matrix()->setColumnKind(0, NumberColumn | boldColumnFlag);
    user.click(rebuilt, cellPoint(3, 0));
    user.type("5");
    ASSERT_NE(view().cellEditor(), nullptr);
    // The typed 5 only opens the editor, which begins with the old value of A3, 97. It is written
    // with a point, although the table shows numbers with a comma.
    EXPECT_EQ(view().cellEditor()->getText(), "97.00");
    // Five backspaces clear the five characters of "97.00"; then 42 is typed, and Enter closes the
    // editor and stores it.
    user.type("\b\b\b\b\b42\r");
    EXPECT_EQ(view().cellEditor(), nullptr);
    EXPECT_EQ(model().getCellText(3, 0), "42");
}

TEST_F(TableWindow, ANewFontSizeMeasuresEveryColumnAgain) {
    // The font and the menu choice are prepared first, because both the menu and the dialog appear
    // while the right click is being handled.
    const auto chooseFont = [&](const VFont& font) {
        user.answerFont(font);
        user.whenContextMenu([&] { user.chooseMenu("Font..."); });
        user.click(*view().cellPane(), cellPoint(0, 0), test::Button::Right);
    };
    std::vector<int> before;
    for (int position = 0; position < model().columnCount(); ++position)
        before.push_back(model().columnWidth(position));
    chooseFont(VFont("Arial", 20));
    // The model counts in tenths of a point, so a font of 20 points is stored as 200.
    ASSERT_EQ(model().fontSize(), 200);
    for (int position = 0; position < model().columnCount(); ++position)
        EXPECT_GT(model().columnWidth(position), before[static_cast<std::size_t>(position)]) << position;
    // The last column still has a rectangle after the new widths have been laid out.
    EXPECT_FALSE(view().cellRect(0, model().columnCount() - 1).isEmpty());
}

TEST_F(TableWindow, TheFontDialogAlsoChoosesTheColourOfTheText) {
    // With a colour the dialog returns that one. Without one it returns the colour it was opened
    // on.
    const auto chooseFont = [&](std::optional<Colour> colour) {
        user.answerFont(model().cellFont(), colour);
        user.whenContextMenu([&] { user.chooseMenu("Font..."); });
        user.click(*view().cellPane(), cellPoint(0, 0), test::Button::Right);
    };
    chooseFont(rgb(255, 0, 0));
    EXPECT_EQ(model().fontColour(), rgb(255, 0, 0));
    ParameterBlock saved;
    model().saveSettings(saved);
    // Red stands in the lowest byte of the stored number, so full red is saved as 255.
    EXPECT_EQ(saved.intOr("FontColour"), 255);
    chooseFont(std::nullopt);  // the dialog opened on red, and red was left
    EXPECT_EQ(model().fontColour(), rgb(255, 0, 0));
}

TEST_F(TableWindow, ARebuiltViewDrawsInTheTableFont) {
    struct Drawn : QuoteTable {
        using QuoteTable::QuoteTable;
        // Notes after each cell whether the port's font is bold, which tells what the view had set
        // up for the drawing.
        void drawCell(const CellContext& context, int row, int position) override {
            QuoteTable::drawCell(context, row, position);
            bold = context.port.font().isBold();
        }
        bool bold = false;
    };
    auto table = std::make_shared<Drawn>(manyQuotes());
    table->setTableFont({"Arial", 700}, 100, 0);
    auto* bold = new MatrixMdiView(frame, testKind, table, "Fet");
    bold->setSize(600, 400);
    // The window must really be drawn here, as the flag is set only while a cell is painted.
    user.settle();
    EXPECT_TRUE(table->bold);
    // As a new key list or hand editing rebuilds it.
    table->bold = false;
    // The flag was lowered just before, so only cells painted by the rebuilt view can raise it
    // again.
    bold->rebuildView();
    user.settle();
    EXPECT_TRUE(table->bold);
    VView::closeView(bold);
}

TEST_F(TableWindow, TheMenuAddsASumRowAndSavesTheWindowUnderALabel) {
    std::vector<std::string> labels;
    VPopupMenu menu;
    view().buildContextMenu(menu);
    for (const auto& entry : menu.entries())
        labels.push_back(entry->getText());
    EXPECT_THAT(labels, testing::IsSupersetOf({"&Visa", "Skapa objektlista...", "Lås upp"_1252, "Spara"}));

    // The slash leads through the submenu: "Visa" first, then the entry in it.
    user.whenContextMenu([&] { user.chooseMenu("Visa/Kolumnsumma"); });
    user.click(*view().cellPane(), cellPoint(0, 0), test::Button::Right);
    ASSERT_EQ(model().rowCount(), 11);
    EXPECT_EQ(model().matrix()->getRowName(10), "Summa");
    // The count column adds up as 0 + 1 + ... + 9 = 45. The sum stands in row 10, after the ten
    // items.
    EXPECT_EQ(model().getCellText(10, 2), "45");

    window->toggleLocked();  // now it follows the current item
    // The handler is set before the save, since the dialog waits for its answer inside that call.
    // Field 101 takes the label and 102 the prompt.
    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, 101, "Mina kurser");
        user.enter(dialog, 102, "Att titta på");
        user.clickButton(dialog, "OK");
    });
    window->saveToMenu();
    const ParameterBlock* entry = app.context.tablesBlock().block("Mina kurser");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->textOr("PROMPT"), "Att titta på");
    EXPECT_EQ(entry->intOr("TYPE"), testKind);
    // The entry names the file relative to the matrix folder, so the two are joined before it is
    // read.
    const std::string file = path::join(app.context.folders().matrix, entry->textOr("FILE"));
    ParameterBlock saved;
    ASSERT_TRUE(saved.readFile(file));
    // Written for a window that has been unlocked and follows the current item.
    EXPECT_EQ(saved.intOr("fLCS"), -1);
    EXPECT_EQ(saved.textOr("LABEL"), "Mina kurser");

    // The same label again reuses the file; a table list that names a file elsewhere does not get it.
    user.whenDialog([&](VDialog& dialog) { user.clickButton(dialog, "OK"); });
    window->saveToMenu();
    // Saving under a known label replaces its entry instead of adding a second one.
    EXPECT_EQ(app.context.tablesBlock().count(), 1);
    EXPECT_EQ(path::join(app.context.folders().matrix, entry->textOr("FILE")), file);
    // The entry is now made to point at a file outside the matrix folder. Saving must leave that
    // file as it is and choose a name inside the folder for the entry.
    const std::string outside = app.world.write("elsewhere.txt", "keep");
    app.context.tablesBlock().block("Mina kurser")->setText("FILE", outside);
    user.whenDialog([&](VDialog& dialog) { user.clickButton(dialog, "OK"); });
    window->saveToMenu();
    EXPECT_EQ(app.world.read("elsewhere.txt"), "keep");
    // Both steps count: the joined path is made absolute first, so that a name that climbs out of
    // the folder would be noticed.
    EXPECT_TRUE(path::isInside(
        path::absolute(path::join(app.context.folders().matrix,
                                  app.context.tablesBlock().block("Mina kurser")->textOr("FILE"))),
        app.context.folders().matrix));
}

TEST_F(TableWindow, TheEmptyAreaRightOfTheLastColumnIsNoCell) {
    VWindow& cells = *view().cellPane();
    const VRectangle last = view().cellRect(3, view().columns().count() - 1);
    const VLocation beside{last.right + 10 - view().rowHeaderWidth(), cellPoint(3, 0).y};
    ASSERT_LT(beside.x, cells.getSize().width);
    user.click(cells, cellPoint(1, 0));
    // The drag ends on a cell in row 5, but where the press happened decides: it began beside the
    // columns, so no rows are marked on the way.
    user.drag(cells, beside, cellPoint(5, 0));
    EXPECT_THAT(marked(), ElementsAre()) << "a press beside the columns starts no marking";
    user.doubleClick(cells, beside);
    EXPECT_FALSE(window->hasCaption());
    user.doubleClick(cells, beside);
    EXPECT_TRUE(window->hasCaption());
}

TEST_F(TableWindow, APressBelowTheLastRowDragsTheWindow) {
    VWindow& cells = *view().cellPane();
    const VRectangle last = view().cellRect(view().rows().count() - 1, 0);
    // Ten pixels below the last row, with the header height taken off to get the pane's own
    // coordinates.
    const VLocation below{cellPoint(0, 0).x, last.bottom + 10 - view().columnHeaderHeight()};
    ASSERT_LT(below.y, cells.getSize().height);
    // Makes row 1 current, so that the last check can show that the press below the rows did not
    // move it.
    user.click(cells, cellPoint(1, 0));
    const VLocation before = window->getBounds().topLeft();
    user.drag(cells, below, {below.x + 30, below.y + 20});
    // The window moves by just the distance of the drag, 30 to the right and 20 down.
    EXPECT_EQ(window->getBounds().topLeft(), VLocation(before.x + 30, before.y + 20));
    EXPECT_EQ(view().selectedRow(), 1);
}

TEST_F(TableWindow, ItsCaptionShowsTheTableIcon) {
    EXPECT_FALSE(window->icon().isEmpty());
}

TEST_F(TableWindow, ABlockBringsBackPlaceCaptionNameAndLayout) {
    // Two toggles give descending order on the count, so A9 comes first in a table that loads this
    // state.
    model().sortToggle(2);
    model().sortToggle(2);
    ParameterBlock block;
    // The name can come from a text id instead of a text of its own. As long as the label is
    // unchanged, saving writes no separate "LABEL".
    block.setInt("LABELID", 4578);  // "Spara"
    window->load(block);
    window->showCaption(false);
    EXPECT_EQ(window->label(), "Spara");
    window->save(block);
    EXPECT_FALSE(block.contains("LABEL"));  // still the text of its id
    EXPECT_EQ(block.intOr("Decorations"), 0);
    EXPECT_EQ(block.intOr("SortIndex"), 2);

    auto* second = new MatrixMdiView(frame, testKind, std::make_shared<QuoteTable>(manyQuotes()), "Kurser");
    ParameterBlock moved = block;
    // The left edge is changed as well, by 50, so the window would visibly move if the incomplete
    // placement were used. Caption, sorting and name are still taken from the block.
    moved.remove("height");
    const VRectangle before = second->placement().normal;
    moved.setInt("x0", before.left + 50);
    second->load(moved);
    EXPECT_EQ(second->placement().normal, before);  // without a height the window stays
    EXPECT_FALSE(second->hasCaption());
    EXPECT_EQ(second->model()->sortColumn(), 2);
    EXPECT_EQ(second->model()->getRowCode(0), "A9");
    EXPECT_EQ(second->getTitle(), "Spara");
}

/// The charts that the tables ask for: the code, and after ">" the linked item of an item's chart.
class ChartRecorder : public TableHost {
public:
    void openChart(std::string_view code, bool /*maximised*/) override { charts.emplace_back(code); }
    void openChartForItem(std::string_view code, std::string_view linkedItem, bool /*intraday*/,
                          bool /*maximised*/) override {
        charts.push_back(std::string(code) + ">" + std::string(linkedItem));
    }
    std::vector<std::string> charts;
};

TEST(TableRowNames, ADoubleClickOpensTheItemsChartOrWithCtrlMakesItCurrent) {
    test::App app;
    test::User user;
    DocumentFrame frame;
    ChartRecorder host;
    // The table code now holds a pointer to a local object, which is why it is set to null again
    // before the test ends.
    setTableHost(&host);
    registerQuoteTableKinds();
    registerListTableKinds();
    registerOptionTableKind();
    app.world.database().saveAuxCode("ABB", 1, 1, "ERIC", 0);  // an option's underlying
    // The real-time kind asks for an item's chart without a linked item, hence "ABB>". The list
    // and history kinds ask for a plain chart by code. The option kind adds the underlying: ABB
    // gives "ABB>ERIC", while ERIC has none and gives "ERIC>".
    const struct {
        int kind;
        const char* abb;
        const char* eric;
    } cases[] = {
        {RealTimeTable, "ABB>", "ERIC>"},
        {TextListTable, "ABB", "ERIC"},
        {PriceHistoryTable, "ABB", "ERIC"},
        {OptionTable, "ABB>ERIC", "ERIC>"},
    };
    for (const auto& [kind, abb, eric] : cases) {
        host.charts.clear();
        auto model = std::make_shared<QuoteTable>(sampleQuotes());
        WindowPointer<MatrixMdiView> window(new MatrixMdiView(frame, kind, model, "Kurser"));
        MatrixTableView& view = *window->view();
        view.activateRow(model->matrix()->findRowByCode("ABB"));
        view.activateRow(model->matrix()->findRowByCode("ERIC"));
        EXPECT_THAT(host.charts, ElementsAre(abb, eric)) << kind;

        // Starts from another item, so that the change to SAND can be seen for every kind.
        app.frame.setCurrentItem("VOLV");
        user.holdKey(Key::CtrlKey);
        view.activateRow(model->matrix()->findRowByCode("SAND"));
        // The key is let go before the next round, where a plain activation must open charts
        // again.
        user.holdKey(Key::CtrlKey, false);
        EXPECT_EQ(app.frame.getCurrentItem(), "SAND") << kind;
        // Still the two charts from before: with Ctrl held the row changes the current item and
        // opens no chart.
        EXPECT_EQ(host.charts.size(), 2U) << kind;
        VView::closeView(window);
    }
    setTableHost(nullptr);
    // Registers the four kinds again with nothing but their number, so that the behaviour set up
    // above is not left to later tests.
    for (const int kind : {RealTimeTable, TextListTable, PriceHistoryTable, OptionTable})
        registerTableKind({.number = kind});
}

TEST_F(TableWindow, PrintsAfterItsDialogAndStaysWhileAJobRuns) {
    WinPrinter printer(app.context.ini());
    // The source returns a reference to the local printer, so it has to be replaced before the
    // printer goes out of scope.
    setPrinterSource([&printer]() -> WinPrinter& { return printer; });
    ASSERT_TRUE(window->canPrint());
    // The dialog proposes the window's title as comment, and printing starts only when its button
    // is pressed.
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, PrintMatrixDialog::Id::Comment), window->getTitle());
        user.click(dialog, PrintMatrixDialog::Id::Print);
    });
    window->print();
    EXPECT_EQ(app.world.printedPages(1), 1);

    // Begins a job by hand and leaves it running. The window refuses to close meanwhile, and does
    // close once the job has ended.
    ASSERT_NE(printer.beginPrinting(), nullptr);
    user.close(*window);
    EXPECT_TRUE(window);
    printer.endPrinting();
    setPrinterSource({});
    user.close(*window);
    EXPECT_FALSE(window);
}

}  // namespace
}  // namespace morvalen
