// Replacing the records of a price file from a day on, as a recalculated series does.
#include "Fixture.h"

namespace morvalen::test {
namespace {

// Sets the four prices alike and leaves the other values undefined.
QXRec closing(int date, float close) {
    QXRec record = undefinedRecord(day(date));
    record.close = record.high = record.low = record.open = close;
    return record;
}

class ReplaceFrom : public MarketTest {
protected:
    ReplaceFrom() {
        for (const int date : {20240102, 20240103, 20240104, 20240105})
            prices().addRecord("A", closing(date, 10));
    }

    [[nodiscard]] std::vector<int> days() {
        std::vector<int> found;
        // A load lists trading days, which is enough here because every record has a close.
        for (const Time date : world.load("A").dates)
            found.push_back(date.toYyyymmdd());
        return found;
    }
};

TEST_F(ReplaceFrom, KeepsTheDaysBeforeAndDropsTheStoredDaysThatAreNotGivenAgain) {
    // Everything from 20240103 on is replaced: the 2nd keeps its 10, given days get 11, and stored
    // days not given again vanish. An empty list thus leaves the 2nd alone.
    const struct {
        std::vector<int> given;
        std::vector<int> stored;
        std::vector<float> closes;
    } cases[] = {
        {{20240103, 20240104, 20240105, 20240108},
         {20240102, 20240103, 20240104, 20240105, 20240108},
         {10, 11, 11, 11, 11}},
        {{20240103, 20240105}, {20240102, 20240103, 20240105}, {10, 11, 11}},
        {{}, {20240102}, {10}},
        {{20240104}, {20240102, 20240104}, {10, 11}},
    };
    for (const auto& [given, stored, closes] : cases) {
        std::vector<QXRec> records;
        for (const int date : given)
            records.push_back(closing(date, 11));
        ASSERT_TRUE(prices().replaceRecordsFrom("A", day(20240103), records));
        EXPECT_EQ(days(), stored);
        EXPECT_EQ(world.load("A").close, closes);
        // Puts the four days back to 10 for the next case. The 8th exists only after the first
        // case, so the result of the delete is not checked.
        for (const int date : {20240102, 20240103, 20240104, 20240105})
            prices().addRecord("A", closing(date, 10));
        prices().deleteRecord("A", day(20240108));
    }
}

TEST_F(ReplaceFrom, RefusesRecordsItCannotStoreAndWritesNone) {
    // The first record could be stored and the second lies past the last accepted date; the closes
    // of 10 below show that the good one was not written either.
    const std::vector<QXRec> records{closing(20240103, 11), closing(20320101, 12)};
    EXPECT_FALSE(prices().replaceRecordsFrom("A", day(20240103), records));
    // Dated before the day from which records are replaced, so it is refused although the date
    // itself could be stored.
    const std::vector<QXRec> early{closing(20240102, 11)};
    EXPECT_FALSE(prices().replaceRecordsFrom("A", day(20240103), early));
    EXPECT_EQ(world.load("A").close, (std::vector<float>{10, 10, 10, 10}));
    // Nothing to keep and nothing to store counts as success, and no empty file is left behind.
    EXPECT_TRUE(prices().replaceRecordsFrom("B", day(20240103), {}));
    EXPECT_FALSE(files::exists(world.priceFile("B")));
}

}  // namespace
}  // namespace morvalen::test
