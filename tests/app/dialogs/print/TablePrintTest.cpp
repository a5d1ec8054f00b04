// Printed tables: where rows and columns go on the pages, and whole jobs of a small table.
#include <gmock/gmock.h>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/print/PrintMatrixDialog.h"
#include "app/dialogs/print/TablePrint.h"
#include "app/dialogs/print/WinPrinter.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Process.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// The measures share one unit with the page sizes handed to layoutTable, so the expected numbers
// below can be added up by hand.
const TableMeasures thirtyHigh{
    .headerHeight = 30, .footerLine = 45, .footerPadding = 10, .lineHeight = 30, .cellPadding = 10};

TEST(TablePages, RowsFillThePagesBetweenTheCrossedMargins) {
    const TablePages pages = layoutTable({2400, 3400}, thirtyHigh, {{300, 200}, {500, 400}}, 150, true, true);
    EXPECT_EQ(pages.side, 136);
    EXPECT_EQ(pages.top, 96);
    EXPECT_EQ(pages.rowHeight, 45);
    // At 70 rows a page, 150 rows fill two pages and leave 10 for a third.
    EXPECT_EQ(pages.rowsOnFirstPage, 70);
    EXPECT_EQ(pages.pageCount, 3);
    // firstRowOf and rowsOn count pages from zero, so 2 is the third page, which starts after 70 +
    // 70 rows. tablePageNumber counts from one, so its 2 is the second page of three.
    EXPECT_EQ(pages.firstRowOf(2), 140);
    EXPECT_EQ(pages.rowsOn(2, 150), 10);
    EXPECT_EQ(tablePageNumber(pages, 2), "2(3)");

    const TablePages once = layoutTable({2400, 3400}, thirtyHigh, {{300, 200}}, 150, false, false);
    EXPECT_EQ(once.top, 90);  // two footer lines
    // With 90 gone at the top and 90 at the bottom, 3220 is left, and 3220 / 45 rounds down to 71
    // whole rows.
    EXPECT_EQ(once.rowsOnLaterPages, (3400 - 180) / 45);

    TableMeasures huge = thirtyHigh;
    // A line higher than the page still gets a page to itself, where a plain division would give
    // zero rows a page. Three rows therefore need three pages.
    huge.lineHeight = 5000;
    EXPECT_EQ(layoutTable({2400, 3400}, huge, {{300, 200}}, 3, true, true).pageCount, 3);
}

TEST(TablePages, ATableALittleTooWideIsSqueezedOrSplit) {
    // Each pair holds the wished width and the least width. The wishes add up to 2450, which is 50
    // more than the page, but the least widths only to 2000, so squeezing is enough.
    const std::vector<ColumnExtent> columns{{300, 200}, {1075, 900}, {1075, 900}};
    const TablePages squeezed = layoutTable({2400, 3400}, thirtyHigh, columns, 10, false, true);
    EXPECT_EQ(squeezed.pageCount, 1);
    EXPECT_LE(squeezed.widths[0] + squeezed.widths[1] + squeezed.widths[2], 2400);
    EXPECT_GE(squeezed.widths[1], 900);

    // With margins on, the same columns are split instead of squeezed. Column 0 belongs to both
    // pages, so the groups only tell how columns 1 and 2 are shared out.
    const TablePages split = layoutTable({2400, 3400}, thirtyHigh, columns, 10, true, true);
    ASSERT_EQ(split.groups.size(), 2U);
    EXPECT_EQ(split.groups[0].last, 1);
    EXPECT_EQ(split.groups[1].first, 2);
    EXPECT_EQ(split.pageCount, 2);
    // The label reads row page, column group, and in brackets how many there are of each. Here one
    // page of rows is spread over two column groups.
    EXPECT_EQ(tablePageNumber(split, 2), "  1:2(1:2)");

    // Without margins, a table that does not fit even squeezed goes on to further pages, unsqueezed, rather
    // than off the edge.
    const std::vector<ColumnExtent> wide{{300, 200}, {1500, 1300}, {1500, 1300}, {600, 500}};
    // Even the least widths need 200 + 1300 + 1300 + 500 = 3300. The first group takes 300 + 1500,
    // since another 1500 would pass 2400, and the second takes 300 + 1500 + 600, which is exactly
    // 2400.
    const TablePages over = layoutTable({2400, 3400}, thirtyHigh, wide, 100, false, true);
    ASSERT_EQ(over.groups.size(), 2U);
    EXPECT_EQ(over.groups[0].last, 1);
    EXPECT_EQ(over.groups[1].first, 2);
    EXPECT_EQ(over.groups[1].last, 3);
    EXPECT_EQ(over.widths, (std::vector{300, 1500, 1500, 600}));
    for (const ColumnGroup& group : over.groups) {
        // Column 0 is printed again beside each group, so its width counts on each page.
        int width = over.widths[0];
        for (int column = group.first; column <= group.last; ++column)
            width += over.widths[static_cast<std::size_t>(column)];
        EXPECT_LE(width, 2400);
    }
    EXPECT_EQ(over.pageCount, 2 * over.rowPages);
    // The column groups of the same rows come one after the other before the next rows start, so
    // page 2 still shows row page 1.
    EXPECT_EQ(tablePageNumber(over, 2), "  1:2(2:2)");
}

