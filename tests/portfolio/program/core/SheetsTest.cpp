// What the portfolio program prints and writes: the holdings file, the lines of its lists, the printouts,
// the list of stored portfolios, the first day of an export and the pie's cash sector.
#include <gmock/gmock.h>

#include <map>

#include "Trades.h"
#include "platform/File.h"
#include "portfolio/program/core/Language.h"
#include "portfolio/program/core/Sheets.h"
#include "support/World.h"
#include "tools/common/print/PageWriter.h"

namespace morvalen::morport {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using trades::trade;

// Each cell carries its holding and column number, such as BETA4, so a test can read from the
// output where a cell ended up after reordering. The rows are three holdings, an empty one and the
// totals, in that order; the tests below count on these five.
THoldingsSheet threeHoldings() {
    THoldingsSheet sheet;
    sheet.Name = "Mina aktier";
    sheet.Start = "2020-01-02";
    for (int id = 0; id < CellCount; ++id)
        sheet.Headings[static_cast<std::size_t>(id)] = "H" + std::to_string(id);
    for (const char* name : {"ALFA", "BETA", "GAMMA"}) {
        TGridRow row;
        for (int id = 0; id < CellCount; ++id)
            row[static_cast<std::size_t>(id)] = std::string(name) + std::to_string(id);
        sheet.Rows.push_back(row);
    }
    sheet.Rows.emplace_back();
    TGridRow totals;
    totals[CellName] = "Totalt";
    sheet.Rows.push_back(totals);
    sheet.PortVal = "1000";
    sheet.Cash = "500";
    sheet.Total = "1500";
    return sheet;
}

TEST(HoldingsFile, HasTwelveLinesOfElevenCellsInTheDraggedOrder) {
    THoldingsSheet sheet = threeHoldings();
    sheet.Order = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const std::vector<std::string> lines = HoldingsTextLines(sheet);
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "H10\tH9\tH8\tH7\tH6\tH5\tH4\tH3\tH2\tH1\tH0");
    EXPECT_EQ(lines[3], "ALFA10\tALFA9\tALFA8\tALFA7\tALFA6\tALFA5\tALFA4\tALFA3\tALFA2\tALFA1\tALFA0");
    EXPECT_EQ(lines[6], std::string(10, '\t'));  // the empty row between the holdings and the totals
    EXPECT_EQ(lines[7], std::string(10, '\t') + "Totalt");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[11], "\t1500");
}

// The name column starts at position 12 and is 28 wide: 27 characters of the name and a blank, so
// that a cut name does not run into the next column. The amount 15432088 is below 2^24 and so is
// held exactly by a float.
TEST(ListLines, CutNamesToTheirColumnButNeverNumbers) {
    const TLanguage swedish(1);
    TTransRec sale = trade("2003-05-02", "X", Sale, 1234567, 12.5f, 15432088, 99);
    const std::string line = TradeLine(sale, std::string(40, 'N'), true, ',', swedish);
    EXPECT_EQ(line.substr(0, 12), "2003-05-02  ");
    EXPECT_EQ(line.substr(12, 28), std::string(27, 'N') + " ");
    EXPECT_THAT(line, HasSubstr(" 1234567 "));
    EXPECT_THAT(line, HasSubstr(" 15432088,00"));
    EXPECT_THAT(line, HasSubstr("S\xE4lj "));

    TTransRec split = trade("2003-05-02", "X", SplitOrIssue, 100, 0, 0, 1);
    EXPECT_EQ(TradeTextLine(split, "ALFA", ',', swedish), "2003-05-02\tALFA\tFo\t100,00\t0,00\t0.00\t0,00");
    EXPECT_THAT(TradeLine(split, "ALFA", false, ',', swedish), HasSubstr(" 100,00 "));
    // A whole value is written without decimals, any other with two.
    EXPECT_EQ(ShortNumber(1500, '.'), "1500");
    EXPECT_EQ(ShortNumber(12.5f, ','), "12,50");
}

