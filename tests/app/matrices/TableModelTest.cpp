/*
 * Checks the table model without a window: how cells become text, how sorting, moving and hiding
 * act on columns, which rows a criterion selects, and what settings and text files hold. The tests
 * work on a small quote table whose four columns start as price, date, count and name, and address
 * columns by their present position, which shifts when columns move or hide. One criterion type
 * serves both deleting and writing rows. Its number fields mean column and value for comparisons,
 * but first and last row for a range.
 */
#include <gmock/gmock.h>

#include <string>

#include "QuoteTable.h"
#include "base/DirectoryPath.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/grid/TableHeader.h"
#include "platform/CodePage.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "support/World.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

TEST(TableModel, WritesEachKindOfCell) {
    QuoteTable table({});
    Matrix& matrix = *table.matrix();
    matrix.appendColumn("Fast");
    matrix.appendColumn("Tid");
    matrix.appendColumn("Idag");
    // The quote table brings columns 0 to 3 itself, so the three appended ones are 4, 5 and 6.
    // Position 7 in the cases is outside the table and gives an empty text.
    matrix.setColumnKind(4, FixedNumberColumn);
    matrix.setColumnKind(5, TimeOfDayColumn);
    // This kind shows the time for a moment of today and the date otherwise. Today at 14:05 reads
    // "14.05.00", while yesterday at 03:00 reads as yesterday's date, and so does today's date for
    // a stamp at midnight.
    matrix.setColumnKind(6, TodayTimeColumn);
    // A plain number column drops the decimals of a whole number, so 1234 stays "1234" and 1234.5
    // becomes "1234,50". The fixed kind at position 4 keeps them and writes 5 as "5,00". Large
    // floats are written in the short form that names them, not with every digit they hold.
    const struct {
        int position;
        Cell cell;
        std::string text;  // owns the dates formatted below
    } cases[] = {
        {0, floatCell(1234.0f), "1234"},
        {0, floatCell(1234.5f), "1234,50"},
        {0, floatCell(-0.00004f), "0,00"},  // rounds to nothing, so it has no sign
        {0, floatCell(-0.006f), "-0,01"},
        {0, floatCell(-2147483648.0f), ""},
        {0, floatCell(3e9f), "3000000000"},
        {0, floatCell(2878000000.0f), "2878000000"},  // held as 2878000128
        {0, floatCell(-123456789.0f), "-123456790"},  // held as -123456792
        {0, floatCell(16777215.0f), "16777215"},
        {0, undefinedCell, ""},
        {4, floatCell(5), "5,00"},
        {4, floatCell(-0.0f), "0,00"},
        {1, timeCell(Time::date(2024, 2, 29)), "2024-02-29"},
        {1, 0, ""},
        {2, intCell(-7), "-7"},
        {2, undefinedIntCell, ""},
        {5, timeCell(Time::dateTime(2024, 1, 2, 9, 30, 4)), "09.30.04"},
        {6, timeCell(Time::dateTime(today.getYear(), today.getMonth(), today.getDay(), 14, 5)), "14.05.00"},
        {6, timeCell(today.toDateTime()), today.formatDate()},
        {6, timeCell(today.subtract(TimeUnit::Days, 1).toDateTime().add(TimeUnit::Hours, 3)),
         today.subtract(TimeUnit::Days, 1).formatDate()},
        {3, table.addText("Ericsson B"), "Ericsson B"},
        {3, undefinedCell, ""},
        {7, floatCell(1), ""},  // no such column
    };
    const int row = matrix.appendRow("x");
    for (const auto& [position, cell, text] : cases) {
        // The one row is written over in each case, so a case must set its own cell before it
        // reads the text.
        matrix.setCell(row, position, cell);
        EXPECT_EQ(table.getCellText(row, position), text) << position << " " << text;
    }
    // The number of decimals is held to at most 9, whatever is asked for.
    table.setDecimals(57, false);  // as a hostile block has it
    EXPECT_EQ(table.decimals(), 9);
}