// A table whose texts are worked out from the row and column numbers, so that a text found in
// print can be traced back to its cell.
class SmallTable : public PrintableTable {
public:
    explicit SmallTable(int rows, int columns = 3, std::vector<int> marked = {})
        : rows_(rows), columns_(columns), marked_(std::move(marked)) {}

    std::string windowTitle() const override { return "Kurslista"; }
    std::string cornerTitle() const override { return "Aktie"; }
    int rowCount() const override { return rows_; }
    int columnCount() const override { return columns_; }
    std::string columnTitle(int column) const override { return "Kolumn\r\n" + std::to_string(column); }
    bool isEmphasised(int column) const override { return column == 0; }
    // Odd rows have no name, only a code, so the jobs also meet rows with an empty name.
    std::string rowName(int row) const override { return row % 2 == 0 ? "Rad " + std::to_string(row) : ""; }
    std::string rowCode(int row) const override { return "R" + std::to_string(row); }
    std::string cellText(int row, int column) const override {
        // Column 11 of row 2 reads "211 & " and eleven x. Later columns are thus wider than
        // earlier ones, and the ampersand must reach the paper as a plain character.
        return std::to_string(row * 100 + column) + " & " +
               std::string(static_cast<std::size_t>(column), 'x');
    }
    std::vector<int> markedRows() const override { return marked_; }

private:
    int rows_;
    int columns_;
    std::vector<int> marked_;
};

TEST(TablePages, TheMarkedRowsPrintOrElseAll) {
    // With no marked rows the whole table prints. The last argument, when true, asks for all rows
    // in spite of a marking.
    EXPECT_EQ(rowsToPrint(SmallTable(4), false), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(rowsToPrint(SmallTable(4, 3, {1, 3}), false), (std::vector{1, 3}));
    EXPECT_EQ(rowsToPrint(SmallTable(4, 3, {1, 3}), true), (std::vector{0, 1, 2, 3}));
}

// The order of the members matters: the printer is built on the settings of app, so app must come
// first and is destroyed last.
class TableJobs : public testing::Test {
protected:
    TableJobs() { frame.show(); }

    // Jobs are numbered from 1 in the order they are printed. A number that no job has got yet
    // gives 0 pages.
    [[nodiscard]] int pagesOf(int job) const { return app.world.printedPages(job); }

    test::App app;
    DocumentFrame frame;
    WinPrinter printer{app.context.ini()};
    test::User user;
};

TEST_F(TableJobs, ALongTablePrintsOnAsManyPagesAsItsRowsNeed) {
    printTable(printer, SmallTable(30), false, false);
    EXPECT_EQ(pagesOf(1), 1);
    printTable(printer, SmallTable(300), false, false);
    const int pages = pagesOf(2);
    EXPECT_GT(pages, 1);
    // Two marked rows out of 300 fit on one page. The next job asks for all rows and must need as
    // many pages as job 2, which had no marking.
    printTable(printer, SmallTable(300, 3, {5, 250}), false, false);
    EXPECT_EQ(pagesOf(3), 1);
    printTable(printer, SmallTable(300, 3, {5, 250}), false, true);
    EXPECT_EQ(pagesOf(4), pages);
}

TEST_F(TableJobs, TheDialogsCancelPrintsNothing) {
    // The answer has to be in place before printTable runs, because the dialog opens inside that
    // call.
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, cancelId); });
    printTable(printer, SmallTable(3), true, false);
    EXPECT_EQ(pagesOf(1), 0);
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, PrintMatrixDialog::Id::Print); });
    // The cancelled attempt used up no job number, so this print is job 1.
    printTable(printer, SmallTable(3), true, false);
    EXPECT_EQ(pagesOf(1), 1);
}