// The values begin where their headings begin, so comparing the first positions found is enough.
// The order of the columns matters to the search: "99.00" is also the end of "1099.00", and the
// courtage is found first only because it stands before the amount.
TEST(ListLines, EachHeadingOfTheTradeListStandsOverItsColumn) {
    const TLanguage swedish(1);
    const std::string line =
        TradeLine(trade("2003-05-02", "X", Purchase, 100, 10, 1099, 99), "ALFA", true, '.', swedish);
    const std::string heading = TradeListHeading(swedish);
    for (const auto& [title, value] : {std::pair{"Antal", "100 "}, std::pair{"Kurs", "10.00"},
                                       std::pair{"Courtage", "99.00"}, std::pair{"Belopp", "1099.00"}})
        EXPECT_EQ(heading.find(title), line.find(value)) << title;
}

// The kind follows from two fields together: the second tells money in (1) from money out (0), and
// the fourth tells whether parts were changed. Money in with 10 parts is a deposit, but with 0
// parts it is dividend or interest; money out with 0 parts is a fee.
TEST(ListLines, NameEachKindOfCashEntry) {
    const TLanguage swedish(1);
    const struct {
        TCashRec cash;
        const char* kind;
    } cases[] = {
        {{"2020-01-02", 1, 1000, 10}, "Ins\xE4ttning"},
        {{"2020-01-02", 0, 1000, 10}, "Uttag"},
        {{"2020-01-02", 1, 50, 0}, "Utdel,r\xE4nta"},
        {{"2020-01-02", 0, 50, 0}, "Avgifter"},
    };
    for (const auto& [cash, kind] : cases)
        EXPECT_EQ(CashKindText(cash, swedish), kind);
    EXPECT_EQ(CashTextLine({"2020-01-02", 1, 1000, 10}, true, ',', swedish),
              "2020-01-02\tIns\xE4ttning\t1000,00\t10,0000");
    // Between 2^26 and 2^27 a float moves in steps of 8, so 123456789 is stored, and printed, as
    // 123456792.
    EXPECT_EQ(CashLine({"2020-01-02", 1, 123456789.0f, 10}, false, '.', swedish),
              "2020-01-02    Ins\xE4ttning    123456792.00 ");
}

TEST(Printouts, RunOverPagesWithHeadingsAndPageNumbersAndRepeatEachCopy) {
    tools::PrintRecorder recorder(2);
    std::optional<tools::PrintChoice> choice = recorder.answer("Lista");
    ASSERT_TRUE(choice);
    tools::PageWriter writer(*choice->surface, [] { return false; });
    // Eighty lines are more than one page holds, which the check for at least two pages per copy
    // relies on.
    std::vector<std::string> lines;
    for (int i = 0; i < 80; ++i)
        lines.push_back("rad " + std::to_string(i));
    ASSERT_TRUE(PrintList(writer, 2, "Lista", "Datum   Typ", lines,
                          [](tools::PageWriter& page, int x, int y) { page.text(x, y, "summa"); }));
    const tools::RecordedJob& job = recorder.jobs().front();
    // Both copies are recorded in one job, one after the other, so the page count must be even and
    // the second copy begins at the half.
    ASSERT_EQ(job.pages.size() % 2, 0U);
    const std::size_t perCopy = job.pages.size() / 2;
    ASSERT_GE(perCopy, 2U);
    EXPECT_THAT(job.texts(0), testing::Contains("- 1 -"));
    EXPECT_THAT(job.texts(1), testing::Contains("- 2 -"));
    EXPECT_THAT(job.texts(perCopy), testing::Contains("- 1 -"));  // the second copy starts again
    // The closing callback draws below the list, so its text must share the last page of the copy
    // with the last line, "rad 79".
    EXPECT_THAT(job.texts(perCopy - 1), testing::Contains("summa"));
    EXPECT_THAT(job.texts(perCopy - 1), testing::Contains("rad 79"));
}