TEST(TableModel, HeaderClicksSortAndTheOldColumnBecomesTheSecondKey) {
    QuoteTable table(sampleQuotes());
    table.setHighlightedRow(0);  // ERIC
    // The undefined price of VOLV sorts below 62.5, 80 and 1234. The highlight belongs to the
    // item, not to the position, and follows ERIC from row 0 to row 1.
    table.sortToggle(0);
    EXPECT_THAT(codes(table), ElementsAre("VOLV", "ERIC", "SAND", "ABB"));
    EXPECT_EQ(table.highlightedRow(), 1);
    table.sortToggle(0);
    EXPECT_TRUE(table.sortDescending());
    EXPECT_THAT(codes(table), ElementsAre("ABB", "SAND", "ERIC", "VOLV"));
    // A third click on the same column goes back to ascending; there is no unsorted state in
    // between.
    table.sortToggle(0);
    EXPECT_FALSE(table.sortDescending());
    EXPECT_THAT(codes(table), ElementsAre("VOLV", "ERIC", "SAND", "ABB"));

    // A click on another column starts ascending again, and the column sorted before becomes the
    // second key.
    table.sortToggle(3);
    EXPECT_EQ(table.sortColumn(), 3);
    EXPECT_EQ(table.secondSortColumn(), 0);
    EXPECT_THAT(codes(table), ElementsAre("ABB", "ERIC", "SAND", "VOLV"));
}

TEST(TableModel, MovedColumnsTakeBothSortKeysAlong) {
    QuoteTable table(sampleQuotes());
    table.sortToggle(2);
    table.sortToggle(0);     // first key "Sista kurs", second "Antal"
    table.moveColumn(0, 3);  // Datum Antal Namn Sista
    // Both keys are stored as positions, so the move has to renumber them: the price went from 0
    // to 3 and the count from 2 to 1.
    EXPECT_EQ(table.sortColumn(), 3);
    EXPECT_EQ(table.secondSortColumn(), 1);
    // The named columns come first in the order given and the hidden ones follow. The count now
    // stands hidden at position 3 and still serves as second key.
    table.setVisibleColumns({"Sista kurs", "Namn"});
    EXPECT_THAT(table.listColumnTitles(true), ElementsAre("Sista kurs", "Namn"));
    EXPECT_EQ(table.sortColumn(), 0);
    EXPECT_EQ(table.secondSortColumn(), 3);
    EXPECT_EQ(table.matrix()->getColumnTitle(3), "Antal");
}

TEST(TableModel, DeletesRowsByMarksRangesAndKeys) {
    // Each call works on a fresh table, so the deletions do not add up. The current row matters
    // only where no row is marked.
    const auto remaining = [](const RowCriterion& criterion, int currentRow = 0) {
        QuoteTable table(sampleQuotes());
        table.setCurrentCell(currentRow, 0);
        table.deleteRows(criterion);
        return codes(table);
    };
    const std::vector<bool> marks{false, true, false, true};
    const std::vector<bool> none(4, false);
    EXPECT_THAT(remaining({&marks, RowCriterion::Marked}), ElementsAre("ERIC", "VOLV"));
    // With marks that are all false the current row is taken instead, here row 2, VOLV.
    EXPECT_THAT(remaining({&none, RowCriterion::Marked}, 2), ElementsAre("ERIC", "ABB", "SAND"));
    // For a range the two numbers are the first and last row, both included: 1 to 2 removes ABB
    // and VOLV.
    EXPECT_THAT(remaining({nullptr, RowCriterion::Range, 1, 2}), ElementsAre("ERIC", "SAND"));
    EXPECT_THAT(remaining({nullptr, RowCriterion::Greater, 1, 5}), ElementsAre("ABB", "VOLV"));
    // The undefined price of VOLV counts as 0 and goes with ERIC's 62.5. SAND stays, since 80 is
    // not less than 80.
    EXPECT_THAT(remaining({nullptr, RowCriterion::Less, 0, 80}), ElementsAre("ABB", "SAND"));
    EXPECT_THAT(remaining({nullptr, RowCriterion::Equal, 2, 200}), ElementsAre("ERIC", "ABB", "SAND"));
    EXPECT_THAT(remaining({nullptr, RowCriterion::Undefined, 0}), ElementsAre("ERIC", "ABB", "SAND"));
    // SAND has an empty count, but in this integer column the criterion finds no undefined row and
    // all four stay.
    EXPECT_THAT(remaining({nullptr, RowCriterion::Undefined, 2}), ElementsAre("ERIC", "ABB", "VOLV", "SAND"));

    QuoteTable table(sampleQuotes());
    table.setCurrentCell(3, 0);
    table.deleteRows({&marks, RowCriterion::Marked});
    EXPECT_THAT(table.deleted, ElementsAre(3, 1));  // from the last up
    // The current row was the deleted row 3. Two rows are left, so it moves to the last of them,
    // row 1.
    EXPECT_EQ(table.currentRow(), 1);
}

