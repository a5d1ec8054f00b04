/*
 * Checks the factors worked out from the texts of a split, the check of a print interval and the
 * printing of the price grid. The texts become a price and a volume factor, which are shown with a
 * fixed number of digits. For printing, the dates are first fitted to the days of the grid and
 * turned into a range of rows, which a page writer then puts on a recorded surface. The splits are
 * loaded into raw beforehand, as they are printed under the table.
 */
#include <gtest/gtest.h>

#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/prices/PriceEditor.h"
#include "dbmanager/core/prices/PricePrint.h"
#include "dbmanager/core/splits/SplitFactors.h"
#include "foundation/core/Undefined.h"
#include "support/market/MarketWorld.h"

namespace morvalen::kasdb {
namespace {

// Type 0 divides old by new, 1 / 2 = 0.5. Type 1 adds the new shares to the old, 4 / 5 = 0.8. Type
// 2 also counts what is paid: (4 * 100 + 1 * 50) / 5 = 90, which is 0.9 of the old price. Type 3
// takes the amount off, 95 / 100, and leaves the volume alone.
TEST(SplitFactors, FollowTheRatioTheOldPriceAndTheAmount) {
    const struct {
        int type;
        const char *newTerm, *oldTerm, *oldPrice, *amount;
        const char *price, *volume;
    } cases[] = {
        {0, "2", "1", "", "", "0,5000000", "2,000000"},
        {1, "1", "4", "", "", "0,8000000", "1,250000"},
        {2, "1", "4", "100", "50", "0,9000000", "1,250000"},
        {3, "", "", "100", "5", "0,9500000", "1,000000"},
        {0, "1", "10", "", "", "10,00000", "0,1000000"},
        {3, "", "", "100", "100", "0,0000000", "1,000000"},
    };
    for (const auto& each : cases) {
        SplitTexts texts;
        texts.type = each.type;
        texts.newTerm = each.newTerm;
        texts.oldTerm = each.oldTerm;
        texts.oldPrice = each.oldPrice;
        texts.amount = each.amount;
        const std::optional<Factors> factors = factorsOf(texts, ',');
        ASSERT_TRUE(factors) << each.type;
        // The text has seven digits, not counting a zero before the decimal sign, so the decimals
        // shrink as the number grows: 0,5000000, 2,000000 and 10,00000.
        EXPECT_EQ(FactorText(factors->price, ','), each.price) << each.type;
        EXPECT_EQ(FactorText(factors->volume, ','), each.volume) << each.type;
    }
    SplitTexts missing;
    missing.newTerm = "2";
    // One term without the other gives no factors at all, rather than a guess with 1.
    EXPECT_FALSE(factorsOf(missing, ','));
    // "Redigera faktorer": the volume factor follows a typed price factor.
    EXPECT_EQ(FactorText(1 / 0.25F, ','), "4,000000");
    EXPECT_EQ(FactorText(1234.5F, '.'), "1234.500");
}

// Empty text passes, as a field not yet filled in; it is factorsOf that refuses a split with too
// little in it. A typed factor of zero is refused, though a computed price factor can be zero when
// the amount equals the old price.
TEST(SplitFactors, TakeOnlyWholeTermsAboveZero) {
    for (const char* bad : {"0", "2a", "-1", "1,5"})
        EXPECT_FALSE(IsRatioTerm(bad)) << bad;
    for (const char* good : {"", "1", "250"})
        EXPECT_TRUE(IsRatioTerm(good)) << good;
    EXPECT_FALSE(IsFactorText("0", ','));
    EXPECT_FALSE(IsFactorText("0,00", ','));
    EXPECT_TRUE(IsFactorText("0,25", ','));
    EXPECT_TRUE(IsFactorText("", ','));
}

TEST(SplitFactors, ShowAStoredSplitWithoutItsNewTerm) {
    db::setLibraryLanguage(QXSwedish);
    // An inactive split of type 2 with price factor 0.9, volume factor 1.25, amount 50, old term 4
    // and new term 0. The zero is shown as an empty text, not as "0".
    const SplitEntry split{2024, 6, 5, 0, 2, 0.9F, 1.25F, 50, 4, 0};
    const SplitTexts texts = textsOf(split, ',');
    EXPECT_EQ(texts.date, "2024-06-05");
    EXPECT_FALSE(texts.on);
    EXPECT_EQ(texts.oldTerm, "4");
    EXPECT_EQ(texts.newTerm, "");
    EXPECT_EQ(texts.amount, "50,00000");
    EXPECT_EQ(SplitLine(split), "Nyemission : 2024-06-05, Av");
}

struct PrintWorld : ::testing::Test {
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    std::unique_ptr<tools::TRawData> raw;
    Settings settings;