TEST(Printouts, PrintTheHoldingsInTheDisplayOrderWithTheSummaryLast) {
    tools::PrintRecorder recorder(1);
    std::optional<tools::PrintChoice> choice = recorder.answer("Mina aktier");
    tools::PageWriter writer(*choice->surface, [] { return false; });
    THoldingsSheet sheet = threeHoldings();
    // A hex escape takes in every hex digit that follows it. It ends here because N is not one;
    // before a letter from A to F the literal would have to be split.
    sheet.Rows[0][CellName] = "EN MYCKET L\xC5NG AKTIE MED NAMN";
    sheet.Rows[0][CellNumber] = "1234567";
    ASSERT_TRUE(PrintHoldings(writer, 1, "Mina aktier, idag", sheet, TLanguage(1)));
    const std::vector<std::string> texts = recorder.jobs().front().texts(0);
    EXPECT_THAT(texts, testing::Contains("EN MYCKET L\xC5NG AKT "));  // a name is cut to 18
    EXPECT_THAT(texts, testing::Contains("1234567 "));                // a number stands whole
    EXPECT_THAT(texts, testing::Contains("Totalt:        1500"));
    EXPECT_THAT(texts, testing::Contains("- 1 -"));
}

// The cells hold long values and the columns are reversed, so that a column that is too narrow
// shows up as an overlap. The headings are the program's own Swedish texts, rows 3 to 13 of the
// table, since their lengths matter as well.
TEST(Printouts, EachHeadingAndCellOfTheHoldingsStaysWithinItsColumn) {
    tools::PrintRecorder recorder(1);
    std::optional<tools::PrintChoice> choice = recorder.answer("Mina aktier");
    tools::PageWriter writer(*choice->surface, [] { return false; });
    THoldingsSheet sheet = threeHoldings();
    const TLanguage swedish(1);
    for (int id = 0; id < CellCount; ++id)
        sheet.Headings[static_cast<std::size_t>(id)] = swedish.GetText(3 + id);
    sheet.Rows[0] = {"EN MYCKET L\xC5NG AKTIE MED NAMN",
                     "1234567",
                     "12345,67",
                     "123456789",
                     "12345,67",
                     "123456789012",
                     "-123456789",
                     "-12345678,90",
                     "100,00",
                     "12345,67",
                     "12345,67"};
    sheet.Order = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    ASSERT_TRUE(PrintHoldings(writer, 1, "Mina aktier, idag", sheet, swedish));
    std::map<int, std::vector<tools::RecordedItem>> lines;
    // The items are grouped by height on the page to rebuild the printed lines. Drawn rules have
    // no text and are left out.
    for (const tools::RecordedItem& item : recorder.jobs().front().pages[0])
        if (!item.isLine)
            lines[item.y].push_back(item);
    int checked = 0;
    for (auto& [y, items] : lines) {
        // Only the lines printed cell by cell have eleven items. The others, such as the page
        // number, have no columns to compare.
        if (items.size() != CellCount)
            continue;
        // The check looks at neighbours, so the items must stand from left to right whatever order
        // they were printed in.
        std::ranges::sort(items, {}, &tools::RecordedItem::x);
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            // For a text of blanks alone find_last_not_of returns npos, and adding 1 wraps it to
            // 0. An empty cell, as in the totals, therefore counts as zero characters wide.
            const std::size_t shown = items[i].text.find_last_not_of(' ') + 1;
            // An item recorded with a right bound ends there. For one without, the end is reckoned
            // at 40 units for each character shown: seven characters from x 1000 end at 1280.
            const int end =
                items[i].x2 > items[i].x ? items[i].x2 : items[i].x + 40 * static_cast<int>(shown);
            EXPECT_LT(end, items[i + 1].x) << items[i].text << " | " << items[i + 1].text;
            ++checked;
        }
    }
    // Without this count the test would pass with nothing compared if no line had eleven items.
    // Five lines with ten gaps each give 50.
    EXPECT_EQ(checked, 5 * (CellCount - 1));  // the headings, three holdings and the totals
    EXPECT_THAT(recorder.jobs().front().texts(0), testing::Contains("Avkastning %   "));
    EXPECT_THAT(recorder.jobs().front().texts(0), testing::Contains("% av port "));
}