TEST_F(TableJobs, AWideTableSplitsWithMarginsAndWithoutThemOnlyWhereSqueezingCannotFitIt) {
    printTable(printer, SmallTable(3, 12), false, false);
    EXPECT_GT(pagesOf(1), 1);
    TablePrintSettings settings = printer.tableSettings();
    settings.marginsOn = false;
    // The printer keeps the settings, so both of the following jobs run without margins.
    printer.setTableSettings(settings);
    printTable(printer, SmallTable(3, 8), false, false);
    EXPECT_EQ(pagesOf(2), 1);
    // The last columns go on a page of their own, and none is lost.
    printTable(printer, SmallTable(3, 12), false, false);
    EXPECT_EQ(pagesOf(3), 2);
    // This is the last cell of the last row, row 2 and column 11, so finding it shows that the
    // second page carries the end of the table.
    EXPECT_THAT(app.world.printedText(3), testing::HasSubstr("211 & " + std::string(11, 'x')));
}

TEST_F(TableJobs, TheHeaderNamesTheCompanyOnlyWhenThereIsOne) {
    printTable(printer, SmallTable(3), false, false);
    // Job 1 ran before this key was set. Its pattern allows nothing but blanks between the program
    // name and the date, so a company name there would fail it.
    app.context.ini().setString("Quexal", "Company", "Åkes Kapital"_1252);
    printTable(printer, SmallTable(3), false, false);
    const std::string date = Time::now().formatDate();
    // The text layer keeps the words and their order, not the number of blanks between them.
    EXPECT_THAT(app.world.printedText(1), testing::ContainsRegex("Skriven av Morvalen +" + date));
    EXPECT_THAT(app.world.printedText(2),
                testing::ContainsRegex("Skriven av Morvalen för Åkes Kapital +" + date));
    EXPECT_THAT(app.world.printedText(2), testing::HasSubstr("1(1)"));
}

TEST_F(TableJobs, AFooterTooNarrowForItsCommentEndsItOnAWholeCharacter) {
    TablePrintSettings settings = printer.tableSettings();
    settings.comment = "Börslista Objektlista Börslista Objektlista Börslista Objektlista Börslista"_1252;
    TableFontSetting& footer = settings.fonts[static_cast<int>(TablePrintFont::PageHeader)];
    // At this size the comment is too long for the room left of the page number and has to be cut.
    footer.size = 16;
    footer.flags |= TableFontSetting::usageBit;
    printer.setTableSettings(settings);
    printTable(printer, SmallTable(3), false, false);
    ASSERT_EQ(pagesOf(1), 1);

    // The words of the footer line, as the page's text layer places them.
    const std::string boxes = app.world.path("printed/job1.html");
    ASSERT_EQ(runProgram({"pdftotext", {"-bbox", app.world.path("printed/job1.pdf"), boxes}}),
              std::optional(0));
    const std::string html = app.world.read("printed/job1.html");
    struct Word {
        double left = 0, right = 0;
        std::string text;
    };
    std::vector<Word> footerLine;
    double lowest = 0;
    // Stepping one past each match keeps the search from finding the same tag again.
    for (std::size_t at = 0; (at = html.find("<word ", at)) != html.npos; ++at) {
        const auto number = [&](std::string_view key) {
            // The value starts two characters after the key, past the equals sign and the opening
            // quote. In xMin="56.7" that is six characters from the x.
            const std::size_t from = html.find(key, at) + key.size() + 2;
            return parseDouble(std::string_view(html).substr(from, html.find('"', from) - from)).value_or(0);
        };
        const std::size_t textAt = html.find('>', at) + 1;
        const Word word{number("xMin"), number("xMax"), html.substr(textAt, html.find('<', textAt) - textAt)};
        // Tops grow down the page. A word more than 1 below the lowest so far starts a new line
        // and drops the words gathered before it, so tops of 50, 780 and 780.4 leave the last two.
        // This relies on the footer coming last in the text layer.
        if (const double top = number("yMin"); top > lowest + 1) {
            lowest = top;
            footerLine.clear();
        }
        footerLine.push_back(word);
    }
    const auto pageNumber = std::ranges::find(footerLine, "1(1)", &Word::text);
    // The loop below reads through pageNumber, so the test must stop here if it was not found.
    ASSERT_NE(pageNumber, footerLine.end());
    std::string comment;
    for (auto word = footerLine.begin(); word != pageNumber; ++word) {
        EXPECT_LT(word->right, pageNumber->left) << word->text;
        // The words come without their blanks. The comment has single blanks between its words, so
        // joining with one blank rebuilds it.
        comment += (comment.empty() ? "" : " ") + word->text;
    }
    // An empty text is the start of any comment, so the check below needs a printed part of some
    // length to mean anything.
    EXPECT_GT(comment.size(), 20U);
    // The text layer is UTF-8 and the setting is in code page 1252, so the printed part is
    // converted back first. A character cut in half would no longer match the start of the
    // comment.
    EXPECT_THAT(settings.comment, testing::StartsWith(fromUtf8(comment)));
}

}  // namespace
}  // namespace morvalen
