// Changing one day, or moving one split, of a price file in one change of the file.
#include "Fixture.h"
#include "database/prices/PriceCalls.h"
#include "database/prices/PriceFile.h"
#include "database/prices/Splits.h"

namespace morvalen::test {
namespace {

// Splits the number by its decimal digits: 20240103 gives 2024, 1 and 3. Going through Time::date
// lets the kind be set with the day.
QXRec closing(int date, float close, int kind = QXKindDay) {
    QXRec record = undefinedRecord(Time::date(date / 10000, date / 100 % 100, date % 100, kind));
    record.close = close;
    return record;
}

class ReplaceDay : public MarketTest {
protected:
    // Each close is the day of the month, 2, 3 and 5, so a value in an expected list shows which
    // record it came from.
    ReplaceDay() {
        for (const int date : {20240102, 20240103, 20240105})
            prices().addRecord("A", closing(date, static_cast<float>(date % 100)));
    }

    /// Every stored record as date, kind and close, closed days and undefined closes included.
    [[nodiscard]] std::vector<std::tuple<int, int, float>> stored() {
        db::PriceFile file;
        std::vector<std::tuple<int, int, float>> found;
        if (file.open(world.priceFile("A"), db::FileAccess::Read) != db::OpenResult::Opened)
            return found;
        // The loop runs over a member of a temporary; binding the range to it keeps the whole
        // temporary alive until the loop ends.
        for (const db::DiskRecord& disk : file.readAll().value_or(db::PriceFileContents{}).prices) {
            const QXRec record = db::fromDisk(disk);
            found.emplace_back(record.date.toYyyymmdd(), record.date.getTag(), record.close);
        }
        return found;
    }

