/*
 * Checks a TKessaDB session and the price and split data that TRawData reads and writes through
 * it, on a market world with the two objects ALFA and ABB. Most tests write through one call and
 * read back through another, so they show what is really stored. The conversion of typed values
 * and the library's texts are checked without a database, but both depend on the library language,
 * which is set for the whole process and so must be set before the calls.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <vector>

#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/market/MarketWorld.h"
#include "tools/common/session/DbText.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::tools {
namespace {

// Compares floats by their bits, because 0x00800000, which marks a missing value here, is a tiny
// positive number that is easily taken for 0.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

struct Session : ::testing::Test {
    // Comes before db, so the session ends before its world does.
    test::MarketWorld world;
    std::unique_ptr<TKessaDB> db;

    void SetUp() override {
        ASSERT_EQ(world.import(test::alfaUpdate), 0);
        ASSERT_EQ(world.import("+ABB,ABB LTD\n"), 0);
        db = std::make_unique<TKessaDB>();
        ASSERT_NE(db->handle(), 0);
    }
};

TEST_F(Session, FindsNamesAndCodes) {
    std::string text;
    EXPECT_TRUE(db->GetObjName("ABB", text));
    EXPECT_EQ(text, "ABB LTD");
    EXPECT_FALSE(db->GetObjName("NONE", text));
    // A failed name lookup empties the text, while the failed code lookup below leaves it
    // untouched. Callers can't treat the two alike.
    EXPECT_EQ(text, "");
    EXPECT_TRUE(db->GetObjCode("ABB LTD", text));
    EXPECT_EQ(text, "ABB");
    text = "kept";
    EXPECT_FALSE(db->GetObjCode("NOBODY", text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(db->FilterSize(), 2);
}

TEST_F(Session, WritesAndDeletesObjects) {
    // Four different numbers, so that two swapped fields would show.
    ASSERT_TRUE(db->SetObjData("NYTT", "NYTT BOLAG", 1, 2, 3, 4));
    std::int16_t type = 0, country = 0, sector = 0, market = 0;
    ASSERT_TRUE(db->GetObjData("NYTT", type, country, sector, market));
    EXPECT_EQ(std::vector<int>({type, country, sector, market}), std::vector<int>({1, 2, 3, 4}));
    EXPECT_TRUE(db->DelObject("NYTT"));
    std::string name;
    EXPECT_FALSE(db->GetObjName("NYTT", name));
}

TEST_F(Session, FilterWalksAndPagesByName) {
    ASSERT_TRUE(db->FilterFirst());
    std::vector<std::string> names;
    // Ten names are asked for and the two that exist come back, without an error.
    ASSERT_TRUE(db->FilterGetNames(names, 10));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "ABB LTD");
    // The search ignores case, takes the start of a name and moves the filter there, which is
    // where FilterGetCode reads.
    EXPECT_TRUE(db->FilterSearch("alf"));
    std::string code;
    db->FilterGetCode(code);
    EXPECT_EQ(code, "ALFA");
}

TEST_F(Session, SplitsComeBackWithTheirStoredFields) {
    TRawData data(*db, 100, 100, *std::make_unique<bool>());
    ASSERT_TRUE(data.LoadSplits("ALFA"));
    ASSERT_EQ(data.SplitCount, 1);
    ASSERT_TRUE(data.AddSplit("ALFA", 2024, 1, 2, 3, 1, 0.9f, 1.0f, 2.5f, 1, 7));
    // Splits is filled only by loading, so the new split is looked for after another LoadSplits.
    // That replaces the earlier entries: the count is 2, not 3.
    ASSERT_TRUE(data.LoadSplits("ALFA"));
    ASSERT_EQ(data.SplitCount, 2);
    const SplitEntry& added = data.Splits[0];
    EXPECT_EQ(std::vector<int>({added.year, added.month, added.day, added.done, added.type, added.extraA}),
              std::vector<int>({2024, 1, 2, 1, 3, 1}));
    EXPECT_FLOAT_EQ(added.priceRatio, 0.9f);
    EXPECT_FLOAT_EQ(added.extraValue, 2.5f);
    EXPECT_EQ(added.extraB, 0);  // the new term is not stored
    EXPECT_TRUE(data.DelSplit("ALFA", 2024, 1, 2, 3));
    // A split is found by its date and type, and a second delete has nothing left to remove.
    EXPECT_FALSE(data.DelSplit("ALFA", 2024, 1, 2, 3));

    // Only bit 0 of the active field and bits 0 to 2 of the type are kept.
    for (const auto& [active, type, keptActive, keptType] :
         std::vector<std::array<int, 4>>{{2, 3, 0, 3}, {3, 1, 1, 1}, {4, 11, 0, 3}}) {
        // The type goes before the active field here, the other way round than in the table. In
        // the last case 4 & 1 gives 0 and 11 & 7 gives 3.
        ASSERT_TRUE(data.AddSplit("ALFA", 2024, 1, 2, type, active, 0.9f, 1.0f, 0, 0, 0));
        ASSERT_TRUE(data.LoadSplits("ALFA"));
        EXPECT_EQ(std::vector<int>({data.Splits[0].done, data.Splits[0].type}),
                  std::vector<int>({keptActive, keptType}))
            << active << " " << type;
        // Deletes by the type as stored: 11 was kept as 3.
        ASSERT_TRUE(data.DelSplit("ALFA", 2024, 1, 2, keptType));
    }
}

TEST_F(Session, LoadsPricesAndCloses) {
    // Starts as true, so the check below proves that the constructor clears it.
    bool failed = true;
    TRawData data(*db, 2, 100, failed);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(data.LoadData("ALFA", Time::date(2024, 1, 1), Time::date(2024, 12, 31), QXKindDay, true));
    ASSERT_EQ(data.Count, 2);  // the newest that fit
    EXPECT_FLOAT_EQ(data.Close[0], 206);
    EXPECT_FLOAT_EQ(data.Close[1], 104);
    EXPECT_FALSE(data.LoadData("ALFA", Time::date(2020, 1, 1), Time::date(2020, 12, 31), QXKindDay, true));
    // A range without prices fails and also resets the count, so the two prices loaded before
    // aren't taken for its result.
    EXPECT_EQ(data.Count, 0);

    float close = 0;
    EXPECT_TRUE(data.GetClose("ALFA", Time::date(2024, 1, 3), close));
    EXPECT_FLOAT_EQ(close, 206);
    EXPECT_FALSE(data.GetClose("ALFA", Time::date(2023, 12, 29), close));
    // The failed call still writes to close: the 206 from before is replaced by the mark for a
    // missing value.
    EXPECT_EQ(bitsOf(close), 0x00800000u);
}

TEST_F(Session, AFailedLengthChangeKeepsTheOldVectors) {
    bool failed = true;
    TRawData data(*db, 10, 100, failed);
    EXPECT_TRUE(data.SetVecLen(20));
    EXPECT_EQ(data.VecLen(), 20);
    EXPECT_EQ(data.High.size(), 20u);
    // A negative length is refused before anything changes, so the count and the vectors still
    // agree on 20.
    EXPECT_FALSE(data.SetVecLen(-1));
    EXPECT_EQ(data.VecLen(), 20);
    EXPECT_EQ(data.Dates.size(), 20u);
}

TEST_F(Session, CorrectsAndDeletesRecords) {
    bool failed = true;
    TRawData data(*db, 10, 10, failed);
    const QXTime day = Time::date(2024, 1, 5);
    ASSERT_TRUE(data.CorrectRec("ALFA", day, 110, 100, 101, 105, 10, UndefinedValue, false));
    float close = 0;
    ASSERT_TRUE(data.GetClose("ALFA", day, close));
    // Of the values passed to CorrectRec, the fourth, 105, is the close.
    EXPECT_FLOAT_EQ(close, 105);
    EXPECT_TRUE(data.DelRec("ALFA", day));
    EXPECT_FALSE(data.DelRec("ALFA", day));
}

TEST_F(Session, ClearsWhatSavesCutShortLeftBesideThePriceFiles) {
    std::string path;
    std::int32_t size = 0;
    QXTime date;
    ASSERT_TRUE(db->GetPriceInfo("ALFA", path, size, date));
    // The child gives a process number that was real and is now gone. It leaves by _exit, so that
    // it doesn't run the exit handlers or flush the buffers it shares with the test.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child still holds its process number and would look alive.
    waitpid(gone, nullptr, 0);
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    const std::string leftover = world.write(folder + ".save-" + std::to_string(gone) + "-0", "half");
    // Carries the number of this running process, so it stands for a save that is still going on.
    const std::string ours = world.write(folder + ".save-" + std::to_string(getpid()) + "-7", "busy");
    // Closes the old session first. The assignment alone would open the new one while the old was
    // still open.
    db.reset();
    db = std::make_unique<TKessaDB>();
    EXPECT_FALSE(files::exists(leftover));
    EXPECT_TRUE(files::exists(ours)) << "a save of a program that runs goes on";
    EXPECT_TRUE(files::exists(path));
}

TEST_F(Session, AddsRecordsAndNotes) {
    const QXRec record{Time::date(2024, 1, 8), 120, 110, 115, 5, UndefinedValue, 112};
    ASSERT_TRUE(db->AddRec("ABB", record));
    QXRec found{};
    // No record exists for 9 January. With true as the last argument GetRec falls back to the one
    // of the 8th and writes that date into found.
    found.date = Time::date(2024, 1, 9);
    ASSERT_TRUE(db->GetRec("ABB", found, true));
    EXPECT_EQ(found.date.word(), Time::date(2024, 1, 8).word());
    EXPECT_FLOAT_EQ(found.open, 112);
    EXPECT_TRUE(db->AddInfo("ABB", "2024-01-08", std::string(100, 'T'), 7, "Mig", "12:00", "En anteckning."));
}

TEST(StrToValue, ReadsNumbersStarsAndClosedDays) {
    test::World world;
    // Must come before the cases, since the word for a closed day is that of the library's
    // language.
    db::setLibraryLanguage(QXSwedish);
    // There are three outcomes: a number, the mark for a missing value, or nothing when the text
    // can't be read. Zero counts as missing only where positive values are asked for, and the word
    // for a closed day must match in case.
    const struct {
        const char* text;
        bool positiveOnly;
        char separator;
        std::optional<std::uint32_t> bits;
    } cases[] = {
        {"0", true, ',', 0x00800000u},
        {"0", false, ',', bitsOf(0.0f)},
        {"-1", true, ',', 0x00800000u},
        {"*", false, ',', 0x00800000u},
        {"Stängd"_1252, false, ',', 0x00800000u},
        {"stängd"_1252, false, ',', std::nullopt},
        {"12,5", false, ',', bitsOf(12.5f)},
        {"12.5", false, '.', bitsOf(12.5f)},
        {"12.5", false, ',', std::nullopt},  // a point is no number where the separator is a comma
        {"12,5", false, '.', std::nullopt},
    };
    for (const auto& [text, positiveOnly, separator, bits] : cases) {
        const std::optional<float> value = TRawData::StrToValue(text, positiveOnly, separator);
        EXPECT_EQ(value ? std::optional(bitsOf(*value)) : std::nullopt, bits) << text;
    }
}

TEST(DbText, SpeaksTheLibrarysLanguageAndFallsBackToEnglish) {
    test::World world;
    db::setLibraryLanguage(QXSwedish);
    EXPECT_EQ(GetDbText(1110), "Databashanteraren");
    EXPECT_EQ(GetDbText(426), "Andra länder"_1252);
    // Text 1110 comes back in English under Danish, and an unknown number gives an empty text.
    db::setLibraryLanguage(QXDanish);
    EXPECT_EQ(GetDbText(1110), "Database Manager");
    EXPECT_EQ(GetDbText(99999), "");
    // The language outlives this test, so it is set back for those that run after it.
    db::setLibraryLanguage(QXSwedish);
}

}  // namespace
}  // namespace morvalen::tools