TEST(TableModel, SettingsBringBackLayoutSortWidthsAndFont) {
    QuoteTable table(sampleQuotes());
    table.moveColumn(3, 0);  // Namn Sista Datum Antal
    table.setVisibleColumns({"Namn", "Sista kurs", "Antal"});
    bool isRow = false;
    // The sum column ends up after the visible columns and before the hidden one, and the settings
    // must recreate it in the loaded table, which starts without it.
    table.matrix()->addSpecial(SumColumn, isRow);
    table.structureChanged(false, true);
    table.sortToggle(1);
    table.sortToggle(1);  // descending on "Sista kurs"
    table.setColumnWidth(2, 123);
    table.setTableFont({"Arial", 700, true, false, false}, 120, 0x0000FF);
    ParameterBlock block;
    table.saveSettings(block);
    // A width is saved under "CW" followed by the column's position at the time of saving.
    EXPECT_EQ(block.intOr("CW2"), 123);

    QuoteTable loaded(sampleQuotes());
    loaded.loadSettings(block);
    EXPECT_THAT(loaded.listColumnTitles(true), ElementsAre("Namn", "Sista kurs", "Antal", "Summa"));
    EXPECT_THAT(loaded.listColumnTitles(false), ElementsAre("Namn", "Sista kurs", "Antal", "Summa", "Datum"));
    EXPECT_EQ(loaded.sortColumn(), 1);
    EXPECT_TRUE(loaded.sortDescending());
    // Descending order turns the undefined price round as well: VOLV comes last.
    EXPECT_THAT(codes(loaded), ElementsAre("ABB", "SAND", "ERIC", "VOLV"));
    EXPECT_EQ(loaded.columnWidth(2), 123);
    EXPECT_EQ(loaded.tableFont().faceName, "Arial");
    EXPECT_EQ(loaded.fontSize(), 120);
    EXPECT_EQ(loaded.fontColour(), 0x0000FFu);

    // A face name counts only beside a weight.
    ParameterBlock faceAlone;
    faceAlone.setText("lfFaceName", "Courier");
    loaded.loadSettings(faceAlone);
    EXPECT_EQ(loaded.tableFont().faceName, "Arial");
}

TEST(TableModel, UserDefaultsLiveInTheBlockMtm) {
    ParameterBlock defaults;
    {
        // When this scope ends, the chosen decimals have reached the shared block, so a second
        // table made on that block starts with 3 instead of its own default.
        QuoteTable table({}, &defaults);
        table.setDecimals(3, true);
    }
    EXPECT_EQ(defaults.block("MTM")->intOr("Decimals"), 3);
    QuoteTable next({}, &defaults);
    EXPECT_EQ(next.decimals(), 3);
    EXPECT_EQ(next.tableFont().faceName, "Verdana");
}

