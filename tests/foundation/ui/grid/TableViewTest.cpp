/*
 * Checks VTableView against a model that the tests can resize and that counts how often it is
 * asked and drawn. The fixture's cells are 50 by 20, with row headers 40 wide and titles 20 high.
 * Input goes straight to the handlers of the cell and header panes, in coordinates counted from
 * each pane's own corner, and the results are read back as selection, offsets or copied pixels.
 * Painting waits for processPaintMessages(), so a test must run it before it looks at pixels or at
 * what was drawn.
 */
#include <gmock/gmock.h>

#include <map>

#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/grid/VTableView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using Cell = std::pair<int, int>;

// The sizes are open for tests to change, but the view has to be told through resetLayout()
// afterwards. Using at() makes a question about a row or column that doesn't exist throw instead
// of going unnoticed.
class Sheet : public VTableModel {
public:
    Sheet(int rows, int columns) : heights(rows, 20), widths(columns, 50) {}

    int rowCount() const override { return static_cast<int>(heights.size()); }
    int columnCount() const override { return static_cast<int>(widths.size()); }
    int rowHeight(int row) const override {
        // Counts the questions so that a test can show how much of the model a scroll step looks
        // at. It is mutable because the method is const.
        ++questions;
        return heights.at(row);
    }
    int columnWidth(int column) const override { return widths.at(column); }
    bool setRowHeight(int row, int pixels) override {
        heights.at(row) = pixels;
        return true;
    }
    bool setColumnWidth(int column, int pixels) override {
        widths.at(column) = pixels;
        return true;
    }

    void drawCell(const CellContext& cell, int row, int column) override {
        ++cellsDrawn;
        // The colour depends on both row and column, so a cell left in the wrong place shows up
        // when two pictures are compared.
        cell.port.fill(cell.box, rgb(row * 40, column * 40, 200));
    }
    void drawRowHeader(const CellContext& cell, int row) override {
        cell.port.drawText(std::to_string(row), cell.box);
    }
    void drawColumnHeader(const CellContext& cell, int column) override {
        // Keeps the last box handed out for each column, for a test to look at after painting.
        titleBoxes[column] = cell.box;
        drawRowHeader(cell, column);
    }
    int sortColumn() const override { return 1; }

    std::vector<int> heights;
    std::vector<int> widths;
    std::map<int, VRectangle> titleBoxes;
    mutable int questions = 0;
    int cellsDrawn = 0;
};

/// Ten rows and five columns are in view.
class Table : public testing::Test {
protected:
    // Leaves 270 by 210 for the cells: five whole columns and 20 pixels of a sixth, ten whole rows
    // and 10 pixels of an eleventh.
    Table() { table.setClientSize(40 + 270, 20 + 210); }

    Cell selection() const { return {table.selectedRow(), table.selectedColumn()}; }
    void press(KeyCode key) { table.cellPane()->keyDown(key, 0); }

    // Lets pending paints finish, then puts the cells and both header panes together in one bitmap
    // at their places in the table. The corner and the scroll bars are left out. Returning a
    // string makes two pictures comparable with ==.
    std::string picture() {
        VNotifier::instance().processPaintMessages();
        VBitMap copy(400, 300);
        VPort port;
        port.attach(copy);
        for (VWindow* pane : {table.cellPane(), table.rowHeaderPane(), table.columnHeaderPane()})
            port.blit(*pane, pane->getBounds().left, pane->getBounds().top);
        return copy.toDIB();
    }

    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>(100, 8);
    // Declared before the table, which takes its address, and therefore destroyed after it.
    VView window{{0, 0, 500, 400}, nullptr};
    VTableView table{sheet, {0, 0, 300, 300}, &window, 40, 20};
};

TEST_F(Table, TheDefaultModelHasOneCellAndNeedsNoScrollBars) {
    table.init(nullptr, 40, 20);
    // The cell is 30 by 20 and starts at (40, 20); its rectangle reaches one pixel further to the
    // left and top. A cell outside the model gives an empty rectangle.
    EXPECT_EQ(table.cellRect(0, 0), VRectangle(39, 19, 70, 40));
    EXPECT_EQ(table.cellRect(1, 0), VRectangle());
    EXPECT_EQ(table.vScrollBar()->maximum(), 0);
    EXPECT_TRUE(table.vScrollBar()->isHidden());
    EXPECT_EQ(table.cellPane()->getBounds(),
              VRectangle({40, 20}, {table.getSize().width - 40, table.getSize().height - 20}));
}