// Four folders cover the cases: a full cash file, an empty one, none at all and a first line
// without a tab. The empty file is reported through the callback and gives no entry, while the
// folder without a file is passed over without a report. Flik comes first although it was created
// last, so the list does not follow the order of creation.
TEST(PortfolioList, OffersEveryFolderWithACashFileByNameAndStart) {
    test::World world{test::Defaults::None};
    const std::string root = world.path("morport/");
    ASSERT_TRUE(files::createFolders(root + "Minport"));
    ASSERT_TRUE(
        files::save(root + "Minport/cash.txt", "Min portf\xF6lj\t2020-01-02\r\nObjektlista\tM.qxs\r\n"));
    ASSERT_TRUE(files::createFolders(root + "Tom"));
    ASSERT_TRUE(files::save(root + "Tom/cash.txt", ""));
    ASSERT_TRUE(files::createFolders(root + "Utan"));
    ASSERT_TRUE(files::createFolders(root + "Flik"));
    ASSERT_TRUE(files::save(root + "Flik/cash.txt", "Bara ett namn\r\n"));
    int empty = 0;
    const std::vector<TPortfolioEntry> entries = ListPortfolios(root, [&empty] { ++empty; });
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].Folder, "Flik");
    // With no tab to split at, the name stays empty and the whole line lands after the comma,
    // where the start date otherwise stands.
    EXPECT_EQ(entries[0].Shown, ", Bara ett namn");
    EXPECT_EQ(entries[1].Shown, "Min portf\xF6lj, 2020-01-02");
    EXPECT_EQ(empty, 1);
}

// Only a trade on the start date itself moves the export back. The cash entry of that day and a
// trade the day after leave it on Monday the 6th; the trade moved to the 6th gives the 3rd, as the
// weekend is skipped.
TEST(ExportPeriod, StartsTheWeekdayBeforeATradeOnTheStartDate) {
    TPortfolio portfolio;
    portfolio.StartDate = "2020-01-06";  // a Monday
    portfolio.Cash.push_back({"2020-01-06", 1, 100000, 1000});
    EXPECT_EQ(FirstExportDate(portfolio), "2020-01-06");
    portfolio.Trans.push_back(trade("2020-01-07", "A", Purchase, 1, 1, 1));
    EXPECT_EQ(FirstExportDate(portfolio), "2020-01-06");
    portfolio.Trans.front().Date = "2020-01-06";
    EXPECT_EQ(FirstExportDate(portfolio), "2020-01-03");  // the Friday before
}

TEST(Pie, TheCashSectorGrowsClockwiseFromTheTopLeftCorner) {
    // A share of 0.1 percent is too small to draw and is treated like none.
    EXPECT_FALSE(CashSector(0, 75).shown);
    EXPECT_FALSE(CashSector(0.1, 75).shown);
    const TPieSector quarter = CashSector(25.49, 75);  // ends at x 76 on the top edge
    // Angles are counted anticlockwise from three o'clock, so 135 is the top left corner and a
    // negative span runs clockwise: half the disc is -180.
    EXPECT_DOUBLE_EQ(quarter.startDegrees, 135);
    EXPECT_NEAR(quarter.spanDegrees, -90 - 0.76, 0.1);
    EXPECT_LT(CashSector(25.5, 75).spanDegrees, -90);  // onto the right edge at y 2
    EXPECT_NEAR(CashSector(50, 75).spanDegrees, -180, 0.1);
    EXPECT_NEAR(CashSector(75, 75).spanDegrees, -270, 0.1);
    // At 100 percent the sector ends where it began. The span has to be a full turn of -360 here,
    // since the angle between two equal points would be 0 and draw no cash at all.
    EXPECT_DOUBLE_EQ(CashSector(100, 75).spanDegrees, -360);
    // The walk's last step rounds back onto the corner it began from: all of the disc is cash.
    EXPECT_DOUBLE_EQ(CashSector(99.86, 75).spanDegrees, -360);
    // Cash owed beyond the holdings' value gives a share over 100: the edge point leaves the square above
    // the starting corner, and the last sector covers the rest of the disc.
    for (const double over : {100.2, 150.0, 200.0})
        EXPECT_DOUBLE_EQ(CashSector(over, 75).spanDegrees, -360) << over;
}

}  // namespace
}  // namespace morvalen::morport
