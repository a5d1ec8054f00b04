// The printouts of an index on a recorded printer: 4800 by 6400 units, "A" 100 high, so a line is 120.
#include <gmock/gmock.h>

#include "indexprog/core/IndexPrinting.h"
#include "indexprog/core/TextRoutines.h"
#include "platform/Numbers.h"

namespace morvalen::indexprog {
namespace {

using testing::ElementsAre;

SortedLines transactionLines(int count) {
    SortedLines lines;
    for (int line = 0; line < count; ++line)
        lines.add({formatText("2024-06-%02d ", 1 + line % 28) + PadText("Alfa Industri", 30) +
                       PadText("100,00", 11) + PadText("5,00'", 11),
                   "ALFA", line + 1});
    return lines;
}

struct Printout {
    tools::PrintRecorder recorder;
    std::vector<int> pagesShown;

    // Prints through the recorder and tells whether the job went through. With `cancelAfter` at
    // its default of -1 the callback never cancels. With 10, the first ten questions are answered
    // no and the eleventh yes, so the cancel falls inside the first page.
    bool print(const Report& report, int copies, int cancelAfter = -1) {
        std::optional<tools::PrintChoice> choice = recorder.answer(report.title);
        int asked = 0;
        return PrintReport(
            *choice->surface, copies, report, [&] { return cancelAfter >= 0 && ++asked > cancelAfter; },
            [&](int page) { pagesShown.push_back(page); });
    }
};

TEST(Printouts, FillPagesBelowTheirHeadingsAndNumberThem) {
    Printout printout;
    ASSERT_TRUE(printout.print(TransactionsReport("My Index 1", transactionLines(50)), 2));
    const tools::RecordedJob& job = printout.recorder.jobs().front();
    // 50 rows at 47 to a page make 2 pages, and two copies make 4.
    ASSERT_EQ(job.pages.size(), 4U);  // 47 rows fit a page
    EXPECT_TRUE(job.ended);
    // Page numbers start over with each copy.
    EXPECT_THAT(printout.pagesShown, ElementsAre(1, 2, 1, 2));
    const std::vector<std::string> first = job.texts(0);
    EXPECT_EQ(first.front(), "My Index 1");
    EXPECT_EQ(first.back(), "- 1 -");
    EXPECT_EQ(std::count(first.begin(), first.end(), "Alfa Industri"), 47);
    const std::vector<std::string> second = job.texts(1);
    // The 3 rows left over from the first page: 50 - 47.
    EXPECT_EQ(std::count(second.begin(), second.end(), "Alfa Industri"), 3);
    EXPECT_EQ(second.back(), "- 2 -");
    // Item 0 is the title, so item 1 is the first column heading.
    const tools::RecordedItem& heading = job.pages[0][1];
    EXPECT_EQ(heading.text, "Datum");
    EXPECT_EQ(heading.x, 480);
    EXPECT_EQ(heading.y, 256);
}

TEST(Printouts, ACancelAbortsTheJob) {
    Printout printout;
    EXPECT_FALSE(printout.print(TransactionsReport("My Index 1", transactionLines(50)), 1, 10));
    EXPECT_TRUE(printout.recorder.jobs().front().aborted);
}

TEST(Printouts, TheValueTableEndsWithItsDateAndTotal) {
    ValueTable table;
    table.rows.push_back({"Alfa Industri", "100,00", "61,00", "SEK", "6,10'"});
    table.dateLine = "Indexv\xE4rde, 2024-06-14 :";
    table.total = "6,10'";
    Printout printout;
    ASSERT_TRUE(printout.print(ValueTableReport("Tech Index", table), 1));
    const std::vector<std::string> texts = printout.recorder.jobs().front().texts(0);
    // The table's date line ends in " :", which the printout drops. The page number comes last,
    // after the total.
    EXPECT_THAT(std::vector(texts.end() - 3, texts.end()),
                ElementsAre("Indexv\xE4rde, 2024-06-14", "6,10'", "- 1 -"));
}

}  // namespace
}  // namespace morvalen::indexprog