TEST(TableModel, WritesItsRowsAsTabSeparatedLines) {
    QuoteTable table(sampleQuotes());
    // The title holds a backslash and an "n", which stand for a line break in the header. Written
    // to text, or looked up by name as further down, the break counts as a space.
    table.matrix()->setColumnTitleText(1, "Senaste\\ndatum");
    table.setVisibleColumns({"Sista kurs", "Antal", "Namn"});
    // There are three marks for four rows; a row beyond the end of the marks counts as unmarked.
    const std::vector<bool> marks{false, true, true};
    const std::string header = "Objekt\tSista kurs\tAntal\tNamn\r\n";
    EXPECT_EQ(table.buildTableText("Objekt", {&marks, RowCriterion::Marked}),
              header + "ABB\t1234\t100\tABB AB\r\nVOLV\t\t200\tVOLV AB\r\n");
    // Without marks the criterion falls back on the current row, just as deleting does.
    table.setCurrentCell(3, 0);
    EXPECT_EQ(table.buildTableText("Objekt", {nullptr, RowCriterion::Marked}),
              header + "SAND\t80\t\tSAND AB\r\n");
    // ABB (1234) and SAND (80) lie above 70. They come in table order, and the undefined VOLV
    // counts as 0 and is left out.
    EXPECT_EQ(table.buildTableText("Objekt", {nullptr, RowCriterion::Greater, 0, 70}),
              header + "ABB\t1234\t100\tABB AB\r\nSAND\t80\t\tSAND AB\r\n");
    table.setVisibleColumns({"Sista kurs", "Senaste datum", "Antal", "Namn"});
    EXPECT_THAT(table.buildTableText("Tid", {nullptr, RowCriterion::Range, 9, 9}),
                testing::StartsWith("Tid\tSista kurs\tSenaste datum\t"));

    test::World world;
    EXPECT_TRUE(table.saveToFile(world.path("table.txt"), "Objekt", {nullptr, RowCriterion::Range, 0, 0}));
    EXPECT_THAT(
        world.read("table.txt"),
        testing::EndsWith("ERIC\t62,50\t" + sampleQuotes()[0].date.formatDate() + "\t300\tERIC AB\r\n"));
    // Clears earlier messages, so that the check below sees only what the failed save reports.
    world.takeMessages();
    EXPECT_FALSE(table.saveToFile(world.path("no/such/folder/\x01/table.txt"), "Objekt", {}));
    EXPECT_THAT(world.takeMessages(), ElementsAre(testing::HasSubstr("Kunde inte spara")));
}

TEST(TableModel, WritesTheRowsThatItsKeyOrItsRangeChooses) {
    QuoteTable table(sampleQuotes());  // last prices ERIC 62.5, ABB 1234, VOLV undefined, SAND 80
    table.setVisibleColumns({"Sista kurs", "Namn"});
    // Takes the text before the first tab of each line, which is the row's code, and drops the
    // heading line.
    const auto rowsOf = [&](const RowCriterion& criterion) {
        std::vector<std::string> names;
        const std::string text = table.buildTableText("Objekt", criterion);
        for (const std::string_view line : splitLines(text))
            names.emplace_back(line.substr(0, line.find('\t')));
        names.erase(names.begin());  // the titles
        return names;
    };
    // The float 80.000001 is the same number as 80, because floats of this size lie about
    // 0.0000076 apart, so Equal finds SAND. A range from -2 to 0 covers three rows, two of them
    // outside the table, and gives three lines. A range whose end lies before its start gives
    // none.
    const struct {
        RowCriterion criterion;
        std::vector<std::string> rows;
    } cases[] = {
        {{nullptr, RowCriterion::Less, 0, 70}, {"ERIC", "VOLV"}},  // an undefined key counts as 0
        {{nullptr, RowCriterion::Equal, 0, 80.000001F}, {"SAND"}},
        {{nullptr, RowCriterion::Equal, 0, 0}, {"VOLV"}},
        {{nullptr, RowCriterion::Different, 0, 80}, {"ERIC", "ABB", "VOLV"}},
        {{nullptr, RowCriterion::Range, 1, 2}, {"ABB", "VOLV"}},
        {{nullptr, RowCriterion::Range, -2, 0}, {"", "", "ERIC"}},  // rows outside give empty lines
        {{nullptr, RowCriterion::Range, 3, 5}, {"SAND", "", ""}},
        {{nullptr, RowCriterion::Range, 2, 1}, {}},
    };
    for (const auto& [criterion, rows] : cases)
        EXPECT_EQ(rowsOf(criterion), rows)
            << static_cast<int>(criterion.mode) << " " << criterion.column << " " << criterion.value;
    // A row outside still gets its tabs: an empty code and two empty columns make a line of two
    // tabs.
    EXPECT_EQ(table.buildTableText("Objekt", {nullptr, RowCriterion::Range, -1, -1}),
              "Objekt\tSista kurs\tNamn\r\n\t\t\r\n");
}