TEST_F(Table, SelectionAsksBeforeLeavingAndReportsAfterwards) {
    std::vector<Cell> reported;
    table.setSelectedCallback([&](int row, int column) {
        reported.emplace_back(row, column);
        return true;
    });
    table.setMayLeaveCallback([](int row, int) { return row != 7; });
    // This cell is already selected, so the call succeeds without a report. A row of -1 is
    // accepted as no row, while a column of -1 or a row past the end is refused.
    EXPECT_TRUE(table.selectCell(0, 0));
    EXPECT_TRUE(table.selectCell(-1, 2));
    EXPECT_FALSE(table.selectCell(0, -1));
    EXPECT_FALSE(table.selectCell(100, 0));
    EXPECT_TRUE(table.selectCell(7, 1));
    // The question is about the cell being left: row 7 may be entered, but the move on to row 8 is
    // refused and not reported.
    EXPECT_FALSE(table.selectCell(8, 1));
    EXPECT_THAT(reported, ElementsAre(Cell(-1, 2), Cell(7, 1)));
}

TEST_F(Table, KeysMoveTheSelectionAndScrollAsLittleAsPossible) {
    ASSERT_EQ(table.visibleRowCount(), 10);
    const struct {
        KeyCode key;
        Cell selected;
        int firstRow;
    } steps[] = {
        {Key::Up, {0, 0}, 0},         {Key::Left, {0, 0}, 0},      {Key::Down, {1, 0}, 0},
        {Key::PageUp, {1, 0}, 0},     {Key::PageDown, {11, 0}, 2}, {Key::Right, {11, 1}, 2},
        {Key::PageDown, {21, 1}, 12}, {Key::PageUp, {11, 1}, 11},
    };
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(selection(), step.selected);
        EXPECT_EQ(table.rows().first(), step.firstRow);
        EXPECT_EQ(table.vScrollBar()->getPosition(), step.firstRow);
    }
}

TEST_F(Table, WheelAndBarScrollWithinTheRows) {
    // A notch of -120 goes two rows down, and 59 is too little to move anything. The last two run
    // into the limits, 0 at the top and 100 - 10 = 90 at the bottom.
    for (const auto& [delta, first] : {Cell(-120, 2), Cell(59, 2), Cell(360, 0), Cell(-12000, 90)}) {
        table.mouseWheel(delta, 0, 0, 0);
        EXPECT_EQ(table.rows().first(), first) << delta;
    }
    sheet->heights.resize(12);
    table.resetLayout();
    // Twelve rows with ten in view allow a first row of 2 at most, so the position of 90 is pulled
    // back.
    EXPECT_EQ(table.rows().first(), 2);
    sheet->heights.clear();
    // Called while the model is already empty but the layout still dates from twelve rows; the
    // view has to get through that as well.
    table.repaintAll();
    table.resetLayout();
    EXPECT_EQ(table.rows().scrollOffset(), 0);
}

TEST_F(Table, HitTestTellsBordersFromInsides) {
    EXPECT_EQ(table.columnHeaderPane()->hitTest(48, 5), (TableHit{TableHit::ColumnHeader, 0, 0}));
    // The first column ends at 50. Position 48 is still inside it and 52 is inside the next, with
    // the border between them.
    EXPECT_EQ(table.columnHeaderPane()->hitTest(49, 5).part, TableHit::ColumnBorder);
    EXPECT_EQ(table.columnHeaderPane()->hitTest(52, 5), (TableHit{TableHit::ColumnHeader, 0, 1}));
    EXPECT_EQ(table.rowHeaderPane()->hitTest(5, 41), (TableHit{TableHit::RowBorder, 1, 0}));
    // The pane is 210 high: row 10 is the last in view, in part, and the search ends with it.
    EXPECT_EQ(table.rowHeaderPane()->hitTest(5, 215), (TableHit{TableHit::RowHeader, 10, 0}));
    EXPECT_EQ(table.rowHeaderPane()->hitTest(5, 250), (TableHit{TableHit::Nothing, -1, 0}));
    table.scrollBy(30, 1);
    // Scrolled by 30 rows and one column, (60, 30) means x 110 and y 630 in the whole table, hence
    // column 2 and row 31.
    EXPECT_EQ(table.cellPane()->hitTest(60, 30), (TableHit{TableHit::Cell, 31, 2}));
    table.init(std::make_shared<Sheet>(0, 1), 40, 20);
    // Without rows the column is still found and the row is -1. Past the last column it is the
    // other way round, if there is a row at that height.
    EXPECT_EQ(table.cellPane()->hitTest(10, 10), (TableHit{TableHit::Cell, -1, 0}));
    EXPECT_EQ(table.cellPane()->hitTest(99, 10), TableHit());
    table.init(std::make_shared<Sheet>(3, 1), 40, 20);
    EXPECT_EQ(table.cellPane()->hitTest(99, 10), (TableHit{TableHit::Nothing, 0, -1}));
}