    // The file must exist, as the result of info is used unchecked.
    [[nodiscard]] std::uint64_t identity() { return files::info(world.priceFile("A"))->identity; }
};

TEST_F(ReplaceDay, MakesTheGivenRecordsTheDaysOnlyOnesInOneChange) {
    using Stored = std::vector<std::tuple<int, int, float>>;
    // The cases run in this order on one file, each starting from what the one before left: "one
    // of them kept" needs the two records of the 3rd that the first case stored. A new case
    // changes the expected lists of those after it. In those lists the middle number is the kind,
    // 0 for a trading day and 3 for a closed one.
    const struct {
        const char* what;
        int date;
        std::vector<QXRec> records;
        bool done;
        Stored after;
    } cases[] = {
        {"two records of one date, not merged",
         20240103,
         {closing(20240103, 7), closing(20240103, none)},
         true,
         {{20240102, 0, 2}, {20240103, 0, 7}, {20240103, 0, none}, {20240105, 0, 5}}},
        {"one of them kept",
         20240103,
         {closing(20240103, 7)},
         true,
         {{20240102, 0, 2}, {20240103, 0, 7}, {20240105, 0, 5}}},
        {"a trading day closed",
         20240105,
         {closing(20240105, none, QXKindEvent)},
         true,
         {{20240102, 0, 2}, {20240103, 0, 7}, {20240105, 3, none}}},
        {"a closed day opened again",
         20240105,
         {closing(20240105, 9)},
         true,
         {{20240102, 0, 2}, {20240103, 0, 7}, {20240105, 0, 9}}},
        {"a new day in its place",
         20240104,
         {closing(20240104, 4)},
         true,
         {{20240102, 0, 2}, {20240103, 0, 7}, {20240104, 0, 4}, {20240105, 0, 9}}},
        {"a day deleted", 20240102, {}, true, {{20240103, 0, 7}, {20240104, 0, 4}, {20240105, 0, 9}}},
        {"nothing to delete", 20240102, {}, false, {{20240103, 0, 7}, {20240104, 0, 4}, {20240105, 0, 9}}},
        {"a record of another date",
         20240103,
         {closing(20240103, 1), closing(20240104, 1)},
         false,
         {{20240103, 0, 7}, {20240104, 0, 4}, {20240105, 0, 9}}},
    };
    for (const auto& [what, date, records, done, after] : cases) {
        const std::uint64_t before = identity();
        const Time word = Time::fromYyyymmdd(date);
        // The given records take the place of whatever the day held, without merging, and no
        // records at all means delete. It returns false when there was nothing to delete. A record
        // dated outside the listed days refuses the whole call, so the valid one beside it is not
        // stored either and the 3rd keeps its 7.
        EXPECT_EQ(
            KessaDBReplaceDays(session, "A", &word, 1, records.data(), static_cast<int>(records.size())),
            done ? 1 : 0)
            << what;
        EXPECT_EQ(stored(), after) << what;
        // A change that could be cut in two would leave a moment with neither day.
        if (done)
            EXPECT_NE(identity(), before) << what;
        else
            EXPECT_EQ(identity(), before) << what;
    }
}

TEST_F(ReplaceDay, ChangesSeveralDaysAtOnceAndReadsThemBackAsStored) {
    // A close of 0 is a value of its own here, different from the undefined close of the first
    // record.
    QXRec open = closing(20240103, 0);
    open.open = 0;  // as stored by a source that lacks it, not as loads read it
    const QXRec records[] = {closing(20240105, none, QXKindEvent), open, closing(20240103, 8)};
    // Neither days nor records need to be in date order. The 4th has no record given and none
    // stored, which does not stop the other two days from changing. The two records of the 3rd
    // keep the order they were given in.
    const Time days[] = {day(20240105), day(20240104), day(20240103)};
    ASSERT_TRUE(KessaDBReplaceDays(session, "A", days, 3, records, 3));
    EXPECT_EQ(stored(), (std::vector<std::tuple<int, int, float>>{
                            {20240102, 0, 2}, {20240103, 0, 0}, {20240103, 0, 8}, {20240105, 3, none}}));

    QXRec back[4];
    const Time from = day(20240103);
    const Time to = day(20240110);
    // The count is that of the stored records in the range, 3, although only 2 fit. The first
    // comes back byte for byte, with its open still 0, where an ordinary load would make it
    // undefined.
    EXPECT_EQ(KessaDBLoadDays(session, "A", &from, &to, back, 2), 3);
    EXPECT_EQ(std::memcmp(&back[0], &open, sizeof open), 0);
    EXPECT_EQ(back[1].close, 8);
    EXPECT_EQ(KessaDBLoadDays(session, "A", &from, &to, nullptr, 0), 3);
    // A code without a price file gives -1, which sets it apart from a file with no records in the
    // range.
    EXPECT_EQ(KessaDBLoadDays(session, "B", &from, &to, nullptr, 0), -1);
}

TEST_F(ReplaceDay, MovesASplitInOneChangeAndReplacesOneAtItsNewPlace) {
    const auto halving = [](int date, int type = QXSplitPlain) {
        // Quantity ratios are given here as callers see them, so halving the price goes with a 2.
        return SplitEntry{date / 10000, date / 100 % 100, date % 100, 1, type, 0.5F, 2, 0, 1, 2};
    };
    for (const int date : {20010102, 20030102}) {
        const SplitEntry entry = halving(date);
        ASSERT_TRUE(KessaDBAddSplitPas(session, "A", &entry));
    }
    const auto splits = [&] {
        std::vector<int> found;
        for (const SplitRec& split : prices().loadSplits("A").value_or(std::vector<SplitRec>()))
            found.push_back(split.date.toYyyymmdd() * 10 + splitType(split));
        return found;
    };
    const SplitEntry later = halving(20020102);
    ASSERT_TRUE(KessaDBMoveSplit(session, "A", 2001, 1, 2, QXSplitPlain, &later));
    EXPECT_EQ(splits(), (std::vector<int>{200201020, 200301020}));

    const SplitEntry onto = halving(20030102);
    const std::uint64_t before = identity();
    // The target date already has a split of the same type, so the moved one replaces it and one
    // is left. The new identity shows that the move reached the file.
    ASSERT_TRUE(KessaDBMoveSplit(session, "A", 2002, 1, 2, QXSplitPlain, &onto));
    EXPECT_NE(identity(), before);
    EXPECT_EQ(splits(), (std::vector<int>{200301020}));

    // No split of that date and type, or one that the store refuses: nothing changes.
    SplitEntry refused = halving(20040102);
    refused.priceRatio = 0;
    const std::string kept = world.read(world.priceFile("A"));
    // The split of 2002 was moved away above, so there is nothing to move. The next call names a
    // date that has a split, but of another type, and the last would move an existing split to a
    // price ratio of 0.
    EXPECT_FALSE(KessaDBMoveSplit(session, "A", 2002, 1, 2, QXSplitPlain, &later));
    EXPECT_FALSE(KessaDBMoveSplit(session, "A", 2003, 1, 2, QXSplitBonusIssue, &later));
    EXPECT_FALSE(KessaDBMoveSplit(session, "A", 2003, 1, 2, QXSplitPlain, &refused));
    // Comparing the bytes also catches a split that was taken out and put back differently.
    EXPECT_EQ(world.read(world.priceFile("A")), kept);
    // The splits lie years before the stored prices, and a split adjusts its own day and earlier
    // ones, so the closes stay as they were.
    EXPECT_THAT(closes(), ElementsAre(2, 3, 5));
}

}  // namespace
}  // namespace morvalen::test