TEST(TableModel, WithoutAFileNameAsksForOneInTheDataFolder) {
    QuoteTable table(sampleQuotes());
    test::World world;
    test::User user;
    const std::string chosen = world.path("AppData/Data/kurser.txt");
    // Only one answer is prepared, so the second save finds none and counts as cancelled. It
    // returns false but leaves no message, unlike a save that goes wrong.
    user.answerFile(chosen);
    EXPECT_TRUE(table.saveToFile(std::nullopt, "Objekt", {nullptr, RowCriterion::Range, 0, 1}));
    EXPECT_EQ(world.read("AppData/Data/kurser.txt"),
              table.buildTableText("Objekt", {nullptr, RowCriterion::Range, 0, 1}));
    EXPECT_FALSE(
        table.saveToFile(std::nullopt, "Objekt", {nullptr, RowCriterion::Range, 0, 1}));  // cancelled
    EXPECT_THAT(world.takeMessages(), testing::IsEmpty());

    ASSERT_EQ(user.fileRequests().size(), 2U);
    // Looks at the second request: the dialog still opens in the data folder after a file was
    // chosen there.
    const FileRequest& asked = user.fileRequests()[1];
    EXPECT_EQ(asked.kind, FileSelectKind::Save);
    EXPECT_EQ(asked.title, "Namn på dokument att spara"_1252);
    EXPECT_EQ(asked.filter, "*.*|*.*");
    // The separator is added so that a folder given with or without one at its end compares equal.
    EXPECT_EQ(path::withSeparator(asked.path), directoryPath(DirectoryKind::Data));
}

TEST(TableModel, FindsTheShortestTitleThatBeginsWithAText) {
    QuoteTable table(sampleQuotes());
    table.matrix()->setColumnTitleText(2, "Sista");
    table.matrix()->setColumnTitleText(3, " sista  kurs");
    // Case does not matter. The title in column 3 differs from the one sought by its extra spaces,
    // so column 0 is the answer.
    EXPECT_EQ(table.findColumnByTitle("SISTA KURS"), 0);
    // Both "Sista kurs" and "Sista" begin with the text, and the shorter title wins.
    EXPECT_EQ(table.findColumnByTitle("Sista"), 2);
    EXPECT_EQ(table.findColumnByTitle("Dat"), 1);
    // The text must stand at the start of a title; a match in the middle does not count.
    EXPECT_EQ(table.findColumnByTitle("Kurs"), -1);
}

TEST(TableModel, AnEmptyTableLeavesRoomForItsCorner) {
    // There are no cells to measure, so the widths can come only from the titles.
    QuoteTable table({});
    // The title's box ends where the sort arrow's room begins.
    EXPECT_GE(table.rowHeaderWidth() - tableheader::ArrowRoom - 2,
              table.cellFont().textExtent("Objekt").width);
    EXPECT_GT(table.columnWidth(0), table.cellFont().textExtent("Sista kurs").width);
    EXPECT_GT(table.headerHeight(), 2);
}

}  // namespace
}  // namespace morvalen