TEST_F(Table, ClicksSelectAndADoubleClickActivates) {
    Cell activated;
    table.setActivatedCallback([&](int row, int column) {
        activated = {row, column};
        return true;
    });
    table.cellPane()->leftButtonDown(60, 50);
    EXPECT_EQ(selection(), Cell(2, 1));
    // A click on a title changes only the column and one on a row header only the row; the other
    // half of the selection stays.
    table.columnHeaderPane()->leftButtonDown(160, 5);
    EXPECT_EQ(selection(), Cell(2, 3));
    table.rowHeaderPane()->leftButtonDown(5, 90);
    EXPECT_EQ(selection(), Cell(4, 3));
    table.cellPane()->leftDoubleClick(110, 30);
    EXPECT_EQ(activated, Cell(1, 2));
}

TEST_F(Table, DraggingABorderResizesButNeverBelowOnePixel) {
    const auto drag = [](VTableSubView& pane, VLocation from, VLocation to) {
        pane.mouseMove(from.x, from.y, false);
        pane.leftButtonDown(from.x, from.y);
        // The mouse leaves the pane while the button is down, and the drag must survive it.
        pane.mouseLeave(true);
        pane.mouseMove(to.x, to.y, true);
        pane.leftButtonUp(to.x, to.y);
    };
    // The right border of column 1 goes from 100 to 130. The lower border of row 2 is pulled up to
    // 20, above the row's own top at 40; the row keeps one pixel, so row 3 starts at 41.
    drag(*table.columnHeaderPane(), {100, 5}, {130, 60});
    drag(*table.rowHeaderPane(), {5, 60}, {5, 20});
    EXPECT_EQ(table.columnOffset(2), 130);
    EXPECT_EQ(table.rowOffset(3), 41);
    EXPECT_EQ(selection(), Cell(0, 0));
}

TEST_F(Table, TheCornerIsARaisedGreyBox) {
    VNotifier::instance().processPaintMessages();
    VBitMap copy(40, 20);
    VPort port;
    port.attach(copy);
    // Copies from the table itself, since the corner belongs to none of the three panes.
    port.blit(table, 0, 0);
    port.close();
    // Black runs round the outside, with white just inside the top left and grey just inside the
    // bottom right, which makes the box look raised.
    for (const auto& [point, colour] :
         std::initializer_list<std::pair<VLocation, Colour>>{{{0, 0}, colours::Black},
                                                             {{1, 1}, colours::White},
                                                             {{20, 10}, colours::LightGrey},
                                                             {{38, 18}, colours::Grey},
                                                             {{39, 19}, colours::Black}})
        EXPECT_EQ(copy.getPixel(point), colour) << point.x << ", " << point.y;
}

TEST_F(Table, StripsAreDarkColumnsWithWhiteEdges) {
    sheet->heights.resize(2);
    table.setOptions({.grid = TableOptions::Grid::Strips});
    table.resetLayout();
    VNotifier::instance().processPaintMessages();
    VBitMap copy(300, 250);
    VPort port;
    port.attach(copy);
    port.blit(*table.cellPane(), 0, 0);  // the rows end at 40
    // Height 100 lies below the last row, so the strips must go on where there are no cells.
    // Pixels 0 and 49 are the edges of column 0, and 50 is the first of column 1.
    for (const auto& [x, colour] : std::initializer_list<std::pair<int, Colour>>{
             {0, colours::White}, {25, 0x565656}, {49, colours::White}, {50, colours::White}})
        EXPECT_EQ(copy.getPixel({x, 100}), colour) << x;
}