    void SetUp() override {
        db::setLibraryLanguage(QXSwedish);
        db = std::make_unique<tools::TKessaDB>();
        bool failed = false;
        raw = std::make_unique<tools::TRawData>(*db, 4000, 100, failed);
        ASSERT_TRUE(db->SetObjData("ALFA", "ALFA INDUSTRI", 1, 46, 1, 1));
        // Eighty days in a row, weekends included, run from 3 June to 21 August: 28 in June, 31 in
        // July and 21 in August.
        Time day = Time::date(2024, 6, 3);
        for (int count = 0; count < 80; ++count, day = day.add(TimeUnit::Days, 1))
            ASSERT_TRUE(db->AddRec("ALFA", {day, 11, 9, 10, 1000, undefinedFloat, 10}));
        ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 5, 1, 0, 0.5F, 2, 0, 1, 2}));
    }
};

TEST_F(PrintWorld, ChecksTheIntervalAgainstTheGridsDays) {
    std::string start = "2024-06-01";
    std::string stop = "2024-06-10";
    // Both dates are passed to be changed: a start before the first day is moved to it, and the
    // result says so. The same interval is then good at the next call.
    EXPECT_EQ(CheckPrintRange(start, stop, "2024-06-03", "2024-08-21"), RangeCheck::StartMoved);
    EXPECT_EQ(start, "2024-06-03");
    EXPECT_EQ(CheckPrintRange(start, stop, "2024-06-03", "2024-08-21"), RangeCheck::Good);
    stop = "2025-01-01";
    EXPECT_EQ(CheckPrintRange(start, stop, "2024-06-03", "2024-08-21"), RangeCheck::StopMoved);
    // Relies on the stop having been moved to 21 August by the call before. Against the typed
    // 2025-01-01 this start would not come too late.
    start = "2024-09-01";
    EXPECT_EQ(CheckPrintRange(start, stop, "2024-06-03", "2024-08-21"), RangeCheck::StartAfterStop);
    EXPECT_EQ(
        world.takeMessages(),
        (std::vector<std::string>{"Startdatumet ändras eftersom det ej finns kursdata före 2024-06-03 !"_1252,
                                  "Slutdatumet ändras eftersom det ej finns kursdata efter 2024-08-21 !"_1252,
                                  "Datumintervallet är felaktigt !"_1252}));
}

TEST_F(PrintWorld, PrintsEveryCopyFromPageOneWithTheSplitsUnderTheTable) {
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", false, nullptr));
    const PrintRows range = rowsToPrint(editor.rows(), false, "2024-06-04", "2024-08-31");
    // The 3rd is row 1, so the range starts at 2. The stop lies after the last day and gives the
    // last row.
    EXPECT_EQ(range.first, 2);
    EXPECT_EQ(range.last, editor.rows().lastRow());
    ASSERT_TRUE(raw->LoadSplits("ALFA"));

    // The recorder asks for two copies and must exist before the printer is chosen.
    tools::PrintRecorder recorder(2);
    std::optional<tools::PrintChoice> choice = tools::choosePrinter(nullptr, "ALFA INDUSTRI");
    ASSERT_TRUE(choice);
    std::vector<int> pages;
    tools::PageWriter writer(*choice->surface, [] { return false; });
    ASSERT_TRUE(printPriceData(writer, choice->copies, "ALFA INDUSTRI", editor.rows(), range, raw->Splits,
                               [&](int page) { pages.push_back(page); }));
    // 80 days and a split line in rows of 130 units: two pages a copy.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 2}));
    const tools::RecordedJob& job = recorder.jobs().front();
    ASSERT_EQ(job.pages.size(), 4U);
    EXPECT_TRUE(job.ended);
    const std::vector<std::string> first = job.texts(0);
    EXPECT_EQ(first.front(), "ALFA INDUSTRI");
    EXPECT_EQ((std::vector<std::string>(first.begin() + 1, first.begin() + 8)),
              (std::vector<std::string>{"Datum", "Högsta"_1252, "Lägsta"_1252, "Första"_1252, "Sista",
                                        "Volym", "EVolym"}));
    // The title and seven column heads take the texts 0 to 7, so the first day begins at 8.
    EXPECT_EQ(first[8], "2024-06-04");
    EXPECT_EQ(first[9], "11,00");
    EXPECT_EQ(first.back(), "- 1 -");
    const std::vector<std::string> last = job.texts(3);
    EXPECT_EQ(last[last.size() - 2], "Split : 2024-06-05, På"_1252);
    EXPECT_EQ(last.back(), "- 2 -");
    EXPECT_EQ(job.texts(2)[8], "2024-06-04");

    tools::PrintRecorder cancelled(1);
    choice = tools::choosePrinter(nullptr, "ALFA INDUSTRI");
    int rowsLeft = 10;
    // Answers false ten times and true at the eleventh call, so the job is broken off after it has
    // begun. The job is then marked as aborted, and the user gets one box about it.
    tools::PageWriter stopping(*choice->surface, [&] { return --rowsLeft < 0; });
    EXPECT_FALSE(printPriceData(stopping, 1, "ALFA INDUSTRI", editor.rows(), range, raw->Splits, {}));
    EXPECT_TRUE(cancelled.jobs().front().aborted);
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>{"Utskriften av kursdata avbruten !"});
}

}  // namespace
}  // namespace morvalen::kasdb
