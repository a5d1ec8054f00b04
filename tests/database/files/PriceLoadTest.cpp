/*
 * Checks what comes back from price files: ranges of days, weeks and months, single lookups and
 * the last difference. A fixture imports one short history for code A with a gap of each sort, and
 * the expected numbers all follow from those lines. Later tests add histories long enough to be
 * read in several blocks, and compare lookups through one opened PriceDays with separate calls on
 * the store. The last test needs no prices and checks how a date word is built.
 */
#include <numeric>

#include "Fixture.h"
#include "platform/Numbers.h"

namespace morvalen::test {
namespace {

class PriceLoading : public MarketTest {
protected:
    void SetUp() override {
        // After the code come high, low, close, volume, a second quantity and open; a star leaves
        // a value undefined. The line of 20240205 has no close, so it is no trading day, and &C
        // marks a closed day.
        world.import(R"(#20240129
A,12,9,10,100,*,9.5
#20240131
A,15,11,14,200,*,12
#20240201
&C,A
#20240202
A,14,8,13,*,*,0
#20240205
A,30,20,*,900
#20240206
A,17,16,16,50,*,17
#20240207
&C,A)");
    }

    std::vector<float> load(int from, int to, int capacity, PeriodKind kind = PeriodKind::Stored) {
        std::vector<float> close(capacity);
        PriceLoad request("A", day(from), day(to), capacity, kind);
        request.vectors.close = close.data();
        // The count returned cuts off the unused end, so callers compare exactly what was loaded.
        close.resize(prices().load(request));
        return close;
    }
};

TEST_F(PriceLoading, GivesTradingDaysAndTheEventsBetweenThem) {
    const Series series = world.load("A");
    EXPECT_THAT(series.close, ElementsAre(10, 14, 13, 16));
    // An open stored as 0 loads as undefined. The closed day after the last trading day is not
    // among the events, and the day without a close is in neither list.
    EXPECT_THAT(series.open, ElementsAre(9.5F, 12, none, 17));
    EXPECT_THAT(series.events, ElementsAre(day(20240201)));
}

TEST_F(PriceLoading, KeepsToTheRangeAndTheNewestThatFit) {
    EXPECT_THAT(load(20240131, 20240204, 9), ElementsAre(14, 13));
    // Four days fit the range but three fit the array, so the oldest close, 10, is left out.
    EXPECT_THAT(load(20240101, 20241231, 3), ElementsAre(14, 13, 16));
    EXPECT_THAT(load(20240101, 20240128, 9), IsEmpty());
    EXPECT_THAT(load(20240101, 20241231, 0), IsEmpty());
    EXPECT_THAT(load(20240101, 20241231, 1, PeriodKind::Weekly), ElementsAre(16));
    // One day asked for by the week brings its whole week, whose close is the 13 of 20240202,
    // after the end of the range.
    EXPECT_THAT(load(20240131, 20240131, 9, PeriodKind::Weekly), ElementsAre(13)) << "the week is whole";
}

TEST_F(PriceLoading, SummarisesWeeksAndMonths) {
    const Series weeks = world.load("A", QXKindWeek);
    // A week is dated by its Sunday and a month by its last calendar day, whether or not that was
    // a trading day. The first week has high 15, low 8, the first open 9.5 and volume 100 + 200.
    // The second ignores 20240205, whose high of 30 and volume of 900 would otherwise show.
    ASSERT_THAT(weeks.dates, ElementsAre(day(20240204), day(20240211)));
    EXPECT_EQ(weeks.dates[0].getTag(), QXKindWeek);
    EXPECT_THAT(weeks.high, ElementsAre(15, 17));
    EXPECT_THAT(weeks.low, ElementsAre(8, 16));
    EXPECT_THAT(weeks.open, ElementsAre(9.5F, 17));
    EXPECT_THAT(weeks.volume, ElementsAre(300, 50));
    EXPECT_THAT(weeks.quantity2, ElementsAre(none, none));

    const Series months = world.load("A", QXKindMonth);
    EXPECT_THAT(months.dates, ElementsAre(day(20240131), day(20240229)));
    EXPECT_THAT(months.close, ElementsAre(14, 16));
}

TEST_F(PriceLoading, FindsTheLastTradingDayUpToADate) {
    // An expected 0 means that nothing is found, as before the first day. The closed 1 February,
    // the 5th without a close and the closed 7th are passed over backwards to the trading day
    // before.
    const std::pair<int, int> cases[] = {{20240128, 0},
                                         {20240129, 20240129},
                                         {20240201, 20240131},
                                         {20240205, 20240202},
                                         {20300101, 20240206}};
    for (const auto& [wanted, expected] : cases) {
        QXRec record{day(wanted)};
        Time found;
        EXPECT_EQ(KessaDBGetRec(session, "A", &record, &found), expected != 0) << wanted;
        EXPECT_EQ(found, day(expected));
        // getRecordAt does not look back, so it succeeds only when the wanted day is itself a
        // trading day.
        EXPECT_EQ(prices().getRecordAt("A", day(wanted), record), wanted == expected) << wanted;
    }
}

TEST_F(PriceLoading, AMomentAskedForKeepsItsTimeOfDay) {
    QXRec record{Time::dateTime(2024, 2, 1, 13, 45)};
    Time found;
    ASSERT_TRUE(KessaDBGetRec(session, "A", &record, &found));
    // The lookup steps back from 1 February to 31 January but keeps 13:45; comparing words takes
    // the time of day into account.
    EXPECT_EQ(record.date.word(), Time::dateTime(2024, 1, 31, 13, 45).word());
    EXPECT_EQ(found.word(), record.date.word());
    EXPECT_EQ(record.close, 14);

    std::optional<PriceDays> days = prices().days("A");
    ASSERT_TRUE(days);
    QXRec fromDays{Time::dateTime(2024, 2, 5, 9, 30)};
    ASSERT_TRUE(days->getRecord(fromDays.date, fromDays));
    EXPECT_EQ(fromDays.date.word(), Time::dateTime(2024, 2, 2, 9, 30).word());
}

TEST_F(PriceLoading, TheLastDifferenceIsAdjustedAndOnlyOfDefinedValues) {
    world.import("&SA,20240202,0.5,0\n#20240105\nONE,1,1,1");
    QXRec difference;
    QXRec last;
    ASSERT_TRUE(KessaDBGetLastDiff(session, "A", &difference, &last));
    EXPECT_EQ(difference.date, day(20240206));
    // The split halves the day before, 14, 8 and 13 to 7, 4 and 6.5, and 17, 16 and 16 less those
    // give 10, 12 and 9.5. The rest is undefined because that day lacks a volume, second quantity
    // and open.
    EXPECT_THAT(valuesOf(difference), ElementsAre(10, 12, 9.5F, none, none, none));
    EXPECT_EQ(last.close, 16);

    // With a single day there is nothing to subtract: the call still succeeds, but the difference
    // is undefined. For an unknown code it fails and clears last as well.
    EXPECT_TRUE(KessaDBGetLastDiff(session, "ONE", &difference, nullptr));
    EXPECT_EQ(difference.close, none);
    EXPECT_FALSE(KessaDBGetLastDiff(session, "NONE", &difference, &last));
    EXPECT_EQ(last.close, none);
}

TEST_F(PriceLoading, ReadsALongHistoryAcrossItsBlocks) {
    std::vector<float> rising(5000);
    std::iota(rising.begin(), rising.end(), 1.0F);
    world.importCloses("$INDU", rising);
    EXPECT_EQ(closes("$INDU"), rising);
    // At five closes a week, 5000 days make exactly 1000 weeks; a week cut in two at a block
    // border would raise the count.
    EXPECT_EQ(world.load("$INDU", QXKindWeek).close.size(), 1000);

    // A hundred days and, after them, thousands of closed days that the walk back from the end passes over
    // block by block.
    std::string gaps;
    Time date = Time::date(2000, 1, 3);
    // The first date is a Monday and weekday 4 is Friday, so adding 3 days skips the weekend. The
    // first hundred days get closes 1 to 100, and the other 4000 are closed.
    for (int count = 0; count < 4100; ++count, date = date.add(TimeUnit::Days, date.weekday() == 4 ? 3 : 1))
        gaps += count < 100 ? formatText("#%d\nGAPS,0,0,%d,1000\n", date.toYyyymmdd(), count + 1)
                            : formatText("#%d\n&C,GAPS\n", date.toYyyymmdd());
    ASSERT_EQ(world.import(gaps), 0);
    std::vector<float> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1.0F);
    EXPECT_EQ(closes("GAPS"), hundred);
    for (const int capacity : {5, 100}) {
        std::vector<float> newest(static_cast<std::size_t>(capacity));
        PriceLoad request("GAPS", day(19000101), day(20301231), capacity, PeriodKind::Stored);
        request.vectors.close = newest.data();
        EXPECT_EQ(prices().load(request), capacity);
        // With room for 5, the result must be 96 to 100, all found beyond the closed days.
        EXPECT_TRUE(std::ranges::equal(newest, std::span(hundred).last(newest.size()))) << capacity;
    }

    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    ASSERT_TRUE(QuofeedGetDate(&year, &month, &dayOfMonth));
    EXPECT_EQ(Time::date(year, month, dayOfMonth), sample::lastDay);
}

TEST_F(PriceLoading, OneOpeningAnswersEveryLookupAsASingleLookupDoes) {
    // A file short enough to be read in one go, and one of far more days than are read at once; each with a
    // split among the newest and a closed day at the end.
    for (const int length : {300, 2000}) {
        const std::string code = "LONG" + std::to_string(length);
        std::vector<float> rising(static_cast<std::size_t>(length));
        std::iota(rising.begin(), rising.end(), 1.0F);
        world.importCloses(code, rising);
        world.import("&S" + code + ",20240610,0.5,0\n#20240614\n&C," + code);
        std::optional<PriceDays> days = prices().days(code);
        ASSERT_TRUE(days) << length;
        // Runs from after the last stored day, over the closed day and both sides of the split,
        // back to 1999, before either history begins.
        for (const int wanted : {20240615, 20240614, 20240610, 20240607, 20231231, 20230403, 20230331,
                                 20211231, 20160104, 19990101}) {
            QXRec single{day(wanted)};
            QXRec fromDays{day(wanted)};
            const bool found = prices().getRecord(code, day(wanted), single);
            EXPECT_EQ(days->getRecord(day(wanted), fromDays), found) << length << ' ' << wanted;
            if (found) {
                EXPECT_EQ(valuesOf(fromDays), valuesOf(single)) << length << ' ' << wanted;
            }
            // Compared even when nothing was found, so a failed lookup must treat the date alike
            // in both ways.
            EXPECT_EQ(fromDays.date, single.date) << length << ' ' << wanted;
        }
        QXRec last;
        QXRec lastAtOnce;
        ASSERT_TRUE(prices().getLastRecord(code, last));
        ASSERT_TRUE(days->getLastRecord(lastAtOnce));
        EXPECT_EQ(std::pair(lastAtOnce.date, lastAtOnce.close), std::pair(last.date, last.close)) << length;
    }
    EXPECT_FALSE(prices().days("NONE"));
}

TEST(DateWords, KeepTheirForm) {
    Time date;
    EXPECT_TRUE(KessaDBDateToQXTime(2024, 2, 29, 3, &date));
    EXPECT_EQ(date.word(), Time::date(2024, 2, 29, 3).word());
    Time moment = Time::dateTime(2000, 1, 1, 9, 30);
    // 29 February 2023 does not exist, so the call returns false, yet it still writes the date.
    // The moment keeps its 9:30, and the kind 3 is not put in its place.
    EXPECT_FALSE(KessaDBDateToQXTime(2023, 2, 29, 3, &moment));
    EXPECT_EQ(moment.word(), Time::dateTime(2023, 2, 29, 9, 30).word());
}

}  // namespace
}  // namespace morvalen::test