TEST(TableGrid, LinesAreInTheButtonFaceColour) {
    // The default model draws nothing into its one cell of 30 x 20, so only the
    // background and the lines show.
    VView window{{0, 0, 200, 200}, nullptr};
    VTableView table{std::make_shared<VTableModel>(), {0, 0, 100, 100}, &window, 0, 0};
    table.selectCell(-1, 0);  // no selection mark over the lines
    VNotifier::instance().processPaintMessages();
    VBitMap copy(100, 100);
    VPort port;
    port.attach(copy);
    port.blit(*table.cellPane(), 0, 0);
    port.close();
    // Asked of the system at run time, since the button face colour can differ between machines.
    const Colour face = systemColour(SystemColour::ButtonFace);
    EXPECT_EQ(copy.getPixel({29, 10}), face) << "the right edge of the column";
    EXPECT_EQ(copy.getPixel({10, 19}), face) << "the bottom edge of the row";
    EXPECT_NE(copy.getPixel({10, 10}), face) << "inside the cell";
}

TEST_F(Table, HeadersAreDarkBoxesWithWhiteEdges) {
    VNotifier::instance().processPaintMessages();
    const auto edgesOf = [](VWindow& pane, VLocation inside, VLocation edge) {
        VBitMap copy(pane.getSize().width, pane.getSize().height);
        VPort port;
        port.attach(copy);
        port.blit(pane, 0, 0);
        port.close();
        return std::pair(copy.getPixel(inside), copy.getPixel(edge));
    };
    // Column 0 ends at 50 and row 0 at 20: the last pixel of each is its edge.
    const auto [columnFace, columnEdge] = edgesOf(*table.columnHeaderPane(), {25, 10}, {49, 10});
    EXPECT_NE(columnFace, colours::White);
    EXPECT_EQ(columnEdge, colours::White);
    const auto [rowFace, rowEdge] = edgesOf(*table.rowHeaderPane(), {30, 30}, {30, 39});
    EXPECT_NE(rowFace, colours::White);
    EXPECT_EQ(rowEdge, colours::White);
}

TEST_F(Table, EveryColumnTitleKeepsClearOfTheSortArrowsRoom) {
    // Needed for its painting only, which fills titleBoxes.
    picture();
    // Each title gets 17 of the column's 50 pixels. Column 1 is the sort column, yet its
    // neighbours leave the same room.
    for (const int column : {0, 1, 2})
        EXPECT_EQ(sheet->titleBoxes.at(column), VRectangle(50 * column + 3, 1, 50 * column + 20, 19))
            << column;
}

// Selects and scrolls so that only parts are repainted, then repaints everything and expects the
// same picture. A cell that was forgotten, or moved wrongly with the scrolled area, would make the
// two differ.
TEST_F(Table, PaintingPiecemealGivesWhatAFullRepaintGives) {
    using enum TableOptions::Extent;
    for (const auto extent : {Cell, Row, Column}) {
        table.setOptions({.extent = extent});
        for (const auto& [row, column] : {std::pair(3, 2), {11, 2}, {12, 6}, {4, 0}, {95, 7}, {-1, 0}}) {
            const std::string before = picture();
            table.selectCell(row, column);
            table.scrollBy(-1, 0);
            const std::string piecemeal = picture();
            table.repaintAll();
            // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both bitmaps as text on a
            // failure.
            EXPECT_TRUE(piecemeal == picture()) << row << ", " << column;
            // Guards against a hollow pass: if nothing had changed on the screen, the comparison
            // above would prove nothing.
            EXPECT_TRUE(piecemeal != before);
        }
    }
}

TEST_F(Table, TheWorkOfScrollingDoesNotGrowWithTheRows) {
    const auto workOfOneStep = [&](int rows) {
        sheet->heights.resize(rows, 20);
        table.resetLayout();
        // Starts from the middle, so that the step down has room and isn't cut off at the last
        // row.
        table.scrollBy(rows / 2, 0);
        // Finishes the painting caused by the new layout first, so that the counters cleared next
        // see the single step and nothing else.
        picture();
        sheet->questions = sheet->cellsDrawn = 0;
        table.vScrollBar()->lineDown();
        picture();
        return std::pair(sheet->questions, sheet->cellsDrawn);
    };
    const auto small = workOfOneStep(100);
    EXPECT_EQ(workOfOneStep(100'000), small);
    // Six columns are in view, five whole and one in part, so at most three rows may be drawn for
    // one step.
    EXPECT_LE(small.second, 3 * 6) << "only the uncovered rows are drawn";
}

}  // namespace
}  // namespace morvalen
